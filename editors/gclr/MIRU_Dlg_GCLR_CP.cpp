/*
 * Edits one pipe ground-wire column through a working copy, m_params. The object is read into it,
 * the controls are filled from it, the handlers write changes back to it and the preview is drawn
 * from it; SaveToObject then puts it into the column. A new column already stands in the document
 * while the dialog is open, so leaving without OK has to delete it together with the sections its
 * defaults made. The hang-line programs are followed by a ledger: Note runs after the object may
 * have taken other programs, Close once the column's final state stands.
 */
#include "editors/gclr/MIRU_Dlg_GCLR_CP.h"

#include <json/value.h>

#include <algorithm>

#include "core/MIRU_TypedNumber.h"
#include "editors/gclr/MIRU_Dlg_GCLR_CP_SectionAssign.h"
#include "grid/GridCellCheck.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_GJMgr.h"
#include "platform.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

// The segment combo holds "0" to "10" in this order, so an item's index is the segment count
// itself; OnSegmentCountChange relies on that.
constexpr int kMostSegmentsOffered = 10;
// What the hidden program panel leaves beside the parameters (pixels).
constexpr int kHiddenMargin = 22;
constexpr int kNumberColumnWidth = 35;

MIRU_EditorKind MakePipeGCLRKind() {
    MIRU_EditorKind kind;
    kind.templateId = IDD_MIRU_GCLR_CP;
    kind.objectClass = &MIRU_GCLR_CP::RTTI;
    kind.create = &MIRU_CreateInDocument<MIRU_GCLR_CP>;
    kind.kindName = L"地线柱避雷针";
    kind.nameEditId = IDC_GCLRCP_NAME;
    kind.previewFrameId = IDC_GCLRCP_PREVIEW_FRAME;
    kind.cameraView = 3;
    kind.templateFilterDescription = L"(miru_gclr_cp.config)";
    kind.templateFilterPattern = L"*.miru_gclr_cp.config";
    return kind;
}

// Built on the first call and kept until the module ends, so the reference handed to the base
// constructor stays valid for every dialog.
const MIRU_EditorKind& PipeGCLRKind() {
    static const MIRU_EditorKind kind = MakePipeGCLRKind();
    return kind;
}

CString Wide(const std::string& text) { return CString(AStrToWStr(text).c_str()); }

} // namespace

// Import and export go to handlers this class does not declare; its own part in them is
// WriteTemplate and ReadTemplate. OK and Cancel have their own control ids here, not IDOK and
// IDCANCEL, so they need the two small handlers that forward to OnOK and OnCancel.
BEGIN_MESSAGE_MAP(MIRU_Dlg_GCLR_CP, MIRU_EditorBase)
    ON_BN_CLICKED(IDC_GCLRCP_HASGC, &MIRU_Dlg_GCLR_CP::OnGroundColumnClick)
    ON_EN_CHANGE(IDC_GCLRCP_HEIGHT, &MIRU_Dlg_GCLR_CP::OnHeightChange)
    ON_BN_CLICKED(IDC_GCLRCP_SINGLE, &MIRU_Dlg_GCLR_CP::OnSingleClick)
    ON_CBN_SELCHANGE(IDC_GCLRCP_SEGMENTS, &MIRU_Dlg_GCLR_CP::OnSegmentCountChange)
    ON_NOTIFY(LVN_ENDLABELEDIT, IDC_GCLRCP_LENGTHS, &MIRU_Dlg_GCLR_CP::OnLengthEdited)
    ON_NOTIFY(NM_CLICK, IDC_GCLRCP_GRID, &MIRU_Dlg_GCLR_CP::OnGridClick)
    ON_NOTIFY(GVN_ENDLABELEDIT, IDC_GCLRCP_GRID, &MIRU_Dlg_GCLR_CP::OnGridEndEdit)
    ON_LBN_SELCHANGE(IDC_GCLRCP_PROGRAMS, &MIRU_Dlg_GCLR_CP::OnProgramChanged)
    ON_BN_CLICKED(IDC_GCLRCP_ADD_PROGRAM, &MIRU_Dlg_GCLR_CP::OnAddProgram)
    ON_BN_CLICKED(IDC_GCLRCP_MODIFY_PROGRAM, &MIRU_Dlg_GCLR_CP::OnModifyProgram)
    ON_BN_CLICKED(IDC_GCLRCP_DELETE_PROGRAM, &MIRU_Dlg_GCLR_CP::OnDeleteProgram)
    ON_BN_CLICKED(IDC_GCLRCP_PANEL_TOGGLE, &MIRU_Dlg_GCLR_CP::OnToggleProgramPanel)
    ON_BN_CLICKED(IDC_GCLRCP_SECTIONS, &MIRU_Dlg_GCLR_CP::OnSections)
    ON_BN_CLICKED(IDC_GCLRCP_RESET, &MIRU_Dlg_GCLR_CP::OnReset)
    ON_BN_CLICKED(IDC_GCLRCP_IMPORT, &MIRU_Dlg_GCLR_CP::OnImport)
    ON_BN_CLICKED(IDC_GCLRCP_EXPORT, &MIRU_Dlg_GCLR_CP::OnExport)
    ON_BN_CLICKED(IDC_GCLRCP_OK, &MIRU_Dlg_GCLR_CP::OnOkButton)
    ON_BN_CLICKED(IDC_GCLRCP_CANCEL, &MIRU_Dlg_GCLR_CP::OnCancelButton)
