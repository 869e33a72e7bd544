/*
 * Assigns hang-line programs and loads to the placed copies of beams and ground-wire columns
 * within the document program chosen in a combo box, and previews them in the drawing. The member
 * list leads to FillGrid, which writes a member's rows as texts; ReadRow turns those texts back
 * into ids for drawing, and OnApply stores them through RowsToStore. m_gridMember records whose
 * rows the grid shows, and m_preview carries the drawn loads and the highlighted copies. Handlers
 * that redraw therefore clear and unhighlight first, then fill or draw, and highlight last.
 */
#include "editors/loads/MIRU_Dlg_HangLineProgramAssign.h"

#include <cwchar>

#include "core/MIRU_TypedNumber.h"
#include "core/MIRU_Object.h"
#include "dock.h"
#include "grid/GridCellCombo.h"
#include "loads/MIRU_ConductorLoad.h"
#include "loads/MIRU_ConductorLoadMgr.h"
#include "loads/MIRU_GJOneHangLineProgram.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "loads/MIRU_LoadCombinationPara.h"
#include "model/MIRU_BeamBase.h"
#include "model/MIRU_GCLR.h"
#include "model/MIRU_GJMgr.h"
#include "p4k.h"
#include "platform.h"

namespace {

// In the program column this text ends the reading of a row; in a load column it is looked up as a
// name like any other text.
const wchar_t* const kNone = L"无";

CString Wide(const std::string& text) { return StdStringToCString(text); }
std::string Narrow(const CString& text) { return CStringToStdString(text); }

CString Number(int value) {
    CString text;
    text.Format(L"%d", value);
    return text;
}

// Derived classes count as beams here, whereas loads are matched by their exact class further
// down.
bool IsBeam(const KX_ID& id) { return id.IsDerived(MIRU_BeamBase::RTTI()); }
bool IsGroundWire(const KX_ID& id) { return id.IsDerived(MIRU_GCLR::RTTI()); }

// The names of the loads of exactly the class, in the manager's order, then "无".
std::vector<CString> LoadChoices(const KX_RTTI* record) {
    std::vector<CString> choices;
    for (const KX_ID& id : MIRU_ConductorLoadMgr::Instance()->GetLoadIds(record, false))
        if (MIRU_ObjPtr<MIRU_ConductorLoad> load(id); load.Ptr()) choices.push_back(Wide(load->GetLoadName()));
    // Added last, so a combo has at least this one choice even when the document holds no load of
    // the class.
    choices.push_back(kNone);
    return choices;
}

// The name of a load when it is of exactly the class, else "无".
CString LoadText(const KX_ID& id, const KX_RTTI* record) {
    MIRU_ObjPtr<MIRU_ConductorLoad> load(id);
    // LoadChoices offers loads of the same exact class, so a load of the other class would
    // otherwise show a text that is not among the options of its combo.
    if (!id.IsValid() || !id.IsExactly(record) || !load.Ptr()) return kNone;
    return Wide(load->GetLoadName());
}

// The whole number of a cell the pane fills itself; 0 when the text holds none.
int IntOfText(const CString& text) {
    int value = 0;
    return ReadTypedInteger(text, value) ? value : 0;
}

} // namespace

namespace miru::assign {

KX_ID FindLoadInClass(const std::string& name, const KX_RTTI* record) {
    // The way back from a cell text to an id. With two loads of one name the first in the
    // manager's order wins, and a name that matches none gives a default id.
    for (const KX_ID& id : MIRU_ConductorLoadMgr::Instance()->GetLoadIds(record, false))
        if (MIRU_ObjPtr<MIRU_ConductorLoad> load(id); load.Ptr() && load->GetLoadName() == name) return id;
    return KX_ID();
}

std::vector<GJHangLineRow> RowsToStore(const KX_ID& member, const std::vector<HangLineAssignRow>& rows) {
    std::vector<GJHangLineRow> stored;
    // The member is tried as both kinds, and the one that opens decides where the program name is
    // looked up: in the member's own hang-line programs, not among the document's.
    MIRU_ObjPtr<MIRU_BeamBase> beam(member);
    MIRU_ObjPtr<MIRU_GCLR> column(member);
    for (const HangLineAssignRow& row : rows) {
        GJHangLineRow out;
        out.frame = row.frame;
        if (beam.Ptr()) {
            out.program = beam->FindProgramByName(row.programName);
            out.leftLoad = row.leftLoad;
            out.rightLoad = row.rightLoad;
        } else if (column.Ptr()) {
            out.program = column->FindProgramByName(row.programName);
            // A ground-wire row has a single load, kept in leftLoad; rightLoad keeps its default.
            out.leftLoad = row.leftLoad;
        } else {
            // A member that is neither kind stores nothing, so the result can be shorter than the
            // input.
            continue;
        }
        stored.push_back(out);
    }
    return stored;
}

std::vector<KX_ID> ListedMembers(bool programOnly, const KX_ID& program) {
    std::vector<KX_ID> candidates;
    if (programOnly) {
        // A program that does not open leaves the candidates empty, and so the list too.
        if (MIRU_ObjPtr<MIRU_HangLineProgram> p(program); p.Ptr()) candidates = p->GetComponentIds();
    } else {
        std::vector<KX_ID> ids;
        MIRU_GJMgr::Instance()->Filter(ids, MIRU_BeamBase::RTTI(), true);
        candidates = ids;
        // Cleared so that the beams already copied cannot enter the candidates a second time.
        ids.clear();
        MIRU_GJMgr::Instance()->Filter(ids, MIRU_GCLR::RTTI(), true);
        candidates.insert(candidates.end(), ids.begin(), ids.end());
    }
    std::vector<KX_ID> listed;
    // Members that do not open or have no view frame are dropped here, so callers may use the
    // listed ids without testing them again.
    for (const KX_ID& id : candidates)
        if (MIRU_ObjPtr<MIRU_GJBase> component(id); component.Ptr() && !component->ViewFrameID().empty())
            listed.push_back(id);
    return listed;
}

void RenumberPrograms() {
    // Counts only the programs that open, so the names run without gaps: after the second of three
    // is deleted, "方案3" becomes "方案2". Names held from before are stale afterwards, which is why
    // the combo has to be refilled.
    int n = 0;
    for (const KX_ID& id : MIRU_HangLineProgramMgr::Instance()->GetProgramIds())
        if (MIRU_ObjPtr<MIRU_HangLineProgram> program(id); program.Ptr())
            program->SetProgramName(strFmt("方案%d", ++n));
}

} // namespace miru::assign

