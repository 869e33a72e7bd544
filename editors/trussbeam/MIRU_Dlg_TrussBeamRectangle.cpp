#include "editors/trussbeam/MIRU_Dlg_TrussBeamRectangle.h"

#include <json/value.h>

#include <algorithm>
#include <cmath>

#include "core/MIRU_Object.h"
#include "core/MIRU_Prompt.h"
#include "dock.h"
#include "editors/common/MIRU_WindLoadEdit.h"
#include "editors/trussbeam/MIRU_TrussBeamRectangle_Preview.h"
#include "editors/trussbeam/MIRU_TrussBeamRectangle_Template.h"
#include "editors/trussbeam/MIRU_TrussBeamRectangle_Wind.h"
#include "loads/MIRU_HangLineProgramMgr.h"
#include "model/MIRU_GJMgr.h"
#include "model/MIRU_TrussBeam.h"
#include "model/MIRU_TrussBeamRectangle.h"
#include "p4k.h"
#include "platform.h"
#include "sections/MIRU_Dlg_TrussBeamSectionAssign.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

const wchar_t* const kPanelHidden = L"方案指定▶";
const wchar_t* const kPanelShown = L"方案指定◀";

// Widths added when the program panel is shown or hidden, and to the preview when shown (pixels).
constexpr int kShownMargin = 118;
constexpr int kHiddenMargin = 28;
constexpr int kPreviewGrowth = 108;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kCellBackground = RGB(255, 255, 224);

const KX_RTTI* TrussBeamScope() {
    return MIRU_TrussBeam::RTTI();
}

MIRU_EditorKind MakeRectangleKind() {
    MIRU_EditorKind kind;
    kind.templateId = MIRU_Dlg_TrussBeamRectangle::IDD;
    kind.objectClass = &MIRU_TrussBeamRectangle::RTTI;
    kind.nameScope = &TrussBeamScope;
    kind.create = &MIRU_CreateInDocument<MIRU_TrussBeamRectangle>;
    kind.kindName = L"梁";
    kind.nameEditId = MIRU_Dlg_TrussBeamRectangle::IDC_NAME;
    kind.previewFrameId = MIRU_Dlg_TrussBeamRectangle::IDC_PREVIEW_FRAME;
    kind.cameraView = 0;
    kind.templateFilterDescription = miru::truss::kRectangleTemplateFilter;
    kind.templateFilterPattern = miru::truss::kRectangleTemplatePattern;
    return kind;
}

const MIRU_EditorKind& RectangleKind() {
    static const MIRU_EditorKind kind = MakeRectangleKind();
    return kind;
}

CString Wide(const std::string& text) {
    return CString(AStrToWStr(text).c_str());
}

CString Format(const wchar_t* format, double value) {
    CString text;
    text.Format(format, value);
    return text;
}

CString FormatInt(int value) {
    CString text;
    text.Format(L"%d", value);
    return text;
}

// The sections of the document now, to see afterwards which a call made.
std::vector<KX_ID> NewSectionsSince(const std::vector<KX_ID>& before) {
    std::vector<KX_ID> made;
    for (const KX_ID& section : MIRU_SectionMgr::Instance()->GetSectionIDs())
        if (std::find(before.begin(), before.end(), section) == before.end()) made.push_back(section);
    return made;
}

} // namespace