END_MESSAGE_MAP()

MIRU_Dlg_GCLR_CP::MIRU_Dlg_GCLR_CP(KX_ID id, bool single, bool rodOnly, CWnd* parent)
    : MIRU_EditorBase(PipeGCLRKind(), id, parent), m_single(single), m_rodOnly(rodOnly) {
    MIRU_ObjPtr<MIRU_GCLR_CP> column(GetObjectID());
    if (IsNewObject() && column.Ptr()) {
        // The defaults may make the rod section; it is the editor's to take back on Cancel.
        const std::vector<KX_ID> before = MIRU_SectionMgr::Instance()->GetSectionIDs();
        // The section ids are compared before and after this call, so only sections that appeared
        // during it are remembered for deletion; a section that was there already is left alone.
        column->InitDefault(single, rodOnly);
        for (const KX_ID& section : MIRU_SectionMgr::Instance()->GetSectionIDs())
            if (std::find(before.begin(), before.end(), section) == before.end()) m_defaultSections.push_back(section);
    }
    if (column.Ptr()) m_params = MIRU_GCLR_CP_Params::FromObject(*column.Ptr());
    // Noted after InitDefault, so that programs made by the defaults are in the ledger as well.
    m_ledger.Note(GetObjectID());
}

// Covers a new column whose dialog was made but did not end through OK or Cancel. The ledger is
// closed with an invalid id because no column is left that could still list its programs.
MIRU_Dlg_GCLR_CP::~MIRU_Dlg_GCLR_CP() {
    if (!IsNewObject() || HasEnded()) return;
    DestroyCreated();
    m_ledger.Close(KX_ID());
}

void MIRU_Dlg_GCLR_CP::DoDataExchange(CDataExchange* dx) {
    MIRU_EditorBase::DoDataExchange(dx);
    DDX_Control(dx, IDC_GCLRCP_LENGTHS, m_lengths);
    DDX_Control(dx, IDC_GCLRCP_GRID, m_grid);
    DDX_Control(dx, IDC_GCLRCP_PROGRAMS, m_programList);
}

BOOL MIRU_Dlg_GCLR_CP::OnInitDialog() {
    // The shell binds the controls, loads the object and draws the preview.
    if (!MIRU_EditorBase::OnInitDialog()) return FALSE;
    InitProgramPanel({.toggleId = IDC_GCLRCP_PANEL_TOGGLE, .panelId = IDC_GCLRCP_PROGRAM_PANEL,
                      .parametersId = IDC_GCLRCP_PARAMETERS, .hiddenMargin = kHiddenMargin,
                      .previewBesideParameters = true});
    return TRUE;
}

// --- controls <-> values ---------------------------------------------------------------------------------

void MIRU_Dlg_GCLR_CP::LoadFromObject() {
    MIRU_ObjPtr<MIRU_GCLR_CP> column(GetObjectID());
    if (!column.Ptr()) return;
    m_params = MIRU_GCLR_CP_Params::FromObject(*column.Ptr());
    // The flag given by the caller wins over the one stored in the object. OnReset has to put the
    // user's choice back after this for the same reason.
    m_params.single = m_single;
    // A new column has only its default name at this point, so there is no opening name to
    // remember.
    if (!IsNewObject()) RememberOpeningName(m_params.name);
    m_grid.SetGridBkColor(RGB(255, 255, 255));
    m_grid.EnableDragAndDrop(FALSE);
    // A COLORREF is laid out as 0x00BBGGRR, so 0xE0FFFF is red 255, green 255, blue 224: a pale
    // yellow.
    if (CGridCellBase* cell = m_grid.GetDefaultCell(FALSE, FALSE)) cell->SetBackClr(0xE0FFFF);
    m_grid.SetListMode(TRUE);
    m_grid.SetSingleRowSelection(TRUE);
    m_grid.SetFixedRowSelection(FALSE);
    m_grid.SetEndEditNotify(FALSE);
    ShowValues();
}

