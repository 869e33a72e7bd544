/*
 * Runs the section definition dialog: a kind combo, a list of that kind's sections and a parameter
 * list for the selected one. The button handlers read the parameter rows, let m_state carry out
 * the change, and pass its outcome to Report, which warns or lets the refresh go ahead. A refresh
 * has a fixed order: FillSectionList sets the selection, ShowSectionParams reads it to fill the
 * values, and UpdateButtons reads it to enable Modify and Delete. Add mode is held by a check box
 * and changes how list clicks are treated.
 */
#include "editors/sections/MIRU_Dlg_SectionDef.h"

#include <algorithm>

#include "model/MIRU_GJMgr.h"
#include "platform.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

constexpr DWORD kParamListStyles = LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE;
const wchar_t* const kCaption = L"警告";

// An absent name gives names.size(), one past the last index, which FillSectionList turns into no
// selection.
int IndexOf(const std::vector<std::string>& names, const std::string& name) {
    const auto it = std::find(names.begin(), names.end(), name);
    return static_cast<int>(it - names.begin());
}

} // namespace

IMPLEMENT_DYNAMIC(MIRU_Dlg_SectionDef, CDialogEx)

BEGIN_MESSAGE_MAP(MIRU_Dlg_SectionDef, CDialogEx)
    ON_CBN_SELCHANGE(IDC_SECTIONDEF_KIND, &MIRU_Dlg_SectionDef::OnTypeChanged)
    ON_LBN_SELCHANGE(IDC_SECTIONDEF_NAMES, &MIRU_Dlg_SectionDef::OnSectionSelChanged)
    ON_BN_CLICKED(IDC_SECTIONDEF_ADD, &MIRU_Dlg_SectionDef::OnAddSection)
    ON_BN_CLICKED(IDC_SECTIONDEF_COPY, &MIRU_Dlg_SectionDef::OnCopySection)
    ON_BN_CLICKED(IDC_SECTIONDEF_MODIFY, &MIRU_Dlg_SectionDef::OnModifySection)
    ON_BN_CLICKED(IDC_SECTIONDEF_DELETE, &MIRU_Dlg_SectionDef::OnDeleteSection)
    ON_BN_CLICKED(IDC_SECTIONDEF_ADDMODE, &MIRU_Dlg_SectionDef::OnAddModeClicked)
    // The owner-drawn name list draws its own entries.
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

MIRU_Dlg_SectionDef::MIRU_Dlg_SectionDef(int typeMask, CWnd* parent)
    : CDialogEx(IDD_MIRU_SECTIONDEF, parent), m_typeMask(typeMask) {}

void MIRU_Dlg_SectionDef::DoDataExchange(CDataExchange* dx) {
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_SECTIONDEF_NAMES, m_names);
    DDX_Control(dx, IDC_SECTIONDEF_PARAMS, m_params);
}

BOOL MIRU_Dlg_SectionDef::OnInitDialog() {
    // Must come first: the base class runs DoDataExchange, which attaches m_names and m_params to
    // their controls. Using either list before that would act on no window.
    CDialogEx::OnInitDialog();
    const std::vector<std::wstring> kinds = MIRU_SectionDefParams::KindTexts(m_typeMask);
    // The calls to kinds.front() below need at least one kind, so a mask that yields none ends the
    // set-up here.
    if (kinds.empty()) return FALSE;

    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_SECTIONDEF_KIND));
    for (const std::wstring& kind : kinds) combo->AddString(kind.c_str());
    combo->SetCurSel(0);
    CheckDlgButton(IDC_SECTIONDEF_ADDMODE, BST_UNCHECKED);
    Enable(IDC_SECTIONDEF_ADD, false);
    Enable(IDC_SECTIONDEF_MODIFY, false);
    Enable(IDC_SECTIONDEF_DELETE, false);

    m_params.SetExtendedStyle(kParamListStyles);
    CRect client;
    m_params.GetClientRect(&client);
    m_params.InsertColumn(0, L"参数名称", LVCFMT_LEFT, client.Width() / 2);
    m_params.InsertColumn(1, L"参数值", LVCFMT_LEFT, client.Width() / 2);

    FillSectionList(kinds.front(), 0);
    ShowSectionParams(kinds.front());
    UpdateButtons();
    (void)m_params.EnableCellToolTip();
    // The labels stay locked for good because ReadRows passes them back to m_state along with the
    // values. Column 1 is locked and unlocked by SetValuesEditable.
    m_params.AddReadOnlyColumn(0);
    return TRUE;
}

