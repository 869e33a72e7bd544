/*
 * Runs the pane that lists columns of three kinds, opens their editors, copies them and places
 * them in the drawing. MIRU_PaneBase is given its controls and texts by PaneLayout, and the
 * overrides here supply what depends on the kind: row texts, editor, copy and generator. The kind
 * radios set m_kind, which chooses the editor of a new column; an existing one is told apart by
 * its exact class. Placing runs from PlaceOneTurn through PlaceAt to the generator, whereas
 * RegenerateCopy replaces a placed copy. The list handlers call the base action first and then
 * UpdatePlaceButton, which reads the selection left by it.
 */
#include "editors/gclr/MIRU_Dlg_GCLRMgr.h"

#include "bek.h"
#include "core/MIRU_Object.h"
#include "editors/gclr/MIRU_GCLREditors.h"
#include "generation/MIRU_GCLRGen.h"
#include "generation/MIRU_ToolsHelper.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_GCLR_Truss3.h"
#include "model/MIRU_GCLR_Truss4.h"
#include "model/MIRU_GJMgr.h"
#include "platform.h"

using namespace miru::panes;

namespace {

constexpr double kPi = 3.141592653589793;

// The layout takes the address of this function, so the class is asked for through a call and not
// stored while the layout is built.
const KX_RTTI* GroundWireClass() {
    return MIRU_GCLR::RTTI();
}

// "圆管", "矩形" or "三角形" by the exact class.
CString KindText(const KX_ID& id) {
    if (id.IsExactly(MIRU_GCLR_CP::RTTI())) return CString(L"圆管");
    if (id.IsExactly(MIRU_GCLR_Truss4::RTTI())) return CString(L"矩形");
    if (id.IsExactly(MIRU_GCLR_Truss3::RTTI())) return CString(L"三角形");
    // A class merely derived from one of the three matches none of the exact tests and gets an
    // empty text.
    return CString(L"");
}

} // namespace

const MIRU_PaneLayout& MIRU_Dlg_GCLRMgr::PaneLayout() {
    // The layout is built once, at the first call, and being static it outlives every pane that is
    // given the reference.
    static const MIRU_PaneLayout layout = [] {
        MIRU_PaneLayout l;
        l.templateId = IDD;
        l.objectClass = &GroundWireClass;
        l.listDerived = true;
        l.listId = IDC_LIST;
        l.groupBoxId = IDC_GROUP;
        l.placeButtonId = IDC_PLACE;
        l.closeButtonId = IDC_CLOSE;
        // The last column has width 0, so the id is part of the row without being seen.
        l.columns = {{L"序号", 40}, {L"名称", 65},     {L"个数", 45},
                     {L"类型", 70}, {L"是否独立", 72}, {L"KX_ID", 0}};
        // Counted from zero: number 0, name 1, count 2.
        l.countSubItem = 2;
        // The kind radios are no angle radios: only the typed angle places.
        l.angleEditId = IDC_ANGLE_EDIT;
        l.listHeightMargin = 220;
        l.buttonFactor = 0.5;
        l.deletePlacedText = L"该梁已创建,不允许删除！";
        l.placeWithoutRowText = L"请先选中需要布置的人字柱！";
        return l;
    }();
    return layout;
}

BEGIN_MESSAGE_MAP(MIRU_Dlg_GCLRMgr, MIRU_PaneBase)
    ON_WM_SIZE()
    ON_BN_CLICKED(IDC_ADD, &MIRU_Dlg_GCLRMgr::OnAddColumn)
    ON_BN_CLICKED(IDC_MODIFY, &MIRU_Dlg_GCLRMgr::OnModifyColumn)
    ON_BN_CLICKED(IDC_COPY, &MIRU_Dlg_GCLRMgr::OnCopyColumn)
    ON_BN_CLICKED(IDC_DELETE, &MIRU_Dlg_GCLRMgr::OnDeleteColumn)
    ON_BN_CLICKED(IDC_PLACE, &MIRU_Dlg_GCLRMgr::OnPlace)
    ON_BN_CLICKED(IDC_CLOSE, &MIRU_Dlg_GCLRMgr::OnCloseButton)
    ON_BN_CLICKED(IDC_KIND_PIPE, &MIRU_Dlg_GCLRMgr::OnKindPipe)
    ON_BN_CLICKED(IDC_KIND_RECT, &MIRU_Dlg_GCLRMgr::OnKindRectangle)
    ON_BN_CLICKED(IDC_KIND_TRI, &MIRU_Dlg_GCLRMgr::OnKindTriangle)
    ON_EN_CHANGE(IDC_ANGLE_EDIT, &MIRU_Dlg_GCLRMgr::OnAngleChange)
    ON_NOTIFY(NM_KILLFOCUS, IDC_LIST, &MIRU_Dlg_GCLRMgr::OnListKillFocus)
    ON_NOTIFY(NM_CLICK, IDC_LIST, &MIRU_Dlg_GCLRMgr::OnClickList)
    ON_NOTIFY(NM_DBLCLK, IDC_LIST, &MIRU_Dlg_GCLRMgr::OnDblClkList)