void MIRU_Dlg_GCLR_CP::ShowLengths() {
    if (auto* segments = static_cast<CComboBox*>(GetDlgItem(IDC_GCLRCP_SEGMENTS))) {
        segments->ResetContent();
        for (int n = 0; n <= kMostSegmentsOffered; ++n) segments->AddString(Wide(strFmt("%d", n)));
        // More segments than offered (from a template) leave the count unselected.
        const int count = static_cast<int>(m_params.lengths.size());
        // A count of 10 selects the last item, 11 gives -1 and clears the selection. The length
        // rows below are filled in either case, so no segment is hidden.
        segments->SetCurSel(count <= kMostSegmentsOffered ? count : -1);
    }
    // The rod list is a little narrower than the other editors' length lists.
    m_lengths.ResetColumns(38, 78);
    m_lengths.FillRows(m_params.lengths);
}

// Setting the text of an edit sends EN_CHANGE at once, so m_showing stays set during the whole
// fill. The grid shows m_params.rows as they are, although the first program gets selected in the
// list.
void MIRU_Dlg_GCLR_CP::ShowValues() {
    m_showing = true;
    ShowLengths();
    SetItemText(IDC_GCLRCP_NAME, m_params.name);
    SetItemText(IDC_GCLRCP_VIBRATION, strFmt("%.2f", m_params.vibration));
    SetItemText(IDC_GCLRCP_SHAPE, strFmt("%.2f", m_params.shape));
    CheckDlgButton(IDC_GCLRCP_SINGLE, m_params.single ? BST_CHECKED : BST_UNCHECKED);
    if (CWnd* single = GetDlgItem(IDC_GCLRCP_SINGLE)) single->EnableWindow(IsNewObject() && m_single ? TRUE : FALSE);
    ShowGroundColumn();
    const std::vector<std::string> names = m_params.ProgramNames();
    FillProgramList(names.empty() ? std::string() : names.front());
    FillHangLineGrid();
    m_showing = false;
}

// Called from ShowValues and also from a click on the switch, so the previous m_showing is put
// back and not simply cleared; clearing it would end the guard while ShowValues is still at work.
void MIRU_Dlg_GCLR_CP::ShowGroundColumn() {
    const bool was = m_showing;
    // The edit shows the height in whole millimetres; the working height keeps its digits.
    m_showing = true;
    // Without the guard, a height of 2500.4 would be shown as "2500", and OnHeightChange would
    // read that back and lose the 0.4.
    SetItemText(IDC_GCLRCP_HEIGHT, strFmt("%.0f", m_params.height));
    m_showing = was;
    SetCheckAndEnable(IDC_GCLRCP_HASGC, m_params.groundColumn,
                      {IDC_GCLRCP_HEIGHT, IDC_GCLRCP_GRID, IDC_GCLRCP_PANEL_TOGGLE});
}

void MIRU_Dlg_GCLR_CP::FillProgramList(const std::string& select) {
    m_programList.ResetContent();
    for (const std::string& name : m_params.ProgramNames()) m_programList.AddString(Wide(name));
    // FindStringExact gives LB_ERR, which is -1, for a name that is not in the list, so an unknown
    // name clears the selection just as "" does. SetCurSel sends no LBN_SELCHANGE, so
    // OnProgramChanged does not run and the rows stay.
    m_programList.SetCurSel(select.empty() ? -1 : m_programList.FindStringExact(-1, Wide(select)));
}

// Gives "" when nothing is selected, the same value that FillProgramList takes for "no selection".
std::string MIRU_Dlg_GCLR_CP::SelectedProgram() const {
    const int selected = m_programList.GetCurSel();
    if (selected < 0) return {};
    CString text;
    m_programList.GetText(selected, text);
    return CStringToStdString(text);
}

