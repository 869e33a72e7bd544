// The pipe beam: its length check, defaults and panel rule, copy, hang-line exchange in node form, member
// texts and document round trip.
#include "model/MIRU_CirclePipeBeam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>

#include "kx/kx_testing.h"
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_HangLine_fixture.h"
#include "model/MIRU_RoundTrip.h"

namespace {

using Nodes = std::vector<BeamHangLineNode>;

class PipeBeam : public HangLineTest {
protected:
    void SetUp() override {
        HangLineTest::SetUp();
        beamId = Make<MIRU_CirclePipeBeam>();
    }
    MIRU_CirclePipeBeam& beam() { return Obj<MIRU_CirclePipeBeam>(beamId); }
    // The entry must be a beam program; at() throws when the index is past the end of the list.
    MIRU_BeamOneHangLineProgram& program(std::size_t i) {
        return Obj<MIRU_BeamOneHangLineProgram>(beam().GetGJHangLineProgram().at(i));
    }
    // The full length that a panel list stands for when mirrored.
    static double MirroredLength(const std::vector<double>& panels) {
        // The first entry is the start offset and is taken out again after doubling. For {0, 500,
        // 2000, 2000, 2000, 2000, 2000} the sum is 10500 and the full length 21000. The 0.0 start
        // value keeps the sum in double.
        return 2.0 * std::accumulate(panels.begin(), panels.end(), 0.0) -
               (panels.empty() ? 0.0 : 2.0 * panels[0]);
    }
    KX_ID beamId;
};

TEST_F(PipeBeam, ANewBeamHoldsTheConstructedValues) {
    EXPECT_EQ(beam().GetBeamLength(), 0.0);
    EXPECT_FALSE(beam().IsValidBeamLength());
    EXPECT_TRUE(beam().GetBeamSecLength().empty());
    EXPECT_FALSE(beam().GetSection().IsValid());
    EXPECT_TRUE(beam().GetGJHangLineProgram().empty());
    EXPECT_FALSE(beam().GetBeSymmetric());
    // With no section set, the list still has one entry, the invalid id, so callers cannot take a
    // non-empty list as proof of a section.
    EXPECT_EQ(beam().GetSectionIDs(), std::vector<KX_ID>{KX_ID()});
    EXPECT_EQ(MemberText(beamId, "LoadWind"), "0.000000,0.000000");
}

TEST_F(PipeBeam, LengthCheck) {
    // Zero, NaN and anything from 1000000 upwards are refused. Negative values pass whatever their
    // size, so a stored length may be below zero.
    const std::pair<double, bool> cases[] = {
        {0.0, false},     {1000000.0, false}, {2e6, false}, {std::nan(""), false},
        {999999.5, true}, {-5.0, true},       {-2e9, true}, {0.001, true},
    };
    ASSERT_TRUE(beam().SetBeamLength(8000.0));
    for (const auto& [value, accepted] : cases) {
        // Restores 8000 before each case, so that a refusal is seen to keep it and no accepted
        // value carries over into the next case.
        ASSERT_TRUE(beam().SetBeamLength(8000.0));
        EXPECT_EQ(beam().SetBeamLength(value), accepted) << value;
        EXPECT_EQ(beam().GetBeamLength(), accepted ? value : 8000.0) << value;
    }
    // The reader goes through the setter: a text reading as 0 keeps the stored length.
    ASSERT_TRUE(beam().SetBeamLength(8000.0));
    EXPECT_FALSE(ReadMember(beamId, "BeamLength", "abc"));
    // Reads as 1000000, which is the first value refused at the upper end.
    EXPECT_FALSE(ReadMember(beamId, "BeamLength", "1.e+006"));
    EXPECT_EQ(beam().GetBeamLength(), 8000.0);
    EXPECT_TRUE(ReadMember(beamId, "BeamLength", "12500.5"));
    EXPECT_EQ(beam().GetBeamLength(), 12500.5);
}

TEST_F(PipeBeam, DefaultWithoutTarget) {
    const KX_ID former = BeamProgram("GX_1");
    // Program list, length and frame record are filled first, to show that the default replaces
    // what the beam held.
    beam().SetGJHangLineProgram({former});
    ASSERT_TRUE(beam().SetBeamLength(3000.0));
    beam().AddFrame(FrameRecord(4, {1, 2}));
    beam().InitDefault();

    EXPECT_EQ(beam().GetFrameName(), "CPB_1");
    EXPECT_TRUE(beam().GetFrameID().empty());
    EXPECT_EQ(SectionName(beam().GetSection()), "D194X10.0");
    EXPECT_EQ(beam().GetBeamLength(), 20000.0);
    EXPECT_TRUE(beam().GetBeSymmetric());
    double shape = 0, vibration = 0;
    beam().GetLoadWind(shape, vibration);
    EXPECT_EQ(shape, 1.3);
    EXPECT_EQ(vibration, 2.0);
    EXPECT_EQ(MemberText(beamId, "LoadWind"), "1.300000,2.000000");
    // These are the node distances of the first half: five panels of 2000 reach the middle at
    // 10000, and mirroring gives 20000.
    EXPECT_EQ(beam().GetBeamSecLength(), (std::vector<double>{0, 2000, 2000, 2000, 2000, 2000}));
    ASSERT_EQ(beam().GetGJHangLineProgram().size(), 1u);
    EXPECT_EQ(program(0).GetHangLineProgramName(), "GX_1");
    // Nodes at 6000 and 10000 carry the hang flags, and 6000 is mirrored to 14000. The default for
    // a picked length of 20000 hangs at 8000, 10000 and 12000 instead, so the two defaults are not
    // interchangeable.
    const std::vector<double> expected{6000, 10000, 14000};
    EXPECT_EQ(Xs(program(0).GetLeftHangLinePoint()), expected);
    EXPECT_EQ(Xs(program(0).GetRightHangLinePoint()), expected);
    EXPECT_EQ(Xs(program(0).GetVerticalHangLinePoint()), expected);
    EXPECT_TRUE(former.IsValid()); // dropped from the list only; an editor's close cleans it up

    // The section is found, not created again, by the next default.
    const std::size_t sections = MIRU_SectionMgr::Instance()->GetSectionIDs().size();
    const KX_ID section = beam().GetSection();
    beam().InitDefault();
    EXPECT_EQ(beam().GetSection(), section);
    EXPECT_EQ(MIRU_SectionMgr::Instance()->GetSectionIDs().size(), sections);
}

TEST_F(PipeBeam, DefaultNamesCountUpOverListedBeams) {
    beam().InitDefault();
    // Numbering looks at the beams listed in the manager. Without this step the name CPB_1 would
    // still count as free for the second beam.
    MIRU_GJMgr::Instance()->AddUnique(beamId);
    const KX_ID second = Make<MIRU_CirclePipeBeam>();
    Obj<MIRU_CirclePipeBeam>(second).InitDefaultWithLength(9000.0);
    EXPECT_EQ(Obj<MIRU_CirclePipeBeam>(second).GetFrameName(), "CPB_2");
    // The default for a picked length uses a different pipe section from the plain default, which
    // takes D194X10.0.
    EXPECT_EQ(SectionName(Obj<MIRU_CirclePipeBeam>(second).GetSection()), "D194X12.0");
}

TEST_F(PipeBeam, DefaultForAPickedLength) {
    struct Case {
        double target;
        std::vector<double> panels;
        std::vector<double> hangs;
    };
    // The length is cut into panels of 2000 and the rest is split over both ends. 21000 gives ten
    // panels and 1000 over, hence 500 and then five panels, with hang points at the middle, 10500,
    // and one panel to each side. 22000 gives eleven panels, so the middle falls inside one: the
    // last entry is 2000 + 1000 = 3000, which puts the middle at 11000 and its neighbours at 8000
    // and 14000.
    const Case cases[] = {
        {20000, {0, 2000, 2000, 2000, 2000, 2000}, {8000, 10000, 12000}},
        {21000, {0, 500, 2000, 2000, 2000, 2000, 2000}, {8500, 10500, 12500}},
        {22000, {0, 2000, 2000, 2000, 2000, 3000}, {8000, 11000, 14000}},
        {6000, {0, 3000}, {3000}},          // three panels: the shared middle panel only
        {4000, {0, 2000}, {2000}},          // two panels
        {1000, {0, 500}, {}},               // below one panel: no hang point
        {2000, {0, 1000}, {1000}},          // one panel: a half panel up to the middle
        {3999, {0, 999.5, 1000}, {1999.5}}, // one panel and the remainder at both ends
        {20000.001,
         {0, 2000, 2000, 2000, 2000, 2000},
         {8000, 10000, 12000}}, // remainder 0.0005: no end panel
        {20000.004, {0, 0.002, 2000, 2000, 2000, 2000, 2000}, {8000.002, 10000.002, 12000.002}},
        {-5000, {0}, {}}, // a negative length gives the start node only
    };
    for (const Case& c : cases) {
        // One beam serves all cases, so each call must replace the panels and programs of the
        // previous one. That is why exactly one program named GX_1 is expected every time.
        beam().InitDefaultWithLength(c.target);
        EXPECT_EQ(beam().GetBeamLength(), c.target);
        const std::vector<double> panels = beam().GetBeamSecLength();
        ASSERT_EQ(panels.size(), c.panels.size()) << c.target;
        for (std::size_t i = 0; i < panels.size(); ++i)
            EXPECT_NEAR(panels[i], c.panels[i], 1e-9) << c.target;
        ASSERT_EQ(beam().GetGJHangLineProgram().size(), 1u);
        EXPECT_EQ(program(0).GetHangLineProgramName(), "GX_1");
        const std::vector<double> left = Xs(program(0).GetLeftHangLinePoint());
        ASSERT_EQ(left.size(), c.hangs.size()) << c.target;
        for (std::size_t i = 0; i < left.size(); ++i)
            EXPECT_NEAR(left[i], c.hangs[i], 1e-9) << c.target;
        // A default hang node carries all its flags at once, so the point lists agree.
        EXPECT_EQ(program(0).GetLeftHangLinePoint(), program(0).GetVerticalHangLinePoint());
    }
}

TEST_F(PipeBeam, PickedLengthPanelsAlwaysAddUpToTheTarget) {
    // The step is no divisor of the 2000 panel, so the targets run through many different
    // remainders, with even and odd panel counts. It is also exact in binary, so adding it up
    // brings in no rounding error.
    for (double target = 1.0; target < 60000.0; target += 250.125) {
        const std::vector<BeamHangLineNode> nodes = MIRU_CirclePipeBeam::DefaultNodesForLength(target);
        std::vector<double> panels;
        for (const BeamHangLineNode& node : nodes)
            panels.push_back(node.length);
        // Must stop the test here, because the next line reads the first node.
        ASSERT_FALSE(panels.empty());
        EXPECT_EQ(nodes[0], BeamHangLineNode(0, false, false, false));
        // The tolerance is twice the largest end remainder that may be dropped, as one is missing
        // at each end.
        EXPECT_NEAR(MirroredLength(panels), target, 0.002)
            << target; // an end remainder up to 0.001 is dropped
    }
}

TEST_F(PipeBeam, ARefusedTargetKeepsTheStoredLength) {
    ASSERT_TRUE(beam().SetBeamLength(8000.0));
    // The setter refuses 0 and the panels are then laid out for the length still stored: 8000 is
    // four panels, so the half holds two. The other refused targets must end the same way.
    beam().InitDefaultWithLength(0.0);
    EXPECT_EQ(beam().GetBeamLength(), 8000.0);
    EXPECT_EQ(beam().GetBeamSecLength(), (std::vector<double>{0, 2000, 2000}));
    beam().InitDefaultWithLength(1e6);
    EXPECT_EQ(beam().GetBeamLength(), 8000.0);
    beam().InitDefaultWithLength(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(beam().GetBeamSecLength(), (std::vector<double>{0, 2000, 2000}));
}

TEST_F(PipeBeam, Copy) {
    beam().InitDefault();
    MIRU_GJMgr::Instance()->AddUnique(beamId);
    const KX_ID extra = BeamProgram("GX_2", {{2000, 0, 0}});
    // The invalid id stands between two real programs, so the copy has to carry on past it to
    // reach GX_2.
    beam().AppendGJHangLineProgram(KX_ID());
    beam().AppendGJHangLineProgram(extra);
    beam().AddFrame(FrameRecord(3, {7}));
    // Symmetry and wind values are moved away from the defaults, so a copy that merely ran the
    // default would be noticed.
    beam().SetBeSymmetric(false);
    beam().SetLoadWind(0.8, 1.1);

    const KX_ID copyId = Make<MIRU_CirclePipeBeam>();
    auto& copy = Obj<MIRU_CirclePipeBeam>(copyId);
    copy.CopyFrom(beamId);
    // The copy gets a name derived from the source's, and the frame record added to the source is
    // not taken over, so the copy starts without frames.
    EXPECT_EQ(copy.GetFrameName(), "Copy_CPB_1");
    EXPECT_TRUE(copy.GetFrameID().empty());
    EXPECT_EQ(copy.GetBeamLength(), 20000.0);
    EXPECT_EQ(copy.GetSection(), beam().GetSection()); // shared, not copied
    EXPECT_FALSE(copy.GetBeSymmetric());
    EXPECT_EQ(MemberText(copyId, "LoadWind"), "0.800000,1.100000");
    EXPECT_EQ(copy.GetBeamSecLength(), beam().GetBeamSecLength());
    // Programs of its own, with the source's names and points; the invalid id is skipped.
    const std::vector<KX_ID> programs = copy.GetGJHangLineProgram();
    // Sharing programs would break the other beam: removing a beam through the manager destroys
    // its beam programs, and the remaining list would name dead objects. The section may be shared
    // because removal spares it.
    ASSERT_EQ(programs.size(), 2u);
    for (const KX_ID& id : programs)
        for (const KX_ID& source : beam().GetGJHangLineProgram())
            EXPECT_FALSE(id == source);
    EXPECT_EQ(copy.GetProgramNames(), (std::vector<std::string>{"GX_1", "GX_2"}));
    EXPECT_EQ(copy.GetHangLinePoints("GX_1").left, beam().GetHangLinePoints("GX_1").left);
    EXPECT_EQ(Xs(copy.GetHangLinePoints("GX_2").left), std::vector<double>{2000});

    // The first copy has to be listed before the second is made, or its name would not count as
    // taken and both would be called Copy_CPB_1.
    MIRU_GJMgr::Instance()->AddUnique(copyId);
    const KX_ID second = Make<MIRU_CirclePipeBeam>();
    Obj<MIRU_CirclePipeBeam>(second).CopyFrom(beamId);
    EXPECT_EQ(Obj<MIRU_CirclePipeBeam>(second).GetFrameName(), "Copy_CPB_2");
}

TEST_F(PipeBeam, CopyFromAnotherClassChangesNothing) {
    beam().InitDefault();
    const miru::MemberTexts before = miru::SnapshotMembers(beam());
    const std::size_t objects = host::kx::objectCount();
    const KX_ID column = Make<MIRU_GCLR_CP>();
    beam().CopyFrom(column);
    beam().CopyFrom(KX_ID());
    EXPECT_EQ(miru::SnapshotMembers(beam()), before);
    // The count was taken before the column was made, so the one extra object is the column. A
    // refused copy must not leave a new program behind.
    EXPECT_EQ(host::kx::objectCount(), objects + 1);
}

TEST_F(PipeBeam, NodeFormRoundTrip) {
    beam().InitDefault();
    // The points 6000, 10000 and 14000 are turned back into flags on the panel nodes up to the
    // middle. The point at 14000 has no node of its own, since the mirrored half is implied.
    const std::vector<BeamHangLineProgramNodes> shown = beam().GetHangLinePrograms();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].program, beam().GetGJHangLineProgram()[0]);
    // The first half only: hang nodes at 6000 (node 3) and 10000 (node 5).
    const std::vector<BeamHangLineNode> expected{{0, false, false, false},    {2000, false, false, false},
                                                 {2000, false, false, false}, {2000, true, true, true},
                                                 {2000, false, false, false}, {2000, true, true, true}};
    EXPECT_EQ(shown[0].nodes, expected);

