// The labels, captions and kinds that the transcript and miru-host's list of controls give controls.
#include "win_fixture.h"

#include "win/control_labels.h"
#include "win/window_table.h"

namespace wintest {
namespace {

using host::win::LaidControl;
using K = host::testing::Answer::Kind;

// Takes a position and a size, while the rect stores edges: x 60, y 10, cx 40, cy 14 becomes {60,
// 10, 100, 24}.
LaidControl At(int id, const wchar_t* className, const wchar_t* text, DWORD style, int x, int y, int cx, int cy) {
    LaidControl c;
    c.id = id;
    c.className = className;
    c.text = text;
    c.style = style;
    c.rect = RECT{x, y, x + cx, y + cy};
    return c;
}

// Labels are 8 high and edits 14. A label at y 12 covers 12 to 20, inside the 10 to 24 of an edit
// at y 10, so the cases that use this pair of heights put both on one line.
LaidControl Label(const wchar_t* text, int x, int y, int cx = 40) { return At(IDC_STATIC, WC_STATIC, text, SS_LEFT, x, y, cx, 8); }
LaidControl Edit(int id, int x, int y, int cx = 60) { return At(id, WC_EDIT, L"", WS_BORDER, x, y, cx, 14); }
// A group box is a button by window class and only its style tells it apart. It shares IDC_STATIC
// with the labels, so LabelOf cannot be asked for it by a distinct id; the case that needs this
// builds its box with At and id 7.
LaidControl Group(const wchar_t* text, int x, int y, int cx, int cy) {
    return At(IDC_STATIC, WC_BUTTON, text, BS_GROUPBOX, x, y, cx, cy);
}

// A label depends on the neighbours, so controlLabel gets the whole list and an index. An id that
// is not in the list yields a visible message instead of an empty string, because an empty string
// is the expected result of many cases and would hide a mistyped id.
std::string LabelOf(const std::vector<LaidControl>& controls, int id) {
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].id == id) return host::win::narrow(host::win::controlLabel(controls, i));
    return "(no control " + std::to_string(id) + ")";
}

struct LabelCase {
    const char* what;
    std::vector<LaidControl> controls;
    int id;
    // Expected label in UTF-8; empty means that the control gets none.
    const char* label;
};

TEST(ControlLabels, NearestStaticOnTheLeftElseJustAboveElseTheGroupAround) {
    LaidControl hidden = Label(L"隐藏", 10, 12);
    // Apart from this flag the label stands exactly where a visible one names edit 5 in another
    // case, so the flag alone accounts for the missing label.
    hidden.visible = false;
    // Distances on a line run from the label's right edge to the control's left edge. With edit 5
    // at x 60, the label ending at 20 is 40 away and the one ending at 50 is 10 away, so the
    // second wins. In the next case edit 4 covers 25 to 55 and so stands between the label ending
    // at 20 and edit 5.
    const LabelCase cases[] = {
        {"own text of a button", {Label(L"名称", 10, 12), At(5, WC_BUTTON, L"添加", BS_PUSHBUTTON, 60, 10, 40, 14)}, 5, "添加"},
        {"own text of a check box", {At(5, WC_BUTTON, L"&对称", BS_AUTOCHECKBOX, 10, 10, 40, 10)}, 5, "对称"},
        {"static on the left, colon trimmed", {Label(L"名称：", 10, 12), Edit(5, 60, 10)}, 5, "名称"},
        {"the nearer of two on the left", {Label(L"远", 0, 12, 20), Label(L"近", 30, 12, 20), Edit(5, 60, 10)}, 5, "近"},
        {"a control in between hides a farther static",
         {Label(L"甲", 0, 12, 20), Edit(4, 25, 10, 30), Edit(5, 60, 10)}, 5, ""},
        {"static just above", {Label(L"挂线方案：", 10, 0), At(5, WC_LISTBOX, L"", WS_BORDER, 10, 12, 80, 60)}, 5, "挂线方案"},
        {"left wins over above", {Label(L"上", 60, 0), Label(L"左", 10, 22), Edit(5, 60, 20)}, 5, "左"},
        {"a static on the right is no label", {Edit(5, 10, 10), Label(L"°", 75, 12, 6)}, 5, ""},
        {"a static above that labels its own line is not the one below",
         {Label(L"名称：", 10, 12), Edit(4, 60, 10), At(5, WC_LISTVIEW, L"", 0, 10, 30, 100, 60)}, 5, ""},
        {"not on the same line", {Label(L"名称", 10, 40), Edit(5, 60, 10)}, 5, ""},
        {"above but beside it", {Label(L"名称", 0, 0, 20), Edit(5, 60, 12)}, 5, ""},
        {"a hidden static is not shown", {hidden, Edit(5, 60, 10)}, 5, ""},
        {"an empty static gives nothing", {Label(L"", 10, 12), Edit(5, 60, 10)}, 5, ""},
        {"the group box around it",
         {Group(L"整体", 0, 0, 300, 200), Group(L"布置角度", 5, 5, 150, 40), Edit(5, 20, 15), Edit(6, 20, 100)}, 5,
         "布置角度"},
        {"a group box framing the whole dialog names no control",
         {Group(L"圆管柱", 0, 0, 300, 200), Edit(5, 20, 15)}, 5, ""},
        {"a group box is not in the way", {Label(L"风振系数：", 10, 12), Group(L"风荷载", 52, 0, 100, 40), Edit(5, 60, 10)},
         5, "风振系数"},
        {"a group box has only its own text", {Label(L"名称", 0, 12), At(7, WC_BUTTON, L"", BS_GROUPBOX, 50, 0, 100, 40)}, 7,
         ""},
        {"a drop-down combo counts with its closed height",
         {Label(L"截面：", 10, 12), At(5, WC_COMBOBOX, L"", CBS_DROPDOWNLIST, 60, 10, 56, 120), Label(L"长度：", 10, 60),
          Edit(6, 60, 58)},
         6, "长度"},
        {"a drop-down combo's own label", {Label(L"截面：", 10, 12), At(5, WC_COMBOBOX, L"", CBS_DROPDOWNLIST, 60, 10, 56, 120)},
         5, "截面"},
        {"line breaks and mnemonics", {Label(L"X向\r\n尺寸(&X)", 10, 12), Edit(5, 60, 10)}, 5, "X向 尺寸(X)"},
    };
    // The drop-down combo is laid out 120 high, from y 10 to 130, which would reach over the row
    // of edit 6 at y 58. Counted with its closed height it stays on its own row, and edit 6 keeps
    // the label to its left. The case name is printed because the compared strings alone do not
    // tell which layout failed.
    for (const LabelCase& c : cases) EXPECT_EQ(LabelOf(c.controls, c.id), c.label) << c.what;
}

