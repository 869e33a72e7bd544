/*
 * Gives the shared pane base what is specific to wind-sail columns: the layout table, the row
 * texts, the editor run, the copy and the treatment of placed copies. Each hook first resolves its
 * id to a wind-sail column where it reads one, and gives an empty or neutral result when that
 * fails. An edit spans two hooks that share state: RememberBeforeEdit stores the old upper height
 * and ground-wire column, and RegenerateCopy hands them on after the column has changed.
 */
#include "editors/windsail/MIRU_Dlg_WindSailColumnMgr.h"

#include "core/MIRU_Object.h"
#include "editors/common/MIRU_ColumnCopies.h"
#include "editors/windsail/MIRU_Dlg_WindSailColumn.h"
#include "generation/MIRU_ToolsHelper.h"
#include "model/MIRU_WindSailColumn.h"
#include "platform.h"

using namespace miru::panes;

namespace {

const KX_RTTI* WindSailClass() {
    return MIRU_WindSailColumn::RTTI();
}

double UpperHeight(const MIRU_WindSailColumn& column) {
    return f64VectorSum(column.GetTopLengthZs());
}

} // namespace

CString MIRU_WindSailNotBuiltText(const std::string& name) {
    const std::wstring text = L"\n风帆柱 " + AStrToWStr(name) + L" 不生成模型构件，本次布置未记录";
    return CString(text.c_str());
}

// The lambda runs once, on the first call, and the static keeps the table alive for as long as
// panes hold the reference that the constructor passes to the base.
const MIRU_PaneLayout& MIRU_Dlg_WindSailColumnMgr::PaneLayout() {
    static const MIRU_PaneLayout layout = [] {
        MIRU_PaneLayout l;
        l.templateId = IDD;
        l.objectClass = &WindSailClass;
        l.listId = IDC_LIST;
        l.groupBoxId = IDC_GROUP;
        l.placeButtonId = IDC_PLACE;
        l.closeButtonId = IDC_CLOSE;
        l.columns = {{L"序号", 40},       {L"名称", 60},       {L"个数", 40}, {L"是否主端撑", 70},
                     {L"是否副端撑", 70}, {L"是否避雷针", 70}, {L"KX_ID", 0}};
        // Zero-based index into the columns above (0 序号, 1 名称, 2 个数), so it has to move along if a
        // column is inserted before the count.
        l.countSubItem = 2;
        l.angleRadioIds[0] = IDC_ANGLE0;
        l.angleRadioIds[1] = IDC_ANGLE90;
        l.angleRadioIds[2] = IDC_ANGLE180;
        l.angleRadioIds[3] = IDC_ANGLE270;
        l.angleEditId = IDC_ANGLE_EDIT;
        l.listHeightMargin = 180;
        l.buttonFactor = 0.5;
        l.deletePlacedText = L"该柱已创建,不允许删除！";
        l.placeWithoutRowText = L"请先选中需要布置的风帆柱！";
        l.copyWithoutRowText = L"请先选中需要复制的行！";
        return l;
    }();
    return layout;
}

BEGIN_MESSAGE_MAP(MIRU_Dlg_WindSailColumnMgr, MIRU_PaneBase)
MIRU_PANE_MESSAGE_ENTRIES(MIRU_Dlg_WindSailColumnMgr)
MIRU_PANE_ANGLE_MESSAGE_ENTRIES(MIRU_Dlg_WindSailColumnMgr)
ON_BN_CLICKED(IDC_CLOSE, &MIRU_Dlg_WindSailColumnMgr::OnCloseButton)
END_MESSAGE_MAP()

MIRU_Dlg_WindSailColumnMgr::MIRU_Dlg_WindSailColumnMgr(CWnd* parent) : MIRU_PaneBase(PaneLayout(), parent) {}

// Done here and not left to the base destructor, because by then a virtual call would no longer
// reach this class's HighlightCopies.
MIRU_Dlg_WindSailColumnMgr::~MIRU_Dlg_WindSailColumnMgr() {
    ClearHighlightOnDestroy();
}

// The four texts follow the headings 名称, 是否主端撑, 是否副端撑 and 是否避雷针 in that order; number, count and
// KX_ID are not among them. An id that is no wind-sail column gives an empty list.
std::vector<CString> MIRU_Dlg_WindSailColumnMgr::RowTexts(const KX_ID& component) const {
    MIRU_ObjPtr<MIRU_WindSailColumn> column(component);
    if (!column.Ptr()) return {};
    return {StdStringToCString(column->GetFrameName()), YesNo(column->GetHasMainBrace()),
            YesNo(column->GetHasSecBrace()), YesNo(column->GetGCLR().IsValid())};
}

// An invalid component makes the editor create a column, so the id is read back from the editor
// instead of reusing the argument. On cancel, result stays untouched.
bool MIRU_Dlg_WindSailColumnMgr::RunEditor(const KX_ID& component, KX_ID& result) {
    MIRU_Dlg_WindSailColumn editor(component, nullptr);
    if (editor.DoModal() != IDOK) return false;
    result = editor.GetID();
    return true;
}

KX_ID MIRU_Dlg_WindSailColumnMgr::MakeCopy(const KX_ID& source) {
    return NewCopyOf<MIRU_WindSailColumn>(source);
}

void MIRU_Dlg_WindSailColumnMgr::ColumnPlaced(const KX_ID& column, bool built) {
    // The user sees at once that the picked point got no column, rather than a count that stays 0.
    MIRU_ObjPtr<MIRU_WindSailColumn> object(column);
    if (object.Ptr() && !built) libPlatform::SetCommandPrompt(MIRU_WindSailNotBuiltText(object->GetFrameName()));
}

// Has to run before the editor, since OK overwrites both values in the column. An id without a
// column resets them, so that nothing from an earlier edit lingers.
void MIRU_Dlg_WindSailColumnMgr::RememberBeforeEdit(const KX_ID& component) {
    MIRU_ObjPtr<MIRU_WindSailColumn> column(component);
    m_upperHeightBefore = column.Ptr() ? UpperHeight(*column.Ptr()) : 0.0;
    m_groundWireBefore = column.Ptr() ? column->GetGCLR() : KX_ID();
}

// A placed copy stores two origin points, the second its insertion point; its ground-wire column stands
// that point raised by the upper part's height.
bool MIRU_Dlg_WindSailColumnMgr::RegenerateCopy(const KX_ID& component, const FrameRecord& copy,
                                                const std::vector<gePoint3d>& origin) {
    if (!MIRU_ObjPtr<MIRU_WindSailColumn>(component).Ptr() || origin.size() != 2) return false;
    // The column already holds the edited values here, so the old ones go along to locate what was
    // placed before: old upper segments of 3000 and 2000 put the old ground-wire column 5000 above
    // origin[1].
    ColumnCopyBefore before;
    before.topHeight = m_upperHeightBefore;
    before.groundWire = m_groundWireBefore;
    return RegenerateColumnCopy(component, copy, origin[1], before);
}

void MIRU_Dlg_WindSailColumnMgr::HighlightCopies(const KX_ID& component, bool on) {
    MIRU_ObjPtr<MIRU_WindSailColumn> column(component);
    if (!column.Ptr()) return;
    HighlightColumnCopies(*column.Ptr(), column->GetGCLR(), UpperHeight(*column.Ptr()), TopAboveInsertionPoint, on);
}
