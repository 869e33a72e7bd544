/*
 * Supplies what MIRU_PaneBase needs to manage lattice columns: a static layout that describes the
 * list, buttons and messages, and overrides that handle one column at a time. Each override finds
 * the kind from the exact class of the id and passes the work to the matching editor or copy
 * template. The height and ground-wire column of a column are remembered before its editor runs,
 * because RegenerateCopy needs the old values once the column already holds the new ones.
 */
#include "editors/latticecolumn/MIRU_Dlg_TrussColumnMgr.h"

#include "core/MIRU_Object.h"
#include "editors/common/MIRU_ColumnCopies.h"
#include "editors/latticecolumn/MIRU_Dlg_TrussColumnRectangle.h"
#include "editors/latticecolumn/MIRU_Dlg_TrussColumnTriangle.h"
#include "generation/MIRU_ToolsHelper.h"
#include "model/MIRU_TrussColumn.h"
#include "platform.h"

using namespace miru::panes;

namespace {

const KX_RTTI* TrussColumnClass() { return MIRU_TrussColumn::RTTI(); }

// Leaves result untouched unless the dialog ends with OK. The id is read from the editor
// afterwards, because an invalid component makes the editor create a column whose id only it
// knows.
template <class Editor>
bool RunKindEditor(const KX_ID& component, KX_ID& result) {
    Editor editor(component, nullptr);
    if (editor.DoModal() != IDOK) return false;
    result = editor.GetID();
    return true;
}

} // namespace

const MIRU_PaneLayout& MIRU_Dlg_TrussColumnMgr::PaneLayout() {
    static const MIRU_PaneLayout layout = [] {
        MIRU_PaneLayout l;
        l.templateId = IDD;
        l.objectClass = &TrussColumnClass;
        // The class above is the common base of the two kinds, so objects of derived classes have
        // to be listed as well.
        l.listDerived = true;
        l.listId = IDC_LIST;
        l.groupBoxId = IDC_GROUP;
        l.placeButtonId = IDC_PLACE;
        l.closeButtonId = IDC_CLOSE;
        // The name and type widths follow the list's width once it exists (OnInitDialog).
        l.columns = {{L"序号", 40}, {L"名称", 80},         {L"类型", 80},
                     {L"个数", 40}, {L"是否避雷针", 72}, {L"KX_ID", 0}};
        // Zero-based index of the "个数" column in the list above. It has to move with that column
        // if the columns are rearranged.
        l.countSubItem = 3;
        l.angleRadioIds[0] = IDC_ANGLE0;
        l.angleRadioIds[1] = IDC_ANGLE90;
        l.angleRadioIds[2] = IDC_ANGLE180;
        l.angleRadioIds[3] = IDC_ANGLE270;
        l.angleEditId = IDC_ANGLE_EDIT;
        l.listHeightMargin = 200;
        l.buttonFactor = 0.5;
        l.deletePlacedText = L"该柱已创建,不允许删除！";
        l.placeWithoutRowText = L"请先选中需要布置的格构柱！";
        l.copyWithoutRowText = L"请先选中需要复制的行！";
        return l;
    }();
    return layout;
}

BEGIN_MESSAGE_MAP(MIRU_Dlg_TrussColumnMgr, MIRU_PaneBase)
MIRU_PANE_MESSAGE_ENTRIES(MIRU_Dlg_TrussColumnMgr)
MIRU_PANE_ANGLE_MESSAGE_ENTRIES(MIRU_Dlg_TrussColumnMgr)
ON_BN_CLICKED(IDC_CLOSE, &MIRU_Dlg_TrussColumnMgr::OnCloseButton)
END_MESSAGE_MAP()

MIRU_Dlg_TrussColumnMgr::MIRU_Dlg_TrussColumnMgr(CWnd* parent) : MIRU_PaneBase(PaneLayout(), parent) {}

// Done here rather than left to the base destructor, because virtual calls still reach this
// class's overrides, such as HighlightCopies, only while this destructor runs.
MIRU_Dlg_TrussColumnMgr::~MIRU_Dlg_TrussColumnMgr() { ClearHighlightOnDestroy(); }

BOOL MIRU_Dlg_TrussColumnMgr::OnInitDialog() {
    MIRU_PaneBase::OnInitDialog();
    CRect client;
    m_list.GetClientRect(&client);
    // 152 is the sum of the fixed columns, 40 + 40 + 72, and the KX_ID column has width 0. The
    // name and type columns share the rest: a client width of 400 gives (400 - 152) / 2 = 124
    // each. Changing a fixed width in PaneLayout means changing this number too.
    const int width = (client.Width() - 152) / 2;
    m_list.SetColumnWidth(1, width);
    m_list.SetColumnWidth(2, width);
    return TRUE;
}

