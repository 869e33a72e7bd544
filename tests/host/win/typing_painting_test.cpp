// Typing into an edit through real messages, the dialog's move between tab stops, commands' update rows,
// and what a window's DCs record: double buffers, drawing outside WM_PAINT, and shared printer handles.
#include "win_fixture.h"

#include "win/window_table.h"

namespace wintest {
namespace {

// Used both to create the edit and in the message map; if the two differed, no change would reach
// OnChange.
constexpr int kEdit = 1;

// A top-level window with one edit child. Each EN_CHANGE from the edit adds the text of that
// moment to changes, so a test can compare the whole sequence and not just the final text.
class EditParent : public CWnd {
public:
    std::vector<std::string> changes;
    CEdit edit;
    // The edit needs its parent's window, so it is created second and only if the first creation
    // succeeded. False means that either one failed.
    bool make(DWORD editStyle) {
        return CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 100), nullptr, 0) &&
               edit.Create(WS_CHILD | WS_VISIBLE | editStyle, CRect(0, 0, 100, 20), this, kEdit);
    }
    std::wstring text() const {
        CString t;
        edit.GetWindowText(t);
        return t.str();
    }
    // Sends one WM_CHAR per character and waits for each, so text and changes are up to date on
    // return. No WM_KEYDOWN is sent: keys such as Home or Delete need their own message.
    void type(const std::wstring& keys) {
        for (wchar_t c : keys) edit.SendMessage(WM_CHAR, c, 1);
    }

protected:
    // Reads the edit during the notification, which gives the new text only if the edit updates
    // itself before it notifies.
    afx_msg void OnChange() {
        CString t;
        edit.GetWindowText(t);
        changes.push_back(host::win::narrow(t.str()));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(EditParent, CWnd)
    ON_EN_CHANGE(kEdit, &EditParent::OnChange)
END_MESSAGE_MAP()

TEST_F(WinTest, TypingReplacesTheSelectionAndReportsEachChange) {
    EditParent p;
    ASSERT_TRUE(p.make(ES_AUTOHSCROLL));
    p.edit.SetWindowText(L"12.5");
    // Drops anything that setting the text reported, so the list holds typed changes only.
    p.changes.clear();
    p.edit.SetSel(0, -1);
    // With all of 12.5 selected, the 3 replaces it, the backspace empties the field, and 8 and the
    // comma are added one by one: four changes.
    p.type(L"3\b8,");
    EXPECT_EQ(p.text(), L"8,");
    EXPECT_EQ(p.changes, (std::vector<std::string>{"3", "", "8", "8,"}));
    // From the start, the new character goes in front and gives three characters. End and then
    // Left put the caret before the comma, which Delete removes.
    p.edit.SendMessage(WM_KEYDOWN, VK_HOME, 1);
    p.type(L"截");
    p.edit.SendMessage(WM_KEYDOWN, VK_END, 1);
    p.edit.SendMessage(WM_KEYDOWN, VK_LEFT, 1);
    p.edit.SendMessage(WM_KEYDOWN, VK_DELETE, 1);  // the ","
    EXPECT_EQ(p.text(), L"截8");
    p.changes.clear();
    p.type(L"\t\r\x1B");  // control characters change nothing
    p.edit.SendMessage(WM_KEYDOWN, VK_DELETE, 1);  // nothing after the caret
    p.edit.SendMessage(WM_KEYDOWN, VK_HOME, 1);
    p.type(L"\b");  // nothing before it
    EXPECT_TRUE(p.changes.empty());
    // EM_SETSEL and SetSel agree, and EM_GETSEL reads either.
    p.edit.SendMessage(EM_SETSEL, 1, 0);  // reversed: normalised
    // Both start at 9, a value that cannot be the answer, so an output left unwritten would show.
    DWORD start = 9, end = 9;
    p.edit.SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 1u);
    int s = 0, e = 0;
    p.edit.GetSel(s, e);
    EXPECT_EQ(std::make_pair(s, e), std::make_pair(0, 1));
    // A start of -1 clears the selection. Without pointers EM_GETSEL packs the positions into its
    // result, and the low word is the start: 2, behind both characters.
    p.edit.SendMessage(EM_SETSEL, static_cast<WPARAM>(-1), 0);  // caret at the end
    EXPECT_EQ(LOWORD(p.edit.SendMessage(EM_GETSEL)), 2);
}

TEST_F(WinTest, PasteTakesTheClipboardsFirstLineAndLimitsAndReadOnlyRefuse) {
    EditParent p;
    ASSERT_TRUE(p.make(0));
    host::win::setClipboardText("H300×200\r\nsecond");
    p.edit.SendMessage(WM_PASTE);
    EXPECT_EQ(p.text(), L"H300×200");
    // The pasted text has 8 characters, so a limit of 9 leaves room for exactly one more.
    p.edit.SetLimitText(9);
    p.edit.SetSel(-1, -1);
    p.type(L"ab");  // the second letter passes the limit
    EXPECT_EQ(p.text(), L"H300×200a");
    p.edit.SetReadOnly(TRUE);
    p.changes.clear();
    // Everything is selected, so a key or paste that got through would replace the whole text and
    // could not be missed.
    p.edit.SetSel(0, -1);
    p.type(L"x\b");
    p.edit.SendMessage(WM_PASTE);
    EXPECT_EQ(p.text(), L"H300×200a");
    EXPECT_TRUE(p.changes.empty());

    EditParent digits;
    ASSERT_TRUE(digits.make(ES_NUMBER));
    // ES_NUMBER drops the letter and the minus sign one at a time; the digits around them still
    // get in.
    digits.type(L"1a2-");
    EXPECT_EQ(digits.text(), L"12");
}

TEST_F(WinTest, NextDialogControlMovesAmongTheTabStopsAndWraps) {
    LogDialog dialog;
    ASSERT_TRUE(dialog.Create(kDialog, nullptr));
    // A control counts as visible only while its parents are, so without this the loop below would
    // find no tab stops.
    dialog.ShowWindow(SW_SHOW);
    std::vector<int> stops;
    // Sibling order is tab order, so the expected stops come from the dialog itself and follow any
    // change to its template.
    for (CWnd* c = dialog.GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT))
        if ((c->GetStyle() & WS_TABSTOP) && c->IsWindowVisible() && c->IsWindowEnabled()) stops.push_back(c->GetDlgCtrlID());
    ASSERT_GE(stops.size(), 2u);
    dialog.GetDlgItem(stops[0])->SetFocus();
    // With lParam 0, wParam gives the direction: 0 moves to the next stop, anything else to the
    // previous one.
    dialog.SendMessage(WM_NEXTDLGCTL, 0, 0);
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), stops[1]);
    dialog.SendMessage(WM_NEXTDLGCTL, 1, 0);
    dialog.SendMessage(WM_NEXTDLGCTL, 1, 0);  // back past the first: the last one
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), stops.back());
    dialog.SendMessage(WM_NEXTDLGCTL, 0, 0);
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), stops[0]);
    // With lParam set, wParam is the handle of the control that gets the focus, and order plays no
    // part.
    dialog.SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(dialog.GetDlgItem(stops[1])->m_hWnd), 1);
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), stops[1]);
    dialog.DestroyWindow();
}

