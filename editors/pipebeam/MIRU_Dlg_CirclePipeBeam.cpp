/*
 * Edits one circular-pipe beam through a working copy of its values, m_params. Controls are filled
 * from that copy; handlers read the grid back into it, let it apply a change, and then redraw
 * grid, preview and total from it. Apart from the defaults given to a new beam, the beam itself is
 * written only in SaveToObject. CheckBeforeSave reads the controls and SaveToObject does not, so
 * the check has to come first. The ledger notes the beam's programs whenever defaults or a save
 * may have changed them, and is closed when the editor ends.
 */
#include "editors/pipebeam/MIRU_Dlg_CirclePipeBeam.h"

#include <json/value.h>

#include <algorithm>
#include <cmath>

#include "core/MIRU_TypedNumber.h"
#include "model/MIRU_GJMgr.h"
#include "core/MIRU_Object.h"
#include "dock.h"
#include "editors/pipebeam/MIRU_CirclePipeBeam_Preview.h"
#include "editors/pipebeam/MIRU_CirclePipeBeam_Template.h"
#include "grid/GridCellCheck.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "model/MIRU_CirclePipeBeam.h"
#include "p4k.h"
#include "platform.h"
#include "sections/MIRU_SectionMgr.h"

#if __has_include("editors/sections/MIRU_Dlg_SectionDef.h")
#include "editors/sections/MIRU_Dlg_SectionDef.h"
#define MIRU_HAS_SECTION_DEF_DIALOG 1
#endif

