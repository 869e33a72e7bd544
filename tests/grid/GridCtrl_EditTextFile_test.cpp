// The grid's texts as a delimited text file: the exact file a save writes, the grid a load rebuilds, and
// files that are missing, cut short, overlong or cannot be written.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GridCtrl_View_fixture.h"
#include "platform/cstring_text.h"

namespace gridview {
namespace {

namespace fs = std::filesystem;

class GridTextFileTest : public GridViewTest {
protected:
    void SetUp() override {
        GridViewTest::SetUp();
        dir = fs::temp_directory_path() / ("miru_grid_text_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        host::win::failFileWrites(false);
        fs::remove_all(dir);
        GridViewTest::TearDown();
    }
    std::wstring Path(const std::string& name) const { return (dir / name).wstring(); }
    static std::string Read(const std::wstring& path) {
        std::ifstream in(fs::path(path), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Write(const std::wstring& path, const std::string& text) {
        std::ofstream(fs::path(path), std::ios::binary) << text;
    }
    // Every cell text, one row per line, the cells joined by "|".
    std::string Dump() const {
        std::string out;
        for (int r = 0; r < grid->GetRowCount(); ++r) {
            for (int c = 0; c < grid->GetColumnCount(); ++c)
                out += (c ? "|" : "") + CStringToStdString(grid->GetItemText(r, c));
            out += "\n";
        }
        return out;
    }
    static bool BoxShown(const std::string& text) {
        return host::testing::transcriptText().find(text) != std::string::npos;
    }

    fs::path dir;
};

TEST_F(GridTextFileTest, SaveWritesEveryRowAndColumnHeadingsIncluded) {
    Make(3, 2);
    grid->SetItemText(2, 1, L"中文");
    ASSERT_TRUE(grid->SaveText(Path("grid.txt").c_str(), L','));
    EXPECT_EQ(Read(Path("grid.txt")), "r0c0,r0c1\nr1c0,r1c1\nr2c0,中文\n");
    ASSERT_TRUE(grid->SaveText(Path("tabs.txt").c_str(), L'\t'));
    EXPECT_EQ(Read(Path("tabs.txt")), "r0c0\tr0c1\nr1c0\tr1c1\nr2c0\t中文\n");
}

TEST_F(GridTextFileTest, LoadRebuildsTheGridWithTheFirstLineAsAnOrdinaryHeadingRow) {
    Make(3, 2);
    ASSERT_TRUE(grid->SaveText(Path("grid.txt").c_str(), L','));
    Make(5, 4, 1, 1);
    ASSERT_TRUE(grid->LoadText(Path("grid.txt").c_str(), L','));
    EXPECT_EQ(grid->GetColumnCount(), 2);
    EXPECT_EQ(grid->GetRowCount(), 3);
    EXPECT_EQ(grid->GetFixedRowCount(), 0);
    EXPECT_EQ(grid->GetFixedColumnCount(), 0);
    EXPECT_EQ(Dump(), "r0c0|r0c1\nr1c0|r1c1\nr2c0|r2c1\n");
}

// How lines split into fields, and what a line of more fields than columns gives.
TEST_F(GridTextFileTest, LoadSplitsFieldsAtTheSeparatorAndTheLineEnd) {
    struct Case {
        const char* file;
        const char* dump;
    } cases[] = {
        {"h1,h2\nx,1\ny,2", "h1|h2\nx|1\ny|2\n"},                  // the last line needs no line break
        {"h1,h2\nx,1\n\ny,2\n", "h1|h2\nx|1\n|\ny|2\n"},            // an empty line is a row of empty cells
        {"h1,h2\na,b,c,d\n", "h1|h2\na|b\n"},                       // fields beyond the last column are dropped
        {"h1,h2,\nx,,\n", "h1|h2|\nx||\n"},                         // a separator before the break: an empty field
        {"h1,h2\r\nx,1\r\n", "h1|h2\nx|1\n"},                       // CR LF line ends
        {"only\n", "only\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Make(2, 2);
        Write(Path("in.txt"), c.file);
        ASSERT_TRUE(grid->LoadText(Path("in.txt").c_str(), L','));
        EXPECT_EQ(Dump(), c.dump);
    }
}

TEST_F(GridTextFileTest, ATextHoldingTheSeparatorIsSavedAsItIsAndSplitsWhenLoaded) {
    Make(2, 2);
    grid->SetItemText(1, 0, L"a,b");
    ASSERT_TRUE(grid->SaveText(Path("grid.txt").c_str(), L','));
    EXPECT_EQ(Read(Path("grid.txt")), "r0c0,r0c1\na,b,r1c1\n");
    ASSERT_TRUE(grid->LoadText(Path("grid.txt").c_str(), L','));
    EXPECT_EQ(Dump(), "r0c0|r0c1\na|b\n");
}

// A line longer than 1023 characters is read as several lines of at most 1023 characters.
TEST_F(GridTextFileTest, AnOverlongLineReadsAsSeveralRowsAndWritesNoCellOutsideTheGrid) {
    Make(2, 2);
    std::string fields;
    for (int i = 0; i < 600; ++i) fields += "x,";  // 1200 characters
    Write(Path("long.txt"), "h1,h2\n" + std::string(1500, 'a') + "\n" + fields + "\n");
    ASSERT_TRUE(grid->LoadText(Path("long.txt").c_str(), L','));
    EXPECT_EQ(grid->GetColumnCount(), 2);
    ASSERT_EQ(grid->GetRowCount(), 5);
    EXPECT_EQ(grid->GetItemText(1, 0).GetLength(), 1023);
    EXPECT_EQ(grid->GetItemText(2, 0).GetLength(), 477);
    EXPECT_EQ(CStringToStdString(grid->GetItemText(3, 1)), "x");
    // The second piece starts at the separator after the 512th field: its heading is empty.
    EXPECT_EQ(CStringToStdString(grid->GetItemText(4, 0)), "");
    EXPECT_EQ(CStringToStdString(grid->GetItemText(4, 1)), "x");
}

// Whatever the separator, a line is read up to its end and no further (a last line without a line
// break included): a zero separator splits no field, and a line break as separator gives an empty field
// behind each line's break.
TEST_F(GridTextFileTest, ASeparatorThatIsALineEndReadsNoFurtherThanTheLine) {
    struct Case {
        wchar_t separator;
        const char* file;
        const char* grid;
    } cases[] = {
        {L'\0', "a,b", "a,b\n"},
        {L'\0', "a,b\nc", "a,b\nc\n"},
        {L'\n', "a,b\nc", "a,b|\nc|\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Make(2, 2);
        Write(Path("grid.txt"), c.file);
        ASSERT_TRUE(grid->LoadText(Path("grid.txt").c_str(), c.separator));
        EXPECT_EQ(Dump(), c.grid);
    }
}

TEST_F(GridTextFileTest, AMissingFileIsReportedAndLeavesTheGridAsItWas) {
    Make(3, 2);
    const std::wstring missing = Path("missing.txt");
    EXPECT_FALSE(grid->LoadText(missing.c_str(), L','));
    EXPECT_TRUE(BoxShown(CStringToStdString(CString(missing.c_str()))));
    EXPECT_EQ(Dump(), "r0c0|r0c1\nr1c0|r1c1\nr2c0|r2c1\n");
    EXPECT_EQ(grid->GetFixedRowCount(), 1);
    EXPECT_FALSE(grid->SaveText(Path("no/such/dir/out.txt").c_str(), L','));
    EXPECT_FALSE(fs::exists(dir / "no"));
}

TEST_F(GridTextFileTest, LoadInVirtualModeOpensNothing) {
    Make(3, 2);
    grid->SetVirtualMode(TRUE);
    EXPECT_FALSE(grid->LoadText(Path("missing.txt").c_str(), L','));
    EXPECT_EQ(host::testing::transcriptText().find("box"), std::string::npos);
}

// A save that fails while writing says so and keeps the file that was there whole.
TEST_F(GridTextFileTest, AFailedWriteKeepsTheOldFile) {
    Make(3, 2);
    Write(Path("grid.txt"), "old,file\n");
    host::win::failFileWrites(true);
    EXPECT_FALSE(grid->SaveText(Path("grid.txt").c_str(), L','));
    EXPECT_TRUE(BoxShown("Unable to save grid list"));
    host::win::failFileWrites(false);
    EXPECT_EQ(Read(Path("grid.txt")), "old,file\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no leftover
}

} // namespace
} // namespace gridview