BEGIN_MESSAGE_MAP(MIRU_Dlg_TrussBeamRectangle, MIRU_EditorBase)
ON_EN_CHANGE(IDC_WIDTH, &MIRU_Dlg_TrussBeamRectangle::OnDimensionChanged)
ON_EN_CHANGE(IDC_HEIGHT, &MIRU_Dlg_TrussBeamRectangle::OnDimensionChanged)
ON_EN_CHANGE(IDC_LEFT_OFFSET, &MIRU_Dlg_TrussBeamRectangle::OnDimensionChanged)
ON_EN_CHANGE(IDC_RIGHT_OFFSET, &MIRU_Dlg_TrussBeamRectangle::OnDimensionChanged)
ON_EN_CHANGE(IDC_EDGE_WIDTH, &MIRU_Dlg_TrussBeamRectangle::OnDimensionChanged)
ON_EN_CHANGE(IDC_SHRINK_NUM, &MIRU_Dlg_TrussBeamRectangle::OnEdgeShrinkNumChanged)
ON_BN_CLICKED(IDC_HANG_LINE_MID, &MIRU_Dlg_TrussBeamRectangle::OnHangLineMidClicked)
ON_CBN_SELCHANGE(IDC_EDGE_TYPE, &MIRU_Dlg_TrussBeamRectangle::OnEdgeTypeChanged)
ON_BN_CLICKED(IDC_EDGE_SHRINK, &MIRU_Dlg_TrussBeamRectangle::OnEdgeShrinkClicked)
ON_BN_CLICKED(IDC_FRONT_BACK_REVERSE, &MIRU_Dlg_TrussBeamRectangle::OnFrontBackReverse)
ON_BN_CLICKED(IDC_TOP_BOTTOM_REVERSE, &MIRU_Dlg_TrussBeamRectangle::OnTopBottomReverse)
ON_BN_CLICKED(IDC_SYMMETRIC, &MIRU_Dlg_TrussBeamRectangle::OnSymmetricClicked)
ON_BN_CLICKED(IDC_ADD_ROW, &MIRU_Dlg_TrussBeamRectangle::OnAddRow)
ON_BN_CLICKED(IDC_INSERT_ROW, &MIRU_Dlg_TrussBeamRectangle::OnInsertRow)
ON_BN_CLICKED(IDC_DELETE_ROW, &MIRU_Dlg_TrussBeamRectangle::OnDeleteRow)
ON_NOTIFY(NM_CLICK, IDC_GRID, &MIRU_Dlg_TrussBeamRectangle::OnGridClick)
ON_NOTIFY(NM_DBLCLK, IDC_GRID, &MIRU_Dlg_TrussBeamRectangle::OnGridDblClk)
ON_NOTIFY(GVN_ENDLABELEDIT, IDC_GRID, &MIRU_Dlg_TrussBeamRectangle::OnGridEndEdit)
ON_NOTIFY(GVN_SELCHANGED, IDC_GRID, &MIRU_Dlg_TrussBeamRectangle::OnGridSelChanged)
ON_MESSAGE(WM_ARRAYCOLMODIFY, &MIRU_Dlg_TrussBeamRectangle::OnArrayColModified)
ON_LBN_SELCHANGE(IDC_PROGRAMS, &MIRU_Dlg_TrussBeamRectangle::OnProgramSelChanged)
ON_BN_CLICKED(IDC_ADD_PROGRAM, &MIRU_Dlg_TrussBeamRectangle::OnAddProgram)
ON_BN_CLICKED(IDC_MODIFY_PROGRAM, &MIRU_Dlg_TrussBeamRectangle::OnModifyProgram)
ON_BN_CLICKED(IDC_DELETE_PROGRAM, &MIRU_Dlg_TrussBeamRectangle::OnDeleteProgram)
ON_BN_CLICKED(IDC_RESET, &MIRU_Dlg_TrussBeamRectangle::OnReset)
ON_BN_CLICKED(IDC_LINK_AFRAME, &MIRU_Dlg_TrussBeamRectangle::OnLinkAFrameColumn)
ON_BN_CLICKED(IDC_LINK_LATTICE, &MIRU_Dlg_TrussBeamRectangle::OnLinkLatticeColumn)
ON_BN_CLICKED(IDC_SECTION_INFO, &MIRU_Dlg_TrussBeamRectangle::OnSectionInfo)
ON_BN_CLICKED(IDC_PROGRAM_TOGGLE, &MIRU_Dlg_TrussBeamRectangle::OnToggleProgramPanel)
ON_BN_CLICKED(IDC_WIND_LOAD, &MIRU_Dlg_TrussBeamRectangle::OnWindLoad)
ON_BN_CLICKED(IDC_IMPORT, &MIRU_Dlg_TrussBeamRectangle::OnImportTemplate)
ON_BN_CLICKED(IDC_EXPORT, &MIRU_Dlg_TrussBeamRectangle::OnExportTemplate)
END_MESSAGE_MAP()

MIRU_Dlg_TrussBeamRectangle::MIRU_Dlg_TrussBeamRectangle(KX_ID id, double targetLength, CWnd* parent)
    : MIRU_EditorBase(RectangleKind(), id, parent), m_targetLength(targetLength) {
    if (IsNewObject()) {
        const std::vector<KX_ID> before = MIRU_SectionMgr::Instance()->GetSectionIDs();
        if (MIRU_ObjPtr<MIRU_TrussBeamRectangle> beam(GetObjectID()); beam.Ptr()) {
            if (targetLength < 0.0) {
                beam->SetDefaults();
            } else {
                beam->SetDefaultsForLength(targetLength);
                m_hasTargetLength = true;
            }
        }
        m_defaultSections = NewSectionsSince(before);
    }
    m_ledger.Note(GetObjectID());
}

