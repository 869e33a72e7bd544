/*
 * Carries a component editor from opening to saving or undoing. The constructor either takes a
 * snapshot of an existing object or creates a new one and notes what else appeared with it; OK
 * checks and saves, while Cancel restores the snapshot or destroys what was created. Edits in
 * bound controls arrive through OnCommand, go to the binding's target and redraw the preview.
 * Template import and export and the folding program panel are driven by the same kind record and
 * panel description that the derived editor supplies.
 */
#include "editors/common/MIRU_EditorBase.h"

#include <json/value.h>

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "core/MIRU_Assert.h"
#include "core/MIRU_TypedNumber.h"
#include "editors/common/MIRU_TemplateJson.h"
#include "model/MIRU_GJMgr.h"
#include "dock.h"
#include "generation/MIRU_ToolsHelper.h"
#include "model/MIRU_GJBase.h"
#include "p4k.h"
#include "platform.h"
#include "sections/MIRU_SectionMgr.h"

// A valid id is opened for editing; an invalid one has the kind create an object. Without a create
// function, or when it fails, m_id stays invalid, which OnInitDialog and OnOK both test for.
MIRU_EditorBase::MIRU_EditorBase(const MIRU_EditorKind& kind, const KX_ID& id, CWnd* parent)
    : CDialogEx(kind.templateId, parent), m_kind(kind) {
    if (id.IsValid()) {
        m_id = id;
        // Taken before the dialog can change anything. For an id that names no object the snapshot
        // stays empty, and RestoreEdited then does nothing.
        if (KX_Object* object = id.GetObj()) m_before = miru::SnapshotMembers(*object);
    } else if (m_kind.create) {
        // The defaults of a new object may make sections; they are the editor's to take back on Cancel.
        // So may they list a component of their own (the shared ground-wire column of the column tops).
        const std::vector<KX_ID> before = MIRU_SectionMgr::Instance()->GetSectionIDs();
        const std::vector<KX_ID> listedBefore = MIRU_GJMgr::Instance()->GetAll();
        m_id = m_kind.create();
        m_isNew = m_id.IsValid();
        // The difference of the two lists is what creation added: {A, B} before and {A, B, C}
        // after notes only C.
        for (const KX_ID& section : MIRU_SectionMgr::Instance()->GetSectionIDs())
            if (std::find(before.begin(), before.end(), section) == before.end()) m_createdSections.push_back(section);
        // The new object is left out even if it is listed by now, because DestroyCreated removes
        // it through m_id.
        for (const KX_ID& component : MIRU_GJMgr::Instance()->GetAll())
            if (component != m_id && std::find(listedBefore.begin(), listedBefore.end(), component) == listedBefore.end())
                m_createdComponents.push_back(component);
    }
    m_preview = libP4K::CreateWindowPreview();
}

// After OK m_ended keeps the new object alive, and after Cancel m_isNew is false already. The call
// is qualified because the derived part of the editor is gone by now, so an override could not
// run.
MIRU_EditorBase::~MIRU_EditorBase() {
    libP4K::DestroyWindowPreview(m_preview);
    // A new object whose dialog never ended (it could not be shown) is not left behind in the document.
    if (m_isNew && !m_ended) MIRU_EditorBase::DestroyCreated();
}

BOOL MIRU_EditorBase::OnInitDialog() {
    CDialogEx::OnInitDialog();
    // FALSE does not close the dialog; it only leaves the default focus unset. The controls stay
    // unfilled, the preview is not created, and OK will end with IDCANCEL.
    if (!m_id.IsValid()) return FALSE;
    // Filling an edit sends EN_CHANGE, which can come back through OnCommand as a redraw. Such a
    // redraw returns at once, because m_previewReady is set only further down.
    LoadFromObject();
    CRect frame;
    if (CWnd* place = GetDlgItem(m_kind.previewFrameId)) {
        // The placeholder control gives the preview its place. GetWindowRect answers in screen
        // coordinates, while a child window is created in client coordinates.
        place->GetWindowRect(&frame);
        ScreenToClient(&frame);
    }
    if (m_preview) m_preview->Create(nullptr, nullptr, kEditorPreviewStyle, frame, this, kEditorPreviewChildId);
    m_previewReady = 1;
    RedrawPreview();
    return TRUE;
}

void MIRU_EditorBase::RedrawPreview() {
    if (m_previewReady != 1) return;
    libP4K::SetCammeraView(m_kind.cameraView, true);
    libP4K::Clear();
    libP4K::EditBgn();
    DrawPreview();
    libP4K::EditEnd();
    libP4K::ZoomAll();
}