    std::vector<BeamHangLineNode> edited = expected;
    // Node 3, at 6000, loses its right and vertical flags, and node 1, at 2000, gains a vertical
    // one. The beam is symmetric, so the vertical points become 2000, its twin 20000 - 2000 =
    // 18000, and the middle at 10000.
    edited[3] = {2000, true, false, false};
    edited[1] = {2000, false, false, true};
    beam().SetHangLinePrograms({{shown[0].program, edited}});
    EXPECT_EQ(beam().GetHangLinePrograms()[0].nodes, edited);
    EXPECT_EQ(Xs(program(0).GetVerticalHangLinePoint()), (std::vector<double>{2000, 10000, 18000}));
}

TEST_F(PipeBeam, NodeFormOfUnusableIds) {
    ASSERT_TRUE(beam().SetBeamLength(4000.0));
    beam().SetBeamSecLength({0, 2000});
    const KX_ID ground = GroundProgram("GX_1", {{0, 0, 2000}}, {0});
    beam().SetGJHangLineProgram({KX_ID(), ground});
    const std::vector<BeamHangLineProgramNodes> shown = beam().GetHangLinePrograms();
    // Each listed id gets an entry, even an invalid one or a ground program, so entries and list
    // positions correspond. Their nodes come from the panel lengths with all flags off.
    ASSERT_EQ(shown.size(), 2u);
    for (const BeamHangLineProgramNodes& entry : shown)
        EXPECT_EQ(entry.nodes,
                  (std::vector<BeamHangLineNode>{{0, false, false, false}, {2000, false, false, false}}));

    // Written back: both entries are skipped and left out of the list; the ground program is untouched.
    beam().SetHangLinePrograms(shown);
    EXPECT_TRUE(beam().GetGJHangLineProgram().empty());
    EXPECT_TRUE(ground.IsValid());
    EXPECT_EQ(Obj<MIRU_GroundOneHangLineProgram>(ground).GetHangLinePoint().size(), 1u);
}

