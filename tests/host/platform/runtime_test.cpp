/*
 * Checks the host versions of Windows runtime calls: number readers, file access, the current
 * directory and assertion reports. The readers take the longest leading number and ignore the
 * rest, giving zero where there is none. The directory test changes state of the whole process and
 * puts it back at its end. An assertion report is stored and written to the transcript, after
 * which execution simply continues.
 */
#include "platform/runtime.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <string>

#include "platform/platform_testing.h"
#include "testing.h"

namespace {

TEST(PlatformRuntime, WideReadersTakeTheLeadingNumber) {
    struct Case {
        const wchar_t* text;
        double f;
        int i;
    };
    // The two kinds of reader stop at different places. In "1e3" the floating reader gives 1000
    // while the integer readers stop at the 'e' and give 1; "5.0000000000000003e-002" gives 0.05
    // and 5.
    const Case cases[] = {
        {L"  12.5abc", 12.5, 12},
        {L"abc", 0, 0},
        {L"", 0, 0},
        {L"-3", -3, -3},
        {L"+7", 7, 7},
        {L"1e3", 1000, 1},
        {L"--1", 0, 0},
        {L".5", 0.5, 0},
        {L"12.9", 12.9, 12},
        {L"\t-0.25mm", -0.25, 0},
        {L"8000.", 8000, 8000},
        {L"5.0000000000000003e-002", 0.05, 5},
        {L"方案2", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(_wtof(c.text), c.f);
        EXPECT_EQ(_wtoi(c.text), c.i);
        EXPECT_EQ(_wtol(c.text), c.i);
    }
    EXPECT_EQ(_wtof(nullptr), 0);
    EXPECT_EQ(_wtoi(nullptr), 0);
    // Values outside the int range are held at its limits and do not wrap around.
    EXPECT_EQ(_wtoi(L"99999999999"), INT_MAX);
    EXPECT_EQ(_wtoi(L"-99999999999"), INT_MIN);
    EXPECT_TRUE(std::isinf(_wtof(L"1e999")));
}

TEST(PlatformRuntime, IntegerReaders) {
    // With base 0 the prefix selects the base: "0x1F" is hexadecimal 31, "010" is octal 8, and
    // "12" is decimal.
    EXPECT_EQ(_strtoui64("0x1F", nullptr, 0), 31u);
    EXPECT_EQ(_strtoui64("010", nullptr, 0), 8u);
    EXPECT_EQ(_strtoui64("12", nullptr, 0), 12u);
    EXPECT_EQ(_strtoui64("zz", nullptr, 0), 0u);
    EXPECT_EQ(_strtoui64("18446744073709551615", nullptr, 10), 18446744073709551615u);
    // Leading blanks are skipped, the trailing letter ends the number, and the value needs more
    // than 32 bits.
    EXPECT_EQ(_atoi64(" -9000000000x"), -9000000000);
    EXPECT_EQ(_atoi64("x"), 0);
}

TEST(PlatformRuntime, AccessAndCurrentDirectory) {
    const auto dir = std::filesystem::temp_directory_path() / "miru_platform_runtime";
    std::filesystem::create_directories(dir);
    EXPECT_EQ(_access(dir.c_str(), 0), 0);
    EXPECT_EQ(_access((dir / "missing").c_str(), 0), -1);

    wchar_t before[4096];
    // On success the length excludes the terminator. When the buffer is too small the result is
    // the size needed with it, hence n + 1 below.
    const DWORD n = GetCurrentDirectoryW(4096, before);
    ASSERT_GT(n, 0u);
    EXPECT_EQ(GetCurrentDirectoryW(1, before), 0u + n + 1);  // too small: the size needed
    // Read again after the call with the short buffer, because this text is needed to restore the
    // directory at the end.
    GetCurrentDirectoryW(4096, before);
    ASSERT_TRUE(SetCurrentDirectoryW(dir.wstring().c_str()));
    wchar_t now[4096];
    GetCurrentDirectoryW(4096, now);
    // The temporary folder may be reached through a symbolic link, so the resolved path is
    // compared.
    EXPECT_EQ(std::filesystem::path(now), std::filesystem::canonical(dir));
    EXPECT_FALSE(SetCurrentDirectoryW((dir / "missing").wstring().c_str()));
    // The current directory belongs to the process; left changed, it would carry over into later
    // tests.
    ASSERT_TRUE(SetCurrentDirectoryW(before));
}

TEST(PlatformRuntime, AssertionReportsAreRecordedAndTheProgramGoesOn) {
    host::testing::resetHost();
    ReportAssertion(L"\nAnnotation: !pVersion\n\nOh...! Sorry! This is a BUG. Please contact us! We will DEBUG it.",
                    L"MIRU_Object\nFunction: MIRU_Document::OnSetIDPost", 42);
    const auto& reports = host::platform::assertionReports();
    ASSERT_EQ(reports.size(), 1u);
    // The first 22 characters are the leading line break and the 21 of "Annotation: !pVersion".
    // The stored message keeps its line breaks.
    EXPECT_EQ(reports[0].message.substr(0, 22), "\nAnnotation: !pVersion");
    EXPECT_EQ(reports[0].fileText, "MIRU_Object\nFunction: MIRU_Document::OnSetIDPost");
    EXPECT_EQ(reports[0].line, 42u);
    ASSERT_EQ(host::testing::transcriptLines().size(), 1u);
    // The transcript puts the report on one line: the leading break is dropped and the others
    // become bars. The empty line after "!pVersion" leaves no bar of its own.
    EXPECT_EQ(host::testing::transcriptLines()[0],
              "assertion: Annotation: !pVersion | Oh...! Sorry! This is a BUG. Please contact us! We will DEBUG it. | "
              "MIRU_Object | Function: MIRU_Document::OnSetIDPost | line 42");
    host::testing::resetHost();
    EXPECT_TRUE(host::platform::assertionReports().empty());
}

} // namespace
