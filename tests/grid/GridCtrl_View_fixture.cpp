/*
 * Runs a grid inside a recording parent window and drives it with the window messages a user's
 * input would cause. The parent turns what the grid sends it into text lines in `log`, in order of
 * arrival, which the tests compare. SetUp creates the parent, and a test then calls Make before
 * any helper that uses the grid. Make ends by clearing the log, so a test sees only what its own
 * actions caused.
 */
#include "GridCtrl_View_fixture.h"

namespace gridview {

namespace {

// A code without a name is printed as a signed number, because notification codes are usually
// negative values held in a UINT.
std::string CodeName(UINT code) {
    switch (code) {
    case GVN_CLICK: return "click";
    case GVN_DBLCLK: return "dblclk";
    case GVN_RCLICK: return "rclick";
    case GVN_SELCHANGING: return "selchanging";
    case GVN_SELCHANGED: return "selchanged";
    default: return std::to_string(static_cast<int>(code));
    }
}

} // namespace

// The code decides which structure lParam points to, so the cache hint is handled before anything
// is read as a GridNotify. TRUE tells MFC that the message was handled and that *result is the
// answer.
BOOL GridParent::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->code == GVN_ODCACHEHINT) {  // a record of its own: the range about to be drawn
        const CellRange& r = reinterpret_cast<const GridCacheHint*>(lParam)->range;
        log.push_back("cachehint " + std::to_string(r.GetMinRow()) + "," + std::to_string(r.GetMinCol()) + "-" +
                      std::to_string(r.GetMaxRow()) + "," + std::to_string(r.GetMaxCol()));
        *result = 0;
        return TRUE;
    }
    // This returns before the logging below, so text requests made while drawing do not fill the
    // log. Row 3, column 2 is answered with "v3,2".
    if (header->code == GVN_GETDISPINFO) {  // the virtual grid asks for a cell: answer its text
        auto* notify = reinterpret_cast<GridNotify*>(lParam);
        notify->item.text = (L"v" + std::to_wstring(notify->item.row) + L"," + std::to_wstring(notify->item.column)).c_str();
        notify->item.mask |= GVIF_TEXT;
        *result = 0;
        return TRUE;
    }
    // A test can set refuseCode to have that one notification answered with -1; it is logged all
    // the same.
    const auto* notify = reinterpret_cast<const GridNotify*>(lParam);
    log.push_back(CodeName(notify->hdr.code) + " " + std::to_string(notify->item.row) + "," +
                  std::to_string(notify->item.column));
    *result = notify->hdr.code == refuseCode ? -1 : 0;
    return TRUE;
}

BOOL GridParent::OnCommand(WPARAM wParam, LPARAM) {
    log.push_back("command " + std::to_string(LOWORD(wParam)) + " " + std::to_string(HIWORD(wParam)));
    return TRUE;
}

LRESULT GridParent::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NEXTDLGCTL) log.push_back("nextdlgctl");
    return CWnd::WindowProc(message, wParam, lParam);
}

// Leaves out posted commands and dialog focus moves. Cache hints stay in.
std::vector<std::string> GridParent::notifications() const {
    std::vector<std::string> out;
    for (const auto& line : log)
        if (line.rfind("command", 0) != 0 && line != "nextdlgctl") out.push_back(line);
    return out;
}