namespace {

// Column 0 is the node number, 1 the length and 2 to 4 the check boxes. The arrays of three flags
// in FillNodeGrid and ReadNodeGrid are indexed by column - 2 and depend on this order.
constexpr int kColumns = 5;

// What the hidden program panel leaves beside the parameters (pixels).
constexpr int kHiddenMargin = 28;
// The sum of the four fixed widths in FillNodeGrid, 50 + 60 + 60 + 60. The length column takes the
// rest, 270 of a 500 pixel client area, so a changed width must be changed here as well.
constexpr int kFixedColumnsWidth = 230;

MIRU_EditorKind MakePipeBeamKind() {
    MIRU_EditorKind kind;
    kind.templateId = IDD_MIRU_CIRCLEPIPEBEAM;
    kind.objectClass = &MIRU_CirclePipeBeam::RTTI;
    kind.create = &MIRU_CreateInDocument<MIRU_CirclePipeBeam>;
    kind.kindName = L"梁";
    kind.nameEditId = IDC_CPB_NAME;
    kind.previewFrameId = IDC_CPB_PREVIEW_FRAME;
    kind.cameraView = 0;
    kind.templateFilterDescription = miru::cpb::kTemplateFilter;
    kind.templateFilterPattern = miru::cpb::kTemplatePattern;
    return kind;
}

// Built on the first call and kept until the program ends, so the reference handed to the base
// constructor stays valid for every editor.
const MIRU_EditorKind& PipeBeamKind() {
    static const MIRU_EditorKind kind = MakePipeBeamKind();
    return kind;
}

CString Wide(const std::string& text) { return CString(AStrToWStr(text).c_str()); }

CString Format(const wchar_t* format, double value) {
    CString text;
    text.Format(format, value);
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(MIRU_Dlg_CirclePipeBeam, MIRU_EditorBase)
    ON_NOTIFY(NM_CLICK, IDC_CPB_GRID, &MIRU_Dlg_CirclePipeBeam::OnGridClick)
    ON_NOTIFY(GVN_ENDLABELEDIT, IDC_CPB_GRID, &MIRU_Dlg_CirclePipeBeam::OnGridEndEdit)
    ON_BN_CLICKED(IDC_CPB_APPEND, &MIRU_Dlg_CirclePipeBeam::OnAppendSegment)
    ON_BN_CLICKED(IDC_CPB_INSERT, &MIRU_Dlg_CirclePipeBeam::OnInsertSegment)
    ON_BN_CLICKED(IDC_CPB_DELETE, &MIRU_Dlg_CirclePipeBeam::OnDeleteSegment)
    ON_BN_CLICKED(IDC_CPB_SYMMETRIC, &MIRU_Dlg_CirclePipeBeam::OnSymmetric)
    ON_BN_CLICKED(IDC_CPB_PANEL_TOGGLE, &MIRU_Dlg_CirclePipeBeam::OnToggleProgramPanel)
    ON_BN_CLICKED(IDC_CPB_ADD_SECTION, &MIRU_Dlg_CirclePipeBeam::OnAddSection)
    ON_BN_CLICKED(IDC_CPB_RESET, &MIRU_Dlg_CirclePipeBeam::OnReset)
    ON_LBN_SELCHANGE(IDC_CPB_PROGRAMS, &MIRU_Dlg_CirclePipeBeam::OnProgramChanged)
    ON_BN_CLICKED(IDC_CPB_ADD_PROGRAM, &MIRU_Dlg_CirclePipeBeam::OnAddProgram)
    ON_BN_CLICKED(IDC_CPB_DELETE_PROGRAM, &MIRU_Dlg_CirclePipeBeam::OnDeleteProgram)
    ON_BN_CLICKED(IDC_CPB_MODIFY_PROGRAM, &MIRU_Dlg_CirclePipeBeam::OnModifyProgram)
    ON_BN_CLICKED(IDC_CPB_IMPORT, &MIRU_Dlg_CirclePipeBeam::OnImportTemplate)
    ON_BN_CLICKED(IDC_CPB_EXPORT, &MIRU_Dlg_CirclePipeBeam::OnExportTemplate)
    ON_BN_CLICKED(IDC_CPB_OK, &MIRU_Dlg_CirclePipeBeam::OnOkButton)
    ON_BN_CLICKED(IDC_CPB_CANCEL, &MIRU_Dlg_CirclePipeBeam::OnCancelButton)
END_MESSAGE_MAP()

MIRU_Dlg_CirclePipeBeam::MIRU_Dlg_CirclePipeBeam(KX_ID id, double targetLength, CWnd* parent)
    : MIRU_EditorBase(PipeBeamKind(), id, parent), m_targetLength(targetLength) {
    if (IsNewObject()) {
        MIRU_ObjPtr<MIRU_CirclePipeBeam> beam(GetObjectID());
        // The ids before and after the defaults are compared, so m_defaultSections holds only
        // sections that the defaults added. A section that was there before is not listed, and
        // DestroyCreated leaves it alone.
        const std::vector<KX_ID> before = MIRU_SectionMgr::Instance()->GetSectionIDs();
        if (beam.Ptr()) {
            if (targetLength < 0.0) {
                beam->InitDefault();
            } else {
                beam->InitDefaultWithLength(targetLength);
                // Set for a target of 0 or more. It shows the target field in SetUpControls and
                // turns on the target test in CheckBeforeSave.
                m_lengthGiven = true;
            }
        }
        for (const KX_ID& section : MIRU_SectionMgr::Instance()->GetSectionIDs())
            if (std::find(before.begin(), before.end(), section) == before.end()) m_defaultSections.push_back(section);
    }
    // Noted after the defaults, so that programs they gave a new beam are included. For an
    // existing beam this is the state at opening.
    m_ledger.Note(GetObjectID());
}

MIRU_Dlg_CirclePipeBeam::~MIRU_Dlg_CirclePipeBeam() {
    // A dialog that ended has already settled its objects through OnCancel or SaveToObject, and an
    // existing beam must survive its editor.
    if (!IsNewObject() || HasEnded()) return;
    // The call has to be made from this destructor: by the time a base destructor runs, this
    // override can no longer be reached and the default sections would stay behind.
    DestroyCreated();
    m_ledger.Close(KX_ID());
}

void MIRU_Dlg_CirclePipeBeam::DoDataExchange(CDataExchange* dx) {
    // Neither m_grid nor m_programList has a window before this exchange. DDX_Control attaches
    // only once, so the later UpdateData(FALSE) in LoadFromObject does not bind them again.
    MIRU_EditorBase::DoDataExchange(dx);
    DDX_Control(dx, IDC_CPB_GRID, m_grid);
    DDX_Control(dx, IDC_CPB_PROGRAMS, m_programList);
}

BOOL MIRU_Dlg_CirclePipeBeam::OnInitDialog() {
    // The shell binds the controls, loads the object and draws the preview with a camera reset.
    if (!MIRU_EditorBase::OnInitDialog()) return FALSE;
    InitProgramPanel({.toggleId = IDC_CPB_PANEL_TOGGLE, .panelId = IDC_CPB_PROGRAM_PANEL,
                      .parametersId = IDC_CPB_PARAMETERS, .hiddenMargin = kHiddenMargin});
    return TRUE;
}

// --- controls <-> values -------------------------------------------------------------------------------------

void MIRU_Dlg_CirclePipeBeam::SetUpControls() {
    // LoadFromObject runs again on a reset; the flag keeps that run from repeating this setup.
    m_controlsSetUp = true;
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_CPB_SECTION))) {
        combo->ResetContent();
        for (const std::string& name : MIRU_SectionMgr::Instance()->GetCirclePipeNames()) combo->AddString(Wide(name));
    }
    const int shown = m_lengthGiven ? SW_SHOW : SW_HIDE;
    for (int id : {IDC_CPB_TARGET_LABEL, IDC_CPB_TARGET})
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(shown);
    // The target and total fields only display. Insert and delete wait until OnGridClick sees a
    // click on a node row.
    for (int id : {IDC_CPB_TARGET, IDC_CPB_TOTAL, IDC_CPB_INSERT, IDC_CPB_DELETE})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(FALSE);

    m_grid.SetGridBkColor(RGB(255, 255, 255));
    // A COLORREF keeps blue in its high byte, so 0xE0FFFF is red 255, green 255, blue 224: a pale
    // yellow.
    if (CGridCellBase* cell = m_grid.GetDefaultCell(FALSE, FALSE)) cell->SetBackClr(0xE0FFFF);
    m_grid.SetAutoSizeStyle(GVS_BOTH);
    m_grid.SetListMode(TRUE);
    m_grid.SetSingleRowSelection(TRUE);
    m_grid.EnableDragAndDrop(FALSE);
    m_grid.SetEndEditNotify(TRUE);
}

