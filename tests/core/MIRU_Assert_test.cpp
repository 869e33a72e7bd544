// The assertion: the report the host receives, and the early return.
#include "core/MIRU_Assert.h"

#include <gtest/gtest.h>

#include "platform/platform_testing.h"
#include "testing.h"

namespace {

// Counts how often the code behind an assertion was reached. Checked and Holder::Run both add to
// it.
int g_work = 0;
unsigned g_line = 0;

int Checked(const int* p) {
    // The macro must stay on the very next line, since the test compares this number with the line
    // in the report.
    g_line = __LINE__ + 1;
    MIRU_BUG_IF(!p, -1);
    ++g_work;
    return *p;
}

struct Holder {
    void Run(bool broken) {
        // The variant for a void function: it returns no value and reports the given text instead
        // of the condition's source.
        MIRU_BUG_IF_TEXT(broken, "不应该出现的");
        ++g_work;
    }
};

class Assertion : public ::testing::Test {
protected:
    // The host's reports outlive a single test, and the tests count them from zero, so the host is
    // reset before and after each one.
    void SetUp() override {
        host::testing::resetHost();
        g_work = 0;
    }
    void TearDown() override { host::testing::resetHost(); }
};

TEST_F(Assertion, AHoldingConditionReportsAndReturnsBeforeTheWork) {
    EXPECT_EQ(Checked(nullptr), -1);
    EXPECT_EQ(g_work, 0);
    const auto& reports = host::platform::assertionReports();
    // Must end the test on failure, because reports[0] is read next.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].message,
              "\nAnnotation: !p\n\nOh...! Sorry! This is a BUG. Please contact us! We will DEBUG it.");
    EXPECT_EQ(reports[0].fileText, "MIRU_Assert_test.cpp\nFunction: {anonymous}::Checked");
    EXPECT_EQ(reports[0].line, g_line);
}

TEST_F(Assertion, AFailingConditionDoesTheWorkSilently) {
    const int value = 7;
    EXPECT_EQ(Checked(&value), 7);
    Holder().Run(false);
    // One from Checked and one from Holder::Run.
    EXPECT_EQ(g_work, 2);
    EXPECT_TRUE(host::platform::assertionReports().empty());
}

TEST_F(Assertion, AnExplicitAnnotationAndAQualifiedFunctionName) {
    Holder().Run(true);
    EXPECT_EQ(g_work, 0);
    const auto& reports = host::platform::assertionReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].message,
              "\nAnnotation: 不应该出现的\n\nOh...! Sorry! This is a BUG. Please contact us! We will DEBUG it.");
    EXPECT_EQ(reports[0].fileText, "MIRU_Assert_test.cpp\nFunction: {anonymous}::Holder::Run");
}

} // namespace
