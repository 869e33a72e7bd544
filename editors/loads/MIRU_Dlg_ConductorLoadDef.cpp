/*
 * Edits the document's conductor loads in place through a list and a table of value cells.
 * FillList builds the list from the manager, and the id text hidden in each row leads back to the
 * load through RowLoad. ShowLoad writes a load into the cells, and OnValueChange carries each
 * typed number the other way, into the selected load. The flag m_ValuesShown separates the two
 * directions, so that filling the cells is not taken for typing. Adding and importing both go
 * through MakeLoad, and since edits are applied at once, neither way of closing undoes anything.
 */
#include "editors/loads/MIRU_Dlg_ConductorLoadDef.h"

#include <exception>
#include <vector>

#include "editors/common/MIRU_TemplateJson.h"
#include "core/MIRU_TypedNumber.h"
#include "core/MIRU_Object.h"
#include "dock.h"
#include "generation/MIRU_ToolsHelper.h"
#include "loads/MIRU_ConductorLoad.h"
#include "loads/MIRU_ConductorLoadMgr.h"
#include "platform.h"

namespace {

using namespace miru::cld;

std::vector<KX_ID> AllLoads() { return MIRU_ConductorLoadMgr::Instance()->GetLoadIds(MIRU_ConductorLoad::RTTI(), true); }

CString IdText(const KX_ID& id) { return StdStringToCString(id.ToAStr()); }

// Builds the filter as text, null, pattern, null and a closing null, the form Windows file dialogs
// take. The nulls are pushed one by one because appending a C string stops at its first null. The
// caller must hold the returned string for as long as it uses its c_str().
std::wstring TemplateFilter() {
    std::wstring filter = kTemplateFilter;
    filter.push_back(L'\0');
    filter += kTemplatePattern;
    filter.push_back(L'\0');
    filter.push_back(L'\0');
    return filter;
}

} // namespace

// The ranges send all value cells to the same two handlers, which tell them apart by control id.
// The second range runs from kAngleCellId to kWeightCellId, so the first must not be the larger,
// and an edit control given an id between them would be routed here too.
BEGIN_MESSAGE_MAP(MIRU_Dlg_ConductorLoadDef, CDialogEx)
    ON_NOTIFY(NM_CLICK, MIRU_Dlg_ConductorLoadDef::IDC_LIST, &MIRU_Dlg_ConductorLoadDef::OnListClick)
    ON_NOTIFY(NM_KILLFOCUS, MIRU_Dlg_ConductorLoadDef::IDC_LIST, &MIRU_Dlg_ConductorLoadDef::OnListKillFocus)
    ON_NOTIFY(NM_SETFOCUS, MIRU_Dlg_ConductorLoadDef::IDC_LIST, &MIRU_Dlg_ConductorLoadDef::OnListSetFocus)
    ON_BN_CLICKED(MIRU_Dlg_ConductorLoadDef::IDC_ADD, &MIRU_Dlg_ConductorLoadDef::OnAdd)
    ON_BN_CLICKED(MIRU_Dlg_ConductorLoadDef::IDC_COPY, &MIRU_Dlg_ConductorLoadDef::OnCopy)
    ON_BN_CLICKED(MIRU_Dlg_ConductorLoadDef::IDC_DELETE, &MIRU_Dlg_ConductorLoadDef::OnDelete)
    ON_BN_CLICKED(MIRU_Dlg_ConductorLoadDef::IDC_BEAM_RADIO, &MIRU_Dlg_ConductorLoadDef::OnKindRadio)
    ON_BN_CLICKED(MIRU_Dlg_ConductorLoadDef::IDC_GROUND_RADIO, &MIRU_Dlg_ConductorLoadDef::OnKindRadio)
    ON_BN_CLICKED(MIRU_Dlg_ConductorLoadDef::IDC_IMPORT, &MIRU_Dlg_ConductorLoadDef::OnImport)
    ON_BN_CLICKED(MIRU_Dlg_ConductorLoadDef::IDC_EXPORT, &MIRU_Dlg_ConductorLoadDef::OnExport)
    ON_BN_CLICKED(IDOK, &MIRU_Dlg_ConductorLoadDef::OnBnClickedClose)
    ON_CONTROL_RANGE(EN_CHANGE, MIRU_Dlg_ConductorLoadDef::IDC_FIRST_CELL, MIRU_Dlg_ConductorLoadDef::IDC_LAST_CELL,
                     &MIRU_Dlg_ConductorLoadDef::OnValueChange)
    ON_CONTROL_RANGE(EN_CHANGE, kAngleCellId, kWeightCellId, &MIRU_Dlg_ConductorLoadDef::OnValueChange)
    ON_CONTROL_RANGE(EN_KILLFOCUS, MIRU_Dlg_ConductorLoadDef::IDC_FIRST_CELL,
                     MIRU_Dlg_ConductorLoadDef::IDC_LAST_CELL, &MIRU_Dlg_ConductorLoadDef::OnValueLeave)
    ON_CONTROL_RANGE(EN_KILLFOCUS, kAngleCellId, kWeightCellId, &MIRU_Dlg_ConductorLoadDef::OnValueLeave)
