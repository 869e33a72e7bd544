/*
 * Runs the pane that lists the pipe beams and lets the user add, copy, place and regenerate them.
 * The general list and button handling sits in MIRU_PaneBase, which is set up by the layout built
 * here; the overrides supply what is particular to pipe beams. When adding, PrepareAdd may measure
 * a target length that RunEditor then hands to the editor. Placing and regenerating both go
 * through PlaceAt, which reports the new group id.
 */
#include "editors/pipebeam/MIRU_Dlg_CPBMgr.h"

#include "bek.h"
#include "model/MIRU_GJMgr.h"
#include "core/MIRU_Object.h"
#include "core/MIRU_PaneRequests.h"
#include "editors/pipebeam/MIRU_Dlg_CirclePipeBeam.h"
#include "generation/MIRU_GeometryCreate.h"
#include "generation/MIRU_PickCycle.h"
#include "generation/MIRU_ToolsHelper.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "model/MIRU_CirclePipeBeam.h"
#include "platform.h"

using namespace miru::panes;

namespace {

constexpr const char* kPickStart = "按Esc键结束或点取圆管梁起点：";
constexpr const char* kPickEnd = "按Esc键结束或点取圆管梁终点：";

// A plain function, so that the layout can hold its address and the class is asked for only when
// it is called.
const KX_RTTI* PipeBeamClass() {
    return MIRU_CirclePipeBeam::RTTI();
}

// The start and then the end point; false as soon as the user ends with Esc.
bool PickStartAndEnd(gePoint3d& start, gePoint3d& end) {
    return libBEK::PickPoint(start, kPickStart) && libBEK::PickPoint(end, kPickEnd);
}

} // namespace

const MIRU_PaneLayout& MIRU_Dlg_CPBMgr::PaneLayout() {
    // Built once on the first call and kept for the whole run, so the reference given to the base
    // constructor stays valid.
    static const MIRU_PaneLayout layout = [] {
        MIRU_PaneLayout l;
        l.templateId = IDD;
        l.objectClass = &PipeBeamClass;
        l.listId = IDC_LIST;
        l.groupBoxId = IDC_GROUP;
        l.placeButtonId = IDC_PLACE;
        l.closeButtonId = IDC_CLOSE;
        // The last column has width 0: it keeps the id in the row without showing it.
        l.columns = {{L"序号", 40}, {L"名称", 80}, {L"个数", 50}, {L"长度", 78}, {L"KX_ID", 0}};
        // Zero-based index into the columns above, the one headed 个数.
        l.countSubItem = 2;
        l.listHeightMargin = 140;
        l.buttonFactor = 0.45;
        l.deletePlacedText = L"该梁已创建,不允许删除！";
        l.placeWithoutRowText = L"请先选中需要布置的梁！";
        return l;
    }();
    return layout;
}

BEGIN_MESSAGE_MAP(MIRU_Dlg_CPBMgr, MIRU_PaneBase)
MIRU_PANE_MESSAGE_ENTRIES(MIRU_Dlg_CPBMgr)
ON_BN_CLICKED(IDC_CLOSE, &MIRU_Dlg_CPBMgr::OnCancel)
END_MESSAGE_MAP()

MIRU_Dlg_CPBMgr::MIRU_Dlg_CPBMgr(CWnd* parent) : MIRU_PaneBase(PaneLayout(), parent) {}

MIRU_Dlg_CPBMgr::~MIRU_Dlg_CPBMgr() {
    ClearHighlightOnDestroy();
}

void MIRU_Dlg_CPBMgr::InitPane() {
    CheckDlgButton(IDC_WITH_LENGTH, BST_UNCHECKED);
    MIRU_PaneBase::InitPane();
}

// The message map sends the close button here as well, so it leaves the same way as the dialog's
// own cancel command.
void MIRU_Dlg_CPBMgr::OnCancel() {
    CDialogEx::OnCancel();
    // The release destroys this pane, so it runs once the handler has returned.
    MIRU_RequestPaneRelease();
}

std::vector<CString> MIRU_Dlg_CPBMgr::RowTexts(const KX_ID& component) const {
    MIRU_ObjPtr<MIRU_CirclePipeBeam> beam(component);
    // An id that is not a pipe beam gives no texts at all.
    if (!beam.Ptr()) return {};
    return {StdStringToCString(beam->GetFrameName()), LengthText(beam->GetBeamLength())};
}

bool MIRU_Dlg_CPBMgr::PrepareAdd() {
    // Reset on each add, so that a length picked for an earlier beam cannot carry over; -1 stands
    // for no target.
    m_targetLength = -1.0;
    if (IsDlgButtonChecked(IDC_WITH_LENGTH) != BST_CHECKED) return true;
    MIRU_PickCycle cycle;
    gePoint3d start, end;
    // The distance is spatial: (0, 0, 0) to (3000, 4000, 0) gives 5000. Ending with Esc leaves -1,
    // and the add still goes on without a target.
    if (PickStartAndEnd(start, end)) m_targetLength = start.DistanceTo(end);
    return true;
}

bool MIRU_Dlg_CPBMgr::RunEditor(const KX_ID& component, KX_ID& result) {
    // Only a new beam takes the picked target length.
    MIRU_Dlg_CirclePipeBeam editor(component, component.IsValid() ? -1.0 : m_targetLength, nullptr);
    // On cancel the result is left untouched.
    if (editor.DoModal() != IDOK) return false;
    result = editor.GetObjectID();
    return true;
}

KX_ID MIRU_Dlg_CPBMgr::MakeCopy(const KX_ID& source) {
    return NewCopyOf<MIRU_CirclePipeBeam>(source);
}

void MIRU_Dlg_CPBMgr::PlaceAt(const KX_ID& beam, const gePoint3d& start, const gePoint3d& end, int* outGroup,
                              bool refill) {
    GeometryCreateBeam generator(beam, start, end);
    generator.Generate(outGroup);
    // Placing refreshes the list at once; RegenerateCopy passes false and leaves that to its
    // caller.
    if (refill) {
        FillList();
        UpdateData(FALSE);
    }
}

bool MIRU_Dlg_CPBMgr::PlaceOneTurn(const KX_ID& component) {
    gePoint3d start, end;
    if (!PickStartAndEnd(start, end)) return false;
    int group = -1;
    PlaceAt(component, start, end, &group, true);
    return true;
}

bool MIRU_Dlg_CPBMgr::RegenerateCopy(const KX_ID& component, const FrameRecord& copy,
                                     const std::vector<gePoint3d>& origin) {
    // The origin must be exactly the start and end point, since both are indexed below.
    if (origin.size() != 2) return false;
    // The new beam first: when it cannot be generated, the old one stays with its hang-line rows.
    int group = -1;
    PlaceAt(component, origin[0], origin[1], &group, false);
    if (group == -1) return false;
    // From here on the old group is dismantled: first its frame record, then its host elements.
    MIRU_GJMgr::Instance()->RemoveFrame(component, copy.GetGroupId());
    MIRU_ToolsHelper::Instance()->RemoveHostElements(copy.GetElementIds());
    // The hang-line rows move to the new group id: if the old copy was group 7 and the new one is
    // 9, rows of 7 become rows of 9. Without this they would still refer to the removed group.
    MIRU_HangLineProgramMgr::Instance()->RenumberFrame(component, copy.GetGroupId(), group);
    return true;
}