MIRU_Dlg_TrussBeamRectangle::~MIRU_Dlg_TrussBeamRectangle() {
    m_arrayColModify.reset();
    if (!IsNewObject() || HasEnded()) return;
    DestroyCreated();
    m_ledger.Close(KX_ID());
}

void MIRU_Dlg_TrussBeamRectangle::DoDataExchange(CDataExchange* dx) {
    MIRU_EditorBase::DoDataExchange(dx);
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDC_EDGE_TYPE, m_edgeTypeCombo);
    DDX_Control(dx, IDC_PROGRAMS, m_programList);
}

BOOL MIRU_Dlg_TrussBeamRectangle::OnInitDialog() {
    // The shell binds the controls, loads the object and draws the preview with a camera reset.
    if (!MIRU_EditorBase::OnInitDialog()) return FALSE;
    GetWindowRect(&m_initWindowRect);
    if (CWnd* parameters = GetDlgItem(IDC_PARAMETERS)) parameters->GetWindowRect(&m_initParamGroupRect);
    // The template's caption is "方案指定◀": the dialog opens with the panel hidden.
    OnToggleProgramPanel();
    return TRUE;
}

// --- controls <-> values -----------------------------------------------------------------------------------

void MIRU_Dlg_TrussBeamRectangle::SetUpControls() {
    m_controlsSetUp = true;
    const int shown = IsNewObject() && !m_hasTargetLength ? SW_HIDE : SW_SHOW;
    for (int id : {IDC_TARGET_LABEL, IDC_TARGET})
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(shown);
    if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SHRINK_SPIN))) spin->SetRange(0, 100);
    for (int id : {IDC_TOTAL, IDC_TARGET, IDC_INSERT_ROW, IDC_DELETE_ROW})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(FALSE);
    for (int id : {IDC_LINK_AFRAME, IDC_LINK_LATTICE})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(IsNewObject() ? TRUE : FALSE);
    m_edgeTypeCombo.ResetContent();
    // The item strings are the texts DrawItem draws, so that a reader of the list (and a choice by text)
    // finds what the user sees.
    for (int i = 0; i < 3; ++i)
        m_edgeTypeCombo.AddString(TB4EdgeTypeComBox::ItemText(i));
    CheckDlgButton(IDC_FRONT_BACK_REVERSE, BST_UNCHECKED);
    CheckDlgButton(IDC_TOP_BOTTOM_REVERSE, BST_UNCHECKED);

    m_imageWidth = 20.0;
    m_webBitmapIds.clear();
    m_insideWebBitmapIds.clear();
    for (int id = 116; id <= 123; ++id)
        m_webBitmapIds.push_back(id);
    for (int id = 137; id <= 144; ++id)
        m_insideWebBitmapIds.push_back(id);
    for (auto [list, ids] :
         {std::pair{&m_webImages, &m_webBitmapIds}, std::pair{&m_insideWebImages, &m_insideWebBitmapIds}}) {
        list->Create(static_cast<UINT>(ids->front()), static_cast<int>(m_imageWidth), 0, kWhite);
        for (std::size_t i = 1; i < ids->size(); ++i) {
            CBitmap bitmap;
            if (bitmap.LoadBitmap(static_cast<UINT>((*ids)[i]))) list->Add(&bitmap, kWhite);
            bitmap.DeleteObject();
        }
    }
    m_grid.SetColumnImageLists(
        {{kColVertWeb, &m_webImages}, {kColHoriWeb, &m_webImages}, {kColInsideWeb, &m_insideWebImages}});
    m_grid.SetGridBkColor(kWhite);
    m_grid.EnableDragAndDrop(FALSE);
    if (CGridCellBase* cell = m_grid.GetDefaultCell(FALSE, FALSE)) cell->SetBackClr(kCellBackground);
    m_grid.SetListMode(TRUE);
    m_grid.SetSingleRowSelection(TRUE);
    m_grid.SetFixedColumnSelection(FALSE);
    m_grid.SetEndEditNotify(TRUE);
}

