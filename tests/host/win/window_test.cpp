// Windows: ids per dialog, resources by type and id, dialog units, destruction inside a handler,
// posted messages, CString formatting.
#include "win_fixture.h"

#include <cwchar>
#include <limits>

namespace wintest {
namespace {

using K = host::testing::Answer::Kind;

TEST_F(WinTest, ControlIdsAreScopedPerDialog) {
    // Makes the module's state current until the end of the scope, so that the templates are
    // looked up among its resources.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    // Both dialogs are alive at once, so id 100 exists twice: as an edit in one and as a button in
    // the other.
    LogDialog a(kDialog), b(kOther);
    ASSERT_TRUE(a.Create(kDialog));
    ASSERT_TRUE(b.Create(kOther));
    CWnd* editA = a.GetDlgItem(kEditA);
    CWnd* buttonB = b.GetDlgItem(kEditA);
    ASSERT_NE(editA, nullptr);
    ASSERT_NE(buttonB, nullptr);
    EXPECT_NE(editA, buttonB);
    EXPECT_TRUE(editA->IsKindOf(RUNTIME_CLASS(CEdit)));
    EXPECT_TRUE(buttonB->IsKindOf(RUNTIME_CLASS(CButton)));
    EXPECT_EQ(b.GetDlgItem(kCombo), nullptr);  // absent in that dialog
    // Only the dialog's own children: the edit child 1001 of a drop-down combo is not the dialog's.
    EXPECT_EQ(a.GetDlgItem(1001), nullptr);
}

TEST_F(WinTest, ResourcesAreKeyedByTypeAndIdWithinTheirModule) {
    HINSTANCE module = AfxGetStaticModuleState()->m_hCurrentInstanceHandle;
    // Leaves the scope that SetUp installed. The calls that take a module handle must work
    // regardless of it.
    AfxSetResourceHandle(AfxGetAppModuleState()->m_hCurrentInstanceHandle);  // the host's own resources
    // The bitmap shares id 9001 with a dialog template, so both can exist only if the type is part
    // of the key. HasResource covers a repeated run in one process, where the bitmap may already
    // be registered.
    ASSERT_TRUE(win::RegisterBitmap(module, kDialog, 20, 12) || win::HasResource(module, win::ResourceType::Bitmap, kDialog));
    EXPECT_TRUE(win::HasResource(module, win::ResourceType::Dialog, kDialog));
    EXPECT_FALSE(win::HasResource(module, win::ResourceType::Dialog, 8999));
    EXPECT_FALSE(win::RegisterDialogTemplate(module, win::DialogTemplate{.id = kDialog}));  // first one stays
    win::DialogTemplate twice{.id = 8998, .controls = {{.id = 5, .className = WC_EDIT}, {.id = 5, .className = WC_EDIT}}};
    EXPECT_FALSE(win::RegisterDialogTemplate(module, twice));  // ids unique within a template

    {
        // The guard lasts until the closing brace, after which the host's resources are current
        // again.
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(kDialog));
        BITMAP info{};
        bitmap.GetBitmap(&info);
        EXPECT_EQ(info.bmWidth, 20);
        EXPECT_EQ(info.bmHeight, 12);
        EXPECT_NE(win::FindDialogTemplate(kDialog), nullptr);
        EXPECT_TRUE(host::testing::violations().empty());
    }
    // Outside the module's resource scope the template is still found, but that is a fault of the caller.
    EXPECT_NE(win::FindDialogTemplate(kDialog), nullptr);
    // One violation, from the lookup just above; the one inside the guarded block added none.
    EXPECT_EQ(host::testing::violations().size(), 1u);
    // The old-style handle switch scopes the same way.
    HINSTANCE old = AfxGetResourceHandle();
    AfxSetResourceHandle(module);
    EXPECT_NE(win::FindDialogTemplate(kDialog), nullptr);
    AfxSetResourceHandle(old);
    // Still one: the lookup under the switched handle was in scope.
    EXPECT_EQ(host::testing::violations().size(), 1u);
}

// Horizontal units are scaled by the base width over 4, vertical ones by the base height over 8.
// MulDiv rounds to nearest: 421 * 7 / 4 is 736.75 and gives 737, where integer division would give
// 736.
TEST_F(WinTest, DialogUnitsMapByTheFontsBaseUnits) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    LogDialog nine(kOther), eight(kSmallFont);
    ASSERT_TRUE(nine.Create(kOther));
    ASSERT_TRUE(eight.Create(kSmallFont));
    CRect r9(0, 0, 421, 253), r8(0, 0, 421, 253);
    nine.MapDialogRect(&r9);
    eight.MapDialogRect(&r8);
    EXPECT_EQ(r9, CRect(0, 0, MulDiv(421, 7, 4), MulDiv(253, 15, 8)));  // 737 x 474
    EXPECT_EQ(r8, CRect(0, 0, MulDiv(421, 6, 4), MulDiv(253, 13, 8)));  // 632 x 411
    // The template size is the client area; a control's window rectangle maps into it.
    CRect client;
    nine.GetClientRect(&client);
    // 100 x 50 units become 175 x 94 pixels, the height rounded up from 93.75.
    EXPECT_EQ(client, CRect(0, 0, MulDiv(100, 7, 4), MulDiv(50, 15, 8)));
    CRect button;
    nine.GetDlgItem(kEditA)->GetWindowRect(&button);
    nine.ScreenToClient(&button);
    // The edges are mapped, not the size: top 5 gives 9 and bottom 19 gives 36, a height of 27.
    // Mapping the height of 14 by itself would give 26.
    EXPECT_EQ(button, CRect(MulDiv(5, 7, 4), MulDiv(5, 15, 8), MulDiv(45, 7, 4), MulDiv(19, 15, 8)));
}

