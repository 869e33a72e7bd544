/*
 * Adds, edits, copies, places and regenerates truss beams of three kinds from one list pane.
 * Adding runs in two steps that share m_addKind and m_targetLength: PrepareAdd fills them from the
 * radios and an optional measurement, and RunEditor reads them when it gets an invalid id. For an
 * existing beam the exact class of the object, not the radios, chooses the editor and the copy
 * routine. Both placing and regenerating end in GenerateBeam, which reports the new group through
 * outGroup.
 */
#include "editors/trussbeam/MIRU_Dlg_TrussBeamMgr.h"

#include <cmath>

#include "bek.h"
#include "core/MIRU_Object.h"
#include "core/MIRU_PaneRequests.h"
#include "core/MIRU_Prompt.h"
#include "editors/trussbeam/MIRU_Dlg_TrussBeamRectangle.h"
#include "editors/trussbeam/MIRU_Dlg_TrussBeamTri_UpsideDn.h"
#include "editors/trussbeam/MIRU_Dlg_TrussBeamTriangle.h"
#include "generation/MIRU_GeometryCreate.h"
#include "generation/MIRU_PickCycle.h"
#include "generation/MIRU_ToolsHelper.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "model/MIRU_GJMgr.h"
#include "model/MIRU_TrussBeam.h"
#include "model/MIRU_TrussBeamRectangle.h"
#include "model/MIRU_TrussBeamTri_UpsideDn.h"
#include "model/MIRU_TrussBeamTriangle.h"
#include "platform.h"

using namespace miru::panes;

namespace {

constexpr const char* kPickStart = "按Esc键结束或点取桁架梁起点：";
constexpr const char* kPickEnd = "按Esc键结束或点取桁架梁终点：";
// A target length must reach this (mm).
constexpr double kShortestTarget = 1000.0;

const KX_RTTI* TrussBeamClass() {
    return MIRU_TrussBeam::RTTI();
}

// The start and then the end point; false as soon as the user ends with Esc.
bool PickStartAndEnd(gePoint3d& start, gePoint3d& end) {
    // The second prompt appears only after a successful first pick. On false, start may already
    // hold a point, so callers must not use either value.
    return libBEK::PickPoint(start, kPickStart) && libBEK::PickPoint(end, kPickEnd);
}

// Runs the editor of one kind on the beam (an invalid id: a new beam with the target length, -1 for none);
// true with the beam's id after OK.
template <class Editor>
bool RunEditorOf(const KX_ID& component, double target, KX_ID& result) {
    Editor editor(component, target, nullptr);
    // After a cancel, result keeps whatever the caller had in it; the id is taken from the editor
    // only after OK.
    if (editor.DoModal() != IDOK) return false;
    result = editor.GetObjectID();
    return true;
}

} // namespace

const MIRU_PaneLayout& MIRU_Dlg_TrussBeamMgr::PaneLayout() {
    // Built once, on the first call, and then shared. The constructor hands this reference to the
    // base class, so the layout must live as long as the panes that use it.
    static const MIRU_PaneLayout layout = [] {
        MIRU_PaneLayout l;
        l.templateId = IDD;
        l.objectClass = &TrussBeamClass;
        l.listDerived = true;
        l.listId = IDC_LIST;
        l.groupBoxId = IDC_GROUP;
        l.placeButtonId = IDC_PLACE;
        l.closeButtonId = IDC_CLOSE;
        // The last column has width 0, so the id is present in the list without being seen.
        // countSubItem below counts from zero: 0 is 序号, 1 is 名称, 2 is 个数.
        l.columns = {{L"序号", 40}, {L"名称", 80}, {L"个数", 50}, {L"长度", 78}, {L"KX_ID", 0}};
        l.countSubItem = 2;
        l.listHeightMargin = 200;
        l.buttonFactor = 0.45;
        l.deletePlacedText = L"该梁已创建,不允许删除！";
        l.placeWithoutRowText = L"请先选中需要布置的梁！";
        return l;
    }();
    return layout;
}

BEGIN_MESSAGE_MAP(MIRU_Dlg_TrussBeamMgr, MIRU_PaneBase)
MIRU_PANE_MESSAGE_ENTRIES(MIRU_Dlg_TrussBeamMgr)
ON_BN_CLICKED(IDC_CLOSE, &MIRU_Dlg_TrussBeamMgr::OnCancel)
END_MESSAGE_MAP()

MIRU_Dlg_TrussBeamMgr::MIRU_Dlg_TrussBeamMgr(CWnd* parent) : MIRU_PaneBase(PaneLayout(), parent) {}