// A command target with a single update row, whose answer the test switches through canCopy.
class Commands : public CCmdTarget {
public:
    BOOL canCopy = FALSE;

protected:
    afx_msg void OnUpdateCopy(CCmdUI* ui) { ui->Enable(canCopy); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Commands, CCmdTarget)
    ON_UPDATE_COMMAND_UI(0xE122, &Commands::OnUpdateCopy)
END_MESSAGE_MAP()

TEST_F(WinTest, UpdateRowsEnableTheirCommandOnly) {
    Commands target;
    CCmdUI copy;
    copy.m_nID = 0xE122;
    // The result tells that a row handled the command, not that the command is enabled: this
    // handler disables it and DoUpdate still returns TRUE.
    ASSERT_TRUE(copy.DoUpdate(&target));
    EXPECT_TRUE(copy.m_bEnableChanged);
    EXPECT_FALSE(copy.m_bEnabled);
    target.canCopy = TRUE;
    copy.DoUpdate(&target);
    EXPECT_TRUE(copy.m_bEnabled);
    CCmdUI paste;
    paste.m_nID = 0xE125;
    // No row has this id, so nothing calls Enable and the changed flag stays unset, which tells
    // "nobody answered" from "disabled".
    EXPECT_FALSE(paste.DoUpdate(&target));
    EXPECT_FALSE(paste.m_bEnableChanged);
}

// Paints through a buffer the size of its clip box, as the grid does.
class Buffered : public CWnd {
protected:
    afx_msg void OnPaint() {
        CPaintDC dc(this);
        CRect clip;
        dc.GetClipBox(&clip);
        CDC memory;
        memory.CreateCompatibleDC(&dc);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&dc, clip.Width(), clip.Height());
        CBitmap* old = memory.SelectObject(&bitmap);
        // Moves the origin so that the drawing below can use window coordinates. With a clip box
        // starting at (20,10), the point (20,10) falls on the bitmap's first pixel.
        memory.SetWindowOrg(clip.left, clip.top);
        CRect inner;
        // Asked after the origin moved, so the box comes back in window coordinates and the fill
        // covers the whole buffer.
        memory.GetClipBox(&inner);
        memory.FillSolidRect(inner, RGB(255, 255, 255));
        memory.MoveTo(0, 5);
        memory.LineTo(40, 5);
        // Has to run while the bitmap is still selected, as that is where the pixels come from.
        // Source and target share the same corner because both DCs use window coordinates.
        dc.BitBlt(clip.left, clip.top, clip.Width(), clip.Height(), &memory, clip.left, clip.top, SRCCOPY);
        // Locals are destroyed in reverse order, so the bitmap goes before the memory DC.
        // Selecting the old one back keeps it from being deleted while in use.
        memory.SelectObject(old);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Buffered, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

TEST_F(WinTest, ADoubleBufferedPaintRecordsWhatTheBufferDrew) {
    Buffered wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 60, 30), nullptr, 0));
    {
        CClientDC dc(&wnd);  // drawing outside WM_PAINT
        dc.InvertRect(CRect(10, 0, 12, 30));
    }
    // Taking the log also empties it, as the next line shows, so the paint below starts from a
    // clean record.
    EXPECT_EQ(host::win::takeWindowLog(wnd.m_hWnd), (std::vector<std::string>{"GetDC()", "InvertRect(10,0,12,30)"}));
    EXPECT_TRUE(host::win::takeWindowLog(wnd.m_hWnd).empty());
    // The buffer's calls appear indented under the BitBlt that copied them, although they were
    // made before it. Queries such as GetClipBox and the final reselection are not listed.
    // 13369376 is SRCCOPY in decimal.
    EXPECT_EQ(host::win::paint(wnd.m_hWnd),
              (std::vector<std::string>{"BeginPaint()", "BitBlt(0,0,60,30,0,0,13369376)", "  CreateCompatibleDC()",
                                        "  SelectObject(bitmap(60x30))", "  SetWindowOrg(0,0)",
                                        "  FillSolidRect(0,0,60,30,#FFFFFF)", "  MoveTo(0,5)", "  LineTo(40,5)",
                                        "EndPaint()"}));
}