// Rebuilds the grid from m_params.rows, so ticks that ReadHangLineGrid has not yet taken over are
// lost. Callers that want to keep them read the grid first.
void MIRU_Dlg_GCLR_CP::FillHangLineGrid() {
    m_grid.DeleteAllItems();
    const int rows = static_cast<int>(m_params.rows.size()) + 1;
    m_grid.SetRowCount(rows);
    m_grid.SetColumnCount(4);
    m_grid.SetFixedRowCount(1);
    const wchar_t* headers[] = {L"序号", L"挂线高度", L"挂线方向", L"是否挂线"};
    for (int c = 0; c < 4; ++c) m_grid.SetItemText(0, c, headers[c]);
    for (int r = 1; r < rows; ++r) {
        // Grid row 0 holds the headings, so grid row r shows entry r - 1; two entries make three
        // grid rows.
        const GCLRHangLineRow& row = m_params.rows[static_cast<std::size_t>(r - 1)];
        m_grid.SetItemTextFmt(r, 0, L"%d", r);
        m_grid.SetItemTextFmt(r, 1, L"%g", row.height);
        m_grid.SetItemTextFmt(r, 2, L"%g", row.angle);
        // Number, height and angle are read-only; of the four columns, only the check cell is left
        // to the user.
        for (int c = 0; c < 3; ++c) m_grid.SetItemState(r, c, m_grid.GetItemState(r, c) | GridCellState::ReadOnly);
        m_grid.SetCellType(r, 3, RUNTIME_CLASS(CGridCellCheck));
        if (auto* check = dynamic_cast<CGridCellCheck*>(m_grid.GetCell(r, 3))) {
            check->SetCheck(row.used ? TRUE : FALSE);
            check->SetClickEdit(0);
            check->SetColumnModify(0);
        }
    }
    CRect client;
    m_grid.GetClientRect(&client);
    const int rest = client.Width() - kNumberColumnWidth;
    const int extra = IsItemChecked(IDC_GCLRCP_HASGC) ? 16 : 0;
    m_grid.SetColumnWidth(0, kNumberColumnWidth);
    // A client width of 345 leaves 310 beside the number column. With the ground-wire part on, the
    // widths become 118 (102.3 + 16, cut), 102 and 105; with it off, the height column is 102 too.
    m_grid.SetColumnWidth(1, static_cast<int>(0.33 * rest + extra));
    m_grid.SetColumnWidth(2, static_cast<int>(0.33 * rest));
    m_grid.SetColumnWidth(3, static_cast<int>(0.34 * rest));
}

// Replaces the whole row list by what the grid shows, starting below the heading row. A grid with
// headings only gives an empty list.
void MIRU_Dlg_GCLR_CP::ReadHangLineGrid() {
    std::vector<GCLRHangLineRow> rows;
    for (int r = 1; r < m_grid.GetRowCount(); ++r) {
        GCLRHangLineRow row;
        row.height = TypedNumberOrNaN(m_grid.GetItemText(r, 1));
        row.angle = TypedNumberOrNaN(m_grid.GetItemText(r, 2));
        if (auto* check = dynamic_cast<CGridCellCheck*>(m_grid.GetCell(r, 3))) row.used = check->GetCheck() != FALSE;
        rows.push_back(row);
    }
    m_params.rows = rows;
}

// Takes only the values that have no change handler writing them at once, and the grid. Height,
// segment lengths, the standalone flag and the sections are already in m_params through their own
// handlers.
void MIRU_Dlg_GCLR_CP::ReadFields() {
    m_params.name = ItemText(IDC_GCLRCP_NAME);
    m_params.vibration = ItemNumber(IDC_GCLRCP_VIBRATION);
    m_params.shape = ItemNumber(IDC_GCLRCP_SHAPE);
    ReadHangLineGrid();
}

// An empty text from Refusal means that the values may be saved; otherwise the text is shown to
// the user as the reason.
bool MIRU_Dlg_GCLR_CP::CheckBeforeSave() {
    ReadFields();
    const std::wstring refusal = m_params.Refusal();
    if (refusal.empty()) return true;
    Warn(refusal);
    return false;
}

// Writes m_params and reads no control, so ReadFields must have run before; CheckBeforeSave does
// that. The ledger is closed after the save because it goes by the programs the column lists then.
void MIRU_Dlg_GCLR_CP::SaveToObject() {
    MIRU_ObjPtr<MIRU_GCLR_CP> column(GetObjectID());
    if (!column.Ptr()) return;
    m_params.SaveToObject(*column.Ptr());
    // Programs the column no longer lists (deleted, dropped by a template, or of a switched-off part) go.
    m_ledger.Note(GetObjectID());
    m_ledger.Close(GetObjectID());
}

