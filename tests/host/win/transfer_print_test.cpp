// OLE data transfer over the clipboard, drop-target records, printing on an armed printer, page-footer
// time, and the extended combo box.
#include "win_fixture.h"

#include <cstring>

namespace wintest {
namespace {

// Builds a block holding the text and its terminator, which blockText relies on to find the end.
// The caller holds the handle until it passes it on, here to CacheGlobalData.
HGLOBAL textBlock(const std::string& text) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1);
    // The handle of a moveable block is not its address: the memory can be reached only between
    // GlobalLock and GlobalUnlock.
    std::memcpy(GlobalLock(h), text.c_str(), text.size() + 1);
    GlobalUnlock(h);
    return h;
}

// Copies the text out while the block is locked, so the result stays valid after the unlock. It
// does not free the block; that remains with the caller.
std::string blockText(HGLOBAL h) {
    std::string s(static_cast<const char*>(GlobalLock(h)));
    GlobalUnlock(h);
    return s;
}

TEST_F(WinTest, ADataSourceOnTheClipboardIsReadBackAsACopy) {
    EXPECT_TRUE(AfxOleInit());
    EXPECT_TRUE(AfxOleIsInitialized());
    auto* source = new COleDataSource;  // the clipboard takes it over
    // The text mixes tabs, a line break and multi-byte characters, so a conversion or a cut on the
    // way through the clipboard would show.
    source->CacheGlobalData(CF_TEXT, textBlock("1\t截面\r\n2\t3"));
    source->SetClipboard();
    EXPECT_EQ(host::win::clipboardText(), "1\t截面\r\n2\t3");

    COleDataObject data;
    EXPECT_FALSE(data.IsDataAvailable(CF_TEXT));  // attached to nothing yet
    ASSERT_TRUE(data.AttachClipboard());
    ASSERT_TRUE(data.IsDataAvailable(CF_TEXT));
    // Only the format that was cached is offered: CF_TEXT does not bring a Unicode version with
    // it.
    EXPECT_FALSE(data.IsDataAvailable(CF_UNICODETEXT));
    HGLOBAL copy = data.GetGlobalData(CF_TEXT);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(blockText(copy), "1\t截面\r\n2\t3");
    // GlobalFree returns null on success. The clipboard text is read again afterwards to show that
    // freeing this block took nothing from the source.
    EXPECT_EQ(GlobalFree(copy), nullptr);  // the reader's own block
    EXPECT_EQ(host::win::clipboardText(), "1\t截面\r\n2\t3");

    auto* next = new COleDataSource;  // replacing the clipboard's source deletes the first one
    next->CacheGlobalData(CF_TEXT, textBlock("x"));
    next->SetClipboard();
    EXPECT_EQ(host::win::clipboardText(), "x");

    // This source may live on the stack because it is never put on the clipboard, which would take
    // ownership and delete it.
    COleDataSource drag;
    drag.CacheGlobalData(CF_TEXT, textBlock("dragged"));
    // The drag is counted but lands nowhere, so the answer is no effect although copy and move
    // were both offered.
    EXPECT_EQ(drag.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE), DROPEFFECT_NONE);
    EXPECT_EQ(host::win::dragsStarted(), 1);
    COleDataObject fromSource;
    // Reads straight from the source without the clipboard. The reader is declared after the
    // source, so it is destroyed first.
    fromSource.Attach(&drag);
    HGLOBAL dragged = fromSource.GetGlobalData(CF_TEXT);
    EXPECT_EQ(blockText(dragged), "dragged");
    GlobalFree(dragged);
    EXPECT_EQ(host::win::clipboardText(), "x");  // a drag leaves the clipboard alone
}