void MIRU_Dlg_TrussBeamRectangle::LoadFromObject() {
    if (!m_controlsSetUp) SetUpControls();
    MIRU_ObjPtr<MIRU_TrussBeamRectangle> beam(GetObjectID());
    if (!beam.Ptr()) return;
    m_params.LoadFromObject(*beam.Ptr());
    if (!IsNewObject()) RememberOpeningName(m_params.name);
    ShowParams();
    SetDlgItemText(IDC_TOTAL, Format(L"%.1f", beam->GetBeamLength()));
    SetDlgItemText(IDC_TARGET, Format(L"%.1f", beam->GetBeamLength()));
    UpdateData(FALSE);
}

void MIRU_Dlg_TrussBeamRectangle::ShowParams() {
    // The boxes the edits' handlers read come first.
    CheckDlgButton(IDC_SYMMETRIC, m_params.symmetric ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_HANG_LINE_MID, m_params.hangLineMid ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_FRONT_BACK_REVERSE, m_params.frontBackReverse ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_TOP_BOTTOM_REVERSE, m_params.topBottomReverse ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_LINK_AFRAME, m_params.linkType == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_LINK_LATTICE, m_params.linkType == 2 ? BST_CHECKED : BST_UNCHECKED);
    SetItemText(IDC_NAME, m_params.name);
    m_edgeTypeCombo.SetCurSel(m_params.edgeTypeIndex);
    // The values are copied first: each text raises its change handler, which reads the edits back.
    const MIRU_TrussBeamRectangleParams shown = m_params;
    SetCheckAndEnable(IDC_EDGE_SHRINK, shown.shrinkNum > 0, {IDC_SHRINK_NUM, IDC_EDGE_WIDTH});
    SetDlgItemText(IDC_WIDTH, Format(L"%.0f", shown.width));
    SetDlgItemText(IDC_HEIGHT, Format(L"%.0f", shown.height));
    SetDlgItemText(IDC_LEFT_OFFSET, Format(L"%.0f", shown.leftOffset));
    SetDlgItemText(IDC_RIGHT_OFFSET, Format(L"%.0f", shown.rightOffset));
    SetDlgItemText(IDC_SHRINK_NUM, FormatInt(shown.shrinkNum));
    SetDlgItemText(IDC_EDGE_WIDTH, Format(L"%.0f", shown.edgeWidth));
    m_params = shown;
    FillProgramList();
    FillPanelGrid();
    ShowTotalLength();
}

void MIRU_Dlg_TrussBeamRectangle::ReadFields() {
    m_params.name = ItemText(IDC_NAME);
    m_params.edgeTypeIndex = m_edgeTypeCombo.GetCurSel();
    m_params.width = GetBeamWidth();
    m_params.height = GetBeamHeight();
    m_params.leftOffset = GetLeftOffset();
    m_params.rightOffset = GetRightOffset();
    m_params.shrinkNum = GetEdgeShrinkNum();
    m_params.edgeWidth = GetEdgeWidth();
    m_params.symmetric = IsItemChecked(IDC_SYMMETRIC);
    m_params.frontBackReverse = IsItemChecked(IDC_FRONT_BACK_REVERSE);
    m_params.topBottomReverse = IsItemChecked(IDC_TOP_BOTTOM_REVERSE);
    // The link radios show the link type a new beam takes at OK.
    if (IsItemChecked(IDC_LINK_AFRAME))
        m_params.linkType = 1;
    else if (IsItemChecked(IDC_LINK_LATTICE))
        m_params.linkType = 2;
}

namespace {
double EditNumber(const CWnd& dialog, int id) {
    CString text;
    dialog.GetDlgItemText(id, text);
    return _wtof(text);
}
} // namespace

double MIRU_Dlg_TrussBeamRectangle::GetBeamWidth() const {
    return EditNumber(*this, IDC_WIDTH);
}
double MIRU_Dlg_TrussBeamRectangle::GetBeamHeight() const {
    return EditNumber(*this, IDC_HEIGHT);
}
double MIRU_Dlg_TrussBeamRectangle::GetLeftOffset() const {
    return EditNumber(*this, IDC_LEFT_OFFSET);
}
double MIRU_Dlg_TrussBeamRectangle::GetRightOffset() const {
    return EditNumber(*this, IDC_RIGHT_OFFSET);
}
double MIRU_Dlg_TrussBeamRectangle::GetEdgeWidth() const {
    return EditNumber(*this, IDC_EDGE_WIDTH);
}

