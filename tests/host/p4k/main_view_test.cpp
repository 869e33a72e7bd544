// Main-view entities, handles, entity picks, commands and the pick-cycle bracket.
#include "p4k.h"

#include "geo.h"
#include "p4k/p4k_testing.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

namespace {

using host::testing::Answer;

// The host's state is global to the process, so it is reset on both sides of each test. A test can
// therefore count entities, violations and queued answers from zero, and leaves none behind for
// the next one.
class P4kMainView : public ::testing::Test {
protected:
    void SetUp() override { host::testing::resetHost(); }
    void TearDown() override { host::testing::resetHost(); }
};

TEST_F(P4kMainView, HandlesAreNeverReusedAndNeverNull) {
    qDataBlock32 a = libP4K::AddLine4({0, 0, 0}, {1000, 0, 0}, 100, 1, "轴线X", "");
    libP4K::RemoveEntity(a);
    qDataBlock32 b = libP4K::AddLine1({0, 0, 0}, {0, 1000, 0}, 3);
    // The reset sits between b and c on purpose. It empties the main view but must not restart the
    // numbering of handles, so c still has to differ from both a and b.
    host::testing::resetHost();
    qDataBlock32 c = libP4K::AddText("A", {0, 0, 0}, 1, {1, 0, 0}, {0, 1, 0}, 300.0, 30);
    EXPECT_NE(a, qDataBlock32());
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_NE(a, c);
}

TEST_F(P4kMainView, RemoveEntityIgnoresUnknownRemovedAndStaleHandles) {
    qDataBlock32 keep = libP4K::AddLine4({0, 0, 0}, {1000, 0, 0}, 100, 1, "轴线X", "");
    qDataBlock32 gone = libP4K::AddLine4({0, 0, 0}, {0, 1000, 0}, 100, 1, "轴线Y", "");
    libP4K::RemoveEntity(gone);
    libP4K::RemoveEntity(gone);           // already removed
    libP4K::RemoveEntity(qDataBlock32()); // null
    qDataBlock32 foreign;                 // a handle written by another run of the host
    // Handle text is two numbers joined by a dash, the first being the run. Choosing by keep.Run()
    // makes the run part differ from the current one: in run 1 the text is "2-1", in any other run
    // "1-1". The result is well formed, so it reads as a real handle and not as null.
    foreign.FromqAStr(keep.Run() == 1 ? "2-1" : "1-1");
    ASSERT_FALSE(foreign.IsNull());
    libP4K::RemoveEntity(foreign);
    qDataBlock32 roundTrip;
    // Writing a handle as text and reading it back must give an equal handle, as the text is the
    // form in which a handle can be kept outside the program.
    roundTrip.FromqAStr(keep.ToqAStr());
    EXPECT_EQ(roundTrip, keep);
    EXPECT_EQ(host::p4k::dumpEntities(host::p4k::mainView()),
              "line (0 0 0) (1000 0 0) colour 100 flag 1 layer \"轴线X\" text \"\"\n");
    // The three pointless removals count as permitted calls: they leave the other line alone and
    // are not reported as violations.
    EXPECT_TRUE(host::testing::violations().empty());
}

// Removal by handle, in every order and beyond the point where the removed places are closed up: the
// entities left keep their drawing order, a removed one is never picked, and a handle names only its own.
TEST_F(P4kMainView, RemovalByHandleKeepsTheOthersInDrawingOrder) {
    // One row of the table draws the given number of lines and removes some by index. An index may
    // occur twice: {2, 2} removes n2, then repeats the call on a dead handle, and n0, n1, n3, n4
    // must remain.
    struct Case {
        const char* name;
        int drawn;
        std::vector<int> removed; // indexes in drawing order, in the order removed
    };
    std::vector<int> everyOther, allButLast, backwards;
    for (int i = 0; i < 300; i += 2)
        everyOther.push_back(i);
    for (int i = 0; i < 299; ++i)
        allButLast.push_back(i);
    for (int i = 299; i >= 0; --i)
        backwards.push_back(i);
    const Case cases[] = {
        {"first", 5, {0}},
        {"last", 5, {4}},
        {"middle twice", 5, {2, 2}},
        {"every other of 300", 300, everyOther},
        {"all but the last of 300", 300, allButLast},
        {"all of 300 backwards", 300, backwards},
    };
    for (const Case& c : cases) {
        host::testing::resetHost();
        std::vector<qDataBlock32> handles;
        // Line i stands at x = i * 100, is 50 high and carries its index in the layer name. The
        // layer shows later which lines are left and in what order, and the spacing keeps a pick
        // on one line clear of its neighbours.
        for (int i = 0; i < c.drawn; ++i)
            handles.push_back(
                libP4K::AddLine1({i * 100.0, 0, 0}, {i * 100.0, 50, 0}, 3, "n" + std::to_string(i), ""));
        std::vector<bool> gone(c.drawn, false);
        for (int i : c.removed) {
            libP4K::RemoveEntity(handles[i]);
            gone[i] = true;
        }
        std::vector<std::string> expected;
        for (int i = 0; i < c.drawn; ++i)
            if (!gone[i]) expected.push_back("n" + std::to_string(i));
        std::vector<std::string> left;
        for (const host::p4k::Entity& e : host::p4k::mainView().entities)
            left.push_back(e.layer);
        EXPECT_EQ(left, expected) << c.name;
        // Drawing goes on after the removals, and the new entity can be removed again.
        const qDataBlock32 more = libP4K::AddLine1({0, 0, 0}, {0, 50, 0}, 3, "more", "");
        EXPECT_EQ(host::p4k::mainView().entities.back().layer, "more") << c.name;
        // This removal is also needed for the picks below. The extra line covers the same points
        // as n0, so if it stayed, a pick at (0, 25) would find it in the cases where n0 is gone
        // and null is expected.
        libP4K::RemoveEntity(more);
        EXPECT_EQ(host::p4k::mainView().entities.size(), expected.size()) << c.name;
        // A removed entity is out of reach of a pick; one that is left is picked.
        for (int i = 0; i < c.drawn; ++i) {
            // The point is halfway up line i. The nearest other line is 100 away, and the expected
            // null for a removed line holds only while the pick aperture is smaller than that.
            host::testing::queueAnswer(Answer::pick(i * 100.0, 25, 0));
            EXPECT_EQ(libP4K::PicklqeEntity1("pick"), gone[i] ? qDataBlock32() : handles[i])
                << c.name << " " << i;
        }
    }
}

TEST_F(P4kMainView, HandleTextHasNoSeparatorsAndBadTextReadsAsNull) {
    qDataBlock32 h = libP4K::AddLine1({0, 0, 0}, {1, 0, 0}, 1);
    const std::string text = h.ToqAStr();
    EXPECT_EQ(text.find_first_of(",; "), std::string::npos) << text;
    EXPECT_EQ(qDataBlock32().ToqAStr(), "0");
    // The list covers empty text, a missing dash or part, a zero on either side of the dash,
    // letters, and anything after the second number, down to a single space or semicolon. A reader
    // that stopped at the first valid prefix would wrongly accept "1-2;" and "1-2-3".
    for (const char* bad :
         {"", "0", "x", "12", "-5", "1-", "-1", "1-0", "0-3", "1-2;", "1-2 ", "zz-1", "1-2-3"}) {
        // Starting from a copy of a valid handle proves that bad text sets the handle to null.
        // With a fresh handle the check would pass even if FromqAStr did nothing on failure.
        qDataBlock32 r = h;
        r.FromqAStr(bad);
        EXPECT_TRUE(r.IsNull()) << bad;
    }
}

TEST_F(P4kMainView, MainViewDrawingIsRecordedInOrder) {
    host::testing::CallLogScope recordCalls;
    libP4K::AddLine4({0, 0, 0}, {0, 22500, 0}, 100, 1, "轴线Y", "");
    libP4K::AddLine1({0, 0, 0}, {100.5, 0, 0}, 2, "荷载", "q");
    libP4K::AddText("12.5kN", {50, 0, 0}, 4, {1, 0, 0}, {0, 1, 0}, 300.0, 30);
    libP4K::Refresh();
    libP4K::ReDraw();
    EXPECT_EQ(host::p4k::dumpEntities(host::p4k::mainView()),
              "line (0 0 0) (0 22500 0) colour 100 flag 1 layer \"轴线Y\" text \"\"\n"
              "line (0 0 0) (100.5 0 0) colour 2 layer \"荷载\" text \"q\"\n"
              "text \"12.5kN\" at (50 0 0) dir (1 0 0) up (0 1 0) height 300 colour 4 n 30\n");
    // Refresh and ReDraw share one counter, hence 2. The call log holds five entries: three
    // drawing calls, then these two.
    EXPECT_EQ(host::p4k::refreshCount(), 2);
    const auto& log = host::testing::callLog();
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0], "libP4K::AddLine4((0 0 0), (0 22500 0), 100, 1, \"轴线Y\", \"\")");
    EXPECT_EQ(log[4], "libP4K::ReDraw()");
}