void MIRU_Dlg_CirclePipeBeam::LoadFromObject() {
    if (!m_controlsSetUp) SetUpControls();
    MIRU_ObjPtr<MIRU_CirclePipeBeam> beam(GetObjectID());
    if (!beam.Ptr()) return;
    m_params.LoadFromObject(*beam.Ptr());
    if (!IsNewObject()) RememberOpeningName(m_params.name);
    // CheckBeforeSave reads this text back as the target, so the target is the beam's length
    // rounded to 0.1 mm: 12000.04 becomes 12000.0.
    SetDlgItemText(IDC_CPB_TARGET, Format(L"%.1f", beam->GetBeamLength()));
    ShowParams();
    UpdateData(FALSE);
}

void MIRU_Dlg_CirclePipeBeam::ShowParams() {
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_CPB_SECTION))) {
        // FindStringExact returns -1 when there is no match, and SetCurSel(-1) leaves the box
        // without a selection, which is what an empty section name needs.
        int index = m_params.sectionName.empty() ? -1 : combo->FindStringExact(-1, Wide(m_params.sectionName));
        // A name no section offers (a template's library name) is taken as it is.
        if (index < 0 && !m_params.sectionName.empty()) index = combo->AddString(Wide(m_params.sectionName));
        combo->SetCurSel(index);
    }
    SetItemText(IDC_CPB_NAME, m_params.name);
    SetDlgItemText(IDC_CPB_VIBRATION, Format(L"%.2f", m_params.vibration));
    SetDlgItemText(IDC_CPB_SHAPE, Format(L"%.2f", m_params.shape));
    SetDlgItemText(IDC_CPB_TOTAL, Format(L"%.1f", m_params.shownLength));
    CheckDlgButton(IDC_CPB_SYMMETRIC, m_params.symmetric ? BST_CHECKED : BST_UNCHECKED);
    const std::vector<std::string> names = m_params.GetProgramNames();
    // The first program is selected from code, which sends no LBN_SELCHANGE. OnProgramChanged
    // therefore does not run, and the grid is filled from the nodes already in m_params.
    FillProgramList(names.empty() ? std::string() : names.front());
    FillNodeGrid();
}

void MIRU_Dlg_CirclePipeBeam::ReadFields() {
    m_params.name = ItemText(IDC_CPB_NAME);
    // Stays empty when nothing is selected; ShowParams turns an empty name back into no selection.
    m_params.sectionName.clear();
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_CPB_SECTION)); combo && combo->GetCurSel() >= 0) {
        CString text;
        combo->GetLBText(combo->GetCurSel(), text);
        m_params.sectionName = CStringToStdString(text);
    }
    CString text;
    GetDlgItemText(IDC_CPB_VIBRATION, text);
    // Text that is no number does not stop the reading. It is carried as NaN until CheckBeforeSave
    // refuses it.
    m_params.vibration = TypedNumberOrNaN(text);
    GetDlgItemText(IDC_CPB_SHAPE, text);
    m_params.shape = TypedNumberOrNaN(text);
    m_params.symmetric = IsItemChecked(IDC_CPB_SYMMETRIC);
    ReadNodeGrid();
}

