/*
 * Supplies what is particular to A-frame columns to the manager pane run by MIRU_PaneBase.
 * PaneLayout gives it the control ids, list columns and messages; the overrides supply row texts,
 * run the editor, copy a column, and regenerate or highlight its placed copies. A change to a
 * placed column relies on order: RememberBeforeEdit must store the old state in m_before before
 * the editor alters the column, because RegenerateCopy hands that state on. Columns are passed by
 * id and opened anew where needed.
 */
#include "editors/acolumn/MIRU_Dlg_AColumnMgr.h"

#include "core/MIRU_Object.h"
#include "editors/acolumn/MIRU_Dlg_AColumn.h"
#include "generation/MIRU_FireWallGen.h"
#include "generation/MIRU_ToolsHelper.h"
#include "model/MIRU_AColumn.h"
#include "platform.h"

using namespace miru::panes;

namespace {

const KX_RTTI* AColumnClass() {
    return MIRU_AColumn::RTTI();
}

} // namespace

const MIRU_PaneLayout& MIRU_Dlg_AColumnMgr::PaneLayout() {
    // Built once, on the first call, and static because callers receive a reference to it.
    static const MIRU_PaneLayout layout = [] {
        MIRU_PaneLayout l;
        l.templateId = IDD;
        l.objectClass = &AColumnClass;
        l.listId = IDC_LIST;
        l.groupBoxId = IDC_GROUP;
        l.placeButtonId = IDC_PLACE;
        l.closeButtonId = IDC_CLOSE;
        // RowTexts supplies only list columns 1, 3 and 4: name, brace and ground-wire column. The
        // count is column 2, counted from zero, which countSubItem must match. The id column has
        // width 0 and so stays out of sight.
        l.columns = {{L"序号", 40},     {L"名称", 60},       {L"个数", 50},
                     {L"是否端撑", 60}, {L"是否避雷针", 80}, {L"KX_ID", 0}};
        l.countSubItem = 2;
        l.angleRadioIds[0] = IDC_ANGLE0;
        l.angleRadioIds[1] = IDC_ANGLE90;
        l.angleRadioIds[2] = IDC_ANGLE180;
        l.angleRadioIds[3] = IDC_ANGLE270;
        l.angleEditId = IDC_ANGLE_EDIT;
        l.listHeightMargin = 180;
        l.buttonFactor = 0.5;
        l.deletePlacedText = L"该柱已创建,不允许删除！";
        l.placeWithoutRowText = L"请先选中需要布置的人字柱！";
        return l;
    }();
    return layout;
}

BEGIN_MESSAGE_MAP(MIRU_Dlg_AColumnMgr, MIRU_PaneBase)
MIRU_PANE_MESSAGE_ENTRIES(MIRU_Dlg_AColumnMgr)
MIRU_PANE_ANGLE_MESSAGE_ENTRIES(MIRU_Dlg_AColumnMgr)
ON_BN_CLICKED(IDC_CLOSE, &MIRU_Dlg_AColumnMgr::OnCloseButton)
END_MESSAGE_MAP()

MIRU_Dlg_AColumnMgr::MIRU_Dlg_AColumnMgr(CWnd* parent) : MIRU_PaneBase(PaneLayout(), parent) {}

MIRU_Dlg_AColumnMgr::~MIRU_Dlg_AColumnMgr() {
    // Called here because, once the base destructor runs, a virtual call no longer reaches this
    // class's HighlightCopies.
    ClearHighlightOnDestroy();
}

std::vector<CString> MIRU_Dlg_AColumnMgr::RowTexts(const KX_ID& component) const {
    MIRU_ObjPtr<MIRU_AColumn> column(component);
    if (!column.Ptr()) return {};
    return {StdStringToCString(column->GetFrameName()), YesNo(column->GetHasBrace()),
            YesNo(column->GetHasExtra())};
}

bool MIRU_Dlg_AColumnMgr::RunEditor(const KX_ID& component, KX_ID& result) {
    MIRU_Dlg_AColumn editor(component, nullptr);
    // The result is written only after OK; on cancel the caller's id stays as it was.
    if (editor.DoModal() != IDOK) return false;
    result = editor.GetObjectID();
    return true;
}

KX_ID MIRU_Dlg_AColumnMgr::MakeCopy(const KX_ID& source) {
    return NewCopyOf<MIRU_AColumn>(source);
}

void MIRU_Dlg_AColumnMgr::RememberBeforeEdit(const KX_ID& component) {
    // There is one slot, so a second call overwrites the state remembered by the first.
    m_before = AColumnBefore(component);
}

bool MIRU_Dlg_AColumnMgr::RegenerateCopy(const KX_ID& component, const FrameRecord& copy,
                                         const std::vector<gePoint3d>& origin) {
    MIRU_ObjPtr<MIRU_AColumn> column(component);
    // Exactly two origin points are required, which also guards the access to origin[1] below.
    if (!column.Ptr() || origin.size() != 2) return false;
    // With the switch off the column may still hold a ground-wire column's id. It is cleared in
    // the column itself, not just for this copy, before the regeneration.
    if (!column->GetHasExtra()) column->ClearGCLR();
    return RegenerateColumnCopy(component, copy, origin[1], m_before);
}

void MIRU_Dlg_AColumnMgr::HighlightCopies(const KX_ID& component, bool on) {
    MIRU_ObjPtr<MIRU_AColumn> column(component);
    if (!column.Ptr()) return;
    // Height of the column's top above its base point: segments of 3000 and 4000 on a wall whose
    // top level is 500 give 7500.
    const double top = f64VectorSum(column->GetLengthZs()) + FireWallTopLevel(column->GetFireWall_RC());
    // Turns a placed copy into the point at its top. It returns false, leaving the point unset,
    // when the copy yields no base point.
    auto topOf = [](const FrameRecord& copy, double height, gePoint3d& at) {
        gePoint3d base;
        if (!AColumnBase(copy, base)) return false;
        at = base + geVector3d(0.0, 0.0, height);
        return true;
    };
    HighlightColumnCopies(*column.Ptr(), column->GetGCLR(), top, topOf, on);
}