TEST_F(P4kMainView, EntityPickTakesTheNearestEntityOrTheNullHandle) {
    qDataBlock32 x = libP4K::AddLine4({0, 0, 0}, {20000, 0, 0}, 100, 1, "轴线X", "");
    qDataBlock32 y = libP4K::AddLine4({0, 0, 0}, {0, 22500, 0}, 100, 1, "轴线Y", "");
    struct Case {
        std::vector<Answer> answers;
        qDataBlock32 expected;
    };
    // The distances decide. (3, 9000) is 3 from y; (1, 2) is 1 from y and 2 from x, so y wins;
    // (5000, 5000) is 5000 from both, far outside the aperture, so the pick gives null.
    const std::vector<Case> cases = {
        {{Answer::pick(5000, 0, 0)}, x},
        {{Answer::pick(3, 9000, 0)}, y},         // within the aperture
        {{Answer::pick(1, 2, 0)}, y},            // nearer to y than to x
        {{Answer::pick(5000, 5000, 0)}, {}},     // on nothing
        {{Answer::make(Answer::Kind::Esc)}, {}}, // cancelled
        {{}, {}},                                // no answer: Esc
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        for (const Answer& a : cases[i].answers)
            host::testing::queueAnswer(a);
        EXPECT_EQ(libP4K::PicklqeEntity1("...."), cases[i].expected) << "case " << i;
        // The pick must have used up its answer, even when it hit nothing or was cancelled. One
        // left in the queue would be taken by the next case and shift the results that follow.
        EXPECT_FALSE(host::testing::hasAnswer());
    }
    // The same point picked x in the first case. With x removed the nearest line is y, 5000 away,
    // so the pick gives null and does not fall back to a distant entity.
    libP4K::RemoveEntity(x);
    host::testing::queueAnswer(Answer::pick(5000, 0, 0));
    EXPECT_EQ(libP4K::PicklqeEntity1("...."), qDataBlock32());
}