END_MESSAGE_MAP()

MIRU_Dlg_ConductorLoadDef::MIRU_Dlg_ConductorLoadDef(CWnd* parent) : CDialogEx(IDD, parent) {}

void MIRU_Dlg_ConductorLoadDef::DoDataExchange(CDataExchange* dx) {
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_LIST, m_LoadList);
    // DDX_Radio works with the index in the radio group that starts at the beam button, so 0 means
    // beam loads.
    DDX_Radio(dx, IDC_BEAM_RADIO, m_KindRadio);
}

BOOL MIRU_Dlg_ConductorLoadDef::OnInitDialog() {
    // The base call runs DoDataExchange, which attaches m_LoadList to its control; the list cannot
    // be used before it.
    CDialogEx::OnInitDialog();
    m_LoadList.SetExtendedStyle(m_LoadList.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    CRect client;
    m_LoadList.GetClientRect(&client);
    const int w = client.Width();
    // The list control does not centre its column 0, so a placeholder takes that place and is
    // deleted once the real columns stand. After that the subitems are 0 for the number, 1 for the
    // name and 2 for the id text, and the other methods use these indexes.
    m_LoadList.InsertColumn(0, L"保留", LVCFMT_CENTER);
    m_LoadList.InsertColumn(1, L"序号", LVCFMT_CENTER, static_cast<int>(w * 0.3));
    m_LoadList.InsertColumn(2, L"名称", LVCFMT_CENTER, static_cast<int>(w * 0.7));
    // Zero width keeps the id out of sight; RowLoad reads it to find the load of a row.
    m_LoadList.InsertColumn(3, L"KX_ID", LVCFMT_CENTER, 0);
    m_LoadList.DeleteColumn(0);
    CheckDlgButton(IDC_BEAM_RADIO, BST_CHECKED);
    CheckDlgButton(IDC_GROUND_RADIO, BST_UNCHECKED);
    // Has to come before UpdateData(FALSE), which sets the radio buttons from the m_KindRadio that
    // ShowLoad stores.
    ShowFirstLoad();
    UpdateData(FALSE);
    m_LoadList.SetFocus();
    return TRUE;
}

// --- showing -------------------------------------------------------------------------------------------

void MIRU_Dlg_ConductorLoadDef::ShowFirstLoad() {
    const std::vector<KX_ID> loads = AllLoads();
    std::string name;
    // Without loads the cells are left as they are, and FillList gets an empty name and empties
    // the list.
    if (!loads.empty()) {
        ShowLoad(loads.front());
        if (MIRU_ObjPtr<MIRU_ConductorLoad> load(loads.front()); load.Ptr()) name = load->GetLoadName();
    }
    FillList(name);
}

void MIRU_Dlg_ConductorLoadDef::FillList(const std::string& name) {
    SetDlgItemText(IDC_NAME, StdStringToCString(name));
    m_LoadList.DeleteAllItems();
    int selected = 0;
    const std::vector<KX_ID> loads = AllLoads();
    // Counted apart from the ids, because an id that does not open as a load is skipped: of three
    // ids with the second one failing, the rows are still numbered 1 and 2.
    int row = 0;
    for (const KX_ID& id : loads) {
        MIRU_ObjPtr<MIRU_ConductorLoad> load(id);
        if (!load.Ptr()) continue;
        CString number;
        number.Format(L"%d", row + 1);
        m_LoadList.InsertItem(row, number);
        m_LoadList.SetItemText(row, 1, StdStringToCString(load->GetLoadName()));
        m_LoadList.SetItemText(row, 2, IdText(id));
        if (load->GetLoadName() == name) selected = row;
        ++row;
    }
    // Selecting a row from code sends no NM_CLICK, so this does not refresh the cells. A caller
    // that switches to another load calls ShowLoad itself.
    if (row > 0) m_LoadList.SetItemState(selected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void MIRU_Dlg_ConductorLoadDef::SetCell(int id, const std::wstring& text, bool enabled) {
    SetDlgItemText(id, CString(text.c_str()));
    if (CWnd* cell = GetDlgItem(id)) cell->EnableWindow(enabled ? TRUE : FALSE);
}

void MIRU_Dlg_ConductorLoadDef::ShowLoad(const KX_ID& id) {
    ConductorLoadValues values;
    // Leaves before the flag below is lowered, so a failed load cannot leave the cells deaf to
    // typing.
    if (!LoadValues(id, values)) return;
    // The cells show the load's own values again: no refused text is left in them.
    m_RefusedCells.clear();
    // SetDlgItemText raises EN_CHANGE at once. With the flag up, OnValueChange would write the
    // displayed texts into the load selected in the list, which may still be a different one,
    // because callers show a load before they rebuild the list.
    m_ValuesShown = false;
    for (int row = 0; row < kRowCount; ++row)
        for (int field = 0; field < 3; ++field) {
            const int cell = kCellIds[row][field];
            // A cell that the kind does not use shows "/" and is disabled; ShownValues reads such
            // cells as 0 without looking at the text.
            if (IsCellUsed(values.kind, row, field)) {
                SetCell(cell, CellText(values.values[row][field]), true);
            } else {
                SetCell(cell, L"/", false);
            }
        }
    SetDlgItemText(kAngleCellId, CString(CellText(values.angleDegrees).c_str()));
    SetDlgItemText(kWeightCellId, CString(CellText(values.weight).c_str()));
    const bool beam = values.kind == kBeamLoad;
    CheckDlgButton(IDC_BEAM_RADIO, beam ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_GROUND_RADIO, beam ? BST_UNCHECKED : BST_CHECKED);
    m_LoadKind = values.kind;
    // The kind is stored directly as the radio index, so a later UpdateData(FALSE) checks the
    // button that matches the load.
    m_KindRadio = values.kind;
    m_ValuesShown = true;
}

// --- reading the controls --------------------------------------------------------------------------------

std::wstring MIRU_Dlg_ConductorLoadDef::CellString(int id) const {
    CString text;
    GetDlgItemText(id, text);
    return std::wstring(text.GetString());
}

double MIRU_Dlg_ConductorLoadDef::CellNumber(int id, double kept) const {
    // Relies on a refused text leaving `value` untouched, which is why the result can be ignored.
    double value = kept;
    (void)ReadTypedNumber(CellString(id), value);
    return value;
}

ConductorLoadValues MIRU_Dlg_ConductorLoadDef::ShownValues() const {
    ConductorLoadValues values;
    ConductorLoadValues kept;
    // The selected load stands behind the cells: if it holds 8.5 and its cell reads "8,5", the
    // result is 8.5. Without a selected load the fallback is a default set of values.
    if (!LoadValues(SelectedLoad(), kept)) kept = ConductorLoadValues();
    // Taken from the button as it stands on screen, because m_KindRadio is refreshed just when
    // UpdateData(TRUE) runs.
    values.kind = IsDlgButtonChecked(IDC_BEAM_RADIO) == BST_CHECKED ? kBeamLoad : kGroundLoad;
    CString name;
    GetDlgItemText(IDC_NAME, name);
    values.name = CStringToStdString(name);
    for (int row = 0; row < kRowCount; ++row)
        for (int field = 0; field < 3; ++field)
            values.values[row][field] = IsCellUsed(values.kind, row, field)
                                            ? CellNumber(kCellIds[row][field], kept.values[row][field])
                                            : 0.0;
    values.angleDegrees = CellNumber(kAngleCellId, kept.angleDegrees);
    values.weight = CellNumber(kWeightCellId, kept.weight);
    return values;
}

int MIRU_Dlg_ConductorLoadDef::SelectedRow() const {
    POSITION pos = m_LoadList.GetFirstSelectedItemPosition();
    // A null position means that no row is selected; callers test for the negative result.
    if (!pos) return -1;
    const int row = m_LoadList.GetNextSelectedItem(pos);
    return row >= 0 && row < m_LoadList.GetItemCount() ? row : -1;
}

KX_ID MIRU_Dlg_ConductorLoadDef::RowLoad(int row) const {
    if (row < 0) return KX_ID();
    // The row's text is matched against the loads as they are now, so a row whose load has gone
    // since the list was filled gives an invalid id and not a stale one.
    const std::string text = CStringToStdString(m_LoadList.GetItemText(row, 2));
    for (const KX_ID& id : AllLoads())
        if (id.ToAStr() == text) return id;
    return KX_ID();
}

KX_ID MIRU_Dlg_ConductorLoadDef::SelectedLoad() const { return RowLoad(SelectedRow()); }

void MIRU_Dlg_ConductorLoadDef::Warn(const wchar_t* text) { MessageBox(text, L"警告", MB_OK | MB_ICONWARNING); }

// --- the list ----------------------------------------------------------------------------------------------

void MIRU_Dlg_ConductorLoadDef::OnListClick(NMHDR*, LRESULT* result) {
    qCadInterfaceMgr::AbortSCOperator(nullptr);
    // Index -1 addresses all rows, which clears the mark from the row picked before.
    m_LoadList.SetItemState(-1, 0, LVIS_DROPHILITED);
    const int row = SelectedRow();
    if (row < 0) return;
    // The drop highlight keeps the picked row visible while the focus is in a value cell.
    m_LoadList.SetItemState(row, LVIS_DROPHILITED, LVIS_DROPHILITED);
    if (result) *result = 0;
    // The name comes from the row, as ShowLoad fills the cells and the kind buttons but not the
    // name edit.
    SetDlgItemText(IDC_NAME, m_LoadList.GetItemText(row, 1));
    const KX_ID load = RowLoad(row);
    if (load.IsValid()) ShowLoad(load);
}

void MIRU_Dlg_ConductorLoadDef::OnListKillFocus(NMHDR*, LRESULT* result) {
    // On leaving the list, the selected row gets the drop highlight; OnListSetFocus takes it off
    // again when the normal selection colour returns.
    const int row = SelectedRow();
    if (row < 0) return;
    m_LoadList.SetItemState(row, LVIS_DROPHILITED, LVIS_DROPHILITED);
    if (result) *result = 0;
}

void MIRU_Dlg_ConductorLoadDef::OnListSetFocus(NMHDR*, LRESULT* result) {
    m_LoadList.SetItemState(-1, 0, LVIS_DROPHILITED);
    if (result) *result = 0;
}

// --- the buttons -------------------------------------------------------------------------------------------

void MIRU_Dlg_ConductorLoadDef::OnKindRadio() {
    // Brings the newly clicked button into m_KindRadio, which the next lines read.
    UpdateData(TRUE);
    const KX_RTTI* record = m_KindRadio == 0 ? MIRU_BeamConductorLoad::RTTI() : MIRU_GroundConductorLoad::RTTI();
    // Set before the search, so that when no load of this kind exists yet, OnAdd still makes one
    // of the chosen kind.
    m_LoadKind = m_KindRadio == 0 ? kBeamLoad : kGroundLoad;
    const std::vector<KX_ID> loads = MIRU_ConductorLoadMgr::Instance()->GetLoadIds(record, false);
    std::string name;
    if (!loads.empty()) {
        ShowLoad(loads.front());
        if (MIRU_ObjPtr<MIRU_ConductorLoad> load(loads.front()); load.Ptr()) name = load->GetLoadName();
    }
    // The list keeps the loads of both kinds; switching the kind moves the selection to the first
    // load found for it.
    FillList(name);
    m_LoadList.SetFocus();
}

void MIRU_Dlg_ConductorLoadDef::OnAdd() {
    // A new load starts from whatever the dialog shows, including the name edit. The kind is then
    // taken from m_LoadKind, which ShowLoad, OnKindRadio and ReadTemplate keep up to date.
    ConductorLoadValues values = ShownValues();
    values.kind = static_cast<int>(m_LoadKind);
    const KX_ID id = MakeLoad(values);
    MIRU_ObjPtr<MIRU_ConductorLoad> load(id);
    if (!load.Ptr()) return;
    // The name is read back from the load that was made, since the list finds the row to select by
    // that name.
    FillList(load->GetLoadName());
    m_LoadList.SetFocus();
}

void MIRU_Dlg_ConductorLoadDef::OnCopy() {
    const int row = SelectedRow();
    if (row < 0) {
        Warn(L"请先选中需要修改的行！");
        return;
    }
    const KX_ID source = RowLoad(row);
    if (!source.IsValid()) return;
    KX_ID copy;
    // The copy must be of the source's exact class. For another class `copy` stays invalid, and
    // the method ends below without touching the manager.
    if (source.IsExactly(MIRU_BeamConductorLoad::RTTI())) {
        MIRU_NewObject<MIRU_BeamConductorLoad> load(cur_rq_doc().Ptr());
        if (load.Ptr()) copy = load->GetID();
    } else if (source.IsExactly(MIRU_GroundConductorLoad::RTTI())) {
        MIRU_NewObject<MIRU_GroundConductorLoad> load(cur_rq_doc().Ptr());
        if (load.Ptr()) copy = load->GetID();
    }
    MIRU_ObjPtr<MIRU_ConductorLoad> load(copy);
    if (!load.Ptr()) return;
    // The values are copied before the load is added, so the manager receives a filled object.
    load->CopyFrom(source);
    MIRU_ConductorLoadMgr::Instance()->Add(copy);
    FillList(load->GetLoadName());
    m_LoadList.SetFocus();
    UpdateData(FALSE);
}

void MIRU_Dlg_ConductorLoadDef::OnDelete() {
    const int row = SelectedRow();
    if (row < 0) {
        Warn(L"请先选中需要删除的行！");
        return;
    }
    MIRU_ConductorLoadMgr* manager = MIRU_ConductorLoadMgr::Instance();
    // The kinds are counted separately, because at least one load of each must remain. With three
    // beam loads and one ground-wire load, two of the beam loads can go, but the ground-wire load
    // is refused.
    const std::vector<KX_ID> beams = manager->GetLoadIds(MIRU_BeamConductorLoad::RTTI(), false);
    const std::vector<KX_ID> grounds = manager->GetLoadIds(MIRU_GroundConductorLoad::RTTI(), false);
    const KX_ID load = RowLoad(row);
    if (load.IsExactly(MIRU_BeamConductorLoad::RTTI()) && beams.size() < 2) {
        Warn(L"无法删除，至少需保留一个导线荷载!");
        return;
    }
    if (load.IsExactly(MIRU_GroundConductorLoad::RTTI()) && grounds.size() < 2) {
        Warn(L"无法删除，至少需保留一个地线荷载！");
        return;
    }
    // A load that a hang-line program row names stays: the row would name nothing, and its loads would
    // be lost from the generation without a word.
    if (IsLoadUsed(load)) {
        Warn(L"该导线荷载已使用，不允许删除！");
        return;
    }
    if (load.IsValid()) manager->Delete(load);
    // The deleted load's values are still in the cells, so the first remaining load is shown and
    // selected instead.
    ShowFirstLoad();
    UpdateData(FALSE);
    m_LoadList.SetFocus();
}

void MIRU_Dlg_ConductorLoadDef::TellRefused() {
    if (m_RefusedCells.empty()) return;
    // Cleared before the message appears: the box takes the focus, which can send EN_KILLFOCUS
    // from the cell and lead back here through OnValueLeave. With the set already empty, that
    // second call returns at once, and one message covers all refused cells.
    m_RefusedCells.clear();
    Warn(L"参数不正确，请更改！");
}

void MIRU_Dlg_ConductorLoadDef::OnBnClickedClose() {
    // Accepted edits are already in the loads, so closing has nothing to save and just reports
    // what was refused. OnCancel does the same.
    TellRefused();
    CDialogEx::OnOK();
}

void MIRU_Dlg_ConductorLoadDef::OnCancel() {
    TellRefused();
    CDialogEx::OnCancel();
}

void MIRU_Dlg_ConductorLoadDef::OnValueLeave(UINT id) {
    // Leaving a cell with a good value stays silent even if another cell is still refused; that
    // one is reported when it is left or the dialog closes.
    if (m_RefusedCells.count(static_cast<int>(id)) != 0) TellRefused();
}

void MIRU_Dlg_ConductorLoadDef::OnValueChange(UINT id) {
    // Ignores the EN_CHANGE that ShowLoad causes while it fills the cells, and those sent before a
    // first load has been shown.
    if (!m_ValuesShown) return;
    const KX_ID load = SelectedLoad();
    if (!load.IsValid()) return;
    double value = 0.0;
    // A text that is no number ("12OO", "8,5", "", "nan", "1e999") changes nothing: the load keeps its
    // value, and the user is told when the cell is left or the dialog closes.
    if (!ReadTypedNumber(CellString(static_cast<int>(id)), value)) {
        m_RefusedCells.insert(static_cast<int>(id));
        return;
    }
    // A later good text withdraws the refusal. Emptying a cell to type 12 marks it at first, but
    // the digits clear the mark, so leaving the cell brings no warning.
    m_RefusedCells.erase(static_cast<int>(id));
    if (static_cast<int>(id) == kAngleCellId) {
        (void)ApplyAngleDegrees(load, value);
        return;
    }
    if (static_cast<int>(id) == kWeightCellId) {
        (void)ApplyWeight(load, value);
        return;
    }
    int row = 0, field = 0;
    // An id in the message range that belongs to no table cell is dropped here.
    if (CellOfControl(static_cast<int>(id), row, field)) (void)ApplyCell(load, row, field, value);
}

// --- the template file ----------------------------------------------------------------------------------

Json::Value MIRU_Dlg_ConductorLoadDef::WriteTemplate() const { return miru::cld::WriteTemplate(ShownValues()); }

bool MIRU_Dlg_ConductorLoadDef::ReadTemplate(const Json::Value& root) {
    ConductorLoadValues values;
    // The whole file is read into plain values before anything is made, so a refused template
    // leaves the document as it was.
    if (!miru::cld::ReadTemplate(root, values)) return false;
    m_LoadKind = values.kind;
    const KX_ID id = MakeLoad(values);
    MIRU_ObjPtr<MIRU_ConductorLoad> load(id);
    if (!load.Ptr()) return false;
    // The cells are filled first, while the old row is still selected, and the list then moves the
    // selection to the new load by its name.
    ShowLoad(id);
    FillList(load->GetLoadName());
    m_LoadList.SetFocus();
    return true;
}

void MIRU_Dlg_ConductorLoadDef::OnImport() {
    std::wstring path;
    const std::wstring filter = TemplateFilter();
    // Cancelling the file choice ends quietly, without a warning.
    if (!MIRU_ToolsHelper::Instance()->SelectOpenFile(path, filter.c_str())) return;
    // Tested on its own so that the user can tell a file that cannot be opened from one whose
    // content is refused.
    if (!miru::tpl::CanReadFile(path)) {
        Warn(miru::tpl::kUnreadableTemplateFile);
        return;
    }
    bool taken = false;
    // JSON access can throw when a value has an unexpected type; this is treated like any other
    // bad template, so the exception does not reach the message loop.
    try {
        Json::Value root;
        // ReadTemplate runs just when the file has parsed, so a load is not made from a half-read
        // root.
        taken = qFileToJson(root, path) && ReadTemplate(root);
    } catch (const std::exception&) {
        taken = false;
    }
    if (!taken) Warn(miru::tpl::kBadTemplateFile);
}

void MIRU_Dlg_ConductorLoadDef::OnExport() {
    std::wstring path;
    const std::wstring filter = TemplateFilter();
    if (!MIRU_ToolsHelper::Instance()->SelectSaveFile(path, filter.c_str())) return;
    bool written = false;
    try {
        // Exports what the dialog shows, through ShownValues, so a cell with refused text is
        // written with the selected load's value.
        written = qJsonToFile(WriteTemplate(), path);
    } catch (const std::exception&) {
        written = false;
    }
    if (!written) Warn(L"模板文件写入失败！");
}

void ShowConductorLoadDefDialog() {
    qCadInterfaceMgr::AbortSCOperator(nullptr);
    // Switches MFC to this module's state before the dialog exists, so that its template is looked
    // up in this module's resources and not in the host program's.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    MIRU_Dlg_ConductorLoadDef dialog(nullptr);
    (void)dialog.DoModal();
}