void GridViewTest::SetUp() {
    host::testing::resetHost();
    ASSERT_TRUE(parent.CreateEx(0, nullptr, L"parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
}

void GridViewTest::TearDown() {
    host::win::setKeyDown(VK_SHIFT, false);
    host::win::setKeyDown(VK_CONTROL, false);
    // The grid is a child window of the parent, so it goes first.
    grid.reset();
    parent.DestroyWindow();
    host::testing::resetHost();
}

void GridViewTest::Make(int rows, int cols, int fixedRows, int fixedCols, int clientW, int clientH) {
    grid = std::make_unique<TestGrid>();
    ASSERT_TRUE(grid->Create(CRect(0, 0, clientW, clientH), &parent, kGridId, WS_CHILD | WS_VISIBLE));
    // Make the client area (before scroll bars) exactly clientW x clientH, whatever frame the grid has.
    CRect window, client;
    grid->GetWindowRect(window);
    grid->GetClientRect(client);
    // The frame is what the window has beyond its client area; adding it to the wanted size leaves
    // exactly clientW by clientH inside.
    grid->MoveWindow(0, 0, clientW + window.Width() - client.Width(), clientH + window.Height() - client.Height());

    // Drawing is off while the cells are filled and sized, and comes back on once the layout is
    // complete.
    grid->SetRedraw(FALSE);
    ASSERT_TRUE(grid->SetRowCount(rows));
    ASSERT_TRUE(grid->SetColumnCount(cols));
    ASSERT_TRUE(grid->SetFixedRowCount(fixedRows));
    ASSERT_TRUE(grid->SetFixedColumnCount(fixedCols));
    for (int r = 0; r < rows; r++) {
        grid->SetRowHeight(r, kRowHeight);
        for (int c = 0; c < cols; c++)
            grid->SetItemText(r, c, (L"r" + std::to_wstring(r) + L"c" + std::to_wstring(c)).c_str());
    }
    for (int c = 0; c < cols; c++) grid->SetColumnWidth(c, c < fixedCols ? kFixedWidth : kColumnWidth);
    grid->SetRedraw(TRUE, TRUE);
    parent.log.clear();
}

// WM_KEYDOWN carries no modifiers, so Shift and Ctrl are set in the key state around the message
// and released again for the next call.
void GridViewTest::Key(UINT vk, bool shift, bool ctrl) {
    host::win::setKeyDown(VK_SHIFT, shift);
    host::win::setKeyDown(VK_CONTROL, ctrl);
    ::SendMessage(hwnd(), WM_KEYDOWN, vk, 1);
    host::win::setKeyDown(VK_SHIFT, false);
    host::win::setKeyDown(VK_CONTROL, false);
}

void GridViewTest::Down(int x, int y, UINT flags) {
    ::SendMessage(hwnd(), WM_LBUTTONDOWN, MK_LBUTTON | flags, MAKELPARAM(x, y));
}

void GridViewTest::Up(int x, int y, UINT flags) { ::SendMessage(hwnd(), WM_LBUTTONUP, flags, MAKELPARAM(x, y)); }

void GridViewTest::Click(int x, int y, UINT flags) {
    Down(x, y, flags);
    Up(x, y, flags);
}

// Sends the order Windows uses: press, release, double click, release.
void GridViewTest::DoubleClick(int x, int y) {
    Click(x, y);
    ::SendMessage(hwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(x, y));
    Up(x, y);
}

void GridViewTest::RightClick(int x, int y) {
    ::SendMessage(hwnd(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(x, y));
    ::SendMessage(hwnd(), WM_RBUTTONUP, 0, MAKELPARAM(x, y));
}

void GridViewTest::Scroll(UINT bar, UINT code) { ::SendMessage(hwnd(), bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL, code, 0); }

// Goes row by row and includes the headings, so a selected heading cell would show up, as in
// "1,0". No selection gives an empty string.
std::string GridViewTest::Selection() const {
    std::string out;
    for (int r = 0; r < grid->GetRowCount(); r++)
        for (int c = 0; c < grid->GetColumnCount(); c++)
            if (grid->IsCellSelected(r, c)) out += (out.empty() ? "" : " ") + std::to_string(r) + "," + std::to_string(c);
    return out;
}

std::string GridViewTest::Cell(const CCellID& cell) { return std::to_string(cell.row) + "," + std::to_string(cell.column); }

// The result depends on the scroll position, so it should be taken after any scrolling.
// Unscrolled, column 1 spans 40 to 99 and row 1 spans 20 to 39, which gives 69,29.
CPoint GridViewTest::Centre(int row, int col) {
    CRect rect;
    EXPECT_TRUE(grid->GetCellRect(row, col, rect)) << row << "," << col;
    return CPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

} // namespace gridview
