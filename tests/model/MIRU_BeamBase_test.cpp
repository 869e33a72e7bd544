// The beam base: the straight-line hang-point rule, the program-list operations and the removal clean-up,
// on pipe beams (the concrete beam class here).
#include "model/MIRU_BeamBase.h"

#include <gtest/gtest.h>

#include "model/MIRU_OrthGrids.h"
#include "model/MIRU_CirclePipeBeam.h"
#include "model/MIRU_HangLine_fixture.h"

namespace {

class BeamBase : public HangLineTest {
protected:
    void SetUp() override {
        HangLineTest::SetUp();
        beamId = Make<MIRU_CirclePipeBeam>();
    }
    // Resolves the id on every call, and gives the base type although the object is a pipe beam.
    MIRU_BeamBase& beam() { return Obj<MIRU_BeamBase>(beamId); }
    KX_ID beamId;
};

using Nodes = std::vector<BeamHangLineNode>;

// A node's length is its distance from the node before it, and its flags stand for left, right and
// vertical in that order. A symmetric list describes the first half, with the last node at the
// middle of the beam.
TEST_F(BeamBase, StraightLineRule) {
    struct Case {
        const char* what;
        Nodes nodes;
        bool symmetric;
        std::vector<double> left, right, vertical;
    };
    // In the symmetric example the nodes lie at 0, 2000 and 4000, so the full length is 8000. The
    // left point at 2000 gets a twin at 8000 - 2000 = 6000, while the middle node is its own twin
    // and appears once. One-sided, the same nodes give just 2000 and 4000.
    const Case cases[] = {
        {"empty", {}, false, {}, {}, {}},
        {"empty, symmetric", {}, true, {}, {}, {}},
        {"one node, symmetric", {{500, true, false, true}}, true, {500}, {}, {500}},
        {"example, symmetric",
         {{0, false, false, false}, {2000, true, false, false}, {2000, true, true, true}},
         true,
         {2000, 4000, 6000},
         {4000},
         {4000}},
        {"example, one-sided",
         {{0, false, false, false}, {2000, true, false, false}, {2000, true, true, true}},
         false,
         {2000, 4000},
         {4000},
         {4000}},
        {"a node without flags still advances",
         {{0, false, false, false}, {1500, false, false, false}, {1000, false, true, false}},
         false,
         {},
         {2500},
         {}},
        {"mirrored flags are the twin's, not exchanged",
         {{0, true, false, false}, {1000, false, true, false}, {3000, false, false, true}},
         true,
         {0, 8000},
         {1000, 7000},
         {4000}},
    };
    for (const Case& c : cases) {
        const BeamHangLinePoints points = beam().ComputeHangLinePoints(c.nodes, c.symmetric);
        EXPECT_EQ(Xs(points.left), c.left) << c.what;
        EXPECT_EQ(Xs(points.right), c.right) << c.what;
        EXPECT_EQ(Xs(points.vertical), c.vertical) << c.what;
        for (const auto* list : {&points.left, &points.right, &points.vertical})
            for (const gePoint3d& p : *list)
                EXPECT_TRUE(p.y == 0.0 && p.z == 0.0) << c.what;
    }
}

TEST_F(BeamBase, ContainsPositionIsStrictlyWithinAMillionth) {
    // The limit is tried around 0.0, where the difference is exactly the value given; around
    // 1000.0 rounding could push it to either side of the limit.
    EXPECT_TRUE(MIRU_BeamBase::ContainsPosition({3.0, 1000.0}, 1000.0));
    EXPECT_TRUE(MIRU_BeamBase::ContainsPosition({0.0}, 0.9e-6));
    EXPECT_FALSE(MIRU_BeamBase::ContainsPosition({0.0}, 1e-6));
    EXPECT_FALSE(MIRU_BeamBase::ContainsPosition({}, 0.0));
}

TEST_F(BeamBase, ProgramListOperations) {
    const KX_ID grid = Make<MIRU_OrthGrids>();
    const KX_ID a = BeamProgram("GX_1", {{2000, 0, 0}}, {{4000, 0, 0}}, {{6000, 0, 0}, {8000, 0, 0}});
    const KX_ID ground = GroundProgram("GX_2", {{0, 0, 1}}, {0});
    const KX_ID b = BeamProgram("GX_2", {{1, 0, 0}});
    const KX_ID other = BeamProgram("GX_5"); // another beam's program
    // The list may hold ids that are no programs, here an invalid one and a grid, and the name
    // functions must pass over them. Both kinds of program count, so "GX_2" is reported twice.
    beam().SetGJHangLineProgram({KX_ID(), grid, a, ground, b});

    EXPECT_EQ(beam().GetProgramNames(), (std::vector<std::string>{"GX_1", "GX_2", "GX_2"}));
    // GX_1 and GX_2 are taken in this beam's list, so the number goes up to 3. Once the list is
    // cleared below, the same request returns GX_1 unchanged.
    EXPECT_EQ(beam().MakeUniqueHangLineProgramName("GX_1"), "GX_3");
    // Takes the first listed program of the name, whichever kind it is, unlike the point lookup
    // further down.
    EXPECT_EQ(beam().FindProgramByName("GX_2"), ground);
    EXPECT_EQ(beam().GetProgramName(a), "GX_1");
    // The program exists and has a name, but an id outside this beam's list gets an empty answer.
    EXPECT_EQ(beam().GetProgramName(other), "");
    // Points come from the first beam program of the name; a ground-wire program of the name is passed.
    EXPECT_EQ(Xs(beam().GetHangLinePoints("GX_2").left), (std::vector<double>{1}));
    EXPECT_EQ(Xs(beam().GetHangLinePoints("GX_1").vertical), (std::vector<double>{6000, 8000}));
    EXPECT_TRUE(beam().GetHangLinePoints("GX_9").left.empty());
    const BeamHangLinePointXs xs = beam().GetHangLinePointXs(a);
    EXPECT_EQ(xs.left, (std::vector<double>{2000}));
    EXPECT_EQ(xs.right, (std::vector<double>{4000}));
    EXPECT_EQ(xs.vertical, (std::vector<double>{6000, 8000}));
    EXPECT_TRUE(beam().GetHangLinePointXs(other).left.empty());
    EXPECT_TRUE(beam().GetHangLinePointXs(ground).left.empty());

    beam().AppendGJHangLineProgram(a);
    // Appending does not look for duplicates: the list is now invalid, grid, a, ground, b, a, b,
    // a. Removing a must take out all three of its entries, which leaves b twice.
    beam().AppendAllGJHangLineProgram({b, a});
    beam().RemoveGJHangLineProgram(a);
    EXPECT_EQ(beam().GetGJHangLineProgram(), (std::vector<KX_ID>{KX_ID(), grid, ground, b, b}));
    beam().ClearGJHangLineProgram();
    EXPECT_TRUE(beam().GetGJHangLineProgram().empty());
    EXPECT_TRUE(a.IsValid()); // clearing leaves the objects
    EXPECT_EQ(beam().MakeUniqueHangLineProgramName("GX_1"), "GX_1");
}

TEST_F(BeamBase, TheBaseExchangesNoPrograms) {
    const KX_ID a = BeamProgram("GX_1", {{2000, 0, 0}});
    beam().SetGJHangLineProgram({a});
    // The qualified name calls the base version even on a pipe beam. The pipe beam's own writer
    // destroys a program that is given an empty node list, whereas the base must leave both list
    // and object as they are.
    EXPECT_TRUE(beam().MIRU_BeamBase::GetHangLinePrograms().empty());
    beam().MIRU_BeamBase::SetHangLinePrograms({{a, {}}});
    EXPECT_EQ(beam().GetGJHangLineProgram(), std::vector<KX_ID>{a});
    EXPECT_TRUE(a.IsValid());
    EXPECT_TRUE(beam().MIRU_BeamBase::GetSectionIDs().empty());
}

TEST_F(BeamBase, DestroyingTheProgramsSparesOtherObjects) {
    const KX_ID grid = Make<MIRU_OrthGrids>();
    const KX_ID section =
        MIRU_SectionMgr::Instance()->CreateLibrarySection(SectionType_CirclePipe, "D194X10.0");
    const KX_ID ground = GroundProgram("GX_1");
    const KX_ID a = BeamProgram("GX_1");
    const KX_ID b = BeamProgram("GX_2");
    // The id a is listed twice, so its second entry names an object that is already destroyed and
    // has to be tolerated. The whole list is emptied, but among the listed objects just the beam
    // programs are destroyed.
    beam().SetGJHangLineProgram({a, grid, section, ground, b, a, KX_ID()});
    beam().DestroyHangLinePrograms();
    EXPECT_TRUE(beam().GetGJHangLineProgram().empty());
    EXPECT_FALSE(a.IsValid());
    EXPECT_FALSE(b.IsValid());
    EXPECT_TRUE(section.IsValid());
    EXPECT_TRUE(grid.IsValid());
    EXPECT_TRUE(ground.IsValid());
}

TEST_F(BeamBase, TheProgramListTextKeepsWhateverIdsItHolds) {
    const KX_ID a = BeamProgram("GX_1");
    const KX_ID grid = Make<MIRU_OrthGrids>();
    beam().SetGJHangLineProgram({a, grid});
    std::string ida, idg;
    IdToText(a, ida);
    IdToText(grid, idg);
    EXPECT_EQ(MemberText(beamId, "GJHangLineProgram"), ida + ";" + idg + ";");
    beam().ClearGJHangLineProgram();
    // The order is reversed against the first text, so the list must really come from what is
    // read. The reader keeps the grid's id too, without checking its class.
    ASSERT_TRUE(ReadMember(beamId, "GJHangLineProgram", idg + ";" + ida + ";"));
    EXPECT_EQ(beam().GetGJHangLineProgram(), (std::vector<KX_ID>{grid, a}));
}

} // namespace