// A pane whose close button releases the pane from inside the handler (deleting it), or defers the
// release through a posted message.
class Pane : public CDialog {
public:
    static inline Pane* current = nullptr;
    // Static, because the tests read it after the pane has been deleted. Each test that uses a
    // pane sets it to zero first.
    static inline int released = 0;
    bool deferred = false;
    Pane() : CDialog(kPane) {}
    ~Pane() override {
        ++released;
        if (current == this) current = nullptr;
    }

protected:
    afx_msg void OnClose() {
        if (deferred) {
            // Posting returns at once, so the click handler finishes on a live pane and OnRelease
            // deletes it later, from the pump.
            PostMessage(WM_USER + 1);
            return;
        }
        // The window goes while the object is still whole. Since the object then deletes itself, a
        // pane must be created with new and its pointer not used after the click.
        DestroyWindow();
        delete this;  // nothing of the pane may be touched after this returns
    }
    afx_msg LRESULT OnRelease(WPARAM, LPARAM) {
        DestroyWindow();
        delete this;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Pane, CDialog)
    ON_BN_CLICKED(kClose, &Pane::OnClose)
    ON_MESSAGE(WM_USER + 1, &Pane::OnRelease)
END_MESSAGE_MAP()

TEST_F(WinTest, PaneDestroyedAndDeletedInsideItsOwnHandler) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    Pane::released = 0;
    auto* pane = new Pane;
    ASSERT_TRUE(pane->Create(kPane, nullptr));
    // Copied now, because the pane can't be asked for its handle after the click.
    HWND h = pane->m_hWnd;
    EXPECT_TRUE(host::win::userClick(h, kClose));
    EXPECT_EQ(Pane::released, 1);
    EXPECT_FALSE(::IsWindow(h));
    // Stale handles find nothing.
    EXPECT_EQ(CWnd::FromHandle(h), nullptr);
    EXPECT_EQ(::SendMessage(h, WM_CLOSE), 0);
}

TEST_F(WinTest, DeferredReleaseRunsWhenThePumpRuns) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    Pane::released = 0;
    auto* pane = new Pane;
    pane->deferred = true;
    ASSERT_TRUE(pane->Create(kPane, nullptr));
    HWND h = pane->m_hWnd;
    queue(K::Click, kClose);
    queue(K::Set, kEditA, "never");  // the pane is gone before this answer: it stays queued
    // One answer is taken: the click posts the release, the pump deletes the pane, and the loop
    // ends with the second answer unread.
    EXPECT_EQ(host::win::runAnswers(h), 1);
    EXPECT_EQ(Pane::released, 1);  // runAnswers pumped before looking at the next answer
    EXPECT_FALSE(::IsWindow(h));
    EXPECT_TRUE(host::testing::hasAnswer());
    // Removes the answer left over on purpose.
    host::testing::clearAnswers();
    // Nothing is left to pump, as the release already ran inside runAnswers.
    EXPECT_EQ(host::testing::pumpMessages(), 0);
}

