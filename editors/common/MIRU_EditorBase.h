// The shell that every component parameter dialog shares.
//
// A component editor edits one live object of its class:
// - opened with an invalid id it creates the object in the document at once (the class defaults run) and
//   remembers that it did; opened with a valid id it edits that object and keeps the text of every
//   persistent member, so that Cancel puts the object back byte for byte;
// - on OK it reads the name, refuses an empty name and a name that another listed component of exactly
//   its class (or of its kind's name scope) has (an edited component only when its name changed), lets
//   the kind refuse its values, and then writes every value through the object's setters;
// - on Cancel (button, Esc or closing) it destroys the object it created, or restores the edited one; a
//   new object whose dialog never ended (its template is missing, say) is destroyed with the editor;
// - it owns a host preview window: created as an object in the constructor, as a window over the frame
//   control in OnInitDialog, destroyed first thing in the destructor, and made current again after a
//   nested editor with a preview of its own has run;
// - it redraws the preview after every change from the kind's DrawPreview;
// - it writes and reads the kind's template file with the host's file dialogs and JSON files: a failed
//   write is reported, and a file that is no template of the kind is refused with a warning and changes
//   nothing.
//
// A kind derives from MIRU_EditorBase, passes its MIRU_EditorKind (static data) and implements
// LoadFromObject, SaveToObject, DrawPreview, WriteTemplate and ReadTemplate; the values live in a plain
// parameters struct that tests drive without a window. The controls that only store their value in that
// struct are declared once, as MIRU_FieldBinding rows given to BindFields; the shell handles their
// notifications. Controls that do more keep handlers of their own in the kind's message map.
#pragma once

#include <json/forwards.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/MIRU_Object.h"
#include "kx.h"
#include "core/MIRU_Member.h"
#include "win.h"

// What an editor kind tells the shell: its template, class, texts and a few control ids.
struct MIRU_EditorKind {
    UINT templateId = 0;
    // The exact class edited; the name check compares with the listed components of exactly this class.
    const KX_RTTI* (*objectClass)() = nullptr;
    // Creates a new object of the class in the document (its defaults run); the invalid id on failure.
    KX_ID (*create)() = nullptr;
    // The kind's Chinese name, leading the name messages ("圆管柱" + "名称不允许为空，请更改！").
    const wchar_t* kindName = L"";
    int nameEditId = 0;
    int previewFrameId = 0;
    // The camera preset of every redraw.
    int cameraView = 3;
    // The template file filter: description "(miru_xxx.config)" and pattern "*.miru_xxx.config".
    const wchar_t* templateFilterDescription = L"";
    const wchar_t* templateFilterPattern = L"";
    // When set, names are unique among the listed components of this class and every class derived from
    // it (a family of kinds sharing one namespace) instead of among those of exactly objectClass.
    const KX_RTTI* (*nameScope)() = nullptr;
};

// The hang-line program panel of the beam and ground-wire column editors, beside the parameters: its
// toggle reads "方案指定▶" while the panel is hidden and "方案指定◀" while it shows. Shown, the dialog
// reaches kProgramPanelShownMargin beyond the parameter group box (or beyond the grid area, where there is
// one); hidden, it is as wide as the parameters (and the grid area) plus `hiddenMargin`, and, where the
// preview stands beside the parameters, plus the preview frame. The widths are measured from the window
// rectangles the dialog and the parameters had at opening.
struct MIRU_ProgramPanel {
    int toggleId = 0;
    int panelId = 0;
    int parametersId = 0;
    // A group box right of the parameters that the panel follows (0 when there is none).
    int gridAreaId = 0;
    int hiddenMargin = 0;
    // The preview stands beside the parameters and keeps its place (the ground-wire columns). Otherwise
    // the preview window moves with the panel: kProgramPanelPreviewGrowth wider than its frame while the
    // panel shows, over its frame again while it is hidden (the beams).
    bool previewBesideParameters = false;
};
inline constexpr const wchar_t* kProgramPanelHidden = L"方案指定▶";
inline constexpr const wchar_t* kProgramPanelShown = L"方案指定◀";
inline constexpr int kProgramPanelShownMargin = 118;
inline constexpr int kProgramPanelPreviewGrowth = 108;