TEST_F(P4kMainView, EntityPickLeavesAnAnswerMeantForSomethingElse) {
    libP4K::AddLine4({0, 0, 0}, {20000, 0, 0}, 100, 1, "轴线X", "");
    host::testing::queueAnswer(Answer::make(Answer::Kind::Ok));
    EXPECT_EQ(libP4K::PicklqeEntity1("...."), qDataBlock32());
    ASSERT_TRUE(host::testing::hasAnswer());
    // A pick does not consume an answer of another kind: it gives null and leaves the Ok at the
    // head of the queue for the call it was meant for. The prompt is written to the transcript all
    // the same.
    EXPECT_EQ(host::testing::peekAnswer()->kind, Answer::Kind::Ok);
    EXPECT_EQ(host::testing::transcriptLines().front(), "....");
}

TEST_F(P4kMainView, PictureLeavesOutWhatCannotBePlaced) {
    libP4K::AddLine1({0, 0, 0}, {1000, 0, 0}, 1, "ok");
    libP4K::AddLine1({0, 0, 0}, {std::nan(""), 0, 0}, 1, "bad");
    const std::string svg = host::p4k::svgPicture(host::p4k::mainView());
    // The pattern looks for nan where a number would stand, after a quote, equals sign, comma,
    // space, bracket or minus, so a word that merely contains those letters does not match. The
    // line left out is still counted in the "1 not shown" note.
    EXPECT_FALSE(std::regex_search(svg, std::regex("[\"=, (-]-?nan"))) << svg;
    EXPECT_NE(svg.find("1 not shown"), std::string::npos);
    EXPECT_NE(svg.find("data-layer=\"ok\""), std::string::npos);
    EXPECT_EQ(svg.find("data-layer=\"bad\""), std::string::npos);
}

