// Printing the grid on a recording printer: the page count and page breaks, what each page shows (page
// header, heading rows and columns, body rows, footer), the print layout and the failures of a job.
#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "GridCtrl_View_fixture.h"
#include "win/print.h"

namespace gridview {
namespace {

class GridPrintTest : public GridViewTest {
protected:
    void TearDown() override {
        host::win::clearLocalTime();
        GridViewTest::TearDown();
    }
    // Prints through the print dialog on an armed printer.
    void Print(const host::win::PrinterSetup& printer = {}) {
        host::win::armPrinter(printer);
        grid->PrintGrid();
    }
    // The printer log cut into pages: each page is what was recorded from StartPage to EndPage.
    static std::vector<std::vector<std::string>> Pages() {
        std::vector<std::vector<std::string>> pages;
        bool inPage = false;
        for (const std::string& call : host::win::printerLog()) {
            if (call == "StartPage()") {
                pages.emplace_back();
                inPage = true;
            } else if (call == "EndPage()") {
                inPage = false;
            } else if (inPage) {
                pages.back().push_back(call);
            }
        }
        return pages;
    }
    // The texts drawn on a page, in order.
    static std::vector<std::string> Texts(const std::vector<std::string>& page) {
        std::vector<std::string> texts;
        for (const std::string& call : page)
            if (call.rfind("DrawText(\"", 0) == 0) texts.push_back(call.substr(10, call.find('"', 10) - 10));
        return texts;
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

// The recording printer's text metrics make the printer font 5 wide and 10 high. The standard grid's
// columns (40 + 60 + 60) and the 4 + 4 character margins give a logical page 200 wide; on a 2200 x 4400
// paper it is 400 high, which leaves 400 - 20 (heading row) - 6 lines = 320 for body rows: 16 rows of 20.
const host::win::PrinterSetup kPaper{.horzRes = 2200, .vertRes = 4400};

// The layout calls of a page (mapping, origins, header and footer texts), without the cells.
std::vector<std::string> Layout(const std::vector<std::string>& page) {
    std::vector<std::string> out;
    for (const std::string& call : page)
        if (call.rfind("Set", 0) == 0 && call.rfind("SetBkMode", 0) != 0 && call.rfind("SetTextColor", 0) != 0)
            out.push_back(call);
        else if (call.rfind("OffsetWindowOrg", 0) == 0 || call.find(",0x82") != std::string::npos)
            out.push_back(call);
    return out;
}

TEST_F(GridPrintTest, ThePageHasHeaderGapHeadingsBodyGapAndFooterInItsDefaultLayout) {
    Make(4, 3);
    parent.SetWindowText(L"Bay & frame");
    std::tm time{};
    time.tm_year = 126, time.tm_mon = 11, time.tm_mday = 31, time.tm_hour = 12, time.tm_wday = 4;
    host::win::setLocalTime(time);
    Print(kPaper);
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 1u);
    // An ampersand in the caption is printed as it is.
    EXPECT_EQ(Layout(pages[0]), (std::vector<std::string>{
                                    "SetMapMode(8)",
                                    "SetWindowExt(200,400)",
                                    "SetViewportExt(2200,4400)",
                                    "SetWindowOrg(-20,0)",  // left margin: 4 characters
                                    "DrawText(\"Bay & frame\",0,0,160,20,0x825)",  // header: 2 lines
                                    "OffsetWindowOrg(0,-20)",
                                    "OffsetWindowOrg(0,-10)",  // gap: 1 line
                                    "OffsetWindowOrg(0,-20)",  // heading row
                                    "OffsetWindowOrg(0,20)",
                                    "OffsetWindowOrg(-40,-20)",
                                    "SetWindowOrg(-20,-380)",  // footer: the last 2 lines
                                    "DrawText(\"Page 1 of 1\",0,0,160,20,0x824)",
                                    "DrawText(\"Thu Dec 31 12:00:00 2026\",0,0,160,20,0x826)",
                                    "SetWindowOrg(0,0)",
                                }));
    const auto log = host::win::printerLog();
    EXPECT_EQ(log.front(), "StartDoc(\"Bay & frame\")");  // no application title: the caption names it
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "EndDoc()");
    EXPECT_EQ(log.back(), "DeleteDC()");
}

// Pages break where a row no longer fits; every page repeats the heading row and heading column.
TEST_F(GridPrintTest, ASevenPageJobBreaksEverySixteenRows) {
    Make(98, 3);
    Print(kPaper);
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 7u);
    const auto third = Texts(pages[2]);
    EXPECT_TRUE(Has(third, "Page 3 of 7"));
    EXPECT_TRUE(Has(third, "r0c1"));   // heading row
    EXPECT_TRUE(Has(third, "r33c0"));  // heading column
    EXPECT_TRUE(Has(third, "r33c1"));
    EXPECT_TRUE(Has(third, "r48c2"));
    EXPECT_FALSE(Has(third, "r32c1"));
    EXPECT_FALSE(Has(third, "r49c1"));
    EXPECT_FALSE(Has(third, "r49c0"));
    const auto last = Texts(pages[6]);
    EXPECT_TRUE(Has(last, "r97c2"));
    EXPECT_TRUE(Has(last, "Page 7 of 7"));
    // Printed pages cover every body row once.
    int printed = 0;
    for (const auto& page : pages)
        for (const std::string& text : Texts(page))
            if (text.size() > 3 && text.compare(text.size() - 2, 2, "c2") == 0 && text != "r0c2") ++printed;
    EXPECT_EQ(printed, 97);
}

TEST_F(GridPrintTest, ARowTallerThanThePageGetsAnEmptyPageOfItsOwn) {
    Make(4, 3);
    grid->SetRowHeight(2, 400);
    Print(kPaper);
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(Has(Texts(pages[0]), "r1c1"));
    const auto second = Texts(pages[1]);
    EXPECT_FALSE(Has(second, "r2c1"));
    EXPECT_TRUE(Has(second, "r0c1"));
    EXPECT_TRUE(Has(second, "Page 2 of 3"));
    EXPECT_TRUE(Has(Texts(pages[2]), "r3c1"));
}

TEST_F(GridPrintTest, AGridOfHeadingRowsOnlyPrintsOnePageWithoutFooter) {
    Make(2, 3, 2, 1);
    Print(kPaper);
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 1u);
    const auto texts = Texts(pages[0]);
    EXPECT_TRUE(Has(texts, "r1c2"));
    for (const std::string& text : texts) EXPECT_EQ(text.rfind("Page", 0), std::string::npos) << text;
}