// One control whose notification only stores its value in the editor's working values; the preview is
// redrawn after it:
// - Number: an edit (EN_CHANGE) read as a typed number; a refused text is stored as NaN, which the kind's
//   check at OK refuses with its warning;
// - Text: an edit (EN_CHANGE) whose text goes to a setter of the working values;
// - Flag: a check box (BN_CLICKED) whose state is stored and enables the controls it governs.
// The targets live in the editor, which must outlive its bindings (they are members of the same dialog).
struct MIRU_FieldBinding {
    using TextSetter = std::function<void(const std::string&)>;

    static MIRU_FieldBinding Number(int id, double& value) { return {id, &value, {}}; }
    static MIRU_FieldBinding Text(int id, TextSetter setter) { return {id, std::move(setter), {}}; }
    static MIRU_FieldBinding Flag(int id, bool& value, std::initializer_list<int> governed = {}) {
        return {id, &value, governed};
    }

    int controlId = 0;
    std::variant<double*, TextSetter, bool*> target;
    std::vector<int> governed;
};

// How the shell redraws the preview after a bound control changed.
enum class MIRU_FieldRedraw {
    ResetCamera, // RedrawPreview
    KeepCamera,  // RedrawPreviewKeepingCamera
};

// The child id and style of every editor's preview window.
inline constexpr UINT kEditorPreviewChildId = 3028;
inline constexpr DWORD kEditorPreviewStyle = 0x5001004E;

// Creates a new object of T owned by the document; the invalid id when that fails.
template <class T>
KX_ID MIRU_CreateInDocument() {
    MIRU_NewObject<T> created(cur_rq_doc().Ptr());
    return created.Ptr() ? created->GetID() : KX_ID();
}

// The same, then T::InitDefault(defaults...) on it: the defaults run while the shell creates the object,
// so that the sections they make are the shell's to take back on Cancel.
template <class T, auto... defaults>
KX_ID MIRU_CreateInDocumentWithDefaults() {
    const KX_ID id = MIRU_CreateInDocument<T>();
    MIRU_ObjPtr<T> created(id);
    if (created.Ptr()) created->InitDefault(defaults...);
    return id;
}

class MIRU_EditorBase : public CDialogEx {
public:
    // A valid id is edited in place; an invalid one makes a new object of the kind at once.
    MIRU_EditorBase(const MIRU_EditorKind& kind, const KX_ID& id, CWnd* parent);
    ~MIRU_EditorBase() override;