BEGIN_MESSAGE_MAP(MIRU_Dlg_HangLineProgramAssign, MIRU_PaneShell)
    ON_WM_SIZE()
    ON_NOTIFY(NM_CLICK, MIRU_Dlg_HangLineProgramAssign::IDC_GRID, &MIRU_Dlg_HangLineProgramAssign::OnGridClick)
    ON_NOTIFY(GVN_SELCHANGED, MIRU_Dlg_HangLineProgramAssign::IDC_GRID,
              &MIRU_Dlg_HangLineProgramAssign::OnGridCellChanged)
    ON_CBN_SELCHANGE(MIRU_Dlg_HangLineProgramAssign::IDC_PROGRAMS, &MIRU_Dlg_HangLineProgramAssign::OnProgramChanged)
    ON_BN_CLICKED(MIRU_Dlg_HangLineProgramAssign::IDC_ADD_PROGRAM, &MIRU_Dlg_HangLineProgramAssign::OnAddProgram)
    ON_BN_CLICKED(MIRU_Dlg_HangLineProgramAssign::IDC_COPY_PROGRAM, &MIRU_Dlg_HangLineProgramAssign::OnCopyProgram)
    ON_BN_CLICKED(MIRU_Dlg_HangLineProgramAssign::IDC_DELETE_PROGRAM,
                  &MIRU_Dlg_HangLineProgramAssign::OnDeleteProgram)
    ON_NOTIFY(NM_KILLFOCUS, MIRU_Dlg_HangLineProgramAssign::IDC_LIST, &MIRU_Dlg_HangLineProgramAssign::OnListKillFocus)
    ON_NOTIFY(NM_CLICK, MIRU_Dlg_HangLineProgramAssign::IDC_LIST, &MIRU_Dlg_HangLineProgramAssign::OnListClick)
    ON_NOTIFY(NM_SETFOCUS, MIRU_Dlg_HangLineProgramAssign::IDC_LIST, &MIRU_Dlg_HangLineProgramAssign::OnListSetFocus)
    ON_BN_CLICKED(MIRU_Dlg_HangLineProgramAssign::IDC_PREVIEW, &MIRU_Dlg_HangLineProgramAssign::OnPreview)
    ON_BN_CLICKED(MIRU_Dlg_HangLineProgramAssign::IDC_APPLY, &MIRU_Dlg_HangLineProgramAssign::OnApply)
    ON_BN_CLICKED(MIRU_Dlg_HangLineProgramAssign::IDC_COLUMN_MODIFY, &MIRU_Dlg_HangLineProgramAssign::OnColumnModify)
    ON_BN_CLICKED(MIRU_Dlg_HangLineProgramAssign::IDC_PROGRAM_ONLY,
                  &MIRU_Dlg_HangLineProgramAssign::OnCurrentProgramMembers)
    ON_BN_CLICKED(MIRU_Dlg_HangLineProgramAssign::IDC_CLOSE, &MIRU_Dlg_HangLineProgramAssign::OnCloseButton)
END_MESSAGE_MAP()

MIRU_Dlg_HangLineProgramAssign::MIRU_Dlg_HangLineProgramAssign(CWnd* parent)
    : MIRU_PaneShell(IDD, IDC_CLOSE, parent, true) {}

MIRU_Dlg_HangLineProgramAssign::~MIRU_Dlg_HangLineProgramAssign() {
    // What the pane drew after the module's drawing was cleared (a refresh after a document read draws
    // the first member's loads again) goes with the pane too; the list holds only what is still drawn.
    ClearDrawnLoads();
    if (m_ClearHighlightOnClose) ClearAllHighlights();
    m_ClearHighlightOnClose = 0; // done here; the shell has nothing further to switch off
}