TEST_F(WinTest, ADcSharingAPrinterHandleRecordsOnThePrinter) {
    host::win::armPrinter();
    CPrintDialog dialog(FALSE);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    CDC printer;
    printer.Attach(dialog.GetPrinterDC());
    CRect page;
    printer.GetClipBox(&page);
    EXPECT_EQ(page, CRect(0, 0, 4961, 7016));
    {
        CDC straight;  // takes the printer's handles without attaching, then drops them
        // Sets the handles directly instead of calling Attach, so two CDC objects now name one
        // printer DC and only the first is meant to delete it.
        straight.m_hDC = straight.m_hAttribDC = printer.m_hDC;
        straight.m_bPrinting = TRUE;
        EXPECT_EQ(straight.GetDeviceCaps(VERTRES), 7016);
        straight.TextOut(5, 6, L"页");
        // A CDC deletes the handle it still holds when it is destroyed. Clearing both leaves the
        // DC alive for the first object, and the log below shows a single DeleteDC.
        straight.m_hDC = straight.m_hAttribDC = nullptr;
    }
    printer.DeleteDC();
    EXPECT_EQ(host::win::printerLog(), (std::vector<std::string>{"TextOut(5,6,\"页\")", "DeleteDC()"}));
}

// Takes posted F2 key presses before its children see them, as a window's PreTranslateMessage may.
class Filtering : public CWnd {
public:
    std::vector<std::string> seen;
    BOOL PreTranslateMessage(MSG* msg) override {
        seen.push_back(std::to_string(msg->message) + (msg->hwnd == m_hWnd ? " own" : " child"));
        return msg->message == WM_KEYDOWN && msg->wParam == VK_F2;
    }
};