END_MESSAGE_MAP()

MIRU_Dlg_GCLRMgr::MIRU_Dlg_GCLRMgr(CWnd* parent) : MIRU_PaneBase(PaneLayout(), parent) {}

MIRU_Dlg_GCLRMgr::~MIRU_Dlg_GCLRMgr() {
    ClearHighlightOnDestroy();
}

BOOL MIRU_Dlg_GCLRMgr::OnInitDialog() {
    // The angle edit starts at 0 before the shell's initialisation runs the pane initialisation.
    SetDlgItemText(IDC_ANGLE_EDIT, L"0");
    return MIRU_PaneBase::OnInitDialog();
}

void MIRU_Dlg_GCLRMgr::InitPane() {
    CheckDlgButton(IDC_KIND_PIPE, BST_CHECKED);
    CheckDlgButton(IDC_KIND_RECT, BST_UNCHECKED);
    CheckDlgButton(IDC_KIND_TRI, BST_UNCHECKED);
    MIRU_PaneBase::InitPane();
}

std::vector<CString> MIRU_Dlg_GCLRMgr::RowTexts(const KX_ID& component) const {
    MIRU_ObjPtr<MIRU_GCLR> column(component);
    if (!column.Ptr()) return {};
    // These fill the name, kind and standalone columns, in that order; the running number, the
    // count and the id are not returned here.
    return {StdStringToCString(column->GetFrameName()), KindText(component), YesNo(column->GetSingle())};
}

bool MIRU_Dlg_GCLRMgr::RunEditor(const KX_ID& component, KX_ID& result) {
    // The editors work on a local id, so the caller's result changes only after OK.
    KX_ID id = component;
    // Starting from cancel makes a component of none of the three classes end as false, with no
    // editor opened.
    INT_PTR code = IDCANCEL;
    if (!component.IsValid()) {
        // A new column of the chosen kind is standalone.
        switch (m_kind) {
        case kRectangle: code = MIRU_RunGCLRTruss4Editor(id, true); break;
        case kTriangle: code = MIRU_RunGCLRTruss3Editor(id, true); break;
        default: code = MIRU_RunGCLRPipeEditor(id, true, false); break;
        }
    } else {
        MIRU_ObjPtr<MIRU_GCLR> column(component);
        if (!column.Ptr()) return false;
        // An existing column keeps its own standalone flag, where a new one is given true.
        const bool single = column->GetSingle();
        if (component.IsExactly(MIRU_GCLR_CP::RTTI()))
            code = MIRU_RunGCLRPipeEditor(id, single, false);
        else if (component.IsExactly(MIRU_GCLR_Truss4::RTTI()))
            code = MIRU_RunGCLRTruss4Editor(id, single);
        else if (component.IsExactly(MIRU_GCLR_Truss3::RTTI()))
            code = MIRU_RunGCLRTruss3Editor(id, single);
    }
    if (code != IDOK) return false;
    result = id;
    return true;
}

// The copy must be made with the source's own class, so the test is exact; another class gives an
// invalid id.
KX_ID MIRU_Dlg_GCLRMgr::MakeCopy(const KX_ID& source) {
    if (source.IsExactly(MIRU_GCLR_CP::RTTI())) return NewCopyOf<MIRU_GCLR_CP>(source);
    if (source.IsExactly(MIRU_GCLR_Truss4::RTTI())) return NewCopyOf<MIRU_GCLR_Truss4>(source);
    if (source.IsExactly(MIRU_GCLR_Truss3::RTTI())) return NewCopyOf<MIRU_GCLR_Truss3>(source);
    return KX_ID();
}

// The angle is in radians. The generator reports the group it made through group, and refill
// rebuilds the list so that the count shows the new placement.
void MIRU_Dlg_GCLRMgr::PlaceAt(const KX_ID& id, const gePoint3d& point, double angle, int& group, bool refill) {
    if (!id.IsValid()) return;
    GeometryCreateGCLR generator(id, point, angle, true, false);
    generator.Generate(&group);
    if (refill) {
        FillList();
        UpdateData(FALSE);
    }
}

bool MIRU_Dlg_GCLRMgr::PlaceOneTurn(const KX_ID& component) {
    gePoint3d point;
    // Without a picked point nothing is generated and false is returned.
    if (!libBEK::PickPoint(point, kPanePickInsertionPoint)) return false;
    int group = -1;
    PlaceAt(component, point, PlacingAngle(), group, true);
    return true;
}

