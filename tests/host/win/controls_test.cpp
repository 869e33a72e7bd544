// Which notifications the controls send: those of a user's action, none for state set by code.
#include "win_fixture.h"

namespace wintest {
namespace {

using K = host::testing::Answer::Kind;

// Opens the test dialog modeless so that a test can act on it step by step.
struct OpenDialog {
    LogDialog dlg;
    // EXPECT_TRUE is used because the fatal gtest assertions return from the function, which a
    // constructor does not allow.
    OpenDialog() {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        EXPECT_TRUE(dlg.Create(kDialog));
        // Drops what was logged while the dialog was being created, so that a test compares only
        // the effects of its own steps.
        dlg.log.clear();
    }
    HWND h() const { return dlg.m_hWnd; }
};

TEST_F(WinTest, EditTextFromCodeSendsEnChangeAtOnceAlsoForAnEqualTextAndReenters) {
    OpenDialog o;
    o.dlg.SetDlgItemText(kEditA, L"20000");
    o.dlg.SetDlgItemText(kEditA, L"20000");
    EXPECT_EQ(o.dlg.log, (std::vector<std::string>{"EN_CHANGE 20000", "EN_CHANGE 20000"}));
    // A handler that sets the text again runs again, inside the first call, with the new text.
    o.dlg.log.clear();
    o.dlg.resetsLeft = 1;
    o.dlg.GetDlgItem(kEditA)->SetWindowText(L"1000*1001");
    // The outer text is logged first, so the handler has read it before it sets the new one. With
    // resetsLeft at 1 the nested call does not set the text again, and the recursion ends there.
    EXPECT_EQ(o.dlg.log, (std::vector<std::string>{"EN_CHANGE 1000*1001", "EN_CHANGE reset"}));
    CString shown;
    o.dlg.GetDlgItemText(kEditA, shown);
    EXPECT_EQ(shown, L"reset");
}

TEST_F(WinTest, StateSetFromCodeSendsNoNotification) {
    OpenDialog o;
    auto* combo = static_cast<CComboBox*>(o.dlg.GetDlgItem(kCombo));
    auto* list = static_cast<CListBox*>(o.dlg.GetDlgItem(kList));
    auto* view = static_cast<CListCtrl*>(o.dlg.GetDlgItem(kListView));
    combo->AddString(L"a");
    combo->AddString(L"b");
    list->AddString(L"a");
    view->InsertColumn(0, L"名称", LVCFMT_LEFT, 80);
    view->InsertItem(0, L"r0");
    EXPECT_EQ(combo->SetCurSel(1), 1);
    EXPECT_EQ(list->SetCurSel(0), 0);
    static_cast<CButton*>(o.dlg.GetDlgItem(kCheck))->SetCheck(BST_CHECKED);
    o.dlg.CheckRadioButton(kRadio1, kRadio3, kRadio2);
    // The second argument gives the new state and the third the mask of bits to change, so both
    // name the same two bits.
    view->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_TRUE(o.dlg.log.empty());
    EXPECT_EQ(combo->GetCurSel(), 1);
    combo->SetWindowText(L"a");  // a drop-down list's text selects that item, silently
    EXPECT_EQ(combo->GetCurSel(), 0);
    // No item has this text, so the selection stays at 0 and the shown text remains "a".
    combo->SetWindowText(L"none");
    EXPECT_EQ(combo->GetCurSel(), 0);
    CString shown;
    combo->GetWindowText(shown);
    EXPECT_EQ(shown, L"a");
    EXPECT_EQ(o.dlg.IsDlgButtonChecked(kCheck), 1u);
    EXPECT_EQ(o.dlg.GetCheckedRadioButton(kRadio1, kRadio3), kRadio2);
    EXPECT_EQ(view->GetNextItem(-1, LVNI_SELECTED), 0);
}

TEST_F(WinTest, UserSelectionsNotifyAsRealControlsDo) {
    OpenDialog o;
    auto* combo = static_cast<CComboBox*>(o.dlg.GetDlgItem(kCombo));
    combo->AddString(L"C15");
    combo->AddString(L"C20");
    static_cast<CListBox*>(o.dlg.GetDlgItem(kList))->AddString(L"甲");
    static_cast<CListBox*>(o.dlg.GetDlgItem(kList))->AddString(L"乙");
    static_cast<CListBox*>(o.dlg.GetDlgItem(kQuietList))->AddString(L"丙");
    auto* view = static_cast<CListCtrl*>(o.dlg.GetDlgItem(kListView));
    view->InsertColumn(0, L"名称", LVCFMT_LEFT, 80);
    view->InsertItem(0, L"r0");
    view->InsertItem(1, L"r1");
    // Row 0 is selected but not focused, which is state 2. That is why the user's pick of r1 below
    // reports row 0 as 2->0, while row 1 gains both bits, 0->3.
    view->SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);