TEST_F(PipeBeam, WritingBackDestroysEmptiedProgramsAndOnlyUnlistsOmittedOnes) {
    beam().InitDefault();
    const KX_ID first = beam().GetGJHangLineProgram()[0];
    const KX_ID emptied = BeamProgram("GX_2");
    const KX_ID omitted = BeamProgram("GX_3");
    beam().AppendAllGJHangLineProgram({emptied, omitted});
    const Nodes nodes{{0, false, false, false}, {2000, true, false, false}};
    // The new list is made from these entries. The program `first` is written by its first entry
    // and destroyed by its last, `emptied` is destroyed for having no nodes, and `omitted` merely
    // drops out of the list while its object lives on.
    beam().SetHangLinePrograms({{first, nodes}, {emptied, {}}, {first, {}}});
    // The second entry of `first` destroys it, and no listed id is left naming a destroyed object.
    EXPECT_FALSE(emptied.IsValid());
    EXPECT_FALSE(first.IsValid());
    EXPECT_TRUE(beam().GetGJHangLineProgram().empty());
    EXPECT_TRUE(omitted.IsValid());
}

TEST_F(PipeBeam, RemovalThroughTheManagerDestroysItsProgramsOnly) {
    beam().InitDefault();
    const KX_ID program = beam().GetGJHangLineProgram()[0];
    const KX_ID section = beam().GetSection();
    const KX_ID foreign = GroundProgram("GX_1");
    // A section and a ground program are put in the list on purpose, to show that removal picks
    // its victims by class and not by being listed.
    beam().AppendAllGJHangLineProgram({section, foreign});
    MIRU_GJMgr::Instance()->AddUnique(beamId);
    // Destroys the beam itself too, so beam() must not be used from here on. The ids needed below
    // were copied beforehand.
    MIRU_GJMgr::Instance()->Remove(beamId);
    EXPECT_FALSE(beamId.IsValid());
    EXPECT_FALSE(program.IsValid());
    EXPECT_TRUE(section.IsValid());
    EXPECT_TRUE(foreign.IsValid());
    EXPECT_TRUE(MIRU_GJMgr::Instance()->GetAll().empty());
}