TEST_F(WinTest, APaneTakesItsAnswersAndReportsThoseItCannotUseWithoutStopping) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    Pane::released = 0;
    auto* pane = new Pane;
    ASSERT_TRUE(pane->Create(kPane, nullptr));
    HWND h = pane->m_hWnd;
    host::testing::Answer missing = host::testing::Answer::make(K::Click, 4242);
    // The line number becomes the "7: " prefix of the report; the next answer sets none and its
    // report has no prefix.
    missing.line = 7;
    host::testing::queueAnswer(missing);
    queue(K::Check, kClose, "1"); // a push button is no check box
    queue(K::Click, kClose);      // taken: the pane closes
    // Unusable answers count as taken: two are reported, and the third still closes the pane.
    EXPECT_EQ(host::win::runAnswers(h), 3);
    EXPECT_EQ(Pane::released, 1);
    ASSERT_EQ(host::testing::unusableAnswers().size(), 2u);
    // rfind with position 0 yields 0 only if the text starts with this prefix.
    EXPECT_EQ(host::testing::unusableAnswers()[0].rfind("7: click 4242: pane 9003 ", 0), 0u)
        << host::testing::unusableAnswers()[0];
    EXPECT_NE(host::testing::unusableAnswers()[0].find(" has no control 4242"), std::string::npos);
    EXPECT_EQ(host::testing::unusableAnswers()[1].rfind("check 180 1: control 180 of pane 9003 ", 0), 0u)
        << host::testing::unusableAnswers()[1];
    EXPECT_NE(host::testing::unusableAnswers()[1].find(" is a button, not a check box or radio button"),
              std::string::npos);
    EXPECT_TRUE(host::testing::violations().empty());
}

TEST_F(WinTest, PostedMessagesWaitForThePumpAndGoOnlyToLiveWindows) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    class Counter : public CDialog {
    public:
        int got = 0;
        Counter() : CDialog(kOther) {}
        LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override {
            if (m == WM_USER + 7) {
                ++got;
                // Only the first message posts another, otherwise the pump would never run dry.
                if (got == 1) PostMessage(WM_USER + 7);  // posted while pumping: runs in the same pump
                return 0;
            }
            return CDialog::WindowProc(m, w, l);
        }
    };
    Counter a, b;
    ASSERT_TRUE(a.Create(kOther));
    ASSERT_TRUE(b.Create(kOther));
    a.PostMessage(WM_USER + 7);
    b.PostMessage(WM_USER + 7);
    EXPECT_EQ(a.got, 0);
    // Destroyed with its message still queued, which must then be dropped.
    b.DestroyWindow();
    // Two messages delivered: the one posted to a, and the one a posted while handling it. The
    // message for b is not counted.
    EXPECT_EQ(host::testing::pumpMessages(), 2);
    EXPECT_EQ(a.got, 2);
    EXPECT_EQ(b.got, 0);
}

TEST_F(WinTest, ResetDestroysEveryWindowAndDropsPostedMessages) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    LogDialog dlg;
    ASSERT_TRUE(dlg.Create(kDialog));
    dlg.PostMessage(WM_USER);
    HWND h = dlg.m_hWnd;
    // The dialog object is on the stack and outlives its window, so the reset must also clear
    // m_hWnd.
    host::testing::resetHost();
    EXPECT_FALSE(::IsWindow(h));
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_TRUE(host::win::liveWindows().empty());
    EXPECT_EQ(host::testing::pumpMessages(), 0);
}

TEST_F(WinTest, DestroySendsDestroyToTheWindowWhileItsChildrenStillExist) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    class Watch : public CDialog {
    public:
        std::vector<std::string> seen;
        Watch() : CDialog(kPane) {}
        void PostNcDestroy() override { seen.push_back("PostNcDestroy"); }

    protected:
        afx_msg void OnDestroy() {
            // Recorded before the base call, as is the line in OnNcDestroy. There the order
            // depends on it, because the base's OnNcDestroy is what calls PostNcDestroy.
            seen.push_back(std::string("WM_DESTROY child=") + (GetDlgItem(kEditA) ? "alive" : "gone"));
            CDialog::OnDestroy();
        }
        afx_msg void OnNcDestroy() {
            seen.push_back(std::string("WM_NCDESTROY child=") + (::GetDlgItem(m_hWnd, kEditA) ? "alive" : "gone"));
            CDialog::OnNcDestroy();
        }
        // Written out by hand, since the map macros define members outside the class and a local
        // class can't have those.
        static const AFX_MSGMAP* PASCAL GetThisMessageMap() {
            typedef Watch ThisClass;
            // The ON_WM macros refer to ThisClass, hence the typedef; the zero entry ends the
            // table.
            static const AFX_MSGMAP_ENTRY entries[] = {ON_WM_DESTROY() ON_WM_NCDESTROY(){0, 0, 0, 0, nullptr}};
            static const AFX_MSGMAP map = {&CDialog::GetThisMessageMap, &entries[0]};
            return &map;
        }
        const AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }
    };
    Watch w;
    ASSERT_TRUE(w.Create(kPane, nullptr));
    w.DestroyWindow();
    EXPECT_EQ(w.seen, (std::vector<std::string>{"WM_DESTROY child=alive", "WM_NCDESTROY child=gone", "PostNcDestroy"}));
    EXPECT_EQ(w.m_hWnd, nullptr);
}

struct FormatCase {
    const wchar_t* format;
    std::wstring expected;
};

