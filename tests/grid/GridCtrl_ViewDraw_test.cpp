// Painting of the grid: the recorded drawing of a small grid with every kind of cell, grid lines, hidden
// columns, clipping to the visible rows, the double buffer, single-cell redraws and the system colour
// and font messages.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "GridCtrl_View_fixture.h"
#include "grid/GridCellCheck.h"
#include "grid/GridCellCombo.h"
#include "grid/GridCellComboEx.h"
#include "grid/GridMemDC.h"
#include "win/picture.h"

namespace gridview {
namespace {

using GridDrawTest = GridViewTest;

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
}

int CountStarting(const std::vector<std::string>& lines, const std::string& prefix) {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

// The LineTo calls drawn with the grid line pen, as "x,y" of their end points (MoveTo ... LineTo pairs
// that follow the selection of the grid pen).
std::vector<std::string> GridLines(const std::vector<std::string>& log) {
    std::vector<std::string> lines;
    bool gridPen = false;
    for (const auto& l : log) {
        if (l.rfind("SelectObject(pen(0,0,", 0) == 0) gridPen = true;
        if (l.rfind("SelectStockObject", 0) == 0) gridPen = false;
        if (gridPen && l.rfind("LineTo", 0) == 0) lines.push_back(l);
    }
    return lines;
}

// The small grid of the golden drawing: a heading row and column, text, check-box, combo and picture
// cells, an own background, a selected cell, the focus cell and the sort arrow. `pictures` is the image
// list of the picture column (two pictures, 20 x 12).
void Decorate(CGridCtrl& grid, CImageList& pictures) {
    CBitmap strip;
    strip.CreateCompatibleBitmap(nullptr, 40, 12);
    pictures.Create(20, 12, ILC_MASK, 1, 1);
    pictures.Add(&strip, RGB(255, 255, 255));
    grid.SetColumnImageLists({{4, &pictures}});
    grid.SetCellType(1, 4, RUNTIME_CLASS(GridCellComboEx));
    grid.SetItemImage(1, 4, 1);
    grid.SetItemText(1, 4, L"");
    grid.SetRowHeight(1, 26);  // room for a picture inside the margins

    grid.SetCellType(1, 2, RUNTIME_CLASS(CGridCellCheck));
    static_cast<CGridCellCheck*>(grid.GetCell(1, 2))->SetCheck(TRUE);
    grid.SetCellType(2, 2, RUNTIME_CLASS(CGridCellCheck));
    grid.SetCellType(1, 3, RUNTIME_CLASS(CGridCellCombo));
    grid.SetItemText(1, 3, L"Q235");
    grid.SetItemText(0, 1, L"名称");
    grid.SetItemBkColour(2, 1, RGB(255, 255, 0));
    grid.SetItemState(2, 3, grid.GetItemState(2, 3) | GridCellState::Selected);
    grid.SetFocusCell(1, 1);
    grid.SetSortColumn(1);
}

TEST_F(GridDrawTest, ASmallGridWithEveryKindOfCellDrawsItsGoldenRecording) {
    Make(3, 5, 1, 1, 300, 80);
    grid->SetDoubleBuffering(FALSE);  // so that the window's own paint DC records every call
    grid->SetGridBkColor(RGB(255, 255, 255));
    CImageList pictures;
    Decorate(*grid, pictures);

    const std::vector<std::string> log = host::win::paint(hwnd());
    const std::string drawn = Joined(log);
    const std::string path = std::string(MIRU_TEST_DATA) + "/grid/golden/small_grid_paint.txt";
    if (std::getenv("MIRU_UPDATE_GOLDEN")) std::ofstream(path) << drawn;
    std::ifstream in(path);
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(golden.str(), drawn);

    // Pictures for people, beside the test run: the recording, and the grid window as it is shown.
    std::string error;
    EXPECT_TRUE(host::win::writeLogPng(log, 300, 80, "grid_small_paint.png", &error)) << error;
    EXPECT_TRUE(host::win::writeWindowPng(hwnd(), "grid_small_window.png", &error)) << error;
}

TEST_F(GridDrawTest, GridLineModes) {
    struct Case {
        int mode;
        int vertical, horizontal;
    };
    // 3 ordinary columns and 3 ordinary rows on screen.
    const Case cases[] = {{GVL_NONE, 0, 0}, {GVL_HORZ, 0, 3}, {GVL_VERT, 3, 0}, {GVL_BOTH, 3, 3}};
    for (const auto& c : cases) {
        Make(4, 4, 1, 1, 300, 100);
        grid->SetDoubleBuffering(FALSE);
        grid->SetGridLines(c.mode);
        int vertical = 0, horizontal = 0;
        for (const auto& l : GridLines(host::win::paint(hwnd()))) {
            // Vertical lines end at the covered bottom (80), horizontal ones at the covered right (220).
            if (l.find(",80)") != std::string::npos) vertical++;
            if (l.rfind("LineTo(220,", 0) == 0) horizontal++;
        }
        EXPECT_EQ(vertical, c.vertical) << "mode " << c.mode;
        EXPECT_EQ(horizontal, c.horizontal) << "mode " << c.mode;
    }
}

TEST_F(GridDrawTest, AHiddenColumnLeavesNoGapAndGetsNoLine) {
    Make(3, 4, 1, 1, 300, 80);
    grid->SetDoubleBuffering(FALSE);
    ASSERT_TRUE(grid->SetColumnWidth(2, 0));
    const auto log = host::win::paint(hwnd());
    EXPECT_EQ(GridLines(log), (std::vector<std::string>{"LineTo(99,60)", "LineTo(159,60)", "LineTo(160,39)",
                                                         "LineTo(160,59)"}));
    const std::string all = Joined(log);
    EXPECT_EQ(all.find("r1c2"), std::string::npos) << "the hidden cell is not drawn";
    EXPECT_NE(all.find("DrawText(\"r1c3\",106,"), std::string::npos) << "column 3 follows column 1 directly";
}

TEST_F(GridDrawTest, OnlyTheRowsOnScreenAreDrawn) {
    for (int rows : {10, 1000}) {
        Make(rows, 3, 1, 1, 300, 110);
        grid->SetDoubleBuffering(FALSE);
        Scroll(SB_VERT, SB_BOTTOM);
        const auto log = host::win::paint(hwnd());
        // At the end the view shows the last four rows and the heading row, three columns each, however
        // many rows the grid has.
        EXPECT_EQ(CountStarting(log, "DrawText("), 5 * 3) << rows << " rows";
        EXPECT_NE(Joined(log).find("\"r" + std::to_string(rows - 1) + "c1\""), std::string::npos);
    }
}

TEST_F(GridDrawTest, TheDoubleBufferCopiesTheClipBoxOntoTheWindowInOneBlock) {
    Make(3, 4, 1, 1, 300, 80);
    const auto buffered = host::win::paint(hwnd());
    ASSERT_GE(buffered.size(), 3U);
    EXPECT_EQ(buffered.front(), "BeginPaint()");
    EXPECT_EQ(buffered[1], "BitBlt(0,0,300,80,0,0,13369376)") << "one copy of the whole clip box";
    EXPECT_EQ(buffered.back(), "EndPaint()");
    EXPECT_EQ(CountStarting(buffered, "DrawText("), 0) << "nothing is drawn on the window itself";
    EXPECT_EQ(CountStarting(buffered, "  DrawText("), 12) << "the buffer holds every cell";

    grid->SetDoubleBuffering(FALSE);
    const auto direct = host::win::paint(hwnd());
    EXPECT_EQ(CountStarting(direct, "DrawText("), 12) << "the same cells, straight onto the window";
}

TEST_F(GridDrawTest, OnAPrinterTheBufferDrawsStraightIntoThePrinterContext) {
    CDC printer;
    ASSERT_TRUE(printer.CreateCompatibleDC(nullptr));
    printer.m_bPrinting = TRUE;
    {
        MyCMemDC dc(&printer);
        EXPECT_FALSE(dc.IsMemDC());
        EXPECT_EQ(dc.m_hDC, printer.m_hDC);
        EXPECT_EQ(dc.m_hAttribDC, printer.m_hAttribDC);
        EXPECT_TRUE(dc.IsPrinting());
    }
    EXPECT_NE(CDC::FromHandle(printer.m_hDC), nullptr) << "the printer's context outlives the buffer";
    EXPECT_EQ(CountStarting(printer.Log(), "BitBlt"), 0);
}

TEST_F(GridDrawTest, RedrawCellDrawsOnlyThatCellAndNothingWhenRedrawIsOff) {
    Make(5, 4);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    EXPECT_TRUE(grid->RedrawCell(2, 2, &dc));
    EXPECT_EQ(CountStarting(dc.Log(), "DrawText("), 1);
    EXPECT_NE(Joined(dc.Log()).find("\"r2c2\""), std::string::npos);
    EXPECT_EQ(CountStarting(dc.Log(), "LineTo"), 2) << "its own two grid lines";

    CDC quiet;
    ASSERT_TRUE(quiet.CreateCompatibleDC(nullptr));
    grid->SetRedraw(FALSE);
    EXPECT_FALSE(grid->RedrawCell(2, 2, &quiet));
    EXPECT_FALSE(grid->InvalidateCellRect(2, 2));
    EXPECT_EQ(quiet.Log().size(), 1U) << "only the context's own creation is recorded";
    grid->SetRedraw(TRUE);
    EXPECT_FALSE(grid->RedrawCell(40, 2, &quiet)) << "no such cell";
    EXPECT_FALSE(grid->RedrawCell(8, 2, &quiet)) << "a cell below the view is not drawn";
}

TEST_F(GridDrawTest, ASystemColourChangeKeepsColoursTheApplicationSet) {
    Make(3, 3);
    CGridCellBase* ordinary = grid->GetDefaultCell(FALSE, FALSE);
    CGridCellBase* heading = grid->GetDefaultCell(TRUE, FALSE);
    const COLORREF windowColour = ::GetSysColor(COLOR_WINDOW);
    ASSERT_EQ(ordinary->GetBackClr(), windowColour);
    heading->SetBackClr(RGB(1, 2, 3));
    grid->SetGridBkColor(RGB(4, 5, 6));
    ::SendMessage(hwnd(), WM_SYSCOLORCHANGE, 0, 0);
    EXPECT_EQ(ordinary->GetBackClr(), windowColour);
    EXPECT_EQ(heading->GetBackClr(), RGB(1, 2, 3));
    EXPECT_EQ(grid->GetGridBkColor(), RGB(4, 5, 6));
}

TEST_F(GridDrawTest, AFontSentToTheGridBecomesTheDefaultCellsFont) {
    Make(3, 3);
    CFont font;
    ASSERT_TRUE(font.CreateFont(20, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, L"Arial"));
    ::SendMessage(hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font.GetSafeHandle()), TRUE);
    for (BOOL fixedRow : {FALSE, TRUE})
        for (BOOL fixedCol : {FALSE, TRUE}) {
            const LOGFONTW* lf = grid->GetDefaultCell(fixedRow, fixedCol)->GetFont();
            ASSERT_NE(lf, nullptr);
            EXPECT_EQ(lf->lfHeight, 20);
            EXPECT_EQ(lf->lfWeight, FW_BOLD);
        }
    const auto handle = reinterpret_cast<HFONT>(::SendMessage(hwnd(), WM_GETFONT, 0, 0));
    EXPECT_EQ(handle, static_cast<HFONT>(*grid->GetDefaultCell(FALSE, FALSE)->GetFontObject()));
}

TEST_F(GridDrawTest, TheSortArrowNeedsRoomInTheHeading) {
    Make(3, 3, 1, 1, 300, 80);
    grid->SetDoubleBuffering(FALSE);
    ASSERT_TRUE(grid->SetColumnWidth(2, 16));  // less than the margins and the arrow need
    const int plain = CountStarting(host::win::paint(hwnd()), "LineTo");
    grid->SetSortColumn(2);
    EXPECT_EQ(CountStarting(host::win::paint(hwnd()), "LineTo"), plain);
}

// A printed cell on a printer of `colours` colours (2 for black and white), as the printer records it.
std::string Printed(CGridCtrl& grid, int row, int col, int colours) {
    host::win::PrinterSetup setup;
    setup.numColors = colours;
    host::win::armPrinter(setup);
    const std::size_t before = host::win::printerLog().size();  // the log keeps earlier jobs
    CPrintDialog dialog(FALSE);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    CDC printer;
    printer.Attach(dialog.GetPrinterDC());
    EXPECT_TRUE(grid.GetCell(row, col)->PrintCell(&printer, row, col, CRect(0, 0, 100, 20)));
    printer.DeleteDC();
    const std::vector<std::string> log = host::win::printerLog();
    return Joined(std::vector<std::string>(log.begin() + static_cast<std::ptrdiff_t>(before), log.end()));
}

TEST_F(GridDrawTest, PrintedCellsTakeTheirColoursOnlyWhenAskedAndGreyOnATwoColourPrinter) {
    Make(3, 3);
    grid->SetItemFgColour(1, 1, RGB(255, 0, 0));
    EXPECT_NE(Printed(*grid, 1, 1, -1).find("SetTextColor(#000000)"), std::string::npos) << "colours off: black";
    grid->SetPrintColours(TRUE);
    EXPECT_NE(Printed(*grid, 1, 1, -1).find("SetTextColor(#FF0000)"), std::string::npos);
    EXPECT_NE(Printed(*grid, 1, 1, 2).find("SetTextColor(#4C0000)"), std::string::npos) << "red 255 prints as 76";
    const std::string heading = Printed(*grid, 0, 1, -1);
    EXPECT_NE(heading.find("FillSolidRect(0,0,101,21,#F0F0F0)"), std::string::npos) << "a heading prints its face";
    EXPECT_EQ(Printed(*grid, 2, 2, -1).find("FillSolidRect"), std::string::npos) << "a plain cell prints no fill";
}

TEST_F(GridDrawTest, AVirtualGridHintsTheRangeItDrawsAndThenTheEmptyRange) {
    Make(1, 1);
    grid->SetVirtualMode(TRUE);
    grid->SetRowCount(50);
    grid->SetColumnCount(3);
    grid->SetFixedRowCount(1);
    grid->SetFixedColumnCount(1);
    for (int r = 0; r < 50; r++) grid->SetRowHeight(r, kRowHeight);
    grid->ResetScrollBars();
    grid->SetDoubleBuffering(FALSE);
    parent.log.clear();
    const auto log = host::win::paint(hwnd());
    std::vector<std::string> hints;
    for (const auto& line : parent.log)
        if (line.rfind("cachehint", 0) == 0) hints.push_back(line);
    EXPECT_EQ(hints, (std::vector<std::string>{"cachehint 1,1-5,2", "cachehint -1,-1--1,-1"}));
    EXPECT_NE(Joined(log).find("\"v5,2\""), std::string::npos) << "the owner's texts are drawn";

    grid->SetSelectedRange(1, 1, 2, 2);  // a virtual grid keeps its selection in the map alone
    EXPECT_TRUE(grid->IsCellSelected(2, 2));
    EXPECT_FALSE(grid->IsCellSelected(3, 2));
}

TEST_F(GridDrawTest, TheSortArrowIsDrawnOnlyInTheSortedHeading) {
    Make(3, 3, 1, 1, 300, 80);
    grid->SetDoubleBuffering(FALSE);
    const int plain = CountStarting(host::win::paint(hwnd()), "LineTo");
    grid->SetSortColumn(2);
    EXPECT_EQ(CountStarting(host::win::paint(hwnd()), "LineTo"), plain + 6) << "two triangles of three lines";
}

} // namespace
} // namespace gridview