TEST(ControlLabels, KindsInPlainWords) {
    // The type of a button is a number in the low style bits, not a set of flags: BS_GROUPBOX is 7
    // and contains the bits of BS_AUTOCHECKBOX, 3. Likewise CBS_DROPDOWNLIST, 3, contains
    // CBS_DROPDOWN, 2. The table therefore covers neighbouring values, and CBS_SORT as an extra
    // bit. A class without a plain word keeps its class name, as "MiruPreview" does.
    const struct {
        const wchar_t* className;
        DWORD style;
        const char* kind;
    } cases[] = {
        {WC_EDIT, WS_BORDER, "edit"},
        {WC_EDIT, ES_READONLY, "read-only edit"},
        {WC_BUTTON, BS_PUSHBUTTON, "button"},
        {WC_BUTTON, BS_DEFPUSHBUTTON, "button"},
        {WC_BUTTON, BS_AUTOCHECKBOX, "check box"},
        {WC_BUTTON, BS_3STATE, "check box"},
        {WC_BUTTON, BS_AUTORADIOBUTTON, "radio"},
        {WC_BUTTON, BS_GROUPBOX, "group box"},
        {WC_STATIC, SS_LEFT, "static"},
        {WC_STATIC, SS_RIGHT, "static"},
        {WC_STATIC, SS_BLACKFRAME, "frame"},
        {WC_STATIC, SS_BITMAP, "picture"},
        {WC_COMBOBOX, CBS_DROPDOWN, "combo box"},
        {WC_COMBOBOX, CBS_DROPDOWNLIST | CBS_SORT, "drop-down list"},
        {WC_LISTBOX, LBS_NOTIFY, "list"},
        {WC_LISTVIEW, LVS_REPORT, "list view"},
        {WC_TREEVIEW, 0, "tree"},
        {UPDOWN_CLASS, 0, "spin"},
        {WC_SCROLLBAR, 0, "scroll bar"},
        {L"MFCGridCtrl", WS_BORDER, "grid"},
        {L"MiruPreview", 0, "MiruPreview"},
    };
    for (const auto& c : cases) EXPECT_EQ(host::win::controlKind(c.className, c.style), c.kind) << c.kind;
}