void MIRU_Dlg_HangLineProgramAssign::DoDataExchange(CDataExchange* dx) {
    MIRU_PaneShell::DoDataExchange(dx);
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDC_LIST, m_list);
}

BOOL MIRU_Dlg_HangLineProgramAssign::OnInitDialog() {
    // Binds the grid and the list through DoDataExchange; none of the set-up below may come before
    // it.
    CDialogEx::OnInitDialog();
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    CRect client;
    m_list.GetClientRect(&client);
    m_list.InsertColumn(0, L"序号", LVCFMT_CENTER, 50);
    m_list.InsertColumn(1, L"名称", LVCFMT_CENTER, 80);
    // The other visible columns take 50 + 80 + 60 = 190, so in a client area 400 wide this one
    // gets 210.
    m_list.InsertColumn(2, L"类型", LVCFMT_CENTER, client.Width() - 190);
    m_list.InsertColumn(3, L"个数", LVCFMT_CENTER, 60);
    // Zero width hides the column. It carries the id text from which GetSelectedMemberID finds the
    // member of a row.
    m_list.InsertColumn(4, L"KX_ID", LVCFMT_CENTER, 0);
    m_grid.SetGridBkColor(RGB(255, 255, 255));
    m_grid.EnableDragAndDrop(FALSE);
    if (CGridCellBase* cell = m_grid.GetDefaultCell(FALSE, FALSE)) cell->SetBackClr(0xE0FFFF);
    m_grid.SetListMode(TRUE);
    m_grid.SetSingleRowSelection(TRUE);
    m_grid.SetFixedRowSelection(FALSE);
    m_grid.SetEndEditNotify(TRUE);
    // Set before InitPane, because RefreshLists reads this box to decide which members to list.
    CheckDlgButton(IDC_PROGRAM_ONLY, BST_UNCHECKED);
    InitPane();
    m_list.SetFocus();
    // FALSE tells the dialog manager that the focus has been set here and must not be moved to the
    // first control.
    return FALSE;
}

void MIRU_Dlg_HangLineProgramAssign::InitPane() { RefreshLists(true, true, true); }
void MIRU_Dlg_HangLineProgramAssign::FillList() { RefreshLists(true, true, true); }

void MIRU_Dlg_HangLineProgramAssign::ClearState() {
    ClearDrawnLoads();
    ClearAllHighlights();
    // The highlight is already off, so closing has nothing left to do unless HighlightMembers sets
    // the flag again.
    SetClearHighlightOnClose(0);
}

// --- selections ----------------------------------------------------------------------------------------

KX_ID MIRU_Dlg_HangLineProgramAssign::GetCurrentProgramID() const {
    const auto* combo = static_cast<const CComboBox*>(GetDlgItem(IDC_PROGRAMS));
    if (!combo || combo->GetCurSel() < 0) return KX_ID();
    CString text;
    combo->GetLBText(combo->GetCurSel(), text);
    // The text in the combo, not its index, is the key to the program. A renamed program is found
    // again only after FillPrograms has run.
    return MIRU_HangLineProgramMgr::Instance()->FindByName(Narrow(text));
}

KX_ID MIRU_Dlg_HangLineProgramAssign::GetSelectedMemberID() const {
    POSITION pos = m_list.GetFirstSelectedItemPosition();
    if (!pos) return KX_ID();
    const int row = m_list.GetNextSelectedItem(pos);
    if (row < 0 || row >= m_list.GetItemCount()) return KX_ID();
    return TextToId(Narrow(m_list.GetItemText(row, 4)));
}

bool MIRU_Dlg_HangLineProgramAssign::IsCurrentProgramOnly() const {
    return IsDlgButtonChecked(IDC_PROGRAM_ONLY) == BST_CHECKED;
}

void MIRU_Dlg_HangLineProgramAssign::FillPrograms(const std::string& select) {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_PROGRAMS));
    if (!combo) return;
    combo->ResetContent();
    for (const KX_ID& id : MIRU_HangLineProgramMgr::Instance()->GetProgramIds())
        if (MIRU_ObjPtr<MIRU_HangLineProgram> program(id); program.Ptr()) combo->AddString(Wide(program->GetProgramName()));
    // Compares whole strings, so "方案1" does not select "方案10". An empty or unknown name falls back
    // to the first entry; in an empty combo nothing gets selected, and GetCurrentProgramID returns
    // a default id.
    const int index = select.empty() ? -1 : combo->FindStringExact(-1, Wide(select));
    combo->SetCurSel(index >= 0 ? index : 0);
}

// --- the lists -----------------------------------------------------------------------------------------------