void MIRU_Dlg_GCLR_CP::OnCancel() {
    MIRU_EditorBase::OnCancel();
    // A new column is gone, an edited one lists its programs of the opening again.
    m_ledger.Close(GetObjectID());
}

// The base part goes first, so that the discarded column no longer counts as a user of the
// sections. A section that something else has come to use meanwhile is kept. Emptying the list
// leaves nothing for a second call to delete.
void MIRU_Dlg_GCLR_CP::DestroyCreated() {
    MIRU_EditorBase::DestroyCreated();
    for (const KX_ID& section : m_defaultSections)
        if (section.IsValid() && !MIRU_GJMgr::Instance()->IsSectionUsed(section))
            MIRU_SectionMgr::Instance()->Delete(section);
    m_defaultSections.clear();
}

void MIRU_Dlg_GCLR_CP::PrepareRestore(KX_Object& object) {
    auto* column = dynamic_cast<MIRU_GCLR_CP*>(&object);
    if (!column) return;
    // The readers refuse empty lists and invalid ids, which a column may have had.
    column->ClearLRLengthZs();
    column->ClearLightningRodsSec();
    column->ClearGroundColumnSec();
    column->ClearGJHangLineProgram();
}

// The object is only checked for existence; the drawing comes from the working values and so shows
// changes that are not saved yet.
void MIRU_Dlg_GCLR_CP::DrawPreview() {
    if (!MIRU_ObjPtr<MIRU_GCLR_CP>(GetObjectID()).Ptr()) return;
    m_params.DrawPreview();
}

// --- handlers ------------------------------------------------------------------------------------------------

void MIRU_Dlg_GCLR_CP::OnGroundColumnClick() {
    // Read before the switch, so that SwitchGroundColumn works on the ticks as they stand and not
    // on older rows.
    ReadHangLineGrid();
    m_params.SwitchGroundColumn(IsItemChecked(IDC_GCLRCP_HASGC));
    ShowGroundColumn();
    FillProgramList({});
    // Comes after ShowGroundColumn has set the check box, since the height column's width depends
    // on it.
    FillHangLineGrid();
    RedrawPreview();
}

void MIRU_Dlg_GCLR_CP::OnHeightChange() {
    if (m_showing) return;
    m_params.SetHeight(ItemNumber(IDC_GCLRCP_HEIGHT));
    // The rows are shown again because the new height may have changed them. The edit itself is
    // not rewritten, which would disturb the user's typing.
    FillHangLineGrid();
    RedrawPreview();
}

void MIRU_Dlg_GCLR_CP::OnSingleClick() { m_params.single = IsItemChecked(IDC_GCLRCP_SINGLE); }

void MIRU_Dlg_GCLR_CP::OnSegmentCountChange() {
    auto* segments = static_cast<CComboBox*>(GetDlgItem(IDC_GCLRCP_SEGMENTS));
    const int selected = segments ? segments->GetCurSel() : -1;
    if (selected < 0) return;
    m_params.SetSegmentCount(selected);
    m_lengths.FillRows(m_params.lengths);
    RedrawPreview();
}

void MIRU_Dlg_GCLR_CP::OnLengthEdited(NMHDR*, LRESULT* result) {
    // Takes all rows again, not just the edited one, so m_params.lengths matches the list as a
    // whole.
    m_params.lengths = m_lengths.ColumnValues();
    RedrawPreview();
    if (result) *result = 0;
}

void MIRU_Dlg_GCLR_CP::OnGridClick(NMHDR* header, LRESULT* result) {
    if (result) *result = 0;
    const auto* notice = reinterpret_cast<const GridNotify*>(header);
    // A check cell has toggled itself.
    if (notice->item.row > 0 && (notice->item.column == 2 || notice->item.column == 3)) {
        ReadHangLineGrid();
        RedrawPreview();
    }
}

void MIRU_Dlg_GCLR_CP::OnGridEndEdit(NMHDR* header, LRESULT* result) {
    if (result) *result = 0;
    const auto* notice = reinterpret_cast<const GridNotify*>(header);
    if (notice->item.column != 1) return;
    ReadHangLineGrid();
    RedrawPreview();
}

void MIRU_Dlg_GCLR_CP::OnProgramChanged() {
    // The grid is not read first: ticks that were not stored by adding or modifying a program give
    // way to the rows of the selected one.
    m_params.rows = m_params.RowsFor(SelectedProgram());
    FillHangLineGrid();
    RedrawPreview();
}