void MIRU_Dlg_CirclePipeBeam::FillNodeGrid() {
    m_grid.DeleteAllItems();
    // Row 0 is the header, and row r shows nodes[r - 1] under the number r - 1. Three nodes give
    // four rows, numbered 0, 1 and 2 below the header.
    const int rows = static_cast<int>(m_params.nodes.size()) + 1;
    m_grid.SetRowCount(rows);
    m_grid.SetColumnCount(kColumns);
    m_grid.SetFixedRowCount(1);
    const wchar_t* headers[kColumns] = {L"节点", L"长度", L"左侧挂线", L"右侧挂线", L"附加重量"};
    for (int c = 0; c < kColumns; ++c) m_grid.SetItemText(0, c, headers[c]);
    for (int r = 1; r < rows; ++r) {
        const BeamHangLineNode& node = m_params.nodes[static_cast<std::size_t>(r - 1)];
        m_grid.SetItemTextFmt(r, 0, L"%d", r - 1);
        m_grid.SetItemTextFmt(r, 1, L"%.2f", node.length);
        // The order left, right, vertical matches columns 2, 3 and 4. ReadNodeGrid uses the same
        // order, so both must change together.
        const bool flags[3] = {node.left, node.right, node.vertical};
        for (int c = 2; c < kColumns; ++c) {
            m_grid.SetCellType(r, c, RUNTIME_CLASS(CGridCellCheck));
            if (auto* check = dynamic_cast<CGridCellCheck*>(m_grid.GetCell(r, c))) check->SetCheck(flags[c - 2]);
        }
        // The numbers and the start node's length are fixed; the other lengths are edited in place. The
        // hang-point boxes stay editable, because a check cell toggles only where the grid lets it edit.
        m_grid.SetItemState(r, 0, m_grid.GetItemState(r, 0) | GridCellState::ReadOnly);
        if (r == 1) m_grid.SetItemState(r, 1, m_grid.GetItemState(r, 1) | GridCellState::ReadOnly);
        for (int c : {0, 2, 3, 4})
            if (CGridCellBase* cell = m_grid.GetCell(r, c)) cell->SetColumnModify(0);
    }
    CRect client;
    m_grid.GetClientRect(&client);
    const int widths[kColumns] = {50, client.Width() - kFixedColumnsWidth, 60, 60, 60};
    for (int c = 0; c < kColumns; ++c) m_grid.SetColumnWidth(c, widths[c]);
}

void MIRU_Dlg_CirclePipeBeam::ReadNodeGrid() {
    // The nodes are collected apart and handed over in one call, so m_params never holds a
    // half-read grid.
    std::vector<BeamHangLineNode> read;
    for (int r = 1; r < m_grid.GetRowCount(); ++r) {
        BeamHangLineNode node;
        // The length comes back as the cell shows it, with two decimals: 1234.567 filled in by
        // FillNodeGrid is read as 1234.57.
        node.length = TypedNumberOrNaN(m_grid.GetItemText(r, 1));
        bool* flags[3] = {&node.left, &node.right, &node.vertical};
        for (int c = 2; c < kColumns; ++c)
            if (auto* check = dynamic_cast<CGridCellCheck*>(m_grid.GetCell(r, c))) *flags[c - 2] = check->GetCheck() != FALSE;
        read.push_back(node);
    }
    m_params.SetNodes(read);
}

void MIRU_Dlg_CirclePipeBeam::ShowTotalLength() {
    // The shown value is stored as well, because ShowParams displays shownLength without computing
    // it again.
    m_params.shownLength = m_params.GetTotalLength();
    SetDlgItemText(IDC_CPB_TOTAL, Format(L"%.1f", m_params.shownLength));
}

void MIRU_Dlg_CirclePipeBeam::FillProgramList(const std::string& select) {
    m_programList.ResetContent();
    for (const std::string& name : m_params.GetProgramNames()) m_programList.AddString(Wide(name));
    // ResetContent has dropped the old selection, so an empty name leaves none. A name that is not
    // in the list gives -1, which also selects nothing.
    if (!select.empty()) m_programList.SetCurSel(m_programList.FindStringExact(-1, Wide(select)));
}