TEST_F(WinTest, FormatFollowsTheWideRuntimeFormat) {
    CString wideArg = L"轴线X";
    const char* narrowArg = "下弦杆";
    auto format = [](const wchar_t* f, auto... args) {
        CString s;
        s.Format(f, args...);
        return s.str();
    };
    // In a wide format %s takes wide text and %S narrow text. The cast passes a plain pointer
    // through the variadic call instead of a CString object.
    EXPECT_EQ(format(L"%s|%S", (LPCTSTR)wideArg, narrowArg), L"轴线X|下弦杆");
    EXPECT_EQ(format(L"%ls|%hs|%c|%C", L"宽", "窄", L'字', 'a'), L"宽|窄|字|a");
    EXPECT_EQ(format(L"%.1f,%.1f", 100.04, -200.06), L"100.0,-200.1");
    EXPECT_EQ(format(L"可修改节点区间：%d～%d", 1, 12), L"可修改节点区间：1～12");
    EXPECT_EQ(format(L"%.0f×%.0f", 600.0, 500.0), L"600×500");
    // The precision of %.2s counts characters, not bytes, so two whole ideographs remain. The
    // width in %05.1f covers the point as well: 3.1 is padded to 003.1.
    EXPECT_EQ(format(L"[%5s][%-4d][%.2s][%05.1f][%x][%%]", L"ab", 7, L"方案12", 3.14159, 255u), L"[   ab][7   ][方案][003.1][ff][%]");
    // The cast comes before the shift, because 40 exceeds the width of an int.
    EXPECT_EQ(format(L"%g %I64d %lld", 0.5, static_cast<long long>(1) << 40, -3LL), L"0.5 1099511627776 -3");
    CString out;
    out.Format(L"C%d", 30);
    out.AppendFormat(L"/%s", L"x");
    EXPECT_EQ(out, L"C30/x");
}

TEST_F(WinTest, FormatWritesLongConversionsWhole) {
    auto format = [](const wchar_t* f, auto... args) {
        CString s;
        s.Format(f, args...);
        return s.str();
    };
    // The largest doubles in fixed notation: 309 digits before the point, read back exactly.
    for (double v : {1e308, -std::numeric_limits<double>::max()}) {
        const std::wstring text = format(L"%.1f|", v);
        // 309 digits, ".0" and the bar make 312 characters; the minus sign makes 313. The bar
        // shows that the end was not cut off.
        ASSERT_EQ(text.size(), (v < 0 ? 313u : 312u)) << v;
        EXPECT_EQ(text.substr(text.size() - 3), L".0|");
        // wcstod stops at the bar, so equality means that the digits give back the same double.
        EXPECT_EQ(std::wcstod(text.c_str(), nullptr), v);
    }
    // A width and a precision beyond any small buffer.
    EXPECT_EQ(format(L"%600d", 7), std::wstring(599, L' ') + L"7");
    // The star takes the precision from the arguments: 700 decimals, a 5 and 699 zeros.
    EXPECT_EQ(format(L"%.*f", 700, 0.5), L"0.5" + std::wstring(699, L'0'));
}

TEST_F(WinTest, CStringBasicsAndNarrowTextIsUtf8) {
    CString s("方案10");  // narrow input is UTF-8
    // Four characters, although the UTF-8 input has eight bytes.
    EXPECT_EQ(s.GetLength(), 4);
    EXPECT_EQ(s.Left(2), L"方案");
    EXPECT_EQ(s.Mid(2), L"10");
    // A count beyond the length yields the whole string.
    EXPECT_EQ(s.Right(9), L"方案10");
    EXPECT_EQ(s.Find(L"10"), 2);
    EXPECT_EQ(s.ReverseFind(L'x'), -1);
    EXPECT_EQ(CString(L"Abc").CompareNoCase(L"aBC"), 0);
    // Compared character by character, not by number: '1' sorts before '2', so C15 comes before
    // C2.
    EXPECT_LT(CString(L"C15").Compare(L"C2"), 0);
    CString t = L"  a,b  ";
    t.Trim();
    EXPECT_EQ(t, L"a,b");
    EXPECT_EQ(t.Replace(L",", L";;"), 1);
    EXPECT_EQ(t, L"a;;b");
    wchar_t* buf = t.GetBuffer(10);
    buf[0] = L'z';
    buf[1] = 0;
    // Without an argument the length is taken from the terminator, so the zero written at index 1
    // cuts "z;;b" down to "z". The buffer pointer must not be used after this.
    t.ReleaseBuffer();
    EXPECT_EQ(t, L"z");
    EXPECT_EQ(CStringToStdString(CString(L"正交网格") + L"!"), "正交网格!");
}

} // namespace
} // namespace wintest