TEST_F(WinTest, DropTargetsAreRecordedAndAnswerNoDrop) {
    host::testing::CallLogScope recordCalls;
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    {
        COleDropTarget target;
        CWnd none;
        // A CWnd without a window cannot be registered, and the failure does not use up the
        // target: the next call succeeds.
        EXPECT_FALSE(target.Register(&none));
        ASSERT_TRUE(target.Register(&wnd));
        EXPECT_FALSE(target.Register(&wnd));  // once per target
        EXPECT_EQ(host::win::dropTargets(), std::vector<HWND>{wnd.m_hWnd});
        COleDataObject data;
        EXPECT_EQ(target.OnDragEnter(&wnd, &data, 0, CPoint(1, 1)), DROPEFFECT_NONE);
        EXPECT_FALSE(target.OnDrop(&wnd, &data, DROPEFFECT_COPY, CPoint(1, 1)));
    }
    EXPECT_TRUE(host::win::dropTargets().empty());  // revoked when the target goes
    // Three attempts were made, but only the successful one is recorded. The single Revoke comes
    // from the target's destructor at the end of the block.
    EXPECT_EQ(host::testing::countCalls("COleDropTarget.Register"), 1u);
    EXPECT_EQ(host::testing::countCalls("COleDropTarget.Revoke"), 1u);
}

TEST_F(WinTest, ThePrintDialogCancelsUnlessAPrinterIsArmed) {
    CPrintDialog cancelled(FALSE, 0x0014000C);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelled.GetPrinterDC(), nullptr);
    EXPECT_EQ(host::testing::transcriptText(), "print dialog: cancelled (no printer)\n");

    host::win::PrinterSetup setup;
    setup.numColors = 2;
    // Pages count from 1: the first EndPage succeeds and the second reports the failure.
    setup.failEndPageAt = 2;
    // Must come before DoModal, which returns IDOK only when it finds an armed printer.
    host::win::armPrinter(setup);
    CPrintDialog dialog(FALSE, 0x0014000C);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    CDC dc;
    ASSERT_TRUE(dc.Attach(dialog.GetPrinterDC()));
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 4961);
    EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 7016);
    EXPECT_EQ(dc.GetDeviceCaps(NUMCOLORS), 2);
    EXPECT_GT(dc.StartDoc(L"网格"), 0);
    EXPECT_GT(dc.StartPage(), 0);
    dc.MoveTo(0, 0);
    dc.LineTo(10, 0);
    EXPECT_GT(dc.EndPage(), 0);
    EXPECT_GT(dc.StartPage(), 0);
    EXPECT_LE(dc.EndPage(), 0);  // the armed failure
    EXPECT_GT(dc.AbortDoc(), 0);
    EXPECT_TRUE(dc.DeleteDC());
    // The log can still be read after the DC is gone. It includes the EndPage that failed, while
    // the GetDeviceCaps queries leave no entry.
    EXPECT_EQ(host::win::printerLog(),
              (std::vector<std::string>{"StartDoc(\"网格\")", "StartPage()", "MoveTo(0,0)", "LineTo(10,0)", "EndPage()",
                                        "StartPage()", "EndPage()", "AbortDoc()", "DeleteDC()"}));
    // The printer is used up: the next dialog cancels again, and a screen DC prints nothing.
    CPrintDialog again(FALSE);
    EXPECT_EQ(again.DoModal(), IDCANCEL);
    CDC screen;
    ASSERT_TRUE(screen.CreateCompatibleDC(nullptr));
    // This DC belongs to the screen, so no document can be started on it, and its width below is
    // the screen's 1920 instead of the page's 4961.
    EXPECT_LE(screen.StartDoc(L"x"), 0);
    EXPECT_EQ(screen.GetDeviceCaps(HORZRES), 1920);
}

TEST_F(WinTest, FooterTimeIsTheInjectedLocalTime) {
    std::tm t{};
    // Years count from 1900 and months from 0, so 11 is December.
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 31;
    t.tm_hour = 12;
    t.tm_min = 5;
    t.tm_sec = 9;
    // Formatting prints the weekday from this field and does not work it out from the date, so it
    // has to agree with it: 4 is Thursday.
    t.tm_wday = 4;
    host::win::setLocalTime(t);
    EXPECT_EQ(AfxFormatLocalTime(L"%c"), L"Thu Dec 31 12:05:09 2026");
    EXPECT_EQ(AfxLocalTimeNow().tm_mday, 31);
    host::win::clearLocalTime();
    // With the injected time cleared the real clock answers, so only a lower bound can be checked:
    // 126 stands for 2026.
    EXPECT_GE(AfxLocalTimeNow().tm_year, 126);
}