    // The edited or created object; the pane reads it after IDOK.
    KX_ID GetObjectID() const { return m_id; }
    bool IsNewObject() const { return m_isNew; }
    // OK or Cancel has ended the dialog.
    bool HasEnded() const { return m_ended; }
    // The object's name when an existing object was opened ("" for a new one); set by the kind's
    // LoadFromObject through RememberOpeningName.
    const std::string& OpeningName() const { return m_openingName; }
    // 0 until OnInitDialog has created the preview window, then 1; nothing is drawn before.
    int PreviewReady() const { return m_previewReady; }
    CWnd* PreviewWindow() const { return m_preview; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // Clears the current preview and draws it again from DrawPreview, with the kind's camera; nothing
    // while the preview window does not exist yet.
    void RedrawPreview();
    // The same without touching the camera, so that the view the user turned to stays (every drawing
    // after the first).
    void RedrawPreviewKeepingCamera();

    // "导出": asks for a path, fills a value by WriteTemplate and writes it; a failed write gives the
    // warning "模板文件写入失败！". "导入": asks for a path, reads the file and hands it to ReadTemplate;
    // a file that cannot be opened (missing, not readable) changes nothing and gives the warning
    // "模板文件读取失败，文件不存在或无法读取！", one that is no JSON or that ReadTemplate refuses
    // "模板文件读取失败，文件内容不正确！". A cancelled file dialog does nothing.
    void OnExport();
    void OnImport();

    // The text of a control as UTF-8, and a UTF-8 text into a control (an edit then sends EN_CHANGE).
    std::string ItemText(int id) const;
    void SetItemText(int id, const std::string& text);
    bool IsItemChecked(int id) const;
    // The text of an edit as a typed number; NaN when the text is refused.
    double ItemNumber(int id) const;
    // Checks the box and enables the controls it governs, as a click does, without a notification.
    void SetCheckAndEnable(int checkId, bool checked, std::initializer_list<int> governed);
    // The same for a bound check box, with the governed controls of its binding.
    void ShowFlag(int checkId, bool checked);

    // EN_CHANGE of a bound edit and BN_CLICKED of a bound check box store the value as their binding says
    // and redraw the preview, unless a row of the kind's message map (or the control itself) handles the
    // notification first; every other command goes the usual way.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    // Object to controls (also after "重置"); the kind calls RememberOpeningName for an edited object.
    virtual void LoadFromObject() = 0;
    // Controls and working values to the object through its setters (OK only, after every check).
    virtual void SaveToObject() = 0;
    // The kind's own refusal of its values at OK, after the name checks: shows its warning and returns
    // false to keep the dialog open. The default accepts.
    virtual bool CheckBeforeSave() { return true; }
    // Adds the preview entities between the shell's EditBgn and EditEnd.
    virtual void DrawPreview() = 0;
    // Fills a null value with the template of the current controls and working values.
    virtual void WriteTemplate(Json::Value& value) = 0;
    // Takes a template over: true when taken, false (and nothing changed) when refused.
    virtual bool ReadTemplate(const Json::Value& value) = 0;
    // Before an edited object's member texts are fed back on Cancel: empties what the readers refuse to
    // set empty (a checked list that was legitimately empty), so that it comes back as it was.
    virtual void PrepareRestore(KX_Object&) {}
    // Cancel of a new object: destroys what the editor created for it. The default destroys the object,
    // the components that its defaults listed and the sections that its defaults made and that no listed
    // component uses; an override (for the object's own hang-line programs, say) calls it.
    virtual void DestroyCreated();

    void RememberOpeningName(const std::string& name) { m_openingName = name; }

    // Declares the kind's bound controls, once (in its constructor).
    void BindFields(std::vector<MIRU_FieldBinding> bindings,
                    MIRU_FieldRedraw redraw = MIRU_FieldRedraw::ResetCamera);

    // Runs a nested modal dialog of the module as a button does: the host's running interactive command
    // is cancelled first and the module's resources are current while it runs. With restorePreview the
    // host's current preview is this editor's again afterwards (the nested dialog had its own).
    INT_PTR RunNested(CDialog& dialog, bool restorePreview);
    // Makes this editor's preview window the host's current preview again.
    void RestorePreview();

    // A warning box (caption "警告", exclamation icon) over the dialog.
    void Warn(const std::wstring& text);

    // In OnInitDialog of an editor with a program panel, after the shell's: keeps the window rectangles
    // of the dialog and of the parameters, then toggles once, so that the dialog opens with the panel
    // hidden (the template's toggle reads "方案指定◀").
    void InitProgramPanel(const MIRU_ProgramPanel& panel);
    // The toggle's click: shows the panel when the toggle reads "方案指定▶", hides it otherwise, and
    // sizes the dialog (and the preview) to fit.
    afx_msg void OnToggleProgramPanel();
    // Hides the panel whatever it shows (a lightning rod has no hang-line programs).
    void HideProgramPanel();

    const MIRU_EditorKind& Kind() const { return m_kind; }

private:
    // The name checks of OK; false (with the warning shown) when the name is refused.
    bool CheckName(const std::string& name);
    void RestoreEdited();
    const MIRU_FieldBinding* BindingOf(int id) const;
    // Stores the value of a bound control for its notification and redraws; false when the notification
    // is not the one of the binding.
    bool ApplyBinding(const MIRU_FieldBinding& binding, UINT code);

    const MIRU_EditorKind& m_kind;
    KX_ID m_id;
    bool m_isNew = false;
    // OK or Cancel has run.
    bool m_ended = false;
    CWnd* m_preview = nullptr;
    int m_previewReady = 0;
    std::string m_openingName;
    // The member texts of an edited object at opening, restored on Cancel.
    miru::MemberTexts m_before;
    MIRU_ProgramPanel m_programPanel;
    CRect m_panelDialogRect;
    CRect m_panelParametersRect;
    // The sections that the defaults of a new object made, and the components they listed.
    std::vector<KX_ID> m_createdComponents;
    std::vector<KX_ID> m_createdSections;
    std::vector<MIRU_FieldBinding> m_bindings;
    MIRU_FieldRedraw m_fieldRedraw = MIRU_FieldRedraw::ResetCamera;
};