void MIRU_Dlg_HangLineProgramAssign::RefreshLists(bool refillPrograms, bool drawFirstMember, bool redrawView) {
    // Refilling selects the first program, so it has to come before ListedMembers, which may
    // depend on the current program.
    if (refillPrograms) FillPrograms({});
    const std::vector<KX_ID> members = miru::assign::ListedMembers(IsCurrentProgramOnly(), GetCurrentProgramID());
    m_list.DeleteAllItems();
    int row = 0;
    for (const KX_ID& id : members) {
        MIRU_ObjPtr<MIRU_GJBase> component(id);
        m_list.InsertItem(row, Number(row + 1));
        m_list.SetItemText(row, 1, Wide(component->GetFrameName()));
        m_list.SetItemText(row, 2, IsBeam(id) ? L"梁" : L"地线柱");
        // Counts the view frames of the member; ListedMembers has left out members with none, so
        // the number is at least 1.
        m_list.SetItemText(row, 3, Number(static_cast<int>(component->ViewFrameID().size())));
        m_list.SetItemText(row, 4, Wide(id.ToAStr()));
        ++row;
    }
    if (row > 0) m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // Both calls come before FillGridFor, while m_preview still describes the old member; FillGrid
    // overwrites its list of highlighted copies.
    ClearDrawnLoads();
    UnhighlightMembers();
    if (members.empty()) {
        EmptyLayout();
        return;
    }
    FillGridFor(members.front());
    HighlightMembers();
    if (drawFirstMember) DrawMemberRows(members.front());
    if (redrawView) libP4K::ReDraw();
    UpdateData(FALSE);
}

void MIRU_Dlg_HangLineProgramAssign::RefreshSequence() {
    ClearDrawnLoads();
    UnhighlightMembers();
    // The combo is not refilled, which keeps the program the user or a preceding FillPrograms has
    // chosen. The first member's drawing is left out because DrawProgramLoads draws the whole
    // program next.
    RefreshLists(false, false, false);
    m_list.SetFocus();
    DrawProgramLoads();
    HighlightMembers();
}

void MIRU_Dlg_HangLineProgramAssign::EmptyLayout() {
    SetDlgItemText(IDC_GRID_GROUP, kNone);
    // With no member recorded, later clicks, previews and OnApply cannot draw or store rows for a
    // member the grid no longer shows.
    m_gridMember = KX_ID();
    m_grid.DeleteAllItems();
    m_grid.SetRowCount(1);
    m_grid.SetColumnCount(4);
    m_grid.SetFixedRowCount(1);
    const wchar_t* headers[4] = {L"序号", L"挂线", L"左侧荷载", L"右侧荷载"};
    for (int c = 0; c < 4; ++c) m_grid.SetItemText(0, c, headers[c]);
    CRect client;
    m_grid.GetClientRect(&client);
    const int w = client.Width();
    // The two fixed columns take 35 + 60 = 95 and the load columns share the rest: a width of 295
    // gives each of them 100.
    const int widths[4] = {35, 60, (w - 95) / 2, (w - 95) / 2};
    for (int c = 0; c < 4; ++c) m_grid.SetColumnWidth(c, widths[c]);
}

void MIRU_Dlg_HangLineProgramAssign::FillGridFor(const KX_ID& member) {
    if (IsBeam(member)) FillBeamGrid(member, IsCurrentProgramOnly());
    else if (IsGroundWire(member)) FillGroundWireGrid(member, IsCurrentProgramOnly());
    else EmptyLayout();
}

// --- the grid --------------------------------------------------------------------------------------------------

void MIRU_Dlg_HangLineProgramAssign::FillBeamGrid(const KX_ID& member, bool currentProgramOnly) {
    FillGrid(member, currentProgramOnly, true);
}

void MIRU_Dlg_HangLineProgramAssign::FillGroundWireGrid(const KX_ID& member, bool currentProgramOnly) {
    FillGrid(member, currentProgramOnly, false);
}