TEST_F(WinTest, PostedMessagesPassThePreTranslateChainBeforeDispatch) {
    Filtering owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, L"", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
    Filtering parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, L"", WS_POPUP, CRect(0, 0, 100, 100), &owner, 0));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &parent, 5));
    edit.PostMessage(WM_KEYDOWN, VK_F2, 1);  // taken by the parent: never dispatched
    edit.PostMessage(WM_CHAR, L'7', 1);      // passes both, then types
    // The message taken by the parent counts as pumped too, hence 2 although only one was
    // dispatched.
    EXPECT_EQ(host::testing::pumpMessages(), 2);
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, L"7");
    // 256 is WM_KEYDOWN and 258 WM_CHAR. The parent sees both, the owner only the one that the
    // parent let through.
    EXPECT_EQ(parent.seen, (std::vector<std::string>{"256 child", "258 child"}));
    EXPECT_EQ(owner.seen, (std::vector<std::string>{"258 child"}));  // the owner of a top-level parent
}

TEST_F(WinTest, SavingADcKeepsItsLogAndRestoringBringsBackTheState) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    dc.SetTextColor(RGB(1, 2, 3));
    const int saved = dc.SaveDC();
    dc.SetTextColor(RGB(9, 9, 9));
    dc.SetBkMode(TRANSPARENT);
    EXPECT_TRUE(dc.RestoreDC(saved));
    EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3));
    // SaveDC and RestoreDC leave no entry, and restoring removes none: the second colour stays in
    // the log although it no longer applies.
    EXPECT_EQ(dc.Log(), (std::vector<std::string>{"CreateCompatibleDC()", "SetTextColor(#010203)", "SetTextColor(#090909)",
                                                  "SetBkMode(1)"}));
    // Restoring to a saved level also discards it, so the same number cannot be used twice.
    EXPECT_FALSE(dc.RestoreDC(saved));  // used up
}

// An owner-drawn list box that draws its items itself.
class OwnList : public CListBox {
public:
    std::vector<UINT> drawn;
    void DrawItem(LPDRAWITEMSTRUCT dis) override { drawn.push_back(dis->itemID); }
};

TEST_F(WinTest, OwnerDrawRequestsReachTheControlWithoutAnEntryInTheParentsMap) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, L"", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
    OwnList list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(0, 0, 80, 80), &parent, 7));
    // The remaining fields stay zero, including the DC, so this request suits only a DrawItem that
    // does not draw, like the one above.
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_LISTBOX;
    dis.CtlID = 7;
    dis.itemID = 3;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.hwndItem = list.m_hWnd;
    // Owner-draw requests go to the parent. This one is a plain CWnd with no entry for them, so
    // the request has to be handed back to the control, whose DrawItem notes item 3.
    parent.SendMessage(WM_DRAWITEM, 7, reinterpret_cast<LPARAM>(&dis));
    EXPECT_EQ(list.drawn, std::vector<UINT>{3});
}

TEST_F(WinTest, DefaultPositionAndSizeGiveAnEmptyRectangleAtTheOrigin) {
    CWnd tip;
    // The default markers apply to overlapped windows only. For a popup they count as zero, and
    // WS_BORDER does not make the empty rectangle any larger.
    ASSERT_TRUE(tip.CreateEx(WS_EX_TOOLWINDOW, nullptr, L"", WS_POPUP | WS_BORDER, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr));
    CRect r;
    tip.GetWindowRect(&r);
    EXPECT_EQ(r, CRect(0, 0, 0, 0));
}

} // namespace
} // namespace wintest