std::string MIRU_Dlg_CirclePipeBeam::SelectedProgram() const {
    const int index = m_programList.GetCurSel();
    if (index < 0) return {};
    CString text;
    m_programList.GetText(index, text);
    return CStringToStdString(text);
}

int MIRU_Dlg_CirclePipeBeam::SelectedRow() const {
    const CellRange range = m_grid.GetSelectedCellRange();
    return range.IsValid() ? range.GetMinRow() : -1;
}

// --- preview --------------------------------------------------------------------------------------------------

void MIRU_Dlg_CirclePipeBeam::RedrawPreview(bool resetCamera) {
    if (!resetCamera) {
        // Without a camera reset the picture is replaced inside the existing view, so the user's
        // zoom and position survive an edit. If the preview is not ready there is nothing to
        // replace, and the call does nothing.
        if (PreviewReady() != 1) return;
        libP4K::Clear();
        libP4K::EditBgn();
        DrawPreview();
        libP4K::EditEnd();
        return;
    }
    MIRU_EditorBase::RedrawPreview();
}

void MIRU_Dlg_CirclePipeBeam::DrawPreview() {
    // The nodes come from m_params, so callers read the grid before they redraw. The symmetry
    // comes straight from the check box.
    miru::cpb::DrawPreview(m_params.nodes, IsItemChecked(IDC_CPB_SYMMETRIC));
}

// --- the node grid ---------------------------------------------------------------------------------------------

void MIRU_Dlg_CirclePipeBeam::OnGridClick(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* notice = reinterpret_cast<const GridNotify*>(header);
    const int row = notice->item.row;
    const int column = notice->item.column;
    // Row 1, the start node, enables the buttons too, but the insert and delete handlers return
    // without a change for it.
    const BOOL enable = row > 0 ? TRUE : FALSE;
    for (int id : {IDC_CPB_INSERT, IDC_CPB_DELETE})
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(enable);
    if (row == 0) {
        // The header is no node: the empty range clears the selection, so that SelectedRow returns
        // -1.
        m_grid.SetSelectedRange(-1, -1, -1, -1, FALSE, TRUE);
        return;
    }
    // A check cell has toggled itself.
    if (row > 0 && column >= 2 && column <= 4) {
        // Preview and total are taken from m_params, so the toggled box has to be read before
        // either is refreshed.
        ReadNodeGrid();
        RedrawPreview(false);
        ShowTotalLength();
    }
}

void MIRU_Dlg_CirclePipeBeam::OnGridEndEdit(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* notice = reinterpret_cast<const GridNotify*>(header);
    // Lengths are the only texts edited in place; the check boxes are handled by OnGridClick.
    if (notice->item.column != 1) return;
    ReadNodeGrid();
    // Works on the values, so it must follow ReadNodeGrid, and it must precede the redraw and the
    // total, which show its result.
    m_params.LengthsEdited();
    RedrawPreview(false);
    ShowTotalLength();
}

// Call this after m_params has changed. It rebuilds every grid row, so typed values not read
// before are lost and a selection has to be set again.
void MIRU_Dlg_CirclePipeBeam::AfterSegmentChange() {
    FillNodeGrid();
    RedrawPreview(false);
    ShowTotalLength();
}

void MIRU_Dlg_CirclePipeBeam::OnAppendSegment() {
    ReadNodeGrid();
    m_params.AppendSegment();
    AfterSegmentChange();
}

void MIRU_Dlg_CirclePipeBeam::OnInsertSegment() {
    const int row = SelectedRow();
    // Row 0 is the header and row 1 the start node, which has no segment before it. With three
    // nodes the grid has four rows, and only rows 2 and 3 pass; the -1 of an empty selection fails
    // here too.
    if (row < 2 || row > m_grid.GetRowCount() - 1) return;
    ReadNodeGrid();
    // A refused insertion leaves the grid as it is, with its selection.
    if (!m_params.InsertSegment(row)) return;
    AfterSegmentChange();
}

