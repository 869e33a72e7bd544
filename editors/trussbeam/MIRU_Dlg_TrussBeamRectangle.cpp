/*
 * Fits the shared truss-beam editor to the rectangular beam by supplying a description of its
 * controls and grid plus overrides for the fields only this kind has. The working values live in
 * m_params: LoadValues fills them from the beam, the Show and Read methods exchange them with the
 * controls, and SaveValues writes them back. ChangeLinkType is the exception, since it changes the
 * beam itself first and then loads the dialog from it. The methods that open the beam do nothing
 * or return false when it cannot be opened.
 */
#include "editors/trussbeam/MIRU_Dlg_TrussBeamRectangle.h"

#include <json/value.h>

#include "core/MIRU_Object.h"
#include "editors/trussbeam/MIRU_TrussBeamRectangle_Preview.h"
#include "editors/trussbeam/MIRU_TrussBeamRectangle_Template.h"
#include "model/MIRU_TrussBeam.h"
#include "model/MIRU_TrussBeamRectangle.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

using Dlg = MIRU_Dlg_TrussBeamRectangle;

// The name scope is the common base class, which is wider than the objectClass set below.
const KX_RTTI* TrussBeamScope() {
    return MIRU_TrussBeam::RTTI();
}

MIRU_TrussEditorKind MakeRectangleKind() {
    MIRU_TrussEditorKind kind;
    // A reference into kind, so the assignments below fill the object that is returned.
    MIRU_EditorKind& editor = kind.editor;
    editor.templateId = Dlg::IDD;
    editor.objectClass = &MIRU_TrussBeamRectangle::RTTI;
    editor.nameScope = &TrussBeamScope;
    editor.create = &MIRU_CreateInDocument<MIRU_TrussBeamRectangle>;
    editor.kindName = L"梁";
    editor.nameEditId = Dlg::IDC_NAME;
    editor.previewFrameId = Dlg::IDC_PREVIEW_FRAME;
    editor.cameraView = 0;
    editor.templateFilterDescription = miru::truss::kRectangleTemplateFilter;
    editor.templateFilterPattern = miru::truss::kRectangleTemplatePattern;
    kind.ids = MIRU_TrussEditorIdsOf<Dlg>(Dlg::IDC_GRID_AREA);
    // The order must follow the grid's columns. The last three headers are the picture columns,
    // and columnTitles names the same three in the same order.
    kind.headers = {L"节点",         L"长度",         L"左侧\n\r挂线", L"右侧\n\r挂线", L"附加\n\r重量",
                    L"立面\n\r立杆", L"平面\n\r立杆", L"立面\n\r斜杆", L"平面\n\r斜杆", L"内腹杆"};
    kind.sectionTitle = L"矩形桁架梁";
    kind.sectionHeadings = {L"序号", L"立面立杆", L"平面立杆", L"立面斜杆", L"平面斜杆", L"内腹杆"};
    kind.columnTitles = {L"矩形桁架梁：立面斜杆", L"矩形桁架梁：平面斜杆", L"矩形桁架梁：内腹杆"};
    // Both ends are included, which gives eight bitmaps; position 0 holds 137 and position 3 holds
    // 140.
    for (int id = 137; id <= 144; ++id)
        kind.insideWebBitmapIds.push_back(id);
    kind.insideWebTypeToImage = &miru::truss::InsideWebTypeToImage;
    kind.imageToInsideWebType = &miru::truss::ImageToInsideWebType;
    kind.cellIsDash = &miru::truss::RectCellIsDash;
    kind.newFirstPanelRises = true;
    return kind;
}

const MIRU_TrussEditorKind& RectangleKind() {
    // Made on first use and kept afterwards, because the constructor passes the base class a
    // reference to it.
    static const MIRU_TrussEditorKind kind = MakeRectangleKind();
    return kind;
}

} // namespace

BEGIN_MESSAGE_MAP(MIRU_Dlg_TrussBeamRectangle, MIRU_Dlg_TrussBeamEditor<MIRU_TrussBeamRectangleParams>)
MIRU_TRUSS_EDITOR_MESSAGE_ENTRIES(MIRU_Dlg_TrussBeamRectangle)
ON_BN_CLICKED(IDC_HANG_LINE_MID, &MIRU_Dlg_TrussBeamRectangle::OnHangLineMidClicked)
ON_BN_CLICKED(IDC_TOP_BOTTOM_REVERSE, &MIRU_Dlg_TrussBeamRectangle::OnTopBottomReverse)
ON_BN_CLICKED(IDC_LINK_AFRAME, &MIRU_Dlg_TrussBeamRectangle::OnLinkAFrameColumn)
ON_BN_CLICKED(IDC_LINK_LATTICE, &MIRU_Dlg_TrussBeamRectangle::OnLinkLatticeColumn)
END_MESSAGE_MAP()

MIRU_Dlg_TrussBeamRectangle::MIRU_Dlg_TrussBeamRectangle(KX_ID id, double targetLength, CWnd* parent)
    : MIRU_Dlg_TrussBeamEditor(RectangleKind(), id, targetLength, parent) {}

void MIRU_Dlg_TrussBeamRectangle::SetUpKindControls() {
    // The link type can be chosen only while the beam is new. ChangeLinkType checks the same
    // condition again before it touches the beam.
    for (int id : {IDC_LINK_AFRAME, IDC_LINK_LATTICE})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(IsNewObject() ? TRUE : FALSE);
    CheckDlgButton(IDC_TOP_BOTTOM_REVERSE, BST_UNCHECKED);
}