void MIRU_Dlg_GCLR_CP::OnAddProgram() {
    ReadHangLineGrid();
    // Add returns the name of the new program, which is then selected. Only the working list
    // changes here; the column gets the program with SaveToObject.
    FillProgramList(miru::gclrprograms::Add(m_params.programs, m_params.rows));
}

void MIRU_Dlg_GCLR_CP::OnModifyProgram() {
    ReadHangLineGrid();
    (void)miru::gclrprograms::Store(m_params.programs, SelectedProgram(), m_params.rows);
}

void MIRU_Dlg_GCLR_CP::OnDeleteProgram() {
    const std::string name = SelectedProgram();
    if (name.empty()) return;
    // A program that is in use elsewhere in the document must stay, so this is asked before the
    // working list is touched.
    if (MIRU_HangLineProgramMgr::Instance()->IsMemberProgramUsed(GetObjectID(), name)) {
        Warn(L"改挂线方案已使用，不允许删除！");
        return;
    }
    if (!miru::gclrprograms::Delete(m_params.programs, name)) return;
    FillProgramList({});
    const int count = m_programList.GetCount();
    // Selects the last program left; with an empty list -1 means no selection.
    m_programList.SetCurSel(count > 0 ? count - 1 : -1);
}

void MIRU_Dlg_GCLR_CP::OnSections() {
    if (!MIRU_ObjPtr<MIRU_GCLR_CP>(GetObjectID()).Ptr()) return;
    MIRU_Dlg_GCLR_CP_SectionAssign dialog(m_params.columnSec, m_params.rodSecs, nullptr);
    // Only an accepted choice changes the working sections; the preview shows no sections.
    if (RunNested(dialog, false) == IDOK) dialog.GetResult(m_params.columnSec, m_params.rodSecs);
}

void MIRU_Dlg_GCLR_CP::OnReset() {
    MIRU_ObjPtr<MIRU_GCLR_CP> column(GetObjectID());
    if (!column.Ptr()) return;
    if (!IsNewObject()) {
        // An edited column goes back to what is stored.
        LoadFromObject();
        RedrawPreview();
        return;
    }
    // A new column takes its defaults again for the standalone choice it shows; the programs of the
    // earlier defaults are no longer listed, and the ledger takes them back at the end.
    const bool single = m_params.single;
    // The object itself is reset first and then loaded, so the working values and the column agree
    // again.
    column->InitDefault(single, m_rodOnly);
    m_ledger.Note(GetObjectID());
    LoadFromObject();
    // LoadFromObject has just set the flag from m_single. If the dialog was opened with true and
    // the user cleared the box, single is false here while m_params.single is true again, so both
    // the value and the box are put back.
    m_params.single = single;
    CheckDlgButton(IDC_GCLRCP_SINGLE, single ? BST_CHECKED : BST_UNCHECKED);
    RedrawPreview();
}

void MIRU_Dlg_GCLR_CP::OnOkButton() { OnOK(); }
void MIRU_Dlg_GCLR_CP::OnCancelButton() { OnCancel(); }

// --- template file -------------------------------------------------------------------------------------------

void MIRU_Dlg_GCLR_CP::WriteTemplate(Json::Value& value) {
    // Brings in what was typed but not yet taken over, so the file holds the values on screen.
    ReadFields();
    m_params.WriteTemplate(value);
}

bool MIRU_Dlg_GCLR_CP::ReadTemplate(const Json::Value& value) {
    ReadFields();
    // The template is read into a copy, so a refused one leaves the working values and the
    // controls as they were.
    MIRU_GCLR_CP_Params next = m_params;
    if (!next.ReadTemplate(value)) return false;
    m_params = next;
    ShowValues();
    RedrawPreview();
    return true;
}

// --- the editor entry --------------------------------------------------------------------------------------------

INT_PTR MIRU_RunGCLRPipeEditor(KX_ID& id, bool single, bool rodOnly) {
    // Makes this module's state current, so that the dialog template is looked up in this DLL's
    // resources and not in the host program's.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    MIRU_Dlg_GCLR_CP editor(id, single, rodOnly, nullptr);
    const INT_PTR result = editor.DoModal();
    // Only OK hands the id out. After Cancel the caller keeps the id it passed in, since a newly
    // created column has been deleted by then.
    if (result == IDOK) id = editor.GetObjectID();
    return result;
}