// --- document round trip
// ------------------------------------------------------------------------------------

const miru::testing::RoundTripRegistration kPipeBeamRow{{
    MIRU_CirclePipeBeam::RTTI(),
    [] {
        MIRU_NewObject<MIRU_CirclePipeBeam> beam(cur_rq_doc().Ptr());
        return beam.Ptr() ? beam->GetID() : KX_ID();
    },
    [](const KX_ID&) -> miru::MemberTexts {
        // Real objects are made for the references, so that the id texts below name something that
        // exists in the document.
        const KX_ID section =
            MIRU_SectionMgr::Instance()->CreateLibrarySection(SectionType_CirclePipe, "D194X12.0");
        MIRU_NewObject<MIRU_BeamOneHangLineProgram> program(cur_rq_doc().Ptr());
        std::string sectionText, programText;
        IdToText(section, sectionText);
        // If creation failed, the text stays empty, and no null pointer is used.
        if (program.Ptr()) IdToText(program->GetID(), programText);
        // The values differ from those of a newly made beam, which has length 0, zero wind values
        // and no symmetry, so a member that is not stored or not read back is noticed. In the list
        // texts each entry, including the last, ends with a semicolon.
        return {{"FrameName", "CPB_3"},
                {"FrameID", "5,11,12;"},
                {"GJHangLineProgram", programText + ";"},
                {"BeamLength", "12000.5"},
                {"LoadWind", "1.300000,2.000000"},
                {"BeSymmetric", "true"},
                {"Section", sectionText},
                {"BeamSecLength", "0.;2000.;1000.25;"}};
    },
    [](const KX_ID& self) {
        MIRU_ObjPtr<MIRU_CirclePipeBeam> beam(self);
        // Collects the objects that the beam refers to by id, the programs first and the section
        // last.
        std::vector<KX_ID> refs = beam->GetGJHangLineProgram();
        refs.push_back(beam->GetSection());
        return refs;
    },
}};

} // namespace