std::wstring MIRU_Dlg_SectionDef::SelectedKind() const {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_SECTIONDEF_KIND));
    const int selected = combo ? combo->GetCurSel() : -1;
    // Without a selection the kind falls back to angle steel, so callers always get a kind text.
    if (selected < 0) return L"角钢";
    CString text;
    combo->GetLBText(selected, text);
    return std::wstring(static_cast<const wchar_t*>(text));
}

// An empty result means that nothing is selected; the handlers and UpdateButtons test for it.
std::string MIRU_Dlg_SectionDef::SelectedName() const {
    const int selected = m_names.GetCurSel();
    if (selected < 0 || selected >= m_names.GetCount()) return {};
    CString text;
    m_names.GetText(selected, text);
    return CStringToStdString(text);
}

bool MIRU_Dlg_SectionDef::AddMode() const { return IsDlgButtonChecked(IDC_SECTIONDEF_ADDMODE) != 0; }

void MIRU_Dlg_SectionDef::Enable(int id, bool enable) {
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable ? TRUE : FALSE);
}

void MIRU_Dlg_SectionDef::Warn(const wchar_t* text) { MessageBox(text, kCaption, MB_ICONEXCLAMATION); }

// Only a refusal that carries a message is shown. The returned flag tells the handler whether to
// refresh the lists.
bool MIRU_Dlg_SectionDef::Report(const SectionDefOutcome& outcome) {
    if (outcome.kind == SectionDefOutcome::Kind::Refused && outcome.message) Warn(outcome.message);
    return outcome.done();
}

void MIRU_Dlg_SectionDef::FillSectionList(const std::wstring& kind, int index) {
    m_names.ResetContent();
    const MIRU_SectionMgr* mgr = MIRU_SectionMgr::Instance();
    for (const std::string& name : MIRU_SectionDefParams::NamesOf(kind))
        m_names.AddColorString(StdStringToCString(name), mgr->IsUserSection(name) ? kUserSectionColour : kLibrarySectionColour);
    // An index past the end selects nothing: with 3 names, index 3 becomes -1. An empty list is
    // left without a selection too. Only negative indexes are not caught here, and callers pass
    // none.
    if (m_names.GetCount() > 0) m_names.SetCurSel(index < m_names.GetCount() ? index : -1);
}

void MIRU_Dlg_SectionDef::SetValuesEditable(bool editable) {
    if (editable)
        m_params.RemoveReadOnlyColumn(1);
    else
        m_params.AddReadOnlyColumn(1);
}

// Shows whatever is selected in the name list, so the list must be filled and its selection set
// beforehand. It discards values typed but not yet stored.
void MIRU_Dlg_SectionDef::ShowSectionParams(const std::wstring& kind) {
    const std::string name = SelectedName();
    m_params.DeleteAllItems();
    const std::vector<SectionDefRow> rows = m_state.Show(kind, name);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The value goes to the row InsertItem returns, so label and value stay on one line
        // wherever the control placed the item.
        const int row = m_params.InsertItem(static_cast<int>(i), rows[i].label.c_str());
        m_params.SetItemText(row, 1, StdStringToCString(rows[i].value));
    }
    // Values of a library section are locked, those of other sections can be edited. This
    // overrides an earlier SetValuesEditable, so a caller that wants another setting must make it
    // afterwards.
    SetValuesEditable(!MIRU_SectionMgr::Instance()->IsLibrarySection(name));
}

void MIRU_Dlg_SectionDef::UpdateButtons() {
    const std::string name = SelectedName();
    const MIRU_SectionMgr* mgr = MIRU_SectionMgr::Instance();
    const bool user = !name.empty() && !mgr->IsLibrarySection(name);
    Enable(IDC_SECTIONDEF_MODIFY, user);
    // Deleting needs more than modifying: the section must also not be reported as used by
    // MIRU_GJMgr. The test of `user` comes first, so no lookup is made for an empty or library
    // name.
    Enable(IDC_SECTIONDEF_DELETE, user && !MIRU_GJMgr::Instance()->IsSectionUsed(mgr->FindByName(name)));
}

std::vector<SectionDefRow> MIRU_Dlg_SectionDef::ReadRows() const {
    std::vector<SectionDefRow> rows;
    for (int i = 0; i < m_params.GetItemCount(); ++i) {
        const CString label = m_params.GetItemText(i, 0);
        rows.push_back({std::wstring(static_cast<const wchar_t*>(label)), CStringToStdString(m_params.GetItemText(i, 1))});
    }
    return rows;
}