// The copy is generated anew at its stored base point (the last origin point) and angle; only when the new
// copy exists are the old one's record and host elements removed and the document's hang-line rows moved
// to the new group. A column that is not standalone stands only on column tops, so its copies are built
// as column-top copies again (the four-chord kind then keeps its base diaphragm).
bool MIRU_Dlg_GCLRMgr::RegenerateCopy(const KX_ID& component, const FrameRecord& copy,
                                      const std::vector<gePoint3d>& origin) {
    MIRU_ObjPtr<MIRU_GCLR> column(component);
    if (!column.Ptr() || origin.empty()) return false;
    // The pipe kind is recorded with one origin point and the others with two. A record with
    // another number of points is refused before anything is generated.
    const std::size_t expected = component.IsDerived(MIRU_GCLR_CP::RTTI()) ? 1 : 2;
    if (origin.size() != expected) return false;
    // The angle is read from the host elements of the old copy, so this has to come before they
    // are removed.
    const double angle = MIRU_ToolsHelper::Instance()->GetElementAngle(copy.GetElementIds());
    // The number of placed frames beforehand, against which the outcome is measured.
    const std::size_t before = column->ViewFrameID().size();
    int group = -1;
    {
        // The inner block ends the generator's life before its outcome is judged, so the frames
        // are counted after its destructor has run.
        GeometryCreateGCLR generator(component, origin.back(), angle, true, !column->GetSingle());
        generator.Generate(&group);
    }
    // Success needs both a group number and an added frame: with 3 frames before, at least 4 must
    // be there now. Otherwise the old copy stays as it is.
    if (group == -1 || column->ViewFrameID().size() <= before) return false;
    MIRU_GJMgr::Instance()->RemoveFrame(component, copy.GetGroupId());
    MIRU_ToolsHelper::Instance()->RemoveHostElements(copy.GetElementIds());
    MIRU_HangLineProgramMgr::Instance()->RenumberFrame(component, copy.GetGroupId(), group);
    return true;
}

void MIRU_Dlg_GCLRMgr::UpdatePlaceButton() {
    const int row = SelectedRow();
    // Without a selected row the button keeps the state it had.
    if (row < 0) return;
    // The drop highlight marks the row independently of the focus, so the chosen column can still
    // be seen while another control is in use.
    m_list.SetItemState(row, LVIS_DROPHILITED, LVIS_DROPHILITED);
    MIRU_ObjPtr<MIRU_GCLR> column(RowObject(row));
    // Only a standalone column can be placed at a picked point, so the button is disabled for the
    // others.
    if (CWnd* place = GetDlgItem(IDC_PLACE)) place->EnableWindow(column.Ptr() && column->GetSingle() ? TRUE : FALSE);
}

// --- handlers -------------------------------------------------------------------------------------------

void MIRU_Dlg_GCLRMgr::OnKindPipe() {
    m_kind = kPipe;
    // The edit's change handler stores the angle 0.
    SetDlgItemText(IDC_ANGLE_EDIT, L"0");
}

void MIRU_Dlg_GCLRMgr::OnKindRectangle() {
    m_kind = kRectangle;
    // Unlike the pipe kind, this one keeps the angle. PlacingAngle is in radians and the edit
    // shows whole degrees: 0.7854 gives "45".
    SetDlgItemText(IDC_ANGLE_EDIT, CString(AStrToWStr(strFmt("%.0f", PlacingAngle() * 180 / kPi)).c_str()));
}

void MIRU_Dlg_GCLRMgr::OnKindTriangle() {
    m_kind = kTriangle;
    SetDlgItemText(IDC_ANGLE_EDIT, CString(AStrToWStr(strFmt("%.0f", PlacingAngle() * 180 / kPi)).c_str()));
}

void MIRU_Dlg_GCLRMgr::OnAddColumn() {
    OnAdd();
    UpdatePlaceButton();
}

void MIRU_Dlg_GCLRMgr::OnModifyColumn() {
    // The editor may change the standalone flag, so the button is judged again afterwards.
    OnModify();
    UpdatePlaceButton();
}

void MIRU_Dlg_GCLRMgr::OnCopyColumn() {
    OnCopy();
    UpdatePlaceButton();
}

void MIRU_Dlg_GCLRMgr::OnDeleteColumn() {
    OnDelete();
    UpdatePlaceButton();
}

void MIRU_Dlg_GCLRMgr::OnClickList(NMHDR* header, LRESULT* result) {
    OnListClick(header, result);
    UpdatePlaceButton();
}

void MIRU_Dlg_GCLRMgr::OnDblClkList(NMHDR*, LRESULT* result) {
    // A double click with no row selected opens nothing. Going through OnModifyColumn, not
    // OnModify, also brings the place button up to date.
    if (SelectedRow() >= 0) OnModifyColumn();
    if (result) *result = 0;
}