TEST_F(GridPrintTest, WithoutGridLinesOnlyTheHeaderAndFooterRulesAreDrawn) {
    Make(4, 3);
    grid->SetGridLines(GVL_NONE);
    Print(kPaper);
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(std::count_if(pages[0].begin(), pages[0].end(),
                            [](const std::string& call) { return call.rfind("LineTo", 0) == 0; }),
              2);
}

// Without heading rows and columns the cells draw no borders of their own, so every line on the page is a
// grid line or a header or footer rule. Neighbouring cells overlap by one pixel, except at the page's
// first row and the grid's first column.
TEST_F(GridPrintTest, GridLinesFollowTheLineMode) {
    const std::vector<std::string> horizontal = {
        "0,19-59,19", "0,0-59,0", "59,19-119,19", "59,0-119,0", "0,39-59,39", "59,39-119,39"};
    const std::vector<std::string> vertical = {
        "59,0-59,19", "0,0-0,19", "119,0-119,19", "59,19-59,39", "0,19-0,39", "119,19-119,39"};
    struct Case {
        int mode;
        std::vector<std::string> body;
    } cases[] = {
        {GVL_BOTH, {"0,19-59,19", "0,0-59,0", "59,0-59,19", "0,0-0,19", "59,19-119,19", "59,0-119,0", "119,0-119,19",
                    "0,39-59,39", "59,19-59,39", "0,19-0,39", "59,39-119,39", "119,19-119,39"}},
        {GVL_HORZ, horizontal},
        {GVL_VERT, vertical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Make(2, 2, 0, 0);
        grid->SetColumnWidth(0, kColumnWidth);
        grid->SetGridLines(c.mode);
        Print(kPaper);
        std::vector<std::string> lines;
        std::string from;
        const auto pages = Pages();
        ASSERT_EQ(pages.size(), 1u);
        for (const std::string& call : pages[0]) {
            if (call.rfind("MoveTo(", 0) == 0) from = call.substr(7, call.size() - 8);
            if (call.rfind("LineTo(", 0) == 0) lines.push_back(from + "-" + call.substr(7, call.size() - 8));
        }
        // The header rule first and the footer rule last, the body's lines between them.
        ASSERT_EQ(lines.size(), c.body.size() + 2);
        EXPECT_EQ(lines.front(), "0,20-120,20");
        EXPECT_EQ(lines.back(), "0,0-120,0");
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end() - 1), c.body);
        host::testing::resetHost();
        ASSERT_TRUE(parent.CreateEx(0, nullptr, L"parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
    }
}

TEST_F(GridPrintTest, ACancelledDialogPrintsNothing) {
    Make(4, 3);
    grid->PrintGrid();
    EXPECT_TRUE(host::win::printerLog().empty());
    // A dialog handed in that never answered OK has no printer either.
    CPrintDialog dialog(FALSE);
    grid->PrintGrid(&dialog);
    EXPECT_TRUE(host::win::printerLog().empty());
}

TEST_F(GridPrintTest, AGivenDialogsPrinterIsUsedWithoutAskingAgain) {
    host::testing::CallLogScope recordCalls;
    Make(4, 3);
    host::win::armPrinter(kPaper);
    CPrintDialog dialog(FALSE);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    grid->PrintGrid(&dialog);
    EXPECT_EQ(Pages().size(), 1u);
    EXPECT_EQ(host::testing::countCalls("CPrintDialog.DoModal"), 1u);
}

TEST_F(GridPrintTest, AFailedStartOrPageAbortsTheDocument) {
    struct Case {
        host::win::PrinterSetup printer;
        std::size_t pages;
    } cases[] = {
        {{.horzRes = 2200, .vertRes = 4400, .failStartDoc = true}, 0},
        {{.horzRes = 2200, .vertRes = 4400, .failEndPageAt = 2}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        Make(60, 3);  // four pages
        Print(c.printer);
        EXPECT_EQ(Pages().size(), c.pages);
        const auto log = host::win::printerLog();
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[log.size() - 2], "AbortDoc()");
        EXPECT_EQ(std::count(log.begin(), log.end(), "EndDoc()"), 0);
        host::testing::resetHost();
        ASSERT_TRUE(parent.CreateEx(0, nullptr, L"parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
    }
}

TEST_F(GridPrintTest, ThePrintLayoutKeepsFieldsGivenNegative) {
    Make(4, 3);
    int h, f, l, r, t, b, g;
    grid->GetPrintLayout(h, f, l, r, t, b, g);
    EXPECT_EQ((std::vector<int>{h, f, l, r, t, b, g}), (std::vector<int>{2, 2, 4, 4, 1, 1, 1}));
    grid->SetPrintLayout(3, -1, 0, -5, 7, -1, 0);
    grid->GetPrintLayout(h, f, l, r, t, b, g);
    EXPECT_EQ((std::vector<int>{h, f, l, r, t, b, g}), (std::vector<int>{3, 2, 0, 4, 7, 1, 0}));
    // The new layout is what the page gets: a 3-line header, no left margin, no gap.
    parent.SetWindowText(L"T");
    Print(kPaper);
    const auto layout = Layout(Pages().at(0));
    EXPECT_EQ(layout.at(3), "SetWindowOrg(0,0)");
    EXPECT_EQ(layout.at(4), "DrawText(\"T\",0,0,160,30,0x825)");  // 160 + 0 + 4 x 5 wide
    EXPECT_EQ(layout.at(6), "OffsetWindowOrg(0,0)");
}

TEST_F(GridPrintTest, TheLayoutStepsDoNothingWithoutADeviceContextOrPrintInfo) {
    Make(4, 3);
    CPrintInfo info;
    CDC dc;
    grid->BeginPrintJob(nullptr, &info);
    grid->BeginPrintJob(&dc, nullptr);
    grid->PrintPage(nullptr, &info);
    grid->PrintPageHeader(&dc, nullptr);
    grid->PrintPageFooter(nullptr, &info);
    grid->PrintHeadingRows(nullptr, &info);
    grid->PrintRowHeadings(&dc, nullptr);
    grid->EndPrintJob(nullptr, nullptr);
    EXPECT_EQ(info.GetMaxPage(), 0xFFFFu);
    EXPECT_TRUE(dc.Log().empty());
}

} // namespace
} // namespace gridview