// Row 0 is taken to hold the section's name; an empty parameter list is left alone.
void MIRU_Dlg_SectionDef::SetRowName(const std::string& name) {
    if (m_params.GetItemCount() > 0) m_params.SetItemText(0, 1, StdStringToCString(name));
}

// The position is looked up again after the change, because an added or renamed section can move
// the others. It is an index into NamesOf, so it fits only a list filled in that same order.
void MIRU_Dlg_SectionDef::ShowChanged(const std::wstring& kind, const std::string& name) {
    FillSectionList(kind, IndexOf(MIRU_SectionDefParams::NamesOf(kind), name));
    ShowSectionParams(kind);
    UpdateButtons();
}

void MIRU_Dlg_SectionDef::OnTypeChanged() {
    const std::wstring kind = SelectedKind();
    FillSectionList(kind, 0);
    ShowSectionParams(kind);
    UpdateButtons();
}

void MIRU_Dlg_SectionDef::OnSectionSelChanged() {
    if (AddMode()) {
        // SetCurSel sends no selection notification, so this does not call the handler again.
        // Returning before ShowSectionParams keeps the values typed for the new section, which a
        // refill would wipe out.
        m_names.SetCurSel(m_names.GetCount() - 1);
        Warn(miru::sectiondef::kBusyAdding);
        return;
    }
    if (SelectedName().empty()) return;
    ShowSectionParams(SelectedKind());
    UpdateButtons();
}

void MIRU_Dlg_SectionDef::OnAddModeClicked() {
    const std::wstring kind = SelectedKind();
    if (AddMode()) {
        Enable(IDC_SECTIONDEF_ADD, true);
        SetValuesEditable(true);
        // A new section starts from the one selected: its values stay, its name is made free.
        const std::string selected = SelectedName();
        // The name is read before the selection is cleared. With the selection gone, UpdateButtons
        // below sees an empty name and disables Modify and Delete, so the source section cannot be
        // changed by the values being typed.
        if (!selected.empty()) {
            SetRowName(MIRU_SectionDefParams::MakeUniqueName(selected));
            m_names.SetCurSel(-1);
        }
    } else {
        Enable(IDC_SECTIONDEF_ADD, false);
        // Locks the values for the case of an empty list. Otherwise ShowSectionParams below sets
        // the lock again to suit the first section and replaces the typed values.
        SetValuesEditable(false);
        if (m_names.GetCount() > 0) {
            FillSectionList(kind, 0);
            ShowSectionParams(kind);
        }
    }
    UpdateButtons();
}

void MIRU_Dlg_SectionDef::OnAddSection() {
    const std::wstring kind = SelectedKind();
    const SectionDefOutcome outcome = m_state.Add(kind, ReadRows());
    // If Report gives false, neither list is refilled, so the typed values stay for correction. On
    // success the new section is selected by the name in the outcome.
    if (Report(outcome)) ShowChanged(kind, outcome.name);
}

void MIRU_Dlg_SectionDef::OnCopySection() {
    const std::wstring kind = SelectedKind();
    // Copy gets both the selected name and the rows as they stand on screen, including edits not
    // yet stored.
    const SectionDefOutcome outcome = m_state.Copy(kind, SelectedName(), ReadRows());
    if (Report(outcome)) ShowChanged(kind, outcome.name);
}

void MIRU_Dlg_SectionDef::OnModifySection() {
    const std::wstring kind = SelectedKind();
    const SectionDefOutcome outcome = m_state.Modify(kind, SelectedName(), ReadRows());
    // Selects the name from the outcome, not the one selected before the call, so the entry is
    // found again when its name has changed.
    if (Report(outcome)) ShowChanged(kind, outcome.name);
}

void MIRU_Dlg_SectionDef::OnDeleteSection() {
    const std::wstring kind = SelectedKind();
    // The deleted name cannot be selected again, so the refill goes to the first entry, or to no
    // selection when the list is now empty.
    if (!Report(m_state.Delete(SelectedName()))) return;
    FillSectionList(kind, 0);
    ShowSectionParams(kind);
    UpdateButtons();
}

// Returns once the dialog is closed. The result of DoModal is dropped because sections are changed
// by the button handlers while the dialog is open.
void CmdSectionDef() {
    MIRU_Dlg_SectionDef dlg(SectionType_All, nullptr);
    (void)dlg.DoModal();
}