MIRU_Dlg_TrussBeamMgr::~MIRU_Dlg_TrussBeamMgr() {
    ClearHighlightOnDestroy();
}

void MIRU_Dlg_TrussBeamMgr::InitPane() {
    // CheckDlgButton does not clear the other radios of a group, so each one is set explicitly.
    // This leaves exactly one kind checked for CheckedKind.
    CheckDlgButton(IDC_WITH_LENGTH, BST_UNCHECKED);
    CheckDlgButton(IDC_TRIANGLE, BST_CHECKED);
    CheckDlgButton(IDC_UPSIDE_DOWN, BST_UNCHECKED);
    CheckDlgButton(IDC_RECTANGLE, BST_UNCHECKED);
    MIRU_PaneBase::InitPane();
}

void MIRU_Dlg_TrussBeamMgr::OnCancel() {
    CDialogEx::OnCancel();
    // The release destroys this pane, so it runs once the handler has returned.
    MIRU_RequestPaneRelease();
}

MIRU_Dlg_TrussBeamMgr::Kind MIRU_Dlg_TrussBeamMgr::CheckedKind() const {
    // The first checked radio wins. None results when no radio is checked, and PrepareAdd then
    // refuses to add.
    if (IsDlgButtonChecked(IDC_TRIANGLE) == BST_CHECKED) return Kind::Triangle;
    if (IsDlgButtonChecked(IDC_RECTANGLE) == BST_CHECKED) return Kind::Rectangle;
    if (IsDlgButtonChecked(IDC_UPSIDE_DOWN) == BST_CHECKED) return Kind::UpsideDown;
    return Kind::None;
}

std::vector<CString> MIRU_Dlg_TrussBeamMgr::RowTexts(const KX_ID& component) const {
    MIRU_ObjPtr<MIRU_TrussBeam> beam(component);
    // An id that does not open as a truss beam gives an empty vector instead of blank texts.
    if (!beam.Ptr()) return {};
    return {StdStringToCString(beam->GetFrameName()), LengthText(beam->GetBeamLength())};
}

bool MIRU_Dlg_TrussBeamMgr::PrepareAdd() {
    // Reset first, so that a length measured for an earlier beam cannot reach the next editor when
    // this run measures nothing or is refused.
    m_targetLength = -1.0;
    m_addKind = CheckedKind();
    if (m_addKind == Kind::None) return false;
    if (IsDlgButtonChecked(IDC_WITH_LENGTH) != BST_CHECKED) return true;
    double measured = -1.0;
    {
        // The inner block ends the pick cycle before the length is judged, and so before an editor
        // is opened.
        MIRU_PickCycle cycle;
        gePoint3d start, end;
        // Esc at either pick measures nothing: the editor then opens without a target.
        if (PickStartAndEnd(start, end)) measured = start.DistanceTo(end);
    }
    // A negative value can only be the initial -1, since a distance is at least 0. Two picks at
    // the same point give 0 and are refused below as too short.
    if (measured < 0.0) return true;
    // The tolerance lets rounding pass: 999.9999995 differs by -5e-7 and is accepted, while 999.99
    // differs by -0.01 and is refused.
    if (measured - kShortestTarget <= -1e-6) {
        CommandPromptScope prompt(L"梁目标长度太短");
        return false;
    }
    m_targetLength = measured;
    return true;
}

bool MIRU_Dlg_TrussBeamMgr::RunEditor(const KX_ID& component, KX_ID& result) {
    // An invalid id stands for a new beam, which has no class to ask yet, so the kind kept by
    // PrepareAdd decides.
    if (!component.IsValid()) {
        switch (m_addKind) {
        case Kind::Rectangle:
            return RunEditorOf<MIRU_Dlg_TrussBeamRectangle>(component, m_targetLength, result);
        case Kind::Triangle:
            return RunEditorOf<MIRU_Dlg_TrussBeamTriangle>(component, m_targetLength, result);
        case Kind::UpsideDown:
            return RunEditorOf<MIRU_Dlg_TrussBeamTri_UpsideDn>(component, m_targetLength, result);
        case Kind::None:
            return false;
        }
        return false;
    }
    // An existing beam opens the editor of its exact class, without a target length.
    if (component.IsExactly(MIRU_TrussBeamRectangle::RTTI()))
        return RunEditorOf<MIRU_Dlg_TrussBeamRectangle>(component, -1.0, result);
    if (component.IsExactly(MIRU_TrussBeamTriangle::RTTI()))
        return RunEditorOf<MIRU_Dlg_TrussBeamTriangle>(component, -1.0, result);
    if (component.IsExactly(MIRU_TrussBeamTri_UpsideDn::RTTI()))
        return RunEditorOf<MIRU_Dlg_TrussBeamTri_UpsideDn>(component, -1.0, result);
    return false;
}