    EXPECT_TRUE(host::win::userChoose(o.h(), kCombo, L"c20"));  // whole text, case-insensitive
    EXPECT_TRUE(host::win::userChoose(o.h(), kList, L"乙"));
    // "#0" names the item by its zero-based index instead of its text. The selection is confirmed
    // further down through GetCurSel, as the log cannot show it.
    EXPECT_TRUE(host::win::userChoose(o.h(), kQuietList, L"#0"));  // no LBS_NOTIFY: silent
    EXPECT_TRUE(host::win::userChoose(o.h(), kListView, L"r1"));
    // In the list view the old row loses its state before the new row gains it, and the click is
    // reported last.
    EXPECT_EQ(o.dlg.log, (std::vector<std::string>{"CBN_SELCHANGE 1", "LBN_SELCHANGE 1", "LVN_ITEMCHANGED 0 2->0",
                                                   "LVN_ITEMCHANGED 1 0->3", "NM_CLICK 1"}));
    EXPECT_EQ(static_cast<CListBox*>(o.dlg.GetDlgItem(kQuietList))->GetCurSel(), 0);
    EXPECT_FALSE(host::win::userChoose(o.h(), kCombo, L"C2"));  // no prefix match for a user pick
    EXPECT_EQ(host::testing::violations().size(), 1u);
    o.dlg.log.clear();
    EXPECT_TRUE(host::win::userClickRow(o.h(), kListView, 0, 0, true));
    // Row 1 kept selection and focus from the earlier pick, so this time it goes from 3 to 0.
    EXPECT_EQ(o.dlg.log, (std::vector<std::string>{"LVN_ITEMCHANGED 1 3->0", "LVN_ITEMCHANGED 0 0->3", "NM_CLICK 0"}));
    EXPECT_FALSE(host::win::userClickRow(o.h(), kListView, 2, 0));  // no such row
}

TEST_F(WinTest, AutoButtonsChangeStateBeforeBnClickedAndConsecutiveRadiosFormOneGroup) {
    OpenDialog o;
    EXPECT_TRUE(host::win::userClick(o.h(), kCheck));
    EXPECT_TRUE(host::win::userClick(o.h(), kCheck));
    EXPECT_TRUE(host::win::userClick(o.h(), kRadio3));
    EXPECT_TRUE(host::win::userCheck(o.h(), kRadio1, true));
    // The three digits are the states of kRadio1 to kRadio3 when the handler runs. Choosing one
    // radio has already cleared the others: 001 after kRadio3, then 100 after kRadio1.
    EXPECT_EQ(o.dlg.log, (std::vector<std::string>{"BN_CLICKED 110 check=1", "BN_CLICKED 110 check=0",
                                                   "BN_CLICKED 122 radios=001", "BN_CLICKED 120 radios=100"}));
    // DDX_Radio reads the group that starts at the first radio.
    CDataExchange dx(&o.dlg, TRUE);
    // DDX_Radio yields -1 or an index from 0, so starting at -2 shows that the value really was
    // written.
    int index = -2;
    DDX_Radio(&dx, kRadio1, index);
    EXPECT_EQ(index, 0);
    // 0 is the id of none of the three radios, so this clears the whole group, which DDX_Radio
    // then reads as -1.
    o.dlg.CheckRadioButton(kRadio1, kRadio3, 0);
    DDX_Radio(&dx, kRadio1, index);
    EXPECT_EQ(index, -1);
}

TEST_F(WinTest, SortedComboInsertsByCaseInsensitiveOrdinalOrder) {
    OpenDialog o;
    auto* combo = static_cast<CComboBox*>(o.dlg.GetDlgItem(kSortedCombo));
    for (const wchar_t* t : {L"方案2", L"方案10", L"C60", L"c15", L"方案1", L"C30"}) combo->AddString(t);
    std::vector<std::string> order;
    for (int i = 0; i < combo->GetCount(); ++i) {
        CString t;
        combo->GetLBText(i, t);
        order.push_back(CStringToStdString(t));
    }
    // Letters compare without case, so "c15" comes before "C30". Digits compare one character at a
    // time and not as numbers, so "方案10" comes before "方案2".
    EXPECT_EQ(order, (std::vector<std::string>{"c15", "C30", "C60", "方案1", "方案10", "方案2"}));
    EXPECT_EQ(combo->FindStringExact(-1, L"C30"), 1);
    EXPECT_EQ(combo->FindStringExact(-1, L"C3"), CB_ERR);
    EXPECT_EQ(combo->FindString(-1, L"方案1"), 3);
    // The search begins at index 4, where "方案10" matches as a prefix. Started after 4 it tries 5,
    // wraps to 0 and arrives at "方案1" at 3.
    EXPECT_EQ(combo->FindString(3, L"方案1"), 4);    // searches after the start, wrapping round
    EXPECT_EQ(combo->FindString(4, L"方案1"), 3);
    EXPECT_EQ(combo->SelectString(-1, L"c6"), 2);  // prefix
    EXPECT_TRUE(o.dlg.log.empty());
}

TEST_F(WinTest, SpinWritesItsBuddyWhichReportsTheChange) {
    OpenDialog o;
    auto* spin = static_cast<CSpinButtonCtrl*>(o.dlg.GetDlgItem(kSpin));
    EXPECT_EQ(spin->GetBuddy(), o.dlg.GetDlgItem(kSpinBuddy));  // auto buddy: the previous control
    spin->SetRange(0, 100);
    spin->SetPos(7);
    EXPECT_TRUE(host::win::userSet(o.h(), kSpin, L"250"));  // clamped to the range
    // SetPos from code is reported as well, since the spin writes the text of its buddy edit and
    // the edit sends the change. The typed 250 arrives as 100.
    EXPECT_EQ(o.dlg.log, (std::vector<std::string>{"EN_CHANGE 171 7", "EN_CHANGE 171 100"}));
    EXPECT_EQ(spin->GetPos(), 100);
    // ES_NUMBER refuses typed non-digits.
    EXPECT_TRUE(host::win::userSet(o.h(), kSpinBuddy, L"1a2"));
    EXPECT_EQ(o.dlg.log.back(), "EN_CHANGE 171 12");
}

TEST_F(WinTest, FocusMovesWithTheUserAndDestroyingTheFocusedWindowKillsTheFocusFirst) {
    OpenDialog o;
    EXPECT_TRUE(host::win::userSet(o.h(), kEditA, L"1"));
    EXPECT_TRUE(host::win::userSet(o.h(), kEditB, L"2"));
    EXPECT_TRUE(host::win::userSet(o.h(), kEditA, L"3"));
    // Only the notifications of kEditA appear in the log, so the step on kEditB shows up just as
    // the EN_KILLFOCUS between the two visits.
    EXPECT_EQ(o.dlg.log, (std::vector<std::string>{"EN_SETFOCUS 100", "EN_CHANGE 1", "EN_KILLFOCUS 100",
                                                   "EN_SETFOCUS 100", "EN_CHANGE 3"}));
    o.dlg.log.clear();
    // The dialog still hears of the lost focus because it is sent while the edit exists;
    // afterwards neither focus nor control can be found.
    o.dlg.GetDlgItem(kEditA)->DestroyWindow();
    EXPECT_EQ(o.dlg.log, (std::vector<std::string>{"EN_KILLFOCUS 100"}));
    EXPECT_EQ(CWnd::GetFocus(), nullptr);
    EXPECT_EQ(o.dlg.GetDlgItem(kEditA), nullptr);
}

TEST_F(WinTest, SubclassedControlKeepsItsStateAndReceivesItsMessages) {
    OpenDialog o;
    static_cast<CComboBox*>(o.dlg.GetDlgItem(kCombo))->AddString(L"x");
    CComboBox member;
    CDataExchange dx(&o.dlg, FALSE);
    // Attaches the member to the window that is already there, so the item added beforehand is
    // still counted and GetDlgItem now returns the member itself.
    DDX_Control(&dx, kCombo, member);
    EXPECT_EQ(o.dlg.GetDlgItem(kCombo), &member);
    EXPECT_EQ(member.GetCount(), 1);
    // DDX_Control normally sits in DoDataExchange, which runs on each UpdateData, so a repeated
    // call has to leave the attached member as it is.
    DDX_Control(&dx, kCombo, member);  // once only
    EXPECT_EQ(member.GetDlgCtrlID(), kCombo);
    o.dlg.DestroyWindow();
    // Destroying the dialog takes the combo window with it and detaches the member, which is left
    // without a stale handle.
    EXPECT_EQ(member.m_hWnd, nullptr);
}

} // namespace
} // namespace wintest