void MIRU_Dlg_CirclePipeBeam::OnDeleteSegment() {
    const int row = SelectedRow();
    if (row < 2 || row > m_grid.GetRowCount() - 1) return;
    ReadNodeGrid();
    if (!m_params.DeleteSegment(row)) return;
    AfterSegmentChange();
    // The selection moves to the row that took the deleted one's place, or to the new last row. If
    // row 4 was the last and one row went, the count is 4 and min(4, 3) selects row 3.
    const int select = std::min(row, m_grid.GetRowCount() - 1);
    for (int c = 0; c < m_grid.GetColumnCount(); ++c)
        m_grid.SetItemState(select, c, m_grid.GetItemState(select, c) | GridCellState::Selected);
}

void MIRU_Dlg_CirclePipeBeam::OnSymmetric() {
    const bool checked = IsItemChecked(IDC_CPB_SYMMETRIC);
    // Only switching on asks, because it drops the second half of the nodes. CheckDlgButton sends
    // no click message, so taking the mark back does not enter this handler again.
    if (checked && MessageBox(L"更改对称布置后，将仅保留前一半信息!", L"警告", MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) {
        CheckDlgButton(IDC_CPB_SYMMETRIC, BST_UNCHECKED);
        return;
    }
    // The grid still shows the old layout here, so it is read before the flag changes and the
    // nodes are halved or mirrored.
    ReadNodeGrid();
    m_params.symmetric = checked;
    if (checked)
        m_params.KeepFirstHalf();
    else
        m_params.MirrorHalf();
    AfterSegmentChange();
}

// --- panel, section, reset ------------------------------------------------------------------------------------------

void MIRU_Dlg_CirclePipeBeam::OnAddSection() {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_CPB_SECTION));
    if (!combo) return;
#ifdef MIRU_HAS_SECTION_DEF_DIALOG
    MIRU_Dlg_SectionDef dialog(SectionType_CirclePipe, nullptr);
    RunNested(dialog, false);
#else
    qCadInterfaceMgr::AbortSCOperator(nullptr);
#endif
    // Rebuilding the list drops its selection, so the name is kept and looked up again. The index
    // would not do, since a new section can shift the entries. A name no longer offered leaves
    // nothing selected.
    CString remembered;
    if (combo->GetCurSel() >= 0) combo->GetLBText(combo->GetCurSel(), remembered);
    combo->ResetContent();
    for (const std::string& name : MIRU_SectionMgr::Instance()->GetCirclePipeNames()) combo->AddString(Wide(name));
    combo->SetCurSel(remembered.IsEmpty() ? -1 : combo->FindStringExact(-1, remembered));
}

void MIRU_Dlg_CirclePipeBeam::OnReset() {
    // An existing beam has not been written since the editor opened, so loading it again is enough
    // to drop the edits. A new one first gets its defaults anew.
    if (IsNewObject()) {
        m_params.programs.clear();
        MIRU_ObjPtr<MIRU_CirclePipeBeam> beam(GetObjectID());
        if (beam.Ptr()) beam->InitDefault();
        // The programs of the earlier defaults are no longer listed; the ledger takes them back at the end.
        m_ledger.Note(GetObjectID());
    }
    LoadFromObject();
    RedrawPreview(false);
}

// --- member programs -----------------------------------------------------------------------------------------------

void MIRU_Dlg_CirclePipeBeam::OnProgramChanged() {
    // The values switch to the chosen program first, since grid and preview both show
    // m_params.nodes.
    m_params.SelectProgram(SelectedProgram());
    FillNodeGrid();
    RedrawPreview(false);
}

void MIRU_Dlg_CirclePipeBeam::OnAddProgram() {
    ReadNodeGrid();
    // The grid is read first so that the program starts from what is shown. AddProgram returns the
    // name to select in the refilled list.
    FillProgramList(m_params.AddProgram());
}

void MIRU_Dlg_CirclePipeBeam::OnModifyProgram() {
    const std::string name = m_programList.GetCount() > 0 ? SelectedProgram() : std::string();
    ReadNodeGrid();
    m_params.StoreProgramNodes(name);
}

void MIRU_Dlg_CirclePipeBeam::OnDeleteProgram() {
    const std::string name = SelectedProgram();
    if (name.empty()) return;
    // The name alone does not identify a member program, so the beam's id is passed with it. A
    // program in use is kept, and the list stays unchanged.
    if (MIRU_HangLineProgramMgr::Instance()->IsMemberProgramUsed(GetObjectID(), name)) {
        Warn(L"改挂线方案已使用，不允许删除！");
        return;
    }
    if (!m_params.DeleteProgram(name)) return;
    FillProgramList({});
    const int count = m_programList.GetCount();
    // Selects the last remaining program: with two left, index 1. No selection message follows, so
    // the grid keeps its nodes.
    m_programList.SetCurSel(count > 0 ? count - 1 : -1);
}

