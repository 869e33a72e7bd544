// Files: UTF-8 text files read in bounded pieces, saves that leave the old file whole on failure,
// file errors as the user sees them, and memory files for the clipboard.
#include "win_fixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "win/window_table.h"

namespace wintest {
namespace {

// Drives CStdioFile, CSharedFile and CMemFile and checks the outcome apart from the classes under
// test. Disk tests work in a directory that the fixture creates and deletes around them; they
// prepare files with writeBytes or a first save and compare raw content through bytes. Write
// failures come from a host-wide switch, which a test must turn off again before it ends. Memory
// file tests touch no disk and check sizes, positions and who owns the block.
class WinFileTest : public WinTest {
protected:
    void SetUp() override {
        WinTest::SetUp();
        // The process id and the test name keep test processes that run side by side out of each
        // other's directory.
        dir = std::filesystem::temp_directory_path() /
              ("miru_win_files_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that died before TearDown may have left under a reused process id.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        WinTest::TearDown();
    }
    CString path(const char* name) const { return CString((dir / name).string()); }
    // Binary mode keeps line ends as they are on disk. A file that does not exist reads as an
    // empty string, so existence needs its own check.
    std::string bytes(const char* name) const {
        std::ifstream in(dir / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void writeBytes(const char* name, const std::string& content) const {
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before a test opens the file.
        std::ofstream(dir / name, std::ios::binary) << content;
    }
    std::filesystem::path dir;
};

TEST_F(WinFileTest, TextFilesAreUtf8WithNewlines) {
    CStdioFile out;
    CFileException error;
    ASSERT_TRUE(out.Open(path("grid.txt"), CFile::modeCreate | CFile::modeWrite | CFile::typeText, &error));
    out.WriteString(L"截面\tH300\n");
    out.WriteString(L"a,b\n");
    out.Close();
    // Each of the two CJK characters takes three bytes, and typeText leaves "\n" a single byte.
    EXPECT_EQ(bytes("grid.txt"), "\xE6\x88\xAA\xE9\x9D\xA2\tH300\na,b\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "grid.txt.partial"));

    CStdioFile in;
    ASSERT_TRUE(in.Open(path("grid.txt"), CFile::modeRead | CFile::typeText));
    wchar_t line[64];
    // The buffer overload keeps the line end, while the CString overload below drops it. At the
    // end of the file they answer null and FALSE, with no empty line after the last "\n".
    ASSERT_NE(in.ReadString(line, 64), nullptr);
    EXPECT_EQ(std::wstring(line), L"截面\tH300\n");
    CString rest;
    ASSERT_TRUE(in.ReadString(rest));
    EXPECT_EQ(rest, L"a,b");
    EXPECT_EQ(in.ReadString(line, 64), nullptr);
    EXPECT_FALSE(in.ReadString(rest));
}

TEST_F(WinFileTest, LongLinesComeInPiecesThatFitTheBuffer) {
    // 2,500 characters (CJK ones among them) on one line, CR LF ends, invalid bytes in the second line.
    std::string longLine;
    // Every tenth character takes three bytes, so the line has 2,250 + 750 = 3,000 bytes. Pieces
    // cut by bytes instead of characters would have other sizes.
    for (int i = 0; i < 2500; ++i) longLine += i % 10 == 9 ? "\xE6\x96\xB9" : "x";
    // 0xFF never occurs in UTF-8, and 0xC3 needs a continuation byte that "(" is not. Each becomes
    // one U+FFFD and the "(" survives.
    writeBytes("long.txt", longLine + "\r\nok\xFF\xC3(\r\nlast");
    CStdioFile in;
    ASSERT_TRUE(in.Open(path("long.txt"), CFile::modeRead | CFile::typeText));
    wchar_t buffer[1024 + 8];
    std::fill(std::begin(buffer), std::end(buffer), L'#');
    std::vector<std::wstring> pieces;
    while (in.ReadString(buffer, 1024)) {
        ASSERT_EQ(buffer[1024 + 1], L'#');  // nothing beyond the buffer's 1,024 characters
        pieces.emplace_back(buffer);
    }
    ASSERT_EQ(pieces.size(), 5u);
    // The count passed to ReadString includes the terminator, so 1,024 leaves room for 1,023
    // characters.
    EXPECT_EQ(pieces[0].size(), 1023u);
    EXPECT_EQ(pieces[1].size(), 1023u);
    // 2500 - 2046 = 454 characters plus "\n" make 455; the CR is dropped.
    EXPECT_EQ(pieces[2].size(), 2500u - 2046u + 1u);  // the rest and its line end
    EXPECT_EQ(pieces[2].back(), L'\n');
    EXPECT_EQ(pieces[0][9], L'方');
    EXPECT_EQ(pieces[3], L"ok\uFFFD\uFFFD(\n");
    // The last line has no line end in the file and gets none added.
    EXPECT_EQ(pieces[4], L"last");
}

TEST_F(WinFileTest, AFailedSaveLeavesTheOldFileWhole) {
    writeBytes("keep.txt", "old content\n");
    {
        CStdioFile out;
        ASSERT_TRUE(out.Open(path("keep.txt"), CFile::modeCreate | CFile::modeWrite | CFile::typeText));
        out.WriteString(L"new first line\n");
        host::win::failFileWrites(true);
        bool thrown = false;
        try {
            out.WriteString(L"second\n");
        } catch (CFileException* e) {
            thrown = true;
            EXPECT_EQ(e->m_cause, CFileException::diskFull);
            // MFC throws exceptions by pointer, so the handler that ends one has to delete it.
            e->Delete();
        }
        EXPECT_TRUE(thrown);
        // Writing works again before Close, so the error that Close throws stems from the earlier
        // failed write and not from a new one.
        host::win::failFileWrites(false);
        // The pointer is deleted and replaced by a standard exception, because EXPECT_THROW would
        // swallow it undeleted.
        EXPECT_THROW(
            {
                try {
                    out.Close();
                } catch (CFileException* e) {
                    e->Delete();
                    throw std::runtime_error("close failed");
                }
            },
            std::runtime_error);
    }
    EXPECT_EQ(bytes("keep.txt"), "old content\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "keep.txt.partial"));
    // Abort and a destructor after a failed write discard the new text as well.
    {
        CStdioFile out;
        ASSERT_TRUE(out.Open(path("keep.txt"), CFile::modeCreate | CFile::modeWrite | CFile::typeText));
        out.WriteString(L"replaced\n");
        // Abort gives up the save without throwing, and the destructor that follows must not
        // finish it after all.
        out.Abort();
    }
    EXPECT_EQ(bytes("keep.txt"), "old content\n");
    // A file left open by its writer is finished by its destructor.
    {
        CStdioFile out;
        ASSERT_TRUE(out.Open(path("keep.txt"), CFile::modeCreate | CFile::modeWrite | CFile::typeText));
        out.WriteString(L"replaced\n");
    }
    EXPECT_EQ(bytes("keep.txt"), "replaced\n");
}

TEST_F(WinFileTest, OpenErrorsAreCapturedAndReportedInAMessageBox) {
    struct Case {
        const char* name;
        UINT flags;
        int cause;
        const char* reason;
    } cases[] = {
        {"missing.txt", CFile::modeRead | CFile::typeText, CFileException::fileNotFound, "the file was not found."},
        {"no/such/folder.txt", CFile::modeCreate | CFile::modeWrite | CFile::typeText, CFileException::badPath,
         "the path is not valid."},
        {"", CFile::modeRead | CFile::typeText, CFileException::accessDenied, "access to the file was denied."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the transcript, so the two lines counted below belong to this case alone.
        host::testing::resetHost();
        CStdioFile f;
        CFileException error;
        // "" names the test's folder itself: a folder is no file.
        EXPECT_FALSE(f.Open(path(c.name), c.flags, &error));
        EXPECT_FALSE(f.IsOpen());
        EXPECT_EQ(error.m_cause, c.cause);
        EXPECT_EQ(error.ReportError(), IDOK);
        std::string expected = "\"" + host::win::narrow(path(c.name).str()) + ": " + c.reason + "\"";
        // The box, then its default answer.
        ASSERT_EQ(host::testing::transcriptLines().size(), 2u);
        EXPECT_NE(host::testing::transcriptLines()[0].find(expected), std::string::npos)
            << host::testing::transcriptLines()[0];
        EXPECT_EQ(host::testing::transcriptLines()[1], "> box ok (default)");
    }
    CStdioFile f;
    CFileException error;
    EXPECT_FALSE(f.Open(nullptr, CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::badPath);
}

TEST_F(WinFileTest, SharedFileHandsOnABlockInStepsOfItsGrowth) {
    CSharedFile file(GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, 4096);
    std::string text(5000, 'a');
    file.Write(text.data(), static_cast<UINT>(text.size()));
    // Writes the terminating zero of the literal, which lets the block be read as a C string
    // below.
    file.Write("", 1);
    EXPECT_EQ(file.GetLength(), 5001u);
    // Detach passes the block to the caller, who must free it, and leaves the file empty. Its
    // 5,001 bytes needed two steps of 4,096, hence the size of 8,192.
    HGLOBAL block = file.Detach();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalSize(block), 8192u);
    EXPECT_EQ(std::string(static_cast<const char*>(GlobalLock(block))), text);
    GlobalUnlock(block);
    EXPECT_EQ(GlobalFree(block), nullptr);
    EXPECT_EQ(file.GetLength(), 0u);
    EXPECT_EQ(file.Detach(), nullptr);

    // A memory file over a caller's buffer reads it and cannot grow past it.
    BYTE buffer[4] = {'a', 'b', 'c', 'd'};
    CMemFile view(buffer, 4);
    char out[8] = {};
    // Asked for 8 bytes, Read delivers the 4 there are; the zeroed array supplies the terminator.
    EXPECT_EQ(view.Read(out, 8), 4u);
    EXPECT_EQ(std::string(out), "abcd");
    // From the start, four of the five bytes would fit, so the write fails because of where it
    // ends.
    view.SeekToBegin();
    try {
        view.Write("12345", 5);
        ADD_FAILURE() << "wrote past the caller's buffer";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::diskFull);
        e->Delete();
    }
}

} // namespace
} // namespace wintest