// Leaves out the camera view and ZoomAll, so that the view the user has set survives a redraw
// after each keystroke.
void MIRU_EditorBase::RedrawPreviewKeepingCamera() {
    if (m_previewReady != 1) return;
    libP4K::Clear();
    libP4K::EditBgn();
    DrawPreview();
    libP4K::EditEnd();
}

// An edited object opened as "A" may be saved as "A" even when another component bears that name
// too; renamed to "B", it is compared with the listed ones.
bool MIRU_EditorBase::CheckName(const std::string& name) {
    const std::wstring kind = m_kind.kindName;
    if (name.empty()) {
        Warn(kind + L"名称不允许为空，请更改！");
        return false;
    }
    // A new object is not listed yet; an edited one keeping its opening name is not compared.
    if (!m_isNew && name == m_openingName) return true;
    std::vector<KX_ID> listed;
    // Where the kind gives a nameScope, the name has to be unique among that class, otherwise
    // among the kind's own object class.
    if (m_kind.nameScope)
        MIRU_GJMgr::Instance()->Filter(listed, m_kind.nameScope(), true);
    else
        MIRU_GJMgr::Instance()->Filter(listed, m_kind.objectClass(), false);
    for (const KX_ID& other : listed) {
        // An edited object can be in the list itself and must not count as its own duplicate.
        if (other == m_id) continue;
        MIRU_ObjPtr<MIRU_GJBase> component(other);
        if (component.Ptr() && component->GetFrameName() == name) {
            Warn(kind + L"名称已存在，请更改！");
            return false;
        }
    }
    return true;
}

void MIRU_EditorBase::OnOK() {
    // Without an object there is nothing to save, so OK ends like a cancel.
    if (!m_id.IsValid()) {
        EndDialog(IDCANCEL);
        return;
    }
    // Both checks run before SaveToObject, so a refusal leaves the dialog open and nothing saved.
    if (!CheckName(ItemText(m_kind.nameEditId))) return;
    if (!CheckBeforeSave()) return;
    SaveToObject();
    m_ended = true;
    EndDialog(IDOK);
}

void MIRU_EditorBase::OnCancel() {
    m_ended = true;
    // EndDialog only marks the modal loop to end; the window and the members are still there for
    // the clean-up below.
    EndDialog(IDCANCEL);
    if (m_isNew) {
        DestroyCreated();
        // Cleared together with m_isNew, so that the destructor does not destroy the object a
        // second time.
        m_id = KX_ID();
        m_isNew = false;
    } else {
        RestoreEdited();
    }
}

void MIRU_EditorBase::DestroyCreated() {
    m_id.Destroy();
    // Components that the defaults listed go with their programs, before their sections are looked at.
    for (const KX_ID& component : m_createdComponents) MIRU_GJMgr::Instance()->Remove(component);
    m_createdComponents.clear();
    // Default sections that nothing else has come to use since.
    for (const KX_ID& section : m_createdSections)
        if (!MIRU_GJMgr::Instance()->IsSectionUsed(section)) MIRU_SectionMgr::Instance()->Delete(section);
    // Both lists are emptied, so that a second call finds no section or component left to remove.
    m_createdSections.clear();
}

void MIRU_EditorBase::RestoreEdited() {
    KX_Object* object = m_id.GetObj();
    if (!object || m_before.empty()) return;
    // An object that still equals its snapshot is left alone, without preparation or writing back.
    if (miru::SnapshotMembers(*object) == m_before) return;
    // Called while the object still holds the edited values, before the snapshot overwrites them.
    PrepareRestore(*object);
    (void)miru::RestoreMembers(*object, m_before);
}

// The inner block limits the module state to the modal run: the previous state is back before the
// preview is restored.
INT_PTR MIRU_EditorBase::RunNested(CDialog& dialog, bool restorePreview) {
    qCadInterfaceMgr::AbortSCOperator(nullptr);
    INT_PTR result = IDCANCEL;
    {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        result = dialog.DoModal();
    }
    if (restorePreview) RestorePreview();
    return result;
}

// Makes this editor's preview the current libP4K application again, since a nested dialog may have
// set its own.
void MIRU_EditorBase::RestorePreview() {
    if (m_preview) libP4K::SetCurrentApplication(m_preview->GetSafeHwnd());
}

