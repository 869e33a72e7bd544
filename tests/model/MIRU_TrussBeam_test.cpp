// The truss-beam base: its records and their texts, the member checks, the panel rule, the defaults, the
// copy, the node grid and the exchange of hang-line programs in node form.
#include "model/MIRU_TrussBeam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "kx/kx_testing.h"
#include "model/MIRU_HangLine_fixture.h"
#include "model/MIRU_RoundTrip.h"
#include "model/MIRU_TrussBeamRectangle.h"
#include "model/MIRU_TrussBeamTri_UpsideDn.h"
#include "model/MIRU_TrussBeamTriangle.h"

namespace {

// NaN compares unequal to everything, itself included, so a stored NaN could not be checked with
// EXPECT_EQ. The setter table therefore lists it as refused and compares the getter with the old
// value.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The tests reach a beam by its id, through the base class where possible, so one body serves the
// triangle, the upside-down triangle and the rectangle. They name a concrete kind just to create
// the object.
class TrussBeam : public HangLineTest {
protected:
    static MIRU_TrussBeam& Beam(const KX_ID& id) { return Obj<MIRU_TrussBeam>(id); }
    static std::vector<std::string> SectionNames(const std::vector<KX_ID>& ids) {
        std::vector<std::string> names;
        for (const KX_ID& id : ids) names.push_back(SectionName(id));
        return names;
    }
    static std::vector<double> Repeat(std::size_t n, double v) { return std::vector<double>(n, v); }
    // Concatenates the parts in order. Join({{0.0}, Repeat(6, 1200.0)}) gives seven values, 0 and
    // then six times 1200, which is the shape of a stored length list: a leading 0 for the start
    // node, then one length per panel.
    static std::vector<double> Join(std::initializer_list<std::vector<double>> parts) {
        std::vector<double> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    }
    // The ASSERT on the sizes keeps the loop inside both vectors. It leaves this helper and not
    // the calling test, so a caller carries on with its next check after a size mismatch.
    static void ExpectNear(const std::vector<double>& expected, const std::vector<double>& actual,
                           const std::string& what) {
        ASSERT_EQ(expected.size(), actual.size()) << what;
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(expected[i], actual[i], 1e-9) << what << " #" << i;
    }
};

// --- records ------------------------------------------------------------------------------------------------

TEST(TrussBeamRecords, NodeRecordTexts) {
    EXPECT_EQ(TrussBeamNodeInfo(true, false, false, true, true, 2).ToText(), "1,0,0,1,1,2");
    EXPECT_EQ(TrussBeamNodeInfo().ToText(), "0,0,0,0,0,0");
    // Flags "0" or "1", a decimal code as written; anything else is refused and the record stays.
    const TrussBeamNodeInfo kept(true, true, true, true, true, 9);
    // The expected record doubles as the verdict: a row that expects kept is a refusal, any other
    // row is accepted. A row for an accepted text must therefore not spell out kept's own value,
    // 1,1,1,1,1,9, or the loop would expect false for it.
    const std::pair<const char*, TrussBeamNodeInfo> cases[] = {
        {"1,0,0,1,1,2", {true, false, false, true, true, 2}},
        {"0,0,0,0,0,257", {false, false, false, false, false, 257}},
        {"0,0,0,0,0,-1", {false, false, false, false, false, -1}},
        {"5,-1,0,0,7,257", kept}, {"0,0,0,0,0,1e3", kept}, {"1,1,1", kept},   {"1,1,1,1,1,1,1", kept},
        {"", kept},               {"x,1,y,1,z,w", kept},  {"1,0,0,1,1,02", kept}, {"1,0,0,1,1,", kept},
    };
    for (const auto& [text, expected] : cases) {
        // Each row starts from a fresh copy of kept, so a reader that stored some fields before it
        // met the bad one would be caught by the second check.
        TrussBeamNodeInfo read = kept;
        EXPECT_EQ(read.FromText(text), !(expected == kept)) << text;
        EXPECT_EQ(read, expected) << text;
    }
}

TEST(TrussBeamRecords, WindAndWebPatternTexts) {
    EXPECT_EQ(TrussBeamLoadWind(1, 1, 1, 1, 1.5).ToText(), "1.000000,1.000000,1.000000,1.000000,1.500000");
    TrussBeamLoadWind wind(1, 2, 3, 4, 5);
    wind.FromText("0.5,0.25,2,3,1.25");
    EXPECT_EQ(wind, TrussBeamLoadWind(0.5, 0.25, 2, 3, 1.25));
    EXPECT_FALSE(wind.FromText("1,1,1,1"));  // four numbers of five: the factors stay
    // The first four fields are good numbers and differ from the stored factors, so this also
    // shows that nothing is stored until the whole text has been read.
    EXPECT_FALSE(wind.FromText("1,1,1,1,0x10"));
    EXPECT_EQ(wind, TrussBeamLoadWind(0.5, 0.25, 2, 3, 1.25));

    EXPECT_EQ(TrussBeamTriSectionInfo(6, 1, 1).ToText(), "6,1,1");
    EXPECT_EQ(TrussBeamRectSectionInfo(6, 6, 2, 2).ToText(), "6,6,2,2");
    TrussBeamTriSectionInfo tri(1, 1, 1);
    EXPECT_TRUE(tri.FromText("0,2,255"));
    EXPECT_EQ(tri, TrussBeamTriSectionInfo(0, 2, 255));
    EXPECT_TRUE(tri.FromText("257,2,-1"));  // codes read as written, with no range of their own
    EXPECT_EQ(tri, TrussBeamTriSectionInfo(257, 2, -1));
    EXPECT_FALSE(tri.FromText("6,1"));
    EXPECT_FALSE(tri.FromText("6,1,0x10"));
    EXPECT_EQ(tri, TrussBeamTriSectionInfo(257, 2, -1));
    TrussBeamRectSectionInfo rect(1, 1, 1, 1);
    EXPECT_TRUE(rect.FromText("6,6,1,1"));
    EXPECT_EQ(rect, TrussBeamRectSectionInfo(6, 6, 1, 1));
    EXPECT_FALSE(rect.FromText("6,6,1"));
    // A closing comma counts as a fifth, empty field, so the text is refused although its four
    // codes are good.
    EXPECT_FALSE(rect.FromText("6,6,1,1,"));
    EXPECT_EQ(rect, TrussBeamRectSectionInfo(6, 6, 1, 1));
}

// --- member checks ------------------------------------------------------------------------------------------

TEST_F(TrussBeam, SettersRefuseOutOfRangeValuesAndKeepTheOldOne) {
    auto& b = Obj<MIRU_TrussBeamTriangle>(Make<MIRU_TrussBeamTriangle>());
    // The setters and getters are lambdas without captures, which convert to plain function
    // pointers. That lets one array hold cases for members of different names.
    struct Case {
        const char* what;
        bool (*set)(MIRU_TrussBeam&, double);
        double (*get)(const MIRU_TrussBeam&);
        double value;
        bool accepted;
    };
// Builds a case from the member's name: the label is the name and the value as typed, and Set and
// Get are pasted in front of the name. Member must thus be spelled exactly as in the accessors.
#define MIRU_CASE(Member, value, ok)                                                                         \
    Case{#Member " " #value, [](MIRU_TrussBeam& t, double v) { return t.Set##Member(v); },                  \
         [](const MIRU_TrussBeam& t) { return static_cast<double>(t.Get##Member()); }, value, ok}
    // The rows sit on both sides of each limit. A length is taken below 1000000 and a width or
    // left offset below 100000; 0 is refused for sizes but taken for offsets, and a negative
    // length or left offset is accepted.
    const Case cases[] = {
        MIRU_CASE(BeamLength, 999999.9, true),     MIRU_CASE(BeamLength, 1000000.0, false),
        MIRU_CASE(BeamLength, 0.0, false),         MIRU_CASE(BeamLength, -5.0, true),
        MIRU_CASE(BeamLength, kNaN, false),        MIRU_CASE(TBeamWidth, 0.0, false),
        MIRU_CASE(TBeamWidth, 99999.0, true),      MIRU_CASE(TBeamWidth, 100000.0, false),
        MIRU_CASE(TBeamWidth, kNaN, false),        MIRU_CASE(TBeamHeight, 0.0, false),
        MIRU_CASE(TBeamHeight, kNaN, false),       MIRU_CASE(TBeamLeftOffset, -50.0, true),
        MIRU_CASE(TBeamLeftOffset, 0.0, true),     MIRU_CASE(TBeamLeftOffset, 100000.0, false),
        MIRU_CASE(TBeamLeftOffset, kNaN, false),   MIRU_CASE(TBeamRightOffset, kNaN, false),
        MIRU_CASE(TBeamEdgeWidth, 0.0, false),     MIRU_CASE(TBeamEdgeHeight, kNaN, false),
    };
#undef MIRU_CASE
    for (const Case& c : cases) {
        // Every member goes back to 777 before each case. No case uses that value, so reading 777
        // afterwards proves a refusal left the member alone, and an accepted value from an earlier
        // row cannot leak into the next.
        ASSERT_TRUE(b.SetBeamLength(777.0) && b.SetTBeamWidth(777.0) && b.SetTBeamHeight(777.0) &&
                    b.SetTBeamLeftOffset(777.0) && b.SetTBeamRightOffset(777.0) && b.SetTBeamEdgeWidth(777.0) &&
                    b.SetTBeamEdgeHeight(777.0));
        EXPECT_EQ(c.set(b, c.value), c.accepted) << c.what;
        EXPECT_EQ(c.get(b), c.accepted ? c.value : 777.0) << c.what;
    }

    EXPECT_TRUE(b.SetEdgeShrinkNum(0));
    EXPECT_TRUE(b.SetEdgeShrinkNum(99999));
    EXPECT_FALSE(b.SetEdgeShrinkNum(100000));
    // The value read is from the last accepted call: 99999 went in, then 100000 was refused.
    EXPECT_EQ(b.GetEdgeShrinkNum(), 99999u);
    EXPECT_FALSE(b.SetTBeamType(0));
    EXPECT_FALSE(b.SetTBeamType(100000));
    EXPECT_TRUE(b.SetTBeamType(99999));
    EXPECT_EQ(b.GetTBeamType(), 99999u);
}

TEST_F(TrussBeam, SectionMembersTakeOnlySections) {
    auto& b = Obj<MIRU_TrussBeamRectangle>(Make<MIRU_TrussBeamRectangle>());
    const KX_ID pipe = miru::FindOrCreateLibrarySection("D140X6.0", SectionType_CirclePipe);
    // This id names a live object of another class, so the refusals below come from the kind of
    // object and not from a dead id. The empty id covers the other case.
    const KX_ID program = BeamProgram("GX_1");
    EXPECT_TRUE(b.SetUpChordSec(pipe));
    EXPECT_FALSE(b.SetUpChordSec(program));
    EXPECT_FALSE(b.SetDownChordSec(KX_ID()));
    EXPECT_EQ(b.GetUpChordSec(), pipe);
    EXPECT_FALSE(b.SetHoriPoleSec({}));  // a validated list refuses an empty list
    // The same section may appear more than once, since a list has an entry per node and
    // neighbouring nodes often share a section.
    EXPECT_TRUE(b.SetHoriPoleSec({pipe, pipe}));
    // One bad id refuses the whole list; the good pipe in front of it is not stored. The append of
    // a program is refused too, and the list still holds two pipes.
    EXPECT_FALSE(b.SetHoriPoleSec({pipe, program}));
    EXPECT_FALSE(b.AppendHoriPoleSec(program));
    EXPECT_EQ(b.GetHoriPoleSec(), (std::vector<KX_ID>{pipe, pipe}));
    // A stored text naming a program is refused by the reader; the list keeps its value.
    EXPECT_FALSE(ReadMember(b.GetID(), "InsideWebSec", program.ToAStr() + ";"));
    EXPECT_TRUE(b.GetInsideWebSec().empty());
}

TEST_F(TrussBeam, FiveWindFactorsInRecordOrder) {
    auto& b = Beam(Make<MIRU_TrussBeamTriangle>());
    // Five different values, so two factors swapped on the way in or out would show. The second
    // getter hands the factors out one by one and must keep the record's order.
    b.SetLoadWind(0.1, 0.2, 0.3, 0.4, 0.5);
    EXPECT_EQ(b.GetLoadWind(), TrussBeamLoadWind(0.1, 0.2, 0.3, 0.4, 0.5));
    double v[5] = {};
    b.GetLoadWind(v[0], v[1], v[2], v[3], v[4]);
    EXPECT_EQ(std::vector<double>(v, v + 5), (std::vector<double>{0.1, 0.2, 0.3, 0.4, 0.5}));
    EXPECT_FALSE(ReadMember(b.GetID(), "LoadWind", "1,2,3,4"));
    EXPECT_EQ(b.GetLoadWind(), TrussBeamLoadWind(0.1, 0.2, 0.3, 0.4, 0.5));
    EXPECT_TRUE(ReadMember(b.GetID(), "NodeInfo", "1,0,0,1,1,2;0,0,0,0,0,0;"));
    EXPECT_EQ(b.GetNodeInfo(), (std::vector<TrussBeamNodeInfo>{{true, false, false, true, true, 2}, {}}));
    // The first record is good and equal to the stored one, the second has three fields instead of
    // six. A reader that kept what it had parsed so far would leave one record; the check below
    // still finds two.
    EXPECT_FALSE(ReadMember(b.GetID(), "NodeInfo", "1,0,0,1,1,2;1,1,1;"));
    EXPECT_EQ(b.GetNodeInfo(), (std::vector<TrussBeamNodeInfo>{{true, false, false, true, true, 2}, {}}));
}

// --- the panel rule -------------------------------------------------------------------------------------------

TEST(TrussBeamPanels, PanelRule) {
    // How the rule gets its numbers: 2500 holds two whole panels of 1200 and a remainder of 100.
    // With an even count, two whole panels and the remainder are shared by three, here (2400 +
    // 100) / 3.
    const double third = 2500.0 / 3.0;
    // 10000 holds eight whole panels and 400 over. Two of the eight join the remainder as three
    // panels of 933.33 in the middle, and the other six stand three on each side.
    const double p933 = (2400.0 + 400.0) / 3.0;
    // With an odd count one whole panel and the remainder become two: 9000 is seven panels and
    // 600, so (1200 + 600) / 2 = 900 twice, between three panels of 1200 on each side. Both ways
    // give one panel more than the whole count and keep the row symmetric. A net under 1200 has
    // nothing to share with and stays a single panel.
    const std::pair<double, std::vector<double>> cases[] = {
        {12000.0, std::vector<double>(10, 1200.0)},
        {12000.0005, std::vector<double>(10, 1200.0)},  // a remainder below 0.001 is dropped
        {9000.0, {1200, 1200, 1200, 900, 900, 1200, 1200, 1200}},
        {5400.0, {1200, 1000, 1000, 1000, 1200}},
        {10900.0, {1200, 1200, 1200, 1200, 650, 650, 1200, 1200, 1200, 1200}},
        {1900.0, {950, 950}},
        {2500.0, {third, third, third}},
        {1200.0, {1200}},
        {10000.0, {1200, 1200, 1200, p933, p933, p933, 1200, 1200, 1200}},
        // Short and negative nets: one panel of the net, or none at all.
        {400.0, {400}},
        {0.0005, {}},
        {0.0, {}},
        {-100.0, {}},
        {-1e300, {}},
        {kNaN, {}},
        {std::numeric_limits<double>::infinity(), {}},
    };
    for (const auto& [net, expected] : cases) {
        const std::vector<double> panels = MIRU_TrussBeam::PanelsForNetSpan(net);
        ASSERT_EQ(panels.size(), expected.size()) << net;
        for (std::size_t i = 0; i < panels.size(); ++i) EXPECT_NEAR(panels[i], expected[i], 1e-9) << net;
        // The tolerance is 0.001 because a smaller remainder is dropped: 12000.0005 comes back as
        // 12000. Nets that give no panels are left out of the sum, and NaN fails the comparison by
        // itself.
        if (net > 0.001 && std::isfinite(net)) {
            EXPECT_NEAR(std::accumulate(panels.begin(), panels.end(), 0.0), net, 0.001) << net;
        }
    }
}

// --- defaults -------------------------------------------------------------------------------------------------

// Wind factors and panel lengths that are not numbers are refused, by the setters and the readers alike.
TEST_F(TrussBeam, FactorsAndLengthsThatAreNotFiniteAreRefused) {
    auto& b = Beam(Make<MIRU_TrussBeamTriangle>());
    b.SetLoadWind(0.1, 0.2, 0.3, 0.4, 0.5);
    const double nan = std::nan("");
    EXPECT_FALSE(b.SetLoadWind(0.1, nan, 0.3, 0.4, 0.5));
    // The overload that takes a whole record makes the same check as the one with five numbers, so
    // neither way in can store an infinite factor.
    EXPECT_FALSE(b.SetLoadWind(TrussBeamLoadWind(0.1, 0.2, 0.3, 0.4, -std::numeric_limits<double>::infinity())));
    EXPECT_FALSE(ReadMember(b.GetID(), "LoadWind", "1,2,nan,4,5"));
    EXPECT_EQ(b.GetLoadWind(), TrussBeamLoadWind(0.1, 0.2, 0.3, 0.4, 0.5));

    // Lengths and node records go in together through this call, so the two lists stay equally
    // long. The refused call after it must leave both as they are, hence the checks on the lengths
    // and on the node count.
    EXPECT_TRUE(b.SetSecLengthNodeInfo({{0.0, {}}, {2000.0, {}}}));
    EXPECT_FALSE(b.SetSecLengthNodeInfo({{0.0, {}}, {nan, {}}}));
    EXPECT_FALSE(b.SetBeamSecLength({0.0, std::numeric_limits<double>::infinity()}));
    EXPECT_FALSE(ReadMember(b.GetID(), "BeamSecLength", "0.;inf;"));
    EXPECT_EQ(b.GetBeamSecLength(), (std::vector<double>{0.0, 2000.0}));
    EXPECT_EQ(b.GetNodeInfo().size(), 2u);
}

TEST_F(TrussBeam, DefaultsWithoutLength) {
    const KX_ID id = Make<MIRU_TrussBeamTriangle>();
    auto& b = Beam(id);
    // Placed before the defaults are set, so that the empty FrameID below shows the record was
    // cleared and not merely missing from the start.
    b.AddFrame(FrameRecord(4, {1}));
    b.SetDefaults();
    EXPECT_EQ(b.GetFrameName(), "TB_1");
    EXPECT_TRUE(b.GetFrameID().empty());
    EXPECT_TRUE(b.GetBeSymmetric());
    EXPECT_EQ(b.GetBeamLength(), 15000.0);
    // The net span is 15000 less the two offsets of 300, so 14400 or twelve panels of 1200. The
    // beam is symmetric and stores half of them: six, behind the leading 0.
    EXPECT_EQ(b.GetBeamSecLength(), Join({{0.0}, Repeat(6, 1200.0)}));
    EXPECT_EQ(b.GetTBeamWidth(), 1200.0);
    EXPECT_EQ(b.GetTBeamHeight(), 1800.0);
    EXPECT_EQ(b.GetTBeamLeftOffset(), 300.0);
    EXPECT_EQ(b.GetTBeamRightOffset(), 300.0);
    EXPECT_EQ(b.GetEdgeShrinkNum(), 0u);
    EXPECT_EQ(b.GetTBeamEdgeWidth(), 800.0);
    EXPECT_EQ(b.GetTBeamEdgeHeight(), 1800.0);
    EXPECT_EQ(b.GetLoadWind(), TrussBeamLoadWind(1, 1, 1, 1, 1.5));
    EXPECT_EQ(SectionName(b.GetUpChordSec()), "D140X6.0");
    EXPECT_EQ(b.GetDownChordSec(), b.GetUpChordSec());
    EXPECT_TRUE(b.GetUpChordSec().IsExactly(MIRU_SectionCirclePipe::RTTI()));
    // Seven names because each section list has one entry for every stored length, the leading 0
    // included.
    const std::vector<std::string> l70(7, "L70X6"), l50(7, "L50X5");
    EXPECT_EQ(SectionNames(b.GetHoriPoleSec()), l70);
    EXPECT_EQ(SectionNames(b.GetVertPoleSec()), l70);
    EXPECT_EQ(SectionNames(b.GetHoriWebSec()), l70);
    EXPECT_EQ(SectionNames(b.GetVertWebSec()), l70);
    EXPECT_EQ(SectionNames(b.GetInsideWebSec()), l50);
    EXPECT_TRUE(b.GetInsideWebSec()[0].IsExactly(MIRU_SectionAngle::RTTI()));
    EXPECT_EQ(b.GetProgramNames(), std::vector<std::string>{"GX_1"});

    // Defaults again (the editor's reset): the list holds only the new program, found sections are reused.
    const std::size_t sections = MIRU_SectionMgr::Instance()->GetSectionIDs().size();
    const KX_ID first = b.GetGJHangLineProgram().at(0);
    b.SetDefaults();
    ASSERT_EQ(b.GetGJHangLineProgram().size(), 1u);
    EXPECT_NE(b.GetGJHangLineProgram()[0], first);
    // The new program is GX_1 again although the first object with that name is still alive, so a
    // program outside the beam's list does not block a name.
    EXPECT_EQ(b.GetProgramNames(), std::vector<std::string>{"GX_1"});
    EXPECT_TRUE(first.IsValid()) << "a dropped program is the editor's to clean up";
    EXPECT_EQ(MIRU_SectionMgr::Instance()->GetSectionIDs().size(), sections);
}

TEST_F(TrussBeam, NamesAreUniqueAcrossTheThreeKinds) {
    const KX_ID a = Make<MIRU_TrussBeamRectangle>();
    Beam(a).SetDefaults();
    // The second beam can see the first one's name once the manager holds it. Without this step
    // TB_1 would still count as free.
    MIRU_GJMgr::Instance()->AddUnique(a);
    const KX_ID b = Make<MIRU_TrussBeamTri_UpsideDn>();
    Beam(b).SetDefaultsForLength(9000.0);
    EXPECT_EQ(Beam(b).GetFrameName(), "TB_2");
}

TEST_F(TrussBeam, DefaultsForLengthLayThePanelsOutOverTheNetSpan) {
    // The offsets take 600 off each length before the panel rule applies: 11500 leaves 10900, and
    // 1000 leaves one panel of 400. Where the net is zero or negative, the list still keeps its
    // leading 0, so it has at least the start node.
    const std::pair<double, std::vector<double>> cases[] = {
        {12600.0, Join({{0.0}, Repeat(10, 1200.0)})},
        {11500.0, Join({{0.0}, Repeat(4, 1200.0), {650, 650}, Repeat(4, 1200.0)})},
        {2500.0, {0, 950, 950}},
        {1800.0, {0, 1200}},
        {1000.0, {0, 400}},
        {600.0, {0}},
        {500.0, {0}},       // net -100
        {-3000.0, {0}},
    };
    for (const auto& [length, expected] : cases) {
        const KX_ID id = Make<MIRU_TrussBeamTriangle>();
        auto& b = Beam(id);
        b.SetDefaultsForLength(length);
        // Unlike SetDefaults, a given length makes a beam that is not symmetric, so the list
        // covers the whole net span and not half of it.
        EXPECT_FALSE(b.GetBeSymmetric());
        EXPECT_EQ(b.GetBeamLength(), length);
        ExpectNear(expected, b.GetBeamSecLength(), std::to_string(length));
        // The section lists and the node records follow the length list entry for entry, even when
        // that is the start node alone.
        EXPECT_EQ(b.GetHoriPoleSec().size(), expected.size());
        EXPECT_EQ(b.GetInsideWebSec().size(), expected.size());
        EXPECT_EQ(b.GetNodeInfoCount(), expected.size());
    }
    const KX_ID id = Make<MIRU_TrussBeamTriangle>();
    Beam(id).SetDefaultsForLength(3100.0);
    ExpectNear({0, 2500.0 / 3, 2500.0 / 3, 2500.0 / 3}, Beam(id).GetBeamSecLength(), "3100");
}

TEST_F(TrussBeam, ARefusedLengthKeepsTheStoredOneAndStaysFinite) {
    const KX_ID id = Make<MIRU_TrussBeamRectangle>();
    auto& b = Beam(id);
    // The length setter refuses 0, so the beam keeps the value it was born with, which is 0 as
    // well, and the panels are laid out from that.
    b.SetDefaultsForLength(0.0);  // a new object: length 0, net -600
    EXPECT_EQ(b.GetBeamLength(), 0.0);
    EXPECT_EQ(b.GetBeamSecLength(), std::vector<double>{0.0});
    EXPECT_EQ(b.GetNodeInfoCount(), 1u);
    ASSERT_TRUE(b.SetBeamLength(9600.0));
    const KX_ID program = b.GetGJHangLineProgram().at(0);
    // This is the first length over the limit, so the setter refuses it and 9600 stays. The layout
    // then uses the stored length: 9600 - 600 = 9000, the odd-count case with two panels of 900 in
    // the middle.
    b.SetDefaultsForLength(1000000.0);
    EXPECT_EQ(b.GetBeamLength(), 9600.0);
    EXPECT_EQ(b.GetBeamSecLength(), (std::vector<double>{0, 1200, 1200, 1200, 900, 900, 1200, 1200, 1200}));
    // The program list is not emptied for a length: the new program follows the old one.
    EXPECT_EQ(b.GetGJHangLineProgram().at(0), program);
    EXPECT_EQ(b.GetProgramNames(), (std::vector<std::string>{"GX_1", "GX_2"}));
}

// --- copy ---------------------------------------------------------------------------------------------------

TEST_F(TrussBeam, CopyTakesEveryValueAndMakesProgramsOfItsOwn) {
    const KX_ID source = Make<MIRU_TrussBeamTriangle>();
    auto& s = Beam(source);
    s.SetDefaults();
    s.AddFrame(FrameRecord(3, {7, 8}));
    // These values differ from what SetDefaults gives, so a copy that merely set its own defaults
    // would fail the comparison below.
    ASSERT_TRUE(s.SetTBeamType(2) && s.SetTBeamLeftOffset(-20.0) && s.SetEdgeShrinkNum(2));
    s.SetLoadWind(0.9, 0.8, 1.2, 1.3, 1.7);
    MIRU_GJMgr::Instance()->AddUnique(source);
    const KX_ID second = BeamProgram("GX_2", {gePoint3d(1, 2, 3)});
    s.AppendGJHangLineProgram(second);

    const KX_ID copy = Make<MIRU_TrussBeamTriangle>();
    auto& c = Beam(copy);
    c.CopyFrom(source);
    EXPECT_EQ(c.GetFrameName(), "Copy_TB_1");
    EXPECT_TRUE(c.GetFrameID().empty());
    // Every member but the name, the placed records and the programs reads the source's text.
    const auto sourceTexts = miru::SnapshotMembers(s), copyTexts = miru::SnapshotMembers(c);
    ASSERT_EQ(sourceTexts.size(), copyTexts.size());
    for (std::size_t i = 0; i < sourceTexts.size(); ++i) {
        const std::string& name = sourceTexts[i].first;
        if (name == "FrameName" || name == "FrameID" || name == "GJHangLineProgram") continue;
        EXPECT_EQ(sourceTexts[i].second, copyTexts[i].second) << name;
    }
    ASSERT_EQ(c.GetGJHangLineProgram().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const KX_ID from = s.GetGJHangLineProgram()[i], to = c.GetGJHangLineProgram()[i];
        // Each program in the copy is a new object with the name and points of its source. Sharing
        // the id would let an edit or removal of one beam change the other.
        EXPECT_NE(from, to);
        EXPECT_EQ(c.GetProgramName(to), s.GetProgramName(from));
        EXPECT_EQ(MemberText(to, "LeftHangLinePoint"), MemberText(from, "LeftHangLinePoint"));
        EXPECT_EQ(MemberText(to, "VerticalHangLinePoint"), MemberText(from, "VerticalHangLinePoint"));
    }

    // A second copy of the same source takes the next free name.
    MIRU_GJMgr::Instance()->AddUnique(copy);
    const KX_ID third = Make<MIRU_TrussBeamTriangle>();
    Beam(third).CopyFrom(source);
    EXPECT_EQ(Beam(third).GetFrameName(), "Copy_TB_2");
}

TEST_F(TrussBeam, CopyOfEmptyListsAndDamagedProgramLists) {
    const KX_ID source = Make<MIRU_TrussBeamRectangle>();
    auto& s = Beam(source);
    s.SetFrameName("B");
    const KX_ID section = miru::FindOrCreateLibrarySection("L70X6", SectionType_Angle);
    s.SetGJHangLineProgram({KX_ID(), section});  // damaged: an invalid id and a section

    const KX_ID copy = Make<MIRU_TrussBeamRectangle>();
    auto& c = Beam(copy);
    // Gives the target full lists and valid values first, so the checks can tell a list that was
    // emptied from one that was empty all along, and a kept value from a missing one.
    c.SetDefaults();
    // Taken after SetDefaults, so it counts what CopyFrom alone creates. The target's earlier
    // program leaves the list but is not destroyed, or the count would drop.
    const std::size_t objects = host::kx::objectCount();
    c.CopyFrom(source);
    EXPECT_EQ(c.GetFrameName(), "Copy_B");
    EXPECT_TRUE(c.GetHoriPoleSec().empty()) << "an empty source list leaves the emptied list empty";
    EXPECT_TRUE(c.GetInsideWebSec().empty());
    // The source was never given a length or a type, and the setters turn both of its values down.
    // The target therefore keeps 15000 and type 5 from its own defaults.
    EXPECT_EQ(c.GetBeamLength(), 15000.0) << "a refused source value keeps the copy's own";
    EXPECT_EQ(c.GetTBeamType(), 5u);
    EXPECT_TRUE(c.GetGJHangLineProgram().empty()) << "no program is made for ids that name none";
    EXPECT_EQ(host::kx::objectCount(), objects);

    c.CopyFrom(section);  // not a truss beam: nothing changes
    EXPECT_EQ(c.GetFrameName(), "Copy_B");
}

// --- node grid, sections and programs in node form ---------------------------------------------------------

TEST_F(TrussBeam, NodeGridAndSectionList) {
    auto& b = Beam(Make<MIRU_TrussBeamTriangle>());
    b.SetDefaults();
    const std::vector<TrussBeamSecLengthNodeInfo> grid = b.GetSecLengthNodeInfo();
    ASSERT_EQ(grid.size(), 7u);
    EXPECT_EQ(grid[4], TrussBeamSecLengthNodeInfo(1200.0, {true, true, true, true, true, 0}));
    // The start node differs from the ones after it: length 0 and no flag set.
    EXPECT_EQ(grid[0], TrussBeamSecLengthNodeInfo(0.0, {false, false, false, false, false, 0}));

    const std::vector<KX_ID> before = b.GetHoriPoleSec();
    // Replaces seven entries by two. The section lists are separate members and keep their seven
    // entries, which the index arithmetic further down relies on.
    b.SetSecLengthNodeInfo({{0.0, {}}, {2000.0, {true, false, false, true, false, 3}}});
    EXPECT_EQ(b.GetBeamSecLength(), (std::vector<double>{0.0, 2000.0}));
    EXPECT_EQ(b.GetNodeInfoAt(1), TrussBeamNodeInfo(true, false, false, true, false, 3));
    // An index past the end is no error: the accessors return a default record, 0 or an invalid
    // id.
    EXPECT_EQ(b.GetNodeInfoAt(5), TrussBeamNodeInfo());
    EXPECT_EQ(b.GetBeamSecLengthAt(9), 0.0);
    EXPECT_EQ(b.GetHoriPoleSec(), before) << "the sections stay";
    ASSERT_EQ(b.GetGJHangLineProgramCount(), 1u);
    EXPECT_EQ(b.GetGJHangLineProgramAt(0), b.GetGJHangLineProgram()[0]);
    EXPECT_FALSE(b.GetGJHangLineProgramAt(1).IsValid());

    // Appending to the lengths alone breaks the pairing, three lengths against two node records.
    // The grid is then returned empty, with no partial rows.
    b.AppendBeamSecLength(1200.0);  // one node record fewer than lengths
    EXPECT_TRUE(b.GetSecLengthNodeInfo().empty());

    const std::vector<KX_ID> ids = b.GetSectionIDs();
    // Two chords, then five lists of seven: 37 ids. Inside web sections are the fifth list, so
    // they begin at index 2 + 4 * 7 = 30.
    ASSERT_EQ(ids.size(), 2u + 5u * 7u);
    EXPECT_EQ(ids[0], b.GetUpChordSec());
    EXPECT_EQ(ids[1], b.GetDownChordSec());
    EXPECT_EQ(ids[2 + 4 * 7], b.GetInsideWebSec()[0]);
    // The manager answers for the beams it holds, so the beam has to be added before the question
    // is asked.
    MIRU_GJMgr::Instance()->AddUnique(b.GetID());
    EXPECT_TRUE(MIRU_GJMgr::Instance()->IsSectionUsed(b.GetInsideWebSec()[0]));
    EXPECT_FALSE(MIRU_GJMgr::Instance()->IsSectionUsed(miru::FindOrCreateLibrarySection("L63X5", SectionType_Angle)));
}

TEST_F(TrussBeam, ProgramsInNodeFormFlagNodesWithinAMillionth) {
    auto& b = Beam(Make<MIRU_TrussBeamTriangle>());
    ASSERT_TRUE(b.SetTBeamLeftOffset(300.0));
    b.SetBeamSecLength({0.0, 1200.0, 1200.0});
    const KX_ID program =
        BeamProgram("P", {gePoint3d(1500.0 + 0.9e-6, 600, 0)}, {gePoint3d(1500.0 + 1e-6, -600, 0)}, {gePoint3d(300, 0, 0)});
    b.AppendGJHangLineProgram(program);
    const std::vector<BeamHangLineProgramNodes> nodes = b.GetHangLinePrograms();
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0].program, program);
    // A node carries its panel length and not its position along the beam, so the last two both
    // read 1200.
    EXPECT_EQ(nodes[0].nodes, (std::vector<BeamHangLineNode>{{0, false, false, true}, {1200, true, false, false},
                                                              {1200, false, false, false}}));
}

TEST_F(TrussBeam, StoringProgramsInNodeForm) {
    const KX_ID id = Make<MIRU_TrussBeamTriangle>();
    auto& b = Beam(id);
    b.SetDefaults();
    const KX_ID kept = b.GetGJHangLineProgram().at(0);
    const KX_ID dropped = BeamProgram("GX_2");
    const KX_ID section = b.GetUpChordSec();
    b.AppendGJHangLineProgram(dropped);
    // Four kinds of entry in one call: a program with nodes is updated, one without nodes is
    // dropped and destroyed, a section is passed over, and an empty id makes no new program even
    // though its node has flags.
    b.SetHangLinePrograms({{kept, {{0, false, false, false}, {1200, true, false, false}}},
                           {dropped, {}},
                           {section, {}},
                           {KX_ID(), {{0, true, true, true}}}});
    EXPECT_EQ(b.GetGJHangLineProgram(), std::vector<KX_ID>{kept});
    EXPECT_FALSE(dropped.IsValid()) << "a program without nodes is destroyed";
    EXPECT_TRUE(section.IsValid()) << "only programs are destroyed";
    // Symmetric: the last node is the mirror axis, and the start node's mirror carries no flag.
    EXPECT_EQ(Xs(Obj<MIRU_BeamOneHangLineProgram>(kept).GetLeftHangLinePoint()), (std::vector<double>{1500.0}));

    // Round trip of the node form: the stored half comes back with the same flags.
    b.SetBeSymmetric(false);
    const std::vector<BeamHangLineNode> nodes{{0, true, false, false}, {1200, false, true, true}, {1200, true, true, false}};
    // The nodes read back take their lengths from the beam, so the beam must have the same three
    // lengths as the nodes being stored, or the comparison would fail on the lengths and not on
    // the flags.
    b.SetBeamSecLength({0, 1200, 1200});
    b.SetHangLinePrograms({{kept, nodes}});
    EXPECT_EQ(b.GetHangLinePrograms().at(0).nodes, nodes);
}

TEST_F(TrussBeam, BadStoredTextsAreRefusedAndLeaveTheMember) {
    const KX_ID id = Make<MIRU_TrussBeamTri_UpsideDn>();
    const KX_ID program = BeamProgram("GX_1");
    const KX_ID section = miru::FindOrCreateLibrarySection("L70X6", SectionType_Angle);
    const std::string fresh = MemberText(id, "UpChordSec");
    // Valid values first, so that a refused text cannot coincide with what the member already holds.
    ASSERT_TRUE(Beam(id).SetTBeamType(1));
    ASSERT_TRUE(Beam(id).SetTBeamWidth(1200));
    // The texts fail for different reasons: not a finite number, out of range, an id that names no
    // section, an empty list, or one bad id behind a good one. 1.e+005 is 100000, the first offset
    // over the limit. Whole numbers must be plain decimals, without a prefix, exponent or leading
    // zero.
    const std::pair<const char*, std::string> cases[] = {
        {"BeamLength", "abc"},     {"BeamLength", "1e6"},          {"BeamLength", "nan"},
        {"TBeamType", "0"},        {"TBeamType", "100000"},        {"TBeamWidth", "0."},
        {"EdgeShrinkNum", "100000"}, {"TBeamLeftOffset", "1.e+005"}, {"BeamEndOffset", "inf"},
        {"UpChordSec", program.ToAStr()}, {"DownChordSec", "999999"}, {"HoriPoleSec", ""},
        {"VertWebSec", section.ToAStr() + ";" + program.ToAStr() + ";"},
        {"TBeamType", "0x10"},     {"TBeamType", "1e400"},         {"TBeamType", "010"},
    };
    for (const auto& [member, text] : cases) {
        // Read again for each row, so a row is judged against the member's state just before it
        // and not against the start of the test.
        const std::string before = MemberText(id, member);
        EXPECT_FALSE(ReadMember(id, member, text)) << member << " " << text;
        EXPECT_EQ(MemberText(id, member), before) << member << " " << text;
    }
    EXPECT_EQ(MemberText(id, "UpChordSec"), fresh);
    // Texts of the right form are taken.
    EXPECT_TRUE(ReadMember(id, "VertWebSec", section.ToAStr() + ";" + section.ToAStr() + ";"));
    EXPECT_EQ(Beam(id).GetVertWebSec().size(), 2u);
    // The value that 0x10 would mean in hexadecimal is accepted in decimal, so the refusal above
    // was about the notation and not the range.
    EXPECT_TRUE(ReadMember(id, "TBeamType", "16"));
    EXPECT_EQ(Beam(id).GetTBeamType(), 16u);
}

TEST_F(TrussBeam, ARefusedTextThatTheKeptValueWritesExactlyCountsAsRead) {
    const KX_ID id = Make<MIRU_TrussBeamTri_UpsideDn>();
    // A beam that names no chord section saves the empty id, and reads it back without a refusal.
    const std::string none = KX_ID().ToAStr();
    ASSERT_EQ(MemberText(id, "UpChordSec"), none);
    // The setter refuses an empty id, yet the read succeeds because the text equals what the
    // member would write now. Without this rule, loading a beam saved with no chord section would
    // report a failure.
    EXPECT_TRUE(ReadMember(id, "UpChordSec", none));
    // Once it names a section, the empty id is a refusal again and the section stays.
    const KX_ID section = miru::FindOrCreateLibrarySection("L70X6", SectionType_Angle);
    ASSERT_TRUE(ReadMember(id, "UpChordSec", section.ToAStr()));
    EXPECT_FALSE(ReadMember(id, "UpChordSec", none));
    EXPECT_EQ(MemberText(id, "UpChordSec"), section.ToAStr());
    // A text that only reads as the kept value is still refused: the saved text was another.
    EXPECT_FALSE(ReadMember(id, "TBeamWidth", "abc"));
}

TEST_F(TrussBeam, RemovalDestroysTheBeamsProgramsOnly) {
    const KX_ID id = Make<MIRU_TrussBeamRectangle>();
    auto& b = Beam(id);
    b.SetDefaults();
    const KX_ID program = b.GetGJHangLineProgram().at(0);
    const KX_ID section = b.GetUpChordSec();
    b.AppendGJHangLineProgram(section);  // a damaged list
    // Removal goes through the manager, so the beam must be in it first. Afterwards b refers to a
    // destroyed object, which is why the program and section ids were fetched beforehand and the
    // checks use ids alone.
    MIRU_GJMgr::Instance()->AddUnique(id);
    MIRU_GJMgr::Instance()->Remove(id);
    EXPECT_FALSE(id.IsValid());
    EXPECT_FALSE(program.IsValid());
    EXPECT_TRUE(section.IsValid());
}

TEST_F(TrussBeam, ABeamCopiesItself) {
    const KX_ID id = Make<MIRU_TrussBeamTriangle>();
    auto& b = Beam(id);
    b.SetDefaults();
    const std::vector<KX_ID> sections = b.GetSectionIDs();
    const KX_ID program = b.GetGJHangLineProgram().at(0);
    // Copying empties the target's lists, and here target and source are one object, so the
    // source's values have to be read before anything is cleared. Otherwise the sections and
    // programs would be gone.
    b.CopyFrom(id);
    EXPECT_EQ(b.GetSectionIDs(), sections);
    ASSERT_EQ(b.GetGJHangLineProgram().size(), 1u);
    EXPECT_NE(b.GetGJHangLineProgram()[0], program);
    EXPECT_EQ(b.GetProgramNames(), std::vector<std::string>{"GX_1"});
    // The old program has left the list but still exists, so its points can be compared with those
    // of its replacement.
    EXPECT_EQ(MemberText(b.GetGJHangLineProgram()[0], "LeftHangLinePoint"), MemberText(program, "LeftHangLinePoint"));
}

// --- the document round trip of the three kinds --------------------------------------------------------------

struct TrussRowRefs {
    std::string pipe, angle, program;
};
// The sections are found or created by name, so repeated calls share them, while each call makes a
// program of its own. If that fails, the program text stays empty.
TrussRowRefs MakeTrussRowRefs() {
    TrussRowRefs r;
    r.pipe = miru::FindOrCreateLibrarySection("D159X8.0", SectionType_CirclePipe).ToAStr();
    r.angle = miru::FindOrCreateLibrarySection("L63X5", SectionType_Angle).ToAStr();
    MIRU_NewObject<MIRU_BeamOneHangLineProgram> program(cur_rq_doc().Ptr());
    if (program.Ptr()) r.program = program->GetID().ToAStr();
    return r;
}

// Texts for the members the three kinds have in common, in the form the writer uses: 0.1 needs 17
// significant digits to come back as the same double, while wind factors have six decimals. The
// lists differ in length on purpose of the exchange, since each is stored by itself and none is
// cut or filled to match another.
miru::MemberTexts TrussBaseTexts(const TrussRowRefs& r, const std::string& name) {
    return {{"FrameName", name},
            {"FrameID", "4,21,22;"},
            {"GJHangLineProgram", r.program + ";"},
            {"TBeamType", "3"},
            {"BeSymmetric", "true"},
            {"BeamLength", "14000.5"},
            {"TBeamWidth", "1000."},
            {"TBeamHeight", "-1500.25"},
            {"TBeamLeftOffset", "-50."},
            {"TBeamRightOffset", "0.10000000000000001"},
            {"EdgeShrinkNum", "2"},
            {"TBeamEdgeWidth", "700."},
            {"TBeamEdgeHeight", "1600."},
            {"LoadWind", "1.100000,0.900000,1.300000,1.200000,1.500000"},
            {"BeamSecLength", "0.;1200.;833.33333333333337;"},
            {"NodeInfo", "0,0,0,0,0,0;1,1,0,1,1,3;0,0,1,0,1,255;"},
            {"UpChordSec", r.pipe},
            {"DownChordSec", r.angle},
            {"HoriPoleSec", r.angle + ";" + r.angle + ";" + r.pipe + ";"},
            {"VertPoleSec", r.angle + ";"},
            {"HoriWebSec", r.pipe + ";" + r.angle + ";"},
            {"VertWebSec", r.angle + ";" + r.angle + ";" + r.angle + ";"},
            {"InsideWebSec", r.pipe + ";"}};
}

// Collects the ids a beam points to, sections first and then programs. The id must name a truss
// beam, because the pointer is used without a check.
std::vector<KX_ID> TrussRowReferences(const KX_ID& self) {
    MIRU_ObjPtr<MIRU_TrussBeam> beam(self);
    std::vector<KX_ID> refs = beam->GetSectionIDs();
    const std::vector<KX_ID> programs = beam->GetGJHangLineProgram();
    refs.insert(refs.end(), programs.begin(), programs.end());
    return refs;
}

// Creates the beam in the current document and returns an empty id if no object could be made.
template <class T>
KX_ID NewTrussInDocument() {
    MIRU_NewObject<T> beam(cur_rq_doc().Ptr());
    return beam.Ptr() ? beam->GetID() : KX_ID();
}

// The row is built with the other namespace-scope objects, before the tests run. Its lambdas
// create nothing until they are called, which matters because they need a current document.
// Triangle records have three section codes each.
const miru::testing::RoundTripRegistration kTrussTriangleRow{{
    MIRU_TrussBeamTriangle::RTTI(),
    [] { return NewTrussInDocument<MIRU_TrussBeamTriangle>(); },
    [](const KX_ID&) -> miru::MemberTexts {
        miru::MemberTexts texts = TrussBaseTexts(MakeTrussRowRefs(), "TB_3");
        texts.emplace_back("SectionInfo", "6,1,1;6,2,255;");
        return texts;
    },
    &TrussRowReferences,
}};

// Adds the end offset, a member the other two rows do not list, with a negative value. The name
// has characters outside ASCII, so the text must come through in its encoding too.
const miru::testing::RoundTripRegistration kTrussUpsideDnRow{{
    MIRU_TrussBeamTri_UpsideDn::RTTI(),
    [] { return NewTrussInDocument<MIRU_TrussBeamTri_UpsideDn>(); },
    [](const KX_ID&) -> miru::MemberTexts {
        miru::MemberTexts texts = TrussBaseTexts(MakeTrussRowRefs(), "倒三角_1");
        texts.emplace_back("SectionInfo", "6,6,6;");
        texts.emplace_back("BeamEndOffset", "-10.5");
        return texts;
    },
    &TrussRowReferences,
}};

// Rectangle records have four section codes where the triangles have three, and the link type and
// the middle hang-line flag are added to the shared texts.
const miru::testing::RoundTripRegistration kTrussRectangleRow{{
    MIRU_TrussBeamRectangle::RTTI(),
    [] { return NewTrussInDocument<MIRU_TrussBeamRectangle>(); },
    [](const KX_ID&) -> miru::MemberTexts {
        miru::MemberTexts texts = TrussBaseTexts(MakeTrussRowRefs(), "Copy_TB_1");
        texts.emplace_back("SectionInfo", "6,6,1,1;6,6,2,2;");
        texts.emplace_back("TB4LinkType", "2");
        texts.emplace_back("BeHangLineMid", "true");
        return texts;
    },
    &TrussRowReferences,
}};

} // namespace