bool MIRU_Dlg_TrussBeamRectangle::LoadValues(double& beamLength) {
    MIRU_ObjPtr<MIRU_TrussBeamRectangle> beam(GetObjectID());
    // On failure beamLength is left as the caller set it.
    if (!beam.Ptr()) return false;
    m_params.LoadFromObject(*beam.Ptr());
    beamLength = beam->GetBeamLength();
    return true;
}

bool MIRU_Dlg_TrussBeamRectangle::SaveValues() {
    MIRU_ObjPtr<MIRU_TrussBeamRectangle> beam(GetObjectID());
    if (!beam.Ptr()) return false;
    m_params.SaveToObject(*beam.Ptr(), IsNewObject());
    return true;
}

void MIRU_Dlg_TrussBeamRectangle::ShowKindFields() {
    CheckDlgButton(IDC_HANG_LINE_MID, m_params.hangLineMid ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_TOP_BOTTOM_REVERSE, m_params.topBottomReverse ? BST_CHECKED : BST_UNCHECKED);
    // A link type other than 1 or 2 leaves both radios unchecked, and ReadKindFields then keeps
    // the stored value, so showing and reading do not alter it.
    CheckDlgButton(IDC_LINK_AFRAME, m_params.linkType == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_LINK_LATTICE, m_params.linkType == 2 ? BST_CHECKED : BST_UNCHECKED);
}

void MIRU_Dlg_TrussBeamRectangle::ReadKindFields() {
    m_params.hangLineMid = IsItemChecked(IDC_HANG_LINE_MID);
    m_params.topBottomReverse = IsItemChecked(IDC_TOP_BOTTOM_REVERSE);
    // The link radios show the link type a new beam takes at OK.
    if (IsItemChecked(IDC_LINK_AFRAME))
        m_params.linkType = 1;
    else if (IsItemChecked(IDC_LINK_LATTICE))
        m_params.linkType = 2;
}

void MIRU_Dlg_TrussBeamRectangle::ClearKindReverseBoxes() {
    CheckDlgButton(IDC_TOP_BOTTOM_REVERSE, BST_UNCHECKED);
}

void MIRU_Dlg_TrussBeamRectangle::DrawKindPreview() {
    MIRU_ObjPtr<MIRU_TrussBeamRectangle> beam(GetObjectID());
    if (!beam.Ptr()) return;
    // The link type drawn is the one stored in the beam, not m_params.linkType.
    miru::truss::DrawRectanglePreview(m_params, beam->GetTB4LinkType());
}

Json::Value MIRU_Dlg_TrussBeamRectangle::WriteKindTemplate() {
    return miru::truss::WriteRectangleTemplate(m_params);
}

bool MIRU_Dlg_TrussBeamRectangle::ReadKindTemplate(const Json::Value& value,
                                                   MIRU_TrussBeamRectangleParams& values,
                                                   double& fileLength) {
    return miru::truss::ReadRectangleTemplate(value, values, &fileLength);
}

void MIRU_Dlg_TrussBeamRectangle::OnHangLineMidClicked() {
    // The flag goes into m_params before the preview is updated, because DrawKindPreview draws
    // from m_params. The grid is read before it is refilled so that entries in its cells survive
    // the rebuild.
    m_params.hangLineMid = IsItemChecked(IDC_HANG_LINE_MID);
    UpdatePreview(false);
    ReadPanelGrid();
    FillPanelGrid();
}

void MIRU_Dlg_TrussBeamRectangle::OnTopBottomReverse() {
    m_params.ResetTopBottom(IsItemChecked(IDC_TOP_BOTTOM_REVERSE));
    UpdatePreview(false);
    FillPanelGrid();
}

void MIRU_Dlg_TrussBeamRectangle::ChangeLinkType(std::uint64_t linkType) {
    MIRU_ObjPtr<MIRU_TrussBeamRectangle> beam(GetObjectID());
    if (!beam.Ptr() || !IsNewObject()) return;
    // A target measured in the pane takes precedence: with a target of 24000 the defaults are made
    // for 24000, and with -1 for the length the dialog now totals.
    const double length = TargetLength() >= 1e-6 ? TargetLength() : GetTotalLength();
    // The section ids must be noted before the defaults are set; afterwards, sections added by
    // that step could not be told from older ones.
    const std::vector<KX_ID> before = MIRU_SectionMgr::Instance()->GetSectionIDs();
    beam->SetDefaultsForLinkType(length, linkType);
    NoteDefaultsSince(before);
    // Only link type 1 leaves the two offsets open for input.
    const BOOL offsets = linkType == 1 ? TRUE : FALSE;
    for (int id : {IDC_LEFT_OFFSET, IDC_RIGHT_OFFSET})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(offsets);
    // The beam now holds new defaults, so the dialog is loaded from it and earlier entries in the
    // fields are replaced.
    LoadFromObject();
    UpdatePreview(false);
}

void MIRU_Dlg_TrussBeamRectangle::OnLinkAFrameColumn() {
    ChangeLinkType(1);
}
void MIRU_Dlg_TrussBeamRectangle::OnLinkLatticeColumn() {
    ChangeLinkType(2);
}