// --- templates, OK, Cancel ---------------------------------------------------------------------------------------------

void MIRU_Dlg_CirclePipeBeam::OnImportTemplate() { OnImport(); }

void MIRU_Dlg_CirclePipeBeam::OnExportTemplate() {
    // The file holds what the grid shows.
    ReadNodeGrid();
    OnExport();
}

void MIRU_Dlg_CirclePipeBeam::WriteTemplate(Json::Value& value) {
    // OnExportTemplate reads only the grid; this also takes name, section, coefficients and
    // symmetry from the controls.
    ReadFields();
    value = miru::cpb::WriteTemplate(m_params);
}

bool MIRU_Dlg_CirclePipeBeam::ReadTemplate(const Json::Value& value) {
    // Reading into a copy keeps m_params whole when the template is refused. The copy starts from
    // the present values, so whatever the template does not set stays as it was. The beam is not
    // touched before the save.
    MIRU_CirclePipeBeamParams read = m_params;
    if (!miru::cpb::ReadTemplate(value, read)) return false;
    m_params = read;
    ShowParams();
    RedrawPreview(false);
    return true;
}

bool MIRU_Dlg_CirclePipeBeam::CheckBeforeSave() {
    ReadFields();
    if (m_lengthGiven) {
        CString text;
        GetDlgItemText(IDC_CPB_TARGET, text);
        double target = 0.0;
        if (!ReadTypedNumber(text, target)) {
            Warn(L"参数不正确，请更改！");
            return false;
        }
        // AdjustToTarget works on m_params and may alter the segments. The question appears only
        // when it returns false; OK then goes on with the differing length, and any other answer
        // keeps the dialog open.
        if (!m_params.AdjustToTarget(target) &&
            MessageBox(L"定义的梁长与目标长度不一致(容差1mm)，是否创建梁？", L"警告", MB_OKCANCEL | MB_ICONEXCLAMATION) !=
                IDOK)
            return false;
    }
    // The beam refuses a length of 0 or of 1000000 mm and more, and wind coefficients that are not
    // numbers; the dialog stays open instead of saving what the beam would not take.
    if (!MIRU_CirclePipeBeam::IsBeamLengthValid(m_params.GetTotalLength()) ||
        !miru::IsFiniteValue(LoadWindPair{m_params.shape, m_params.vibration})) {
        // The target step may have changed the nodes since the grid was filled, so the grid is
        // refreshed to show the lengths that were refused.
        FillNodeGrid();
        Warn(L"参数不正确，请更改！");
        return false;
    }
    return true;
}

void MIRU_Dlg_CirclePipeBeam::SaveToObject() {
    MIRU_ObjPtr<MIRU_CirclePipeBeam> beam(GetObjectID());
    if (!beam.Ptr()) return;
    m_params.SaveToObject(*beam.Ptr());
    // Noted after the save so that programs the save gave the beam are included. Closing comes
    // last, because it settles the programs against the list the beam now has.
    m_ledger.Note(GetObjectID());
    m_ledger.Close(GetObjectID());
}

void MIRU_Dlg_CirclePipeBeam::DestroyCreated() {
    // The beam has to go first: while it exists, its own use of a default section would make
    // IsSectionUsed keep that section. A section that something else has come to use stays.
    MIRU_EditorBase::DestroyCreated();
    for (const KX_ID& section : m_defaultSections)
        if (section.IsValid() && !MIRU_GJMgr::Instance()->IsSectionUsed(section)) MIRU_SectionMgr::Instance()->Delete(section);
    m_defaultSections.clear();
}

void MIRU_Dlg_CirclePipeBeam::OnCancel() {
    MIRU_EditorBase::OnCancel();
    // A new beam is gone, an edited one lists its programs of the opening again.
    m_ledger.Close(GetObjectID());
}

// The two buttons have ids of their own instead of IDOK and IDCANCEL, so MFC does not route them
// to OnOK and OnCancel by itself.
void MIRU_Dlg_CirclePipeBeam::OnOkButton() { OnOK(); }
void MIRU_Dlg_CirclePipeBeam::OnCancelButton() { OnCancel(); }