TEST(ControlLabels, CaptionIsTheDialogsOwnElseItsFramesText) {
    const std::vector<LaidControl> framed = {Group(L"圆管柱", 4, 6, 200, 400), Edit(5, 20, 20)};
    EXPECT_EQ(host::win::narrow(host::win::dialogCaption(L"正交网格", framed)), "正交网格");
    EXPECT_EQ(host::win::narrow(host::win::dialogCaption(L"", framed)), "圆管柱");
    // The full-width colon at the end is trimmed here just as it is for labels.
    EXPECT_EQ(host::win::narrow(host::win::dialogCaption(L"", {Group(L"选择类型：", 4, 6, 100, 40)})), "选择类型");
    // The group surrounds the edit here too, but comes after it in the list, and so lends no
    // caption.
    EXPECT_EQ(host::win::narrow(host::win::dialogCaption(L"", {Edit(5, 20, 20), Group(L"后面", 4, 6, 100, 40)})), "");
    EXPECT_EQ(host::win::narrow(host::win::dialogCaption(L"", {})), "");

    // Without a title bar or modal frame a popup counts as a pane, and so does a plain child.
    // Either WS_CAPTION or DS_MODALFRAME is enough to make the popup a dialog.
    EXPECT_TRUE(host::win::isPaneStyle(WS_POPUP | WS_SYSMENU));
    EXPECT_TRUE(host::win::isPaneStyle(WS_CHILD));
    EXPECT_FALSE(host::win::isPaneStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU));
    EXPECT_FALSE(host::win::isPaneStyle(DS_MODALFRAME | WS_POPUP));
}

// The live dialog gives the same labels as its template: the transcript names each answer's control so.
TEST_F(WinTest, TranscriptNamesEachAnswersControlByItsLabel) {
    // Being static, the registration runs once per process even if the test body is repeated.
    static const bool registered = win::RegisterDialogTemplate(
        AfxGetStaticModuleState()->m_hCurrentInstanceHandle,
        win::DialogTemplate{
            .id = 9050,
            .caption = L"标签",
            .cx = 200,
            .cy = 100,
            .style = DS_MODALFRAME | WS_POPUP | WS_CAPTION,
            .controls = {
                {.className = WC_STATIC, .text = L"名称：", .x = 10, .y = 12, .cx = 30, .cy = 8},
                {.id = 20, .className = WC_EDIT, .style = WS_BORDER | WS_TABSTOP, .x = 45, .y = 10, .cx = 60, .cy = 14},
                {.className = WC_STATIC, .text = L"截面：", .x = 10, .y = 32, .cx = 30, .cy = 8},
                {.id = 21, .className = WC_COMBOBOX, .style = CBS_DROPDOWNLIST | WS_TABSTOP, .x = 45, .y = 30, .cx = 60, .cy = 80},
                {.id = 22, .className = WC_BUTTON, .text = L"对称", .style = BS_AUTOCHECKBOX | WS_TABSTOP, .x = 120, .y = 10, .cx = 40, .cy = 10},
                {.id = IDOK, .className = WC_BUTTON, .text = L"确定", .style = BS_DEFPUSHBUTTON | WS_TABSTOP, .x = 120, .y = 80, .cx = 40, .cy = 14},
            }});
    ASSERT_TRUE(registered);
    class Filled : public CDialogEx {
    public:
        Filled() : CDialogEx(9050) {}
        BOOL OnInitDialog() override {
            // The item has to exist before the Choose answer is taken. Answers are taken only
            // after OnInitDialog, so filling the list here is early enough.
            static_cast<CComboBox*>(GetDlgItem(21))->AddString(L"D219X8.0");
            return CDialogEx::OnInitDialog();
        }
    };
    queue(K::Set, 20, "GZ_1");
    queue(K::Choose, 21, "D219X8.0");
    queue(K::Check, 22, "1");
    // This presses the button by its id and is written as "click 1" with the button's own text; an
    // Ok answer would be written as "ok".
    queue(K::Click, IDOK);
    Filled dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(host::testing::transcriptText(), "dialog 9050 \"标签\" opened\n"
                                               "> set 20 (名称) \"GZ_1\"\n"
                                               "> choose 21 (截面) \"D219X8.0\"\n"
                                               "> check 22 (对称) 1\n"
                                               "> click 1 (确定)\n"
                                               "dialog 9050 \"标签\" closed: IDOK\n");
}

TEST_F(WinTest, AModelessPaneIsNamedAsAPaneWhenItOpensAndCloses) {
    // Dialog templates are looked up through the current module state, so it is switched before
    // Create and stays switched until the test returns.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    auto* pane = new CDialog(kPane);
    ASSERT_TRUE(pane->Create(kPane, nullptr));
    queue(K::Set, kEditA, "1");
    // A modeless pane has no DoModal to take answers, so the test runs the queue itself. The
    // result 1 matches the one answer queued.
    EXPECT_EQ(host::win::runAnswers(pane->m_hWnd), 1);
    pane->DestroyWindow();
    // CDialog does not delete itself when its window goes, so the object is freed here, after
    // DestroyWindow.
    delete pane;
    // The closing line carries no result, since a pane is not ended with a code.
    EXPECT_EQ(host::testing::transcriptText(), "pane 9003 \"面板\" opened\n"
                                               "> set 100 \"1\"\n"
                                               "pane 9003 \"面板\" closed\n");
}

} // namespace
} // namespace wintest