void MIRU_Dlg_HangLineProgramAssign::FillGrid(const KX_ID& member, bool currentProgramOnly, bool beam) {
    MIRU_ObjPtr<MIRU_GJBase> component(member);
    // Both tests stand before the first change, so a member of the wrong kind or a missing program
    // leaves the grid and m_gridMember as they were, still matching each other.
    if (!component.Ptr() || (beam ? !IsBeam(member) : !IsGroundWire(member))) return;
    MIRU_ObjPtr<MIRU_HangLineProgram> program(GetCurrentProgramID());
    if (!program.Ptr()) return;
    // Read here because the cells are created anew below; OnColumnModify reaches only the cells
    // that exist when the box is clicked.
    const int columnModify = IsDlgButtonChecked(IDC_COLUMN_MODIFY) == BST_CHECKED ? 1 : 0;
    SetDlgItemText(IDC_GRID_GROUP, Wide(component->GetFrameName()));
    m_gridMember = member;

    std::vector<FrameRecord> copies;
    // Limited to the current program, the grid lists just the copies for which that program stores
    // a row; otherwise it lists each copy of the member, assigned or not.
    if (currentProgramOnly) {
        for (const GJHangLineRow& row : program->FindEntry(member).GetRows()) copies.push_back(component->FindFrame(row.frame));
    } else {
        copies = component->GetFrameID();
    }
    // The highlighted copies are exactly those listed in the grid, in both modes.
    m_preview.highlighted = copies;

    std::vector<CString> programs;
    std::vector<std::string> names;
    // These are the member's own hang-line programs, offered in the "挂线" column. The document
    // program, chosen in the combo box, is a different kind of object.
    if (beam) names = MIRU_ObjPtr<MIRU_BeamBase>(member)->GetProgramNames();
    else names = MIRU_ObjPtr<MIRU_GCLR>(member)->GetProgramNames();
    for (const std::string& name : names) programs.push_back(Wide(name));
    programs.push_back(kNone);
    const KX_RTTI* loadClass = beam ? MIRU_BeamConductorLoad::RTTI() : MIRU_GroundConductorLoad::RTTI();
    const std::vector<CString> loads = LoadChoices(loadClass);

    // A ground-wire column has no right load and so one column less. The copy's group sits in the
    // last column in both layouts: 4 for a beam, 3 for a ground-wire column. ReadRow and
    // OnGridClick rely on these positions.
    const int columns = beam ? 5 : 4;
    m_grid.DeleteAllItems();
    m_grid.SetRowCount(static_cast<int>(copies.size()) + 1);
    m_grid.SetColumnCount(columns);
    m_grid.SetFixedRowCount(1);
    const std::vector<const wchar_t*> headers = beam ? std::vector<const wchar_t*>{L"序号", L"挂线", L"左侧荷载", L"右侧荷载", L"id"}
                                                     : std::vector<const wchar_t*>{L"序号", L"挂线", L"地线荷载", L"id"};
    for (int c = 0; c < columns; ++c) m_grid.SetItemText(0, c, headers[c]);

    auto makeCombo = [&](int r, int c, const CString& text, const std::vector<CString>& options) {
        m_grid.SetItemText(r, c, text);
        // Replaces the cell object, so the options must be set on the cell fetched after this
        // call. The text is written before it.
        m_grid.SetCellType(r, c, RUNTIME_CLASS(CGridCellCombo));
        if (auto* cell = dynamic_cast<CGridCellCombo*>(m_grid.GetCell(r, c))) {
            cell->SetOptions(options);
            cell->SetStyle(CBS_DROPDOWNLIST);
            cell->SetCellEditable(1);
            cell->SetColumnModify(columnModify);
        }
    };
    for (std::size_t j = 0; j < copies.size(); ++j) {
        // Row 0 holds the headers, so copy 0 goes to row 1.
        const int r = static_cast<int>(j) + 1;
        const int g = copies[j].GetGroupId();
        m_grid.SetItemText(r, 0, Number(r));
        if (CGridCellBase* cell = m_grid.GetCell(r, 0)) cell->SetState(GridCellState::ReadOnly);
        const std::string name = program->GetRowProgramName(member, g);
        // An empty name means the program assigns nothing to this copy; ReadRow turns "无" back
        // into an empty name.
        makeCombo(r, 1, name.empty() ? CString(kNone) : Wide(name), programs);
        // Start as default ids and are passed on whatever GetRowLoads returns; LoadText shows "无"
        // for an id that is not valid.
        KX_ID left, right;
        (void)program->GetRowLoads(member, g, left, right);
        makeCombo(r, 2, LoadText(left, loadClass), loads);
        if (beam) makeCombo(r, 3, LoadText(right, loadClass), loads);
        // Read back as a number by ReadRow and OnGridClick, so that a row finds its copy again.
        m_grid.SetItemText(r, columns - 1, Number(g));
        // The copy's group is the pane's own record of the row, not a value the user types.
        if (CGridCellBase* cell = m_grid.GetCell(r, columns - 1)) cell->SetState(GridCellState::ReadOnly);
    }
    if (copies.empty()) SetDlgItemText(IDC_GRID_GROUP, kNone);
    CRect client;
    m_grid.GetClientRect(&client);
    const int w = client.Width();
    if (beam) {
        // The last width of 0 hides the group column, as in the ground-wire layout below.
        const int widths[5] = {35, 60, (w - 95) / 2, (w - 95) / 2, 0};
        for (int c = 0; c < 5; ++c) m_grid.SetColumnWidth(c, widths[c]);
    } else {
        const int widths[4] = {35, 60, w - 95, 0};
        for (int c = 0; c < 4; ++c) m_grid.SetColumnWidth(c, widths[c]);
    }
}

HangLineAssignRow MIRU_Dlg_HangLineProgramAssign::ReadRow(int row, bool beam, bool) const {
    HangLineAssignRow out;
    const KX_RTTI* loadClass = beam ? MIRU_BeamConductorLoad::RTTI() : MIRU_GroundConductorLoad::RTTI();
    // Starts at 1 because column 0 is just the running number.
    for (int c = 1; c < m_grid.GetColumnCount(); ++c) {
        if (!m_grid.GetCell(row, c)) continue;
        const CString text = m_grid.GetItemText(row, c);
        if (c == 1) {
            // Leaves the loop before loads and group are read, so an unassigned row comes back
            // with an empty program name and otherwise default values.
            if (text == kNone) break;
            out.programName = Narrow(text);
        } else if (c == 2) {
            out.leftLoad = miru::assign::FindLoadInClass(Narrow(text), loadClass);
        } else if (c == 3 && beam) {
            out.rightLoad = miru::assign::FindLoadInClass(Narrow(text), loadClass);
        } else {
            // Reached by the group column of either layout: column 4 for a beam, column 3 for a
            // ground-wire column, since the branch above also asks for a beam.
            out.frame = IntOfText(text);
        }
    }
    return out;
}