KX_ID MIRU_Dlg_TrussBeamMgr::MakeCopy(const KX_ID& source) {
    // The exact class is compared so that the copy is made as the same kind as its source. A
    // source of any other class yields a default-constructed id.
    if (source.IsExactly(MIRU_TrussBeamRectangle::RTTI())) return NewCopyOf<MIRU_TrussBeamRectangle>(source);
    if (source.IsExactly(MIRU_TrussBeamTriangle::RTTI())) return NewCopyOf<MIRU_TrussBeamTriangle>(source);
    if (source.IsExactly(MIRU_TrussBeamTri_UpsideDn::RTTI()))
        return NewCopyOf<MIRU_TrussBeamTri_UpsideDn>(source);
    return KX_ID();
}

void MIRU_Dlg_TrussBeamMgr::GenerateBeam(const KX_ID& beam, const gePoint3d& start, const gePoint3d& end,
                                         int* outGroup, bool refill) {
    // This early return leaves outGroup untouched, which is why callers set their group to -1
    // beforehand.
    if (!beam.IsValid()) return;
    GeometryCreateBeam generator(beam, start, end);
    generator.Generate(outGroup);
    if (refill) {
        FillList();
        UpdateData(FALSE);
    }
}

bool MIRU_Dlg_TrussBeamMgr::PlaceOneTurn(const KX_ID& component) {
    gePoint3d start, end;
    // False means only that the user ended the picking. A turn whose generation built nothing
    // still returns true.
    if (!PickStartAndEnd(start, end)) return false;
    int group = -1;
    GenerateBeam(component, start, end, &group, true);
    return true;
}

bool MIRU_Dlg_TrussBeamMgr::EndsFromOrigin(const KX_ID& beam, const std::vector<gePoint3d>& origin,
                                           gePoint3d& start, gePoint3d& end) {
    MIRU_ObjPtr<MIRU_TrussBeamRectangle> rectangle(beam);
    // Opening the id as a rectangular beam doubles as the type test; the other truss beams need
    // exactly two points and use them unchanged.
    if (!rectangle.Ptr()) {
        if (!beam.IsDerived(MIRU_TrussBeam::RTTI()) || origin.size() != 2) return false;
        start = origin[0];
        end = origin[1];
        return true;
    }
    switch (rectangle->GetTB4LinkType()) {
    case 1:
        if (origin.size() != 2) return false;
        start = origin[0];
        end = origin[1];
        return true;
    case 2: {
        if (origin.size() != 4) return false;
        // The stored points are the lower chord ends, the offsets inside the supports: the supports lie
        // the offsets beyond the midpoints, so that a copy modified again and again stays where it was.
        const gePoint3d first = gePoint3d::MidPoint(origin[0], origin[1]);
        // With midpoints at x = 200 and x = 9700 and offsets of 200 left and 300 right, the
        // direction is +x, so start lies at x = 0 and end at x = 10000.
        const gePoint3d second = gePoint3d::MidPoint(origin[2], origin[3]);
        geVector3d along = second - first;
        // Coinciding midpoints give no direction to normalize. Written as a negated comparison,
        // the test also refuses NaN.
        if (!(along.Length() > 1e-9)) return false;
        along.Normalize();
        start = first - along * rectangle->GetTBeamLeftOffset();
        end = second + along * rectangle->GetTBeamRightOffset();
        return true;
    }
    default:
        return false;
    }
}

bool MIRU_Dlg_TrussBeamMgr::RegenerateCopy(const KX_ID& component, const FrameRecord& copy,
                                           const std::vector<gePoint3d>& origin) {
    gePoint3d start, end;
    if (!EndsFromOrigin(component, origin, start, end)) return false;
    // The new copy first: when it cannot be generated, the old one stays with its hang-line rows.
    int group = -1;
    // The list is not refilled here, because regenerating replaces a copy and does not add one.
    GenerateBeam(component, start, end, &group, false);
    if (group == -1) return false;
    // From here on the old copy is given up, so nothing above may fail after this point. Its group
    // id is still needed last, to move the hang-line rows to the new group.
    MIRU_GJMgr::Instance()->RemoveFrame(component, copy.GetGroupId());
    MIRU_ToolsHelper::Instance()->RemoveHostElements(copy.GetElementIds());
    MIRU_HangLineProgramMgr::Instance()->RenumberFrame(component, copy.GetGroupId(), group);
    return true;
}