void MIRU_Dlg_TrussColumnMgr::InitPane() {
    // Leaves exactly one kind radio checked once the next line has run, which RunEditor relies on
    // when it adds a column. The 0° radio is not touched here.
    for (int radio : {IDC_ANGLE90, IDC_ANGLE180, IDC_ANGLE270, IDC_TRIANGLE}) CheckDlgButton(radio, BST_UNCHECKED);
    CheckDlgButton(IDC_RECTANGLE, BST_CHECKED);
    MIRU_PaneBase::InitPane();
}

// Gives the texts for name, type and ground-wire column in list order; the number, count and id
// columns are not among them. An id that does not open as a lattice column gives an empty vector.
std::vector<CString> MIRU_Dlg_TrussColumnMgr::RowTexts(const KX_ID& component) const {
    MIRU_ObjPtr<MIRU_TrussColumn> column(component);
    if (!column.Ptr()) return {};
    const bool triangle = component.IsExactly(MIRU_TrussColumnTriangle::RTTI());
    return {StdStringToCString(column->GetFrameName()), CString(triangle ? L"三角形" : L"矩形"),
            YesNo(column->GetGCLR().IsValid())};
}

bool MIRU_Dlg_TrussColumnMgr::RunEditor(const KX_ID& component, KX_ID& result) {
    // An invalid id means a new column, and only then do the radios choose the kind. With neither
    // radio checked nothing is opened.
    if (!component.IsValid()) {
        if (IsDlgButtonChecked(IDC_RECTANGLE) == BST_CHECKED)
            return RunKindEditor<MIRU_Dlg_TrussColumnRectangle>(component, result);
        if (IsDlgButtonChecked(IDC_TRIANGLE) == BST_CHECKED)
            return RunKindEditor<MIRU_Dlg_TrussColumnTriangle>(component, result);
        return false;
    }
    // An existing column ignores the radios. Its exact class picks the editor, since each editor
    // can load only its own kind.
    if (component.IsExactly(MIRU_TrussColumnRectangle::RTTI()))
        return RunKindEditor<MIRU_Dlg_TrussColumnRectangle>(component, result);
    if (component.IsExactly(MIRU_TrussColumnTriangle::RTTI()))
        return RunKindEditor<MIRU_Dlg_TrussColumnTriangle>(component, result);
    return false;
}

// The copy has to be made as the exact derived class; an id of any other class gives a default
// KX_ID.
KX_ID MIRU_Dlg_TrussColumnMgr::MakeCopy(const KX_ID& source) {
    if (source.IsExactly(MIRU_TrussColumnRectangle::RTTI())) return NewCopyOf<MIRU_TrussColumnRectangle>(source);
    if (source.IsExactly(MIRU_TrussColumnTriangle::RTTI())) return NewCopyOf<MIRU_TrussColumnTriangle>(source);
    return KX_ID();
}

// Has to run before the editor changes the column. When the column cannot be opened both values
// are reset, so nothing remains from a column edited earlier.
void MIRU_Dlg_TrussColumnMgr::RememberBeforeEdit(const KX_ID& component) {
    MIRU_ObjPtr<MIRU_TrussColumn> column(component);
    m_heightBefore = column.Ptr() ? column->SumColSecLength() : 0.0;
    m_groundWireBefore = column.Ptr() ? column->GetGCLR() : KX_ID();
}

bool MIRU_Dlg_TrussColumnMgr::RegenerateCopy(const KX_ID& component, const FrameRecord& copy,
                                             const std::vector<gePoint3d>& origin) {
    // A lattice column copy stores a leg base and its insertion point.
    if (origin.size() != 2 || !MIRU_ObjPtr<MIRU_TrussColumn>(component).Ptr()) return false;
    // The component already holds the edited values, so the old top is described by what
    // RememberBeforeEdit stored. The size test above guarantees that origin[1] exists.
    ColumnCopyBefore before;
    before.topHeight = m_heightBefore;
    before.groundWire = m_groundWireBefore;
    return RegenerateColumnCopy(component, copy, origin[1], before);
}

void MIRU_Dlg_TrussColumnMgr::HighlightCopies(const KX_ID& component, bool on) {
    MIRU_ObjPtr<MIRU_TrussColumn> column(component);
    if (!column.Ptr()) return;
    // Uses the column's present height and ground-wire column, not the remembered ones.
    HighlightColumnCopies(*column.Ptr(), column->GetGCLR(), column->SumColSecLength(), TopAboveInsertionPoint, on);
}