namespace wintest {
namespace {

// Adds a tree created at run time and logs where the caret stands at the moment a notification
// arrives. Other notifications pass through to LogDialog unchanged.
class TreeDialog : public LogDialog {
public:
    CTreeCtrl tree;
    BOOL OnInitDialog() override {
        LogDialog::OnInitDialog();
        tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, CRect(0, 0, 100, 100), this, 200);
        return FALSE;
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        auto* nm = reinterpret_cast<NMHDR*>(lParam);
        if (nm->idFrom == 200) {
            // Read inside the handler on purpose: NM_CLICK arrives while the caret is still on the
            // old item, TVN_SELCHANGED after it has moved.
            HTREEITEM caret = tree.GetSelectedItem();
            std::string at = caret ? CStringToStdString(tree.GetItemText(caret)) : "none";
            if (nm->code == NM_CLICK) log.push_back("NM_CLICK caret=" + at);
            if (nm->code == TVN_SELCHANGED) log.push_back("TVN_SELCHANGED caret=" + at);
        }
        return LogDialog::OnNotify(wParam, lParam, result);
    }
};

TEST_F(WinTest, TreeStateBitsDoNotMoveTheCaretButSelectItemAndUserPicksDo) {
    TreeDialog dlg;
    ASSERT_TRUE(dlg.Create(kDialog));
    HTREEITEM load = dlg.tree.InsertItem(L"导线荷载1");
    HTREEITEM program = dlg.tree.InsertItem(L"方案1", load);
    dlg.tree.Expand(load, TVE_EXPAND);
    dlg.log.clear();
    // TVIS_SELECTED is only a state bit of the item. The caret, which GetSelectedItem returns, is
    // separate and stays unset.
    dlg.tree.SetItemState(program, TVIS_SELECTED, TVIS_SELECTED);
    EXPECT_EQ(dlg.tree.GetSelectedItem(), nullptr);
    EXPECT_TRUE(dlg.log.empty());
    EXPECT_EQ(dlg.tree.GetParentItem(program), load);
    // SelectItem notifies although it is called from code, unlike the selection calls of the
    // combo, list box and list view.
    EXPECT_TRUE(dlg.tree.SelectItem(load));
    EXPECT_TRUE(host::win::userChoose(dlg.m_hWnd, 200, L"方案1"));
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"TVN_SELCHANGED caret=导线荷载1", "NM_CLICK caret=导线荷载1",
                                                 "TVN_SELCHANGED caret=方案1"}));
    EXPECT_EQ(dlg.tree.GetItemState(load, TVIS_SELECTED), 0u);
    // Deleting the parent removes its child too. The caret was on that child, so no selected item
    // is left.
    EXPECT_TRUE(dlg.tree.DeleteItem(load));
    EXPECT_EQ(dlg.tree.GetCount(), 0u);
    EXPECT_EQ(dlg.tree.GetSelectedItem(), nullptr);
}

} // namespace
} // namespace wintest