void MIRU_EditorBase::Warn(const std::wstring& text) { MessageBox(text.c_str(), L"警告", MB_ICONEXCLAMATION); }

namespace {

// Asks the user for a template file of the kind in the host's open or save dialog, whose filter is the
// description and pattern followed by the empty pair that ends the list. False when nothing was chosen.
bool AskTemplatePath(const MIRU_EditorKind& kind, bool save, std::wstring& path) {
    // The nulls are pushed one at a time because appending the literal L"\0" would add nothing.
    // "D" and "*.x" become D, null, *.x, null, null.
    std::wstring filter = kind.templateFilterDescription;
    filter.push_back(L'\0');
    filter += kind.templateFilterPattern;
    filter.push_back(L'\0');
    filter.push_back(L'\0');
    MIRU_ToolsHelper& tools = *MIRU_ToolsHelper::Instance();
    return save ? tools.SelectSaveFile(path, filter.c_str()) : tools.SelectOpenFile(path, filter.c_str());
}

} // namespace

// Both handlers keep a library exception inside the handler; the readers test every type before
// converting, so none is expected.
void MIRU_EditorBase::OnExport() {
    std::wstring path;
    // Backing out of the file dialog is no failure, so it gives no warning.
    if (!AskTemplatePath(m_kind, true, path)) return;
    Json::Value value;
    // Stays false until the file is written, so that an exception and a refused write end in the
    // same warning.
    bool written = false;
    try {
        WriteTemplate(value);
        written = qJsonToFile(value, path);
    } catch (const std::exception&) {
        written = false;
    }
    if (!written) Warn(L"模板文件写入失败！");
}

void MIRU_EditorBase::OnImport() {
    std::wstring path;
    if (!AskTemplatePath(m_kind, false, path)) return;
    // Tested first, so that a file that cannot be read gets its own message and not the one for
    // bad template content.
    if (!miru::tpl::CanReadFile(path)) {
        Warn(miru::tpl::kUnreadableTemplateFile);
        return;
    }
    Json::Value value;
    bool taken = false;
    try {
        // ReadTemplate runs only on a file that was parsed, and its own refusal counts as a bad
        // template too.
        taken = qFileToJson(value, path) && ReadTemplate(value);
    } catch (const std::exception&) {
        taken = false;
    }
    if (!taken) Warn(miru::tpl::kBadTemplateFile);
}

std::string MIRU_EditorBase::ItemText(int id) const {
    CString text;
    GetDlgItemText(id, text);
    return CStringToStdString(text);
}

void MIRU_EditorBase::SetItemText(int id, const std::string& text) {
    SetDlgItemText(id, CString(AStrToWStr(text).c_str()));
}

bool MIRU_EditorBase::IsItemChecked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }

// A text that is no number gives NaN, which a caller can tell from a typed 0.
double MIRU_EditorBase::ItemNumber(int id) const {
    CString text;
    GetDlgItemText(id, text);
    return TypedNumberOrNaN(text);
}

void MIRU_EditorBase::SetCheckAndEnable(int checkId, bool checked, std::initializer_list<int> governed) {
    CheckDlgButton(checkId, checked ? BST_CHECKED : BST_UNCHECKED);
    for (int id : governed)
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(checked ? TRUE : FALSE);
}

// The opening rectangles are taken before the first toggle changes the width, because later widths
// are computed from them. That toggle then moves the panel out of the state named by the button's
// text.
void MIRU_EditorBase::InitProgramPanel(const MIRU_ProgramPanel& panel) {
    m_programPanel = panel;
    GetWindowRect(&m_panelDialogRect);
    if (CWnd* parameters = GetDlgItem(panel.parametersId)) parameters->GetWindowRect(&m_panelParametersRect);
    OnToggleProgramPanel();
}