TEST_F(WinTest, ExtendedComboItemsCarryTheirImages) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, L"", WS_POPUP, CRect(0, 0, 200, 200), nullptr, 0));
    CComboBoxEx combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 100, 200), &parent, 8));
    EXPECT_EQ(combo.GetComboBoxCtrl(), &combo);
    // A drop-down list has no edit field, so there is none to return.
    EXPECT_EQ(combo.GetEditCtrl(), nullptr);
    COMBOBOXEXITEMW item{};
    item.mask = CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_TEXT;
    for (int i = 0; i < 3; ++i) {
        // Index -1 appends, and the call returns the place the item got: 0, 1, 2 with images 10,
        // 11, 12.
        item.iItem = -1;
        item.iImage = item.iSelectedImage = 10 + i;
        // pszText is not const, so the text needs a writable array. The array ends with each pass,
        // so the combo must keep a copy for GetItem to return later.
        wchar_t text[] = L"图片";
        item.pszText = text;
        EXPECT_EQ(combo.InsertItem(&item), i);
    }
    item.iItem = 7;
    EXPECT_EQ(combo.InsertItem(&item), -1);  // past the end
    EXPECT_EQ(combo.InsertItem(nullptr), -1);
    EXPECT_EQ(combo.GetCount(), 3);
    EXPECT_EQ(combo.SetCurSel(2), 2);
    COMBOBOXEXITEMW read{};
    // Filled without a terminator, so that the comparison below works only if GetItem writes one.
    wchar_t buffer[2] = {L'#', L'#'};
    read.mask = CBEIF_IMAGE | CBEIF_TEXT;
    read.iItem = 1;
    read.pszText = buffer;
    // The limit includes the terminator, which leaves room for one of the two characters.
    read.cchTextMax = 2;
    ASSERT_TRUE(combo.GetItem(&read));
    EXPECT_EQ(read.iImage, 11);
    EXPECT_EQ(std::wstring(buffer), L"图");  // cut to the buffer
    read.iItem = 3;
    EXPECT_FALSE(combo.GetItem(&read));
    CImageList images;
    // The return value is the list that was set before, and at first there is none.
    EXPECT_EQ(combo.SetImageList(&images), nullptr);
    EXPECT_EQ(combo.GetImageList(), &images);
    // Returns the number of items left. Those behind the deleted one move up, so item 0 now
    // carries image 11.
    EXPECT_EQ(combo.DeleteItem(0), 2);
    read.iItem = 0;
    ASSERT_TRUE(combo.GetItem(&read));
    EXPECT_EQ(read.iImage, 11);
}

TEST_F(WinTest, ToolTipsRecordWhatTheyAreToldAndShowNothing) {
    host::testing::CallLogScope recordCalls;
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, L"", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
    CToolTipCtrl tips;
    ASSERT_TRUE(tips.Create(&parent, TTS_ALWAYSTIP));
    EXPECT_FALSE(tips.IsWindowVisible());
    tips.SetDelayTime(TTDT_INITIAL, 500);
    EXPECT_TRUE(tips.AddTool(&parent, L"截面", nullptr, 3));
    tips.UpdateTipText(L"新", &parent, 3);
    tips.Activate(TRUE);
    std::vector<std::string> calls;
    // The log also holds calls of other windows. After filtering, the order is Create,
    // SetDelayTime, AddTool, UpdateTipText, Activate, so index 2 is the added tool and index 3 its
    // new text.
    for (const std::string& c : host::testing::callLog())
        if (c.rfind("ToolTip.", 0) == 0) calls.push_back(c);
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].substr(0, 14), "ToolTip.Create");
    EXPECT_NE(calls[2].find("3,\"截面\""), std::string::npos) << calls[2];
    EXPECT_NE(calls[3].find("\"新\""), std::string::npos) << calls[3];
    EXPECT_NE(calls[4].find("1"), std::string::npos);
}

} // namespace
} // namespace wintest