std::vector<HangLineAssignRow> MIRU_Dlg_HangLineProgramAssign::ReadGrid(bool beam) const {
    std::vector<HangLineAssignRow> rows;
    for (int r = 1; r < m_grid.GetRowCount(); ++r) {
        HangLineAssignRow row = ReadRow(r, beam, true);
        // Rows set to "无" are left out. Of three copies with the second on "无", two rows are
        // returned, and OnApply stores only these.
        if (!row.programName.empty()) rows.push_back(row);
    }
    return rows;
}

std::vector<HangLineAssignRow> MIRU_Dlg_HangLineProgramAssign::ReadBeamGrid() const { return ReadGrid(true); }
std::vector<HangLineAssignRow> MIRU_Dlg_HangLineProgramAssign::ReadGroundWireGrid() const { return ReadGrid(false); }
HangLineAssignRow MIRU_Dlg_HangLineProgramAssign::ReadBeamRow(int row) const { return ReadRow(row, true, false); }
HangLineAssignRow MIRU_Dlg_HangLineProgramAssign::ReadGroundWireRow(int row) const { return ReadRow(row, false, false); }

// --- drawing --------------------------------------------------------------------------------------------------

void MIRU_Dlg_HangLineProgramAssign::DrawRow(const KX_ID& member, const HangLineAssignRow& row) {
    if (IsBeam(member)) miru::preview::DrawBeamLoads(m_preview, member, row);
    else if (IsGroundWire(member)) miru::preview::DrawGroundWireLoads(m_preview, member, row);
}

void MIRU_Dlg_HangLineProgramAssign::DrawMemberRows(const KX_ID& member) {
    MIRU_ObjPtr<MIRU_HangLineProgram> program(GetCurrentProgramID());
    if (!program.Ptr()) return;
    const KX_RTTI* programClass =
        IsBeam(member) ? MIRU_BeamOneHangLineProgram::RTTI() : MIRU_GroundOneHangLineProgram::RTTI();
    // Takes the rows stored in the program, not the grid's texts, so choices that have not been
    // applied do not appear.
    for (const GJHangLineRow& row : program->FindEntry(member).GetRows()) {
        MIRU_ObjPtr<MIRU_GJOneHangLineProgram> own(row.program);
        // A row is drawn only if its own program opens and is of the class that fits the member;
        // DrawRow wants the name, while the stored row has the id.
        if (!row.program.IsExactly(programClass) || !own.Ptr()) continue;
        DrawRow(member, {row.frame, own->GetHangLineProgramName(), row.leftLoad, row.rightLoad});
    }
}

void MIRU_Dlg_HangLineProgramAssign::DrawProgramLoads() {
    MIRU_ObjPtr<MIRU_HangLineProgram> program(GetCurrentProgramID());
    if (!program.Ptr()) return;
    // Goes through the entries of the program itself, so members are drawn whether or not the list
    // shows them.
    for (const GJHangLineEntry& entry : program->GetGJHangLineProgram()) {
        const KX_ID member = entry.GetGJId();
        if (!member.IsValid()) continue;
        for (const GJHangLineRow& row : entry.GetRows()) {
            if (!row.program.IsValid()) continue;
            MIRU_ObjPtr<MIRU_GJOneHangLineProgram> own(row.program);
            if (!own.Ptr()) continue;
            const HangLineAssignRow drawn(row.frame, own->GetHangLineProgramName(), row.leftLoad, row.rightLoad);
            // Member kind and program class must agree; a row where they differ is passed over.
            if (IsBeam(member) && row.program.IsExactly(MIRU_BeamOneHangLineProgram::RTTI()))
                miru::preview::DrawBeamLoads(m_preview, member, drawn);
            else if (IsGroundWire(member) && row.program.IsExactly(MIRU_GroundOneHangLineProgram::RTTI()))
                miru::preview::DrawGroundWireLoads(m_preview, member, drawn);
        }
    }
}

void MIRU_Dlg_HangLineProgramAssign::ClearDrawnLoads() { miru::preview::ClearDrawnLoads(m_preview); }
void MIRU_Dlg_HangLineProgramAssign::ClearAllHighlights() { miru::preview::ClearAllHighlights(); }
void MIRU_Dlg_HangLineProgramAssign::HighlightMembers() {
    miru::preview::HighlightMembers(m_preview);
    // Highlighted again (a refresh or a click after ClearState): closing the pane switches it off.
    if (!m_preview.highlighted.empty()) SetClearHighlightOnClose(1);
}
void MIRU_Dlg_HangLineProgramAssign::UnhighlightMembers() { miru::preview::UnhighlightMembers(m_preview); }

// --- handlers -------------------------------------------------------------------------------------------------