int MIRU_Dlg_TrussBeamRectangle::GetEdgeShrinkNum() const {
    CString text;
    GetDlgItemText(IDC_SHRINK_NUM, text);
    return _wtoi(text);
}

double MIRU_Dlg_TrussBeamRectangle::GetTotalLength() {
    ReadFields();
    return m_params.GetTotalLength();
}

void MIRU_Dlg_TrussBeamRectangle::ShowTotalLength() {
    SetDlgItemText(IDC_TOTAL, Format(L"%.1f", GetTotalLength()));
}

// --- parameter edits
// ------------------------------------------------------------------------------------------

void MIRU_Dlg_TrussBeamRectangle::OnDimensionChanged() {
    ShowTotalLength();
    UpdatePreview(false);
}

void MIRU_Dlg_TrussBeamRectangle::OnEdgeShrinkNumChanged() {
    ReadFields();
    const int count = static_cast<int>(m_params.nodes.size());
    const int limit = GetDlgItem(IDC_SYMMETRIC) && IsItemChecked(IDC_SYMMETRIC) ? count - 1 : count / 2;
    if (GetEdgeShrinkNum() <= limit) {
        UpdatePreview(false);
        return;
    }
    if (MessageBox(L"收缩节数不能超过梁总节数的一半!", L"警告", MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
        UpdatePreview(false);
}

void MIRU_Dlg_TrussBeamRectangle::OnHangLineMidClicked() {
    m_params.hangLineMid = IsItemChecked(IDC_HANG_LINE_MID);
    UpdatePreview(false);
    ReadPanelGrid();
    FillPanelGrid();
}

// --- preview and wind
// -----------------------------------------------------------------------------------------

void MIRU_Dlg_TrussBeamRectangle::UpdatePreview(bool resetCamera) {
    if (PreviewReady() != 1) return;
    if (resetCamera) {
        MIRU_EditorBase::RedrawPreview();
        return;
    }
    libP4K::Clear();
    libP4K::EditBgn();
    DrawPreview();
    libP4K::EditEnd();
}

void MIRU_Dlg_TrussBeamRectangle::DrawPreview() {
    MIRU_ObjPtr<MIRU_TrussBeamRectangle> beam(GetObjectID());
    if (!beam.Ptr()) return;
    ReadFields();
    m_params.hangLineMid = IsItemChecked(IDC_HANG_LINE_MID);
    miru::truss::DrawRectanglePreview(m_params, beam->GetTB4LinkType());
}

TrussBeamLoadWind MIRU_Dlg_TrussBeamRectangle::CalcWindLoadReference() {
    ReadFields();
    return miru::truss::CalcWindLoadReference(m_params);
}

void MIRU_Dlg_TrussBeamRectangle::OnWindLoad() {
    const TrussBeamLoadWind reference = CalcWindLoadReference();
    MIRU_EditTrussBeamWind(m_params.loadWind, reference);
}

// --- programs
// ---------------------------------------------------------------------------------------------------

void MIRU_Dlg_TrussBeamRectangle::FillProgramList() {
    m_programList.ResetContent();
    for (const std::string& name : m_params.ProgramNames())
        m_programList.AddString(Wide(name));
    if (m_programList.GetCount() > 0) m_programList.SetCurSel(0);
}

std::string MIRU_Dlg_TrussBeamRectangle::SelectedProgram() const {
    const int index = m_programList.GetCurSel();
    if (index < 0) return {};
    CString text;
    m_programList.GetText(index, text);
    return CStringToStdString(text);
}

void MIRU_Dlg_TrussBeamRectangle::OnProgramSelChanged() {
    m_params.SelectProgram(m_programList.GetCount() > 0 ? SelectedProgram() : std::string());
    FillPanelGrid();
    UpdatePreview(false);
}

void MIRU_Dlg_TrussBeamRectangle::OnAddProgram() {
    ReadPanelGrid();
    const std::string name = miru::programs::Add(m_params.programs, m_params.BuildNodesFromGrid());
    m_programList.ResetContent();
    for (const std::string& listed : m_params.ProgramNames())
        m_programList.AddString(Wide(listed));
    m_programList.SetCurSel(m_programList.FindStringExact(-1, Wide(name)));
}

void MIRU_Dlg_TrussBeamRectangle::OnModifyProgram() {
    const std::string name = m_programList.GetCount() > 0 ? SelectedProgram() : std::string();
    ReadPanelGrid();
    // An empty name stores nothing (there is no program to store into).
    if (name.empty()) return;
    miru::programs::Store(m_params.programs, name, m_params.BuildNodesFromGrid());
}

void MIRU_Dlg_TrussBeamRectangle::OnDeleteProgram() {
    const std::string name = SelectedProgram();
    if (name.empty()) return;
    if (MIRU_HangLineProgramMgr::Instance()->IsMemberProgramUsed(GetObjectID(), name)) {
        Warn(L"改挂线方案已使用，不允许删除！");
        return;
    }
    if (!miru::programs::Delete(m_params.programs, name)) return;
    m_programList.ResetContent();
    for (const std::string& listed : m_params.ProgramNames())
        m_programList.AddString(Wide(listed));
    const int count = m_programList.GetCount();
    m_programList.SetCurSel(count > 0 ? count - 1 : 0);
    OnProgramSelChanged();
}

// --- reset, link type, sections, panel
// --------------------------------------------------------------------------

void MIRU_Dlg_TrussBeamRectangle::OnReset() {
    if (IsNewObject()) {
        MIRU_ObjPtr<MIRU_TrussBeamRectangle> beam(GetObjectID());
        if (!beam.Ptr()) return;
        const std::vector<KX_ID> before = MIRU_SectionMgr::Instance()->GetSectionIDs();
        beam->SetDefaults();
        for (const KX_ID& made : NewSectionsSince(before))
            m_defaultSections.push_back(made);
        // The programs of the earlier defaults are no longer listed; the ledger takes them back at the end.
        m_ledger.Note(GetObjectID());
    }
    LoadFromObject();
    UpdatePreview(false);
}

void MIRU_Dlg_TrussBeamRectangle::ChangeLinkType(std::uint64_t linkType) {
    MIRU_ObjPtr<MIRU_TrussBeamRectangle> beam(GetObjectID());
    if (!beam.Ptr() || !IsNewObject()) return;
    const double length = m_targetLength >= 1e-6 ? m_targetLength : GetTotalLength();
    const std::vector<KX_ID> before = MIRU_SectionMgr::Instance()->GetSectionIDs();
    beam->SetDefaultsForLinkType(length, linkType);
    for (const KX_ID& made : NewSectionsSince(before))
        m_defaultSections.push_back(made);
    m_ledger.Note(GetObjectID());
    const BOOL offsets = linkType == 1 ? TRUE : FALSE;
    for (int id : {IDC_LEFT_OFFSET, IDC_RIGHT_OFFSET})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(offsets);
    LoadFromObject();
    UpdatePreview(false);
}

void MIRU_Dlg_TrussBeamRectangle::OnLinkAFrameColumn() {
    ChangeLinkType(1);
}
void MIRU_Dlg_TrussBeamRectangle::OnLinkLatticeColumn() {
    ChangeLinkType(2);
}

void MIRU_Dlg_TrussBeamRectangle::OnSectionInfo() {
    ReadPanelGrid();
    const std::vector<CString> headings = {L"序号",     L"立面立杆", L"平面立杆",
                                           L"立面斜杆", L"平面斜杆", L"内腹杆"};
    MIRU_Dlg_TrussBeamSectionAssign dialog(L"矩形桁架梁", m_params.upChordSec, m_params.downChordSec,
                                           m_params.horiPoleSec, m_params.vertPoleSec, m_params.horiWebSec,
                                           m_params.vertWebSec, m_params.insideWebSec, headings, nullptr);
    // Only a confirmed choice replaces the sections; the dialog keeps what it was not given.
    if (RunNested(dialog, true) != IDOK) return;
    dialog.GetResult(m_params.upChordSec, m_params.downChordSec, m_params.horiPoleSec, m_params.vertPoleSec,
                     m_params.horiWebSec, m_params.vertWebSec, m_params.insideWebSec);
}

void MIRU_Dlg_TrussBeamRectangle::OnToggleProgramPanel() {
    CWnd* toggle = GetDlgItem(IDC_PROGRAM_TOGGLE);
    if (!toggle) return;
    CString old;
    toggle->GetWindowText(old);
    const bool expand = old == kPanelHidden;
    toggle->SetWindowText(expand ? kPanelShown : kPanelHidden);
    CRect gridRect;
    if (CWnd* area = GetDlgItem(IDC_GRID_AREA)) area->GetWindowRect(&gridRect);
    CRect previewRect;
    if (CWnd* frame = GetDlgItem(IDC_PREVIEW_FRAME)) {
        frame->GetWindowRect(&previewRect);
        ScreenToClient(&previewRect);
    }
    CWnd* preview = PreviewWindow();
    CWnd* panel = GetDlgItem(IDC_PROGRAM_PANEL);
    if (expand) {
        const CRect wide(m_initWindowRect.left, m_initWindowRect.top, gridRect.right + kShownMargin,
                         m_initWindowRect.bottom);
        SetWindowPos(nullptr, 0, 0, wide.Width(), wide.Height(), SWP_NOMOVE | SWP_NOZORDER);
        if (preview && preview->GetSafeHwnd()) {
            preview->MoveWindow(previewRect.left, previewRect.top, previewRect.Width() + kPreviewGrowth,
                                previewRect.Height());
            preview->RedrawWindow();
        }
        if (panel) panel->ShowWindow(SW_SHOW);
    } else {
        SetWindowPos(nullptr, 0, 0, m_initParamGroupRect.Width() + gridRect.Width() + kHiddenMargin,
                     m_initWindowRect.Height(), SWP_NOMOVE | SWP_NOZORDER);
        if (preview && preview->GetSafeHwnd()) {
            preview->MoveWindow(&previewRect);
            preview->RedrawWindow();
        }
        if (panel) panel->ShowWindow(SW_HIDE);
    }
}

// --- templates, OK, Cancel
// --------------------------------------------------------------------------------------

void MIRU_Dlg_TrussBeamRectangle::OnImportTemplate() {
    OnImport();
}

void MIRU_Dlg_TrussBeamRectangle::OnExportTemplate() {
    // The file holds what the grid shows; the grid is read also when the file dialog is then cancelled.
    ReadPanelGrid();
    OnExport();
}

void MIRU_Dlg_TrussBeamRectangle::WriteTemplate(Json::Value& value) {
    ReadFields();
    m_params.hangLineMid = IsItemChecked(IDC_HANG_LINE_MID);
    value = miru::truss::WriteRectangleTemplate(m_params);
}

bool MIRU_Dlg_TrussBeamRectangle::ReadTemplate(const Json::Value& value) {
    ReadFields();
    MIRU_TrussBeamRectangleParams read = m_params;
    if (!miru::truss::ReadRectangleTemplate(value, read)) return false;
    m_params = read;
    ShowParams();
    UpdatePreview(false);
    return true;
}

bool MIRU_Dlg_TrussBeamRectangle::CheckBeforeSave() {
    ReadFields();
    ReadPanelGrid();
    if (IsNewObject() && m_hasTargetLength) {
        CString text;
        GetDlgItemText(IDC_TARGET, text);
        if (m_params.AdjustToTarget(_wtof(text))) {
            FillPanelGrid();
        } else if (MessageBox(L"定义的梁长与目标长度不一致(容差1mm)，是否创建梁？", L"警告",
                              MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) {
            return false;
        }
    }
    // The beam refuses some values (a width of 0, a length of 0, a list without sections, ...): the dialog
    // stays open instead of saving some values and keeping others.
    if (!m_params.IsAcceptable()) {
        Warn(L"参数不正确，请更改！");
        return false;
    }
    return true;
}

void MIRU_Dlg_TrussBeamRectangle::SaveToObject() {
    MIRU_ObjPtr<MIRU_TrussBeamRectangle> beam(GetObjectID());
    if (!beam.Ptr()) return;
    m_params.hangLineMid = IsItemChecked(IDC_HANG_LINE_MID);
    m_params.SaveToObject(*beam.Ptr(), IsNewObject());
    m_ledger.Note(GetObjectID());
    m_ledger.Close(GetObjectID());
}

void MIRU_Dlg_TrussBeamRectangle::DestroyCreated() {
    MIRU_EditorBase::DestroyCreated();
    for (const KX_ID& section : m_defaultSections)
        if (section.IsValid() && !MIRU_GJMgr::Instance()->IsSectionUsed(section))
            MIRU_SectionMgr::Instance()->Delete(section);
    m_defaultSections.clear();
}

void MIRU_Dlg_TrussBeamRectangle::OnCancel() {
    MIRU_EditorBase::OnCancel();
    // A new beam is gone, an edited one lists its programs of the opening again.
    m_ledger.Close(GetObjectID());
}
