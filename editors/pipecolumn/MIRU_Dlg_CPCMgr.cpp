/*
 * Supplies what the shared pane base needs to manage pipe columns: the layout table, the row
 * texts, the editor, the copier, and the regeneration and highlighting of placed copies.
 * RememberBeforeEdit stores the old height and ground-wire id, and RegenerateCopy later passes
 * them on with a copy's insertion point, so the pair has to be taken before the editor changes the
 * column. Methods that read the column look it up by id; an id that names no pipe column gives an
 * empty row, a refused regeneration or no highlight.
 */
#include "editors/pipecolumn/MIRU_Dlg_CPCMgr.h"

#include "model/MIRU_GJMgr.h"
#include "core/MIRU_Object.h"
#include "editors/common/MIRU_ColumnCopies.h"
#include "editors/pipecolumn/MIRU_Dlg_CirclePipeColumn.h"
#include "generation/MIRU_ToolsHelper.h"
#include "model/MIRU_CirclePipeColumn.h"
#include "platform.h"

using namespace miru::panes;

namespace {

const KX_RTTI* PipeColumnClass() {
    return MIRU_CirclePipeColumn::RTTI();
}

double ColumnHeight(const MIRU_CirclePipeColumn& column) {
    return f64VectorSum(column.GetLengthZs());
}

// The top point of a placed copy whose insertion point is the base.
gePoint3d TopOf(const gePoint3d& base, double height) {
    // The height is added along world Z only: a base at (1000, 2000, 0) and segments of 6000 and
    // 4000 put the top at (1000, 2000, 10000).
    return base + geVector3d(0.0, 0.0, height);
}

} // namespace

const MIRU_PaneLayout& MIRU_Dlg_CPCMgr::PaneLayout() {
    // Built on the first call and kept from then on, so the reference handed to the base
    // constructor stays valid for the pane's whole life.
    static const MIRU_PaneLayout layout = [] {
        MIRU_PaneLayout l;
        l.templateId = IDD;
        l.objectClass = &PipeColumnClass;
        l.listId = IDC_LIST;
        l.groupBoxId = IDC_GROUP;
        l.placeButtonId = IDC_PLACE;
        l.closeButtonId = IDC_CLOSE;
        // The last column has width 0, so the KX_ID text is kept in the row without being visible.
        l.columns = {{L"序号", 40},     {L"名称", 60},       {L"个数", 50},
                     {L"是否端撑", 60}, {L"是否避雷针", 75}, {L"KX_ID", 0}};
        // Counted from 0, so 2 is the third column, 个数. RowTexts returns no text for it, nor for
        // the number and id columns; inserting a column before it means changing this index too.
        l.countSubItem = 2;
        l.angleRadioIds[0] = IDC_ANGLE0;
        l.angleRadioIds[1] = IDC_ANGLE90;
        l.angleRadioIds[2] = IDC_ANGLE180;
        l.angleRadioIds[3] = IDC_ANGLE270;
        l.angleEditId = IDC_ANGLE_EDIT;
        l.listHeightMargin = 180;
        l.buttonFactor = 0.5;
        l.deletePlacedText = L"该柱已创建,不允许删除！";
        l.placeWithoutRowText = L"请先选中需要布置的圆管柱！";
        return l;
    }();
    return layout;
}

BEGIN_MESSAGE_MAP(MIRU_Dlg_CPCMgr, MIRU_PaneBase)
MIRU_PANE_MESSAGE_ENTRIES(MIRU_Dlg_CPCMgr)
MIRU_PANE_ANGLE_MESSAGE_ENTRIES(MIRU_Dlg_CPCMgr)
ON_BN_CLICKED(IDC_CLOSE, &MIRU_Dlg_CPCMgr::OnCloseButton)
END_MESSAGE_MAP()

MIRU_Dlg_CPCMgr::MIRU_Dlg_CPCMgr(CWnd* parent) : MIRU_PaneBase(PaneLayout(), parent) {}

MIRU_Dlg_CPCMgr::~MIRU_Dlg_CPCMgr() {
    // Done in this destructor because virtual calls still reach this class's overrides here; in
    // the base destructor they no longer would.
    ClearHighlightOnDestroy();
}

std::vector<CString> MIRU_Dlg_CPCMgr::RowTexts(const KX_ID& component) const {
    MIRU_ObjPtr<MIRU_CirclePipeColumn> column(component);
    if (!column.Ptr()) return {};
    return {StdStringToCString(column->GetFrameName()), YesNo(column->GetHasBrace()),
            YesNo(column->GetHasExtra())};
}

bool MIRU_Dlg_CPCMgr::RunEditor(const KX_ID& component, KX_ID& result) {
    MIRU_Dlg_CirclePipeColumn editor(component, nullptr);
    if (editor.DoModal() != IDOK) return false;
    // Written only after OK, so a cancelled editor leaves the caller's id as it was.
    result = editor.GetObjectID();
    return true;
}

KX_ID MIRU_Dlg_CPCMgr::MakeCopy(const KX_ID& source) {
    return NewCopyOf<MIRU_CirclePipeColumn>(source);
}

void MIRU_Dlg_CPCMgr::RememberBeforeEdit(const KX_ID& component) {
    MIRU_ObjPtr<MIRU_CirclePipeColumn> column(component);
    // An id that names no column stores height 0 and an empty ground-wire id, so nothing remains
    // from an earlier edit.
    m_heightBefore = column.Ptr() ? ColumnHeight(*column.Ptr()) : 0.0;
    m_groundWireBefore = column.Ptr() ? column->GetGCLR() : KX_ID();
}

bool MIRU_Dlg_CPCMgr::RegenerateCopy(const KX_ID& component, const FrameRecord& copy,
                                     const std::vector<gePoint3d>& origin) {
    MIRU_ObjPtr<MIRU_CirclePipeColumn> column(component);
    // A column is placed by a single point, so a copy with none or several is refused before the
    // column is touched.
    if (!column.Ptr() || origin.size() != 1) return false;
    // With the switch off, the column gives up its ground-wire reference before it is generated;
    // the id it had before the edit is still passed on through m_groundWireBefore.
    if (!column->GetHasExtra()) column->ClearGCLR();
    ColumnCopyBefore before;
    before.topHeight = m_heightBefore;
    before.groundWire = m_groundWireBefore;
    return RegenerateColumnCopy(component, copy, origin[0], before);
}

void MIRU_Dlg_CPCMgr::HighlightCopies(const KX_ID& component, bool on) {
    MIRU_ObjPtr<MIRU_CirclePipeColumn> column(component);
    if (!column.Ptr()) return;
    // Reports false for a copy without exactly one insertion point and then leaves the output
    // point unwritten.
    auto top = [](const FrameRecord& copy, double height, gePoint3d& at) {
        const std::vector<gePoint3d> origin = OriginOf(copy);
        if (origin.size() != 1) return false;
        at = TopOf(origin[0], height);
        return true;
    };
    HighlightColumnCopies(*column.Ptr(), column->GetGCLR(), ColumnHeight(*column.Ptr()), top, on);
}