void commandA() {
    host::testing::transcript("A ran");
}

TEST_F(P4kMainView, CommandsAreRegisteredRunAndRemoved) {
    host::testing::CallLogScope recordCalls;
    EXPECT_TRUE(libP4K::InsertCommand("TELO_RQ1_Save", &commandA, 0));
    EXPECT_FALSE(libP4K::InsertCommand("TELO_RQ1_Save", nullptr, 0)); // the first stays
    EXPECT_TRUE(libP4K::InsertCommand("TELO_RQ1_Read", &commandA, 0));
    // Save was registered first but Read is listed first, so the order is that of the ids and not
    // of registration. The indexes into commands() below depend on this.
    EXPECT_EQ(host::p4k::commandIds(), (std::vector<std::string>{"TELO_RQ1_Read", "TELO_RQ1_Save"}));
    const std::vector<host::p4k::CommandRecord> commands = host::p4k::commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].id, "TELO_RQ1_Read");
    EXPECT_EQ(commands[0].title, "Read");  // the name: the registration carries no title
    EXPECT_EQ(commands[1].title, "Save");
    EXPECT_TRUE(host::p4k::runCommand("TELO_RQ1_Save"));
    // This also settles the refused registration above: a single "A ran" shows that the id still
    // runs commandA and was not overwritten by the null function.
    EXPECT_EQ(host::testing::transcriptText(), "A ran\n");
    EXPECT_TRUE(libP4K::RemoveCommand("TELO_RQ1_Save"));
    EXPECT_FALSE(libP4K::RemoveCommand("TELO_RQ1_Save"));
    EXPECT_FALSE(host::p4k::runCommand("TELO_RQ1_Save"));
    libP4K::SetLayerType(0);
    EXPECT_EQ(host::p4k::layerType(), 0);
    EXPECT_EQ(host::testing::countCalls("libP4K::SetLayerType"), 1u);
}

TEST_F(P4kMainView, PickCyclesPairUp) {
    libP4K::TELO_RQ_Init();
    EXPECT_EQ(host::p4k::pickCycleDepth(), 1);
    libP4K::TELO_RQ_Term();
    EXPECT_TRUE(host::testing::violations().empty());
    // Of these three calls only the middle one is legal. The Term finds no cycle open, the first
    // Init opens one, and the second Init comes while it is open, which gives two violations in
    // call order.
    libP4K::TELO_RQ_Term();
    libP4K::TELO_RQ_Init();
    libP4K::TELO_RQ_Init();
    EXPECT_EQ(host::testing::violations(),
              (std::vector<std::string>{"libP4K::TELO_RQ_Term with no open pick cycle",
                                        "libP4K::TELO_RQ_Init inside an open pick cycle"}));
}

} // namespace