void MIRU_Dlg_HangLineProgramAssign::OnSize(UINT type, int cx, int cy) {
    CDialogEx::OnSize(type, cx, cy);
    // The pane fills its bar from the corner: it moves onto its own client rectangle first.
    CRect client;
    GetClientRect(&client);
    MoveWindow(&client, TRUE);
    // With size true the control keeps its width and takes height h, and a negative x or y keeps
    // its present position. With size false it is only moved, and h is ignored. Controls that do
    // not exist yet are skipped, as WM_SIZE can arrive early.
    auto place = [&](int id, int x, int y, bool size, int h) {
        CWnd* control = GetDlgItem(id);
        if (!control) return;
        CRect rect;
        control->GetWindowRect(&rect);
        ScreenToClient(&rect);
        if (x < 0) x = rect.left;
        if (size) control->MoveWindow(x, y < 0 ? rect.top : y, rect.Width(), h, TRUE);
        else control->MoveWindow(x, y, rect.Width(), rect.Height(), TRUE);
    };
    // For cy = 1000 the list and the grid are 300 high, the grid runs from 420 to 720 inside a
    // group box from 400 to 900, and the buttons stand at 910.
    const int third = static_cast<int>(0.3 * cy);
    const int buttons = static_cast<int>(0.95 * cy - 40);
    place(IDC_LIST, -1, -1, true, third);
    place(IDC_GRID, 10, static_cast<int>(0.3 * cy + 120), true, third);
    place(IDC_MEMBER_GROUP, 5, 10, true, static_cast<int>(0.3 * cy + 85));
    place(IDC_GRID_GROUP, 5, static_cast<int>(0.3 * cy + 100), true, static_cast<int>(0.48 * cy + 20));
    place(IDC_PREVIEW, static_cast<int>(0.5 * cx), buttons, false, 0);
    place(IDC_APPLY, static_cast<int>(0.5 * cx + 80), buttons, false, 0);
    place(IDC_COLUMN_MODIFY, 20, buttons, false, 0);
    place(IDC_CLOSE, cx - 80, cy - 30, false, 0);
}

void MIRU_Dlg_HangLineProgramAssign::OnGridClick(NMHDR* header, LRESULT* result) {
    const auto* notice = reinterpret_cast<const GridNotify*>(header);
    // Clicks on the header row or outside the rows return before anything is cleared, so the
    // present drawing stays.
    if (!notice || notice->item.row <= 0) return;
    UnhighlightMembers();
    ClearDrawnLoads();
    const int r = notice->item.row;
    const KX_ID member = m_gridMember;
    // The column count is tested because column 4, the group, is read next; the shorter
    // ground-wire layout has it in column 3.
    if (IsBeam(member) && m_grid.GetColumnCount() >= 5) {
        DrawRow(member, {IntOfText(m_grid.GetItemText(r, 4)), Narrow(m_grid.GetItemText(r, 1)),
                         miru::assign::FindLoadInClass(Narrow(m_grid.GetItemText(r, 2)), MIRU_BeamConductorLoad::RTTI()),
                         miru::assign::FindLoadInClass(Narrow(m_grid.GetItemText(r, 3)), MIRU_BeamConductorLoad::RTTI())});
    } else if (IsGroundWire(member) && m_grid.GetColumnCount() >= 4) {
        DrawRow(member, {IntOfText(m_grid.GetItemText(r, 3)), Narrow(m_grid.GetItemText(r, 1)),
                         miru::assign::FindLoadInClass(Narrow(m_grid.GetItemText(r, 2)), MIRU_GroundConductorLoad::RTTI()),
                         KX_ID()});
    }
    HighlightMembers();
    if (result) *result = 0;
}

void MIRU_Dlg_HangLineProgramAssign::OnGridCellChanged(NMHDR* header, LRESULT* result) {
    const auto* notice = reinterpret_cast<const GridNotify*>(header);
    // Column 0 holds only the running number, so selecting it changes no drawing.
    if (!notice || notice->item.row <= 0 || notice->item.column <= 0) return;
    UnhighlightMembers();
    ClearDrawnLoads();
    const KX_ID member = m_gridMember;
    // The whole row is read again, so the drawing combines the changed cell with the other choices
    // in its row.
    if (IsBeam(member)) DrawRow(member, ReadBeamRow(notice->item.row));
    else if (IsGroundWire(member)) DrawRow(member, ReadGroundWireRow(notice->item.row));
    HighlightMembers();
    if (result) *result = 0;
}

void MIRU_Dlg_HangLineProgramAssign::OnProgramChanged() { RefreshSequence(); }
void MIRU_Dlg_HangLineProgramAssign::OnCurrentProgramMembers() { RefreshSequence(); }

void MIRU_Dlg_HangLineProgramAssign::OnAddProgram() {
    MIRU_NewObject<MIRU_HangLineProgram> program(cur_rq_doc().Ptr());
    if (!program.Ptr()) return;
    program->InitDefault(true);
    const std::string name = program->GetProgramName();
    // The program must be with the manager before FillPrograms, which lists the manager's programs
    // and selects the new one by name. RefreshSequence then works on that selection.
    MIRU_HangLineProgramMgr::Instance()->Add(program->GetID());
    FillPrograms(name);
    RefreshSequence();
}

void MIRU_Dlg_HangLineProgramAssign::OnCopyProgram() {
    // Taken before the combo is refilled, because afterwards the selection names the copy.
    const KX_ID source = GetCurrentProgramID();
    MIRU_NewObject<MIRU_HangLineProgram> program(cur_rq_doc().Ptr());
    if (!program.Ptr()) return;
    program->CopyFrom(source);
    const std::string name = program->GetProgramName();
    MIRU_HangLineProgramMgr::Instance()->Add(program->GetID());
    FillPrograms(name);
    RefreshSequence();
}