// The button's text is the state: kProgramPanelHidden means that this click shows the panel, and
// any other text hides it.
void MIRU_EditorBase::OnToggleProgramPanel() {
    const MIRU_ProgramPanel& p = m_programPanel;
    CWnd* toggle = GetDlgItem(p.toggleId);
    if (!toggle) return;
    CString old;
    toggle->GetWindowText(old);
    const bool show = old == kProgramPanelHidden;
    toggle->SetWindowText(show ? kProgramPanelShown : kProgramPanelHidden);
    CRect area;
    if (p.gridAreaId != 0) {
        if (CWnd* box = GetDlgItem(p.gridAreaId)) box->GetWindowRect(&area);
    }
    CRect frame;
    if (CWnd* place = GetDlgItem(m_kind.previewFrameId)) {
        place->GetWindowRect(&frame);
        ScreenToClient(&frame);
    }
    const int right = p.gridAreaId != 0 ? area.right : m_panelParametersRect.right;
    // A sum of widths: parameters 300, grid 200 and margin 20 give 520, and a preview beside the
    // parameters adds its own width.
    const int hiddenWidth = m_panelParametersRect.Width() + (p.gridAreaId != 0 ? area.Width() : 0) +
                            (p.previewBesideParameters ? frame.Width() : 0) + p.hiddenMargin;
    const int width = show ? right + kProgramPanelShownMargin - m_panelDialogRect.left : hiddenWidth;
    SetWindowPos(nullptr, 0, 0, width, m_panelDialogRect.Height(), SWP_NOMOVE | SWP_NOZORDER);
    CWnd* preview = PreviewWindow();
    // Skipped while the preview has no window. The size is taken from the placeholder each time,
    // so repeated toggles do not add up the growth.
    if (!p.previewBesideParameters && preview && preview->GetSafeHwnd()) {
        if (show)
            preview->MoveWindow(frame.left, frame.top, frame.Width() + kProgramPanelPreviewGrowth, frame.Height());
        else
            preview->MoveWindow(&frame);
        preview->RedrawWindow();
    }
    if (CWnd* panel = GetDlgItem(p.panelId)) panel->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// Sets the text to the shown state first, so that the toggle takes its hiding branch whatever the
// state was.
void MIRU_EditorBase::HideProgramPanel() {
    if (CWnd* toggle = GetDlgItem(m_programPanel.toggleId)) toggle->SetWindowText(kProgramPanelShown);
    OnToggleProgramPanel();
}

// --- bound controls -------------------------------------------------------------------------------------

void MIRU_EditorBase::BindFields(std::vector<MIRU_FieldBinding> bindings, MIRU_FieldRedraw redraw) {
    // Replaces the earlier set. ApplyBinding writes through the pointers in the targets, so what
    // they point to must live as long as the bindings.
    m_bindings = std::move(bindings);
    m_fieldRedraw = redraw;
}

// The first binding of an id wins. The pointer leads into m_bindings and holds only until
// BindFields is called again.
const MIRU_FieldBinding* MIRU_EditorBase::BindingOf(int id) const {
    for (const MIRU_FieldBinding& binding : m_bindings)
        if (binding.controlId == id) return &binding;
    return nullptr;
}

// Sets the box and enables its governed controls, but does not write the bound bool. The id must
// be bound to a bool.
void MIRU_EditorBase::ShowFlag(int checkId, bool checked) {
    const MIRU_FieldBinding* binding = BindingOf(checkId);
    MIRU_BUG_IF(!binding || !std::holds_alternative<bool*>(binding->target));
    CheckDlgButton(checkId, checked ? BST_CHECKED : BST_UNCHECKED);
    for (int id : binding->governed)
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(checked ? TRUE : FALSE);
}

// True only when the notification was taken: an edit's EN_KILLFOCUS, for instance, gives false and
// causes no redraw.
bool MIRU_EditorBase::ApplyBinding(const MIRU_FieldBinding& binding, UINT code) {
    const int id = binding.controlId;
    if (double* const* number = std::get_if<double*>(&binding.target)) {
        if (code != EN_CHANGE) return false;
        **number = ItemNumber(id);
    } else if (const auto* setter = std::get_if<MIRU_FieldBinding::TextSetter>(&binding.target)) {
        if (code != EN_CHANGE) return false;
        (*setter)(ItemText(id));
    } else if (bool* const* flag = std::get_if<bool*>(&binding.target)) {
        if (code != BN_CLICKED) return false;
        **flag = IsItemChecked(id);
        // The new state is shown again so that the governed controls follow the click.
        ShowFlag(id, **flag);
    }
    if (m_fieldRedraw == MIRU_FieldRedraw::KeepCamera)
        RedrawPreviewKeepingCamera();
    else
        RedrawPreview();
    return true;
}

BOOL MIRU_EditorBase::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The message map goes first, so a control with its own handler does not reach its binding.
    // Otherwise the low word is the control id and the high word the notification code.
    if (CDialogEx::OnCommand(wParam, lParam)) return TRUE;
    const MIRU_FieldBinding* binding = BindingOf(LOWORD(wParam));
    return binding && ApplyBinding(*binding, HIWORD(wParam)) ? TRUE : FALSE;
}