void MIRU_Dlg_HangLineProgramAssign::OnDeleteProgram() {
    const KX_ID id = GetCurrentProgramID();
    MIRU_ObjPtr<MIRU_HangLineProgram> program(id);
    if (!program.Ptr()) return;
    // Asks only when the program has entries; an empty one goes without a question.
    if (!program->GetGJHangLineProgram().empty() &&
        MessageBox(L"该方案已布置导线，是否继续删除？", L"警告", MB_OKCANCEL | MB_ICONWARNING) != IDOK)
        return;
    MIRU_HangLineProgramMgr* manager = MIRU_HangLineProgramMgr::Instance();
    if (manager->GetProgramIds().size() == 1) {
        // The document keeps one program: it is emptied instead.
        program->ClearGJHangLineProgram();
        return;
    }
    // The order matters: delete, renumber what is left, then refill the combo with the new names,
    // since programs are looked up by the combo's text. The first program becomes current.
    manager->Delete(id);
    miru::assign::RenumberPrograms();
    FillPrograms({});
    RefreshSequence();
}

void MIRU_Dlg_HangLineProgramAssign::OnListClick(NMHDR*, LRESULT* result) {
    if (!MIRU_ObjPtr<MIRU_HangLineProgram>(GetCurrentProgramID()).Ptr()) return;
    qCadInterfaceMgr::AbortSCOperator(nullptr);
    ClearDrawnLoads();
    UnhighlightMembers();
    // Index -1 addresses all rows, so a mark left on another row by an earlier click or loss of
    // focus goes too.
    m_list.SetItemState(-1, 0, LVIS_DROPHILITED);
    POSITION pos = m_list.GetFirstSelectedItemPosition();
    const int row = pos ? m_list.GetNextSelectedItem(pos) : -1;
    if (row < 0 || row >= m_list.GetItemCount()) {
        EmptyLayout();
        return;
    }
    m_list.SetItemState(row, LVIS_DROPHILITED, LVIS_DROPHILITED);
    const KX_ID member = GetSelectedMemberID();
    // Comes before the highlighting, because it puts this member's copies into m_preview; it also
    // makes the member the target of preview and apply.
    FillGridFor(member);
    DrawMemberRows(member);
    HighlightMembers();
    if (result) *result = 0;
}

void MIRU_Dlg_HangLineProgramAssign::OnListKillFocus(NMHDR*, LRESULT* result) {
    POSITION pos = m_list.GetFirstSelectedItemPosition();
    const int row = pos ? m_list.GetNextSelectedItem(pos) : -1;
    // Keeps the selected row marked while another control has the focus; OnListSetFocus removes
    // the mark.
    if (row >= 0 && row < m_list.GetItemCount()) m_list.SetItemState(row, LVIS_DROPHILITED, LVIS_DROPHILITED);
    if (result) *result = 0;
}

void MIRU_Dlg_HangLineProgramAssign::OnListSetFocus(NMHDR*, LRESULT* result) {
    m_list.SetItemState(-1, 0, LVIS_DROPHILITED);
    if (result) *result = 0;
}

void MIRU_Dlg_HangLineProgramAssign::OnPreview() {
    ClearDrawnLoads();
    UnhighlightMembers();
    const KX_ID member = m_gridMember;
    // Draws the choices as they stand in the grid and stores nothing; OnApply does both.
    for (const HangLineAssignRow& row : IsBeam(member) ? ReadBeamGrid() : ReadGroundWireGrid()) DrawRow(member, row);
    HighlightMembers();
}

void MIRU_Dlg_HangLineProgramAssign::OnApply() {
    ClearDrawnLoads();
    UnhighlightMembers();
    MIRU_ObjPtr<MIRU_HangLineProgram> program(GetCurrentProgramID());
    if (!program.Ptr()) return;
    // The rows go to the member whose copies the grid shows, even when the list's selection has moved
    // (by the keyboard) to another member since the grid was filled.
    const KX_ID member = m_gridMember;
    if (!IsBeam(member) && !IsGroundWire(member)) return;
    const std::vector<HangLineAssignRow> rows = IsBeam(member) ? ReadBeamGrid() : ReadGroundWireGrid();
    for (const HangLineAssignRow& row : rows) DrawRow(member, row);
    // Called even when each row is set to "无": the list is then empty, and that is how the
    // member's assignments are taken back.
    program->SetRows(member, miru::assign::RowsToStore(member, rows));
    HighlightMembers();
}

void MIRU_Dlg_HangLineProgramAssign::OnColumnModify() {
    const int flag = IsDlgButtonChecked(IDC_COLUMN_MODIFY) == BST_CHECKED ? 1 : 0;
    // Skips the header row and the number column. Cells created later get the same flag from
    // FillGrid.
    for (int r = 1; r < m_grid.GetRowCount(); ++r)
        for (int c = 1; c < m_grid.GetColumnCount(); ++c)
            if (CGridCellBase* cell = m_grid.GetCell(r, c)) cell->SetColumnModify(flag);
}
