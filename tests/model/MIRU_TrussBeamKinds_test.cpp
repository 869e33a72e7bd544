// The three truss-beam kinds: their hang-point geometry, their defaults with and without a length, the
// rectangular kind's end-joint reset, their copies and their panel grids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kx/kx_testing.h"
#include "model/MIRU_HangLine_fixture.h"
#include "model/MIRU_TrussBeamRectangle.h"
#include "model/MIRU_TrussBeamTri_UpsideDn.h"
#include "model/MIRU_TrussBeamTriangle.h"

namespace {

using Points = std::vector<gePoint3d>;

// Adds helpers that turn programs, points and section records into the text forms the members are
// stored in. Expected values can then be written as short strings, and a failure prints the whole
// list instead of one differing element.
class TrussBeamKinds : public HangLineTest {
protected:
    static MIRU_TrussBeam& Beam(const KX_ID& id) { return Obj<MIRU_TrussBeam>(id); }
    // The points of the first program of the beam.
    static BeamHangLinePoints FirstProgram(const KX_ID& beam) {
        // Empty points stand for a beam without programs. Otherwise the first id has to be a beam
        // program, because it is accessed as one without a check; lists that start with a ground
        // program must not be passed here.
        const std::vector<KX_ID> programs = Beam(beam).GetGJHangLineProgram();
        if (programs.empty()) return {};
        const auto& p = Obj<MIRU_BeamOneHangLineProgram>(programs[0]);
        return BeamHangLinePoints(p.GetLeftHangLinePoint(), p.GetRightHangLinePoint(), p.GetVerticalHangLinePoint());
    }
    static std::string Text(const Points& points) {
        std::string text;
        PointListToText(points, text);
        return text;
    }
    // The hang nodes (left flag) and pole flags of the node records.
    static std::vector<int> HangNodes(const MIRU_TrussBeam& b) {
        // Collects the indices of the nodes whose LeftHang is set; the right and vertical flags
        // are not looked at. For the default triangular beam, whose node records have a leading 1
        // at positions 4 and 6, the result would be {4, 6}.
        std::vector<int> nodes;
        const std::vector<TrussBeamNodeInfo> infos = b.GetNodeInfo();
        for (std::size_t i = 0; i < infos.size(); ++i)
            if (infos[i].LeftHang) nodes.push_back(static_cast<int>(i));
        return nodes;
    }
    // A template because the triangular kinds store three numbers per record and the rectangular
    // kind four; Info is deduced from the list passed in.
    template <class Info>
    static std::string InfoText(const std::vector<Info>& infos) {
        std::string text;
        RecordListToText(infos, text);
        return text;
    }
    static std::string Repeat(const std::string& piece, int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += piece;
        return text;
    }
};

// --- hang-point geometry -----------------------------------------------------------------------------------

TEST_F(TrussBeamKinds, HangPointsOfOneNodeAtTheLeftOffset) {
    const KX_ID tri = Make<MIRU_TrussBeamTriangle>(), inv = Make<MIRU_TrussBeamTri_UpsideDn>(),
                rect = Make<MIRU_TrussBeamRectangle>();
    struct Case {
        KX_ID id;
        bool mid;
        const char* left;
        const char* right;
        const char* vertical;
    };
    // The single node lies 0 behind the left offset, so x is 300 throughout and the hang points
    // sit 600 to either side. The kinds differ in height only: the upside-down kind has its
    // vertical point at -1800, and the mid flag of the rectangular kind lifts the left and right
    // points to 900 but leaves the vertical one at 0.
    const Case cases[] = {
        {tri, false, "300.,600.,0.;", "300.,-600.,0.;", "300.,0.,0.;"},
        {inv, false, "300.,600.,0.;", "300.,-600.,0.;", "300.,0.,-1800.;"},
        {rect, false, "300.,600.,0.;", "300.,-600.,0.;", "300.,0.,0.;"},
        {rect, true, "300.,600.,900.;", "300.,-600.,900.;", "300.,0.,0.;"},
    };
    for (const Case& c : cases) {
        auto& b = Beam(c.id);
        b.SetDefaults();
        // Set after SetDefaults, so that the defaults cannot overwrite the flag. The rectangular
        // beam occurs in two cases, and the flag is written in both.
        if (c.id == rect) Obj<MIRU_TrussBeamRectangle>(rect).SetBeHangLineMid(c.mid);
        const BeamHangLinePoints p = b.ComputeHangLinePoints({{0.0, true, true, true}}, false);
        EXPECT_EQ(Text(p.left), c.left) << b.GetRTTI()->GetName() << c.mid;
        EXPECT_EQ(Text(p.right), c.right) << b.GetRTTI()->GetName() << c.mid;
        EXPECT_EQ(Text(p.vertical), c.vertical) << b.GetRTTI()->GetName() << c.mid;
    }
}

TEST_F(TrussBeamKinds, SymmetricNodesAreMirroredAboutTheLastOne) {
    for (const KX_ID id : {Make<MIRU_TrussBeamTriangle>(), Make<MIRU_TrussBeamTri_UpsideDn>(),
                           Make<MIRU_TrussBeamRectangle>()}) {
        auto& b = Beam(id);
        b.SetDefaults();
        ASSERT_TRUE(b.SetEdgeShrinkNum(2));  // the end zones do not narrow the hang points
        // The lengths are steps from the node before. With the offset of 300 the nodes lie at 300,
        // 1500 and 2700. Only the one at 1500 has a left point, and its mirror image about the
        // last node is 2 * 2700 - 1500 = 3900. No node asks for a right point, so that list stays
        // empty even with mirroring on.
        const BeamHangLinePoints p =
            b.ComputeHangLinePoints({{0, false, false, false}, {1200, true, false, false}, {1200, false, false, false}}, true);
        EXPECT_EQ(Xs(p.left), (std::vector<double>{1500.0, 3900.0})) << b.GetRTTI()->GetName();
        EXPECT_TRUE(p.right.empty());
        EXPECT_EQ(p.left[1].y, 600.0);
        // Without nodes there is no last node to mirror about; the result must be empty.
        EXPECT_TRUE(b.ComputeHangLinePoints({}, true).left.empty());
    }
}

// --- defaults without a length -------------------------------------------------------------------------------

TEST_F(TrussBeamKinds, DefaultsOfTheThreeKinds) {
    // The points follow from the default layout: nodes 4 and 6 hang, at 300 + 4 * 1200 = 5100 and
    // 300 + 6 * 1200 = 7500. The default beam is symmetric about node 6, which adds 2 * 7500 -
    // 5100 = 9900. Node 6 itself is not doubled.
    const std::string full = "5100.,600.,0.;7500.,600.,0.;9900.,600.,0.;";
    const std::string right = "5100.,-600.,0.;7500.,-600.,0.;9900.,-600.,0.;";
    const std::string middle = "5100.,0.,0.;7500.,0.,0.;9900.,0.,0.;";

    const KX_ID tri = Make<MIRU_TrussBeamTriangle>();
    Beam(tri).SetDefaults();
    EXPECT_EQ(Beam(tri).GetTBeamType(), 1u);
    EXPECT_EQ(InfoText(Obj<MIRU_TrussBeamTriangle>(tri).GetSectionInfo()), Repeat("6,1,1;", 6));
    // Seven nodes bound the six panels counted above. The start node has no flags at all, and the
    // hanging nodes 4 and 6 differ from the others in their first three flags.
    EXPECT_EQ(MemberText(tri, "NodeInfo"),
              "0,0,0,0,0,0;0,0,0,1,1,0;0,0,0,1,1,0;0,0,0,1,1,0;1,1,1,1,1,0;0,0,0,1,1,0;1,1,1,1,1,0;");
    BeamHangLinePoints p = FirstProgram(tri);
    EXPECT_EQ(Text(p.left), full);
    EXPECT_EQ(Text(p.right), right);
    EXPECT_EQ(Text(p.vertical), middle);

    const KX_ID inv = Make<MIRU_TrussBeamTri_UpsideDn>();
    Beam(inv).SetDefaults();
    EXPECT_EQ(Beam(inv).GetTBeamType(), 1u);
    EXPECT_EQ(Obj<MIRU_TrussBeamTri_UpsideDn>(inv).GetBeamEndOffset(), 50.0);
    EXPECT_EQ(InfoText(Obj<MIRU_TrussBeamTri_UpsideDn>(inv).GetSectionInfo()), Repeat("6,1,1;", 6));
    // The third flag is 0 at nodes 4 and 6, unlike in the triangular kind. This goes with the
    // empty vertical list expected below.
    EXPECT_EQ(MemberText(inv, "NodeInfo"),
              "0,0,0,0,0,0;0,0,0,1,1,0;0,0,0,1,1,0;0,0,0,1,1,0;1,1,0,1,1,0;0,0,0,1,1,0;1,1,0,1,1,0;");
    p = FirstProgram(inv);
    EXPECT_EQ(Text(p.left), full);
    EXPECT_EQ(Text(p.right), right);
    EXPECT_TRUE(p.vertical.empty());

    const KX_ID rect = Make<MIRU_TrussBeamRectangle>();
    Beam(rect).SetDefaults();
    auto& r = Obj<MIRU_TrussBeamRectangle>(rect);
    EXPECT_EQ(r.GetTBeamType(), 5u);
    EXPECT_EQ(r.GetTB4LinkType(), 1u);
    EXPECT_FALSE(r.GetBeHangLineMid());
    EXPECT_EQ(InfoText(r.GetSectionInfo()), Repeat("6,6,1,1;", 6));
    EXPECT_EQ(MemberText(rect, "NodeInfo"), MemberText(tri, "NodeInfo"));
    p = FirstProgram(rect);
    EXPECT_EQ(Text(p.left), full);
    EXPECT_EQ(Text(p.vertical), middle);
    EXPECT_EQ(r.GetProgramNames(), std::vector<std::string>{"GX_1"});
}

TEST_F(TrussBeamKinds, DefaultsStoreNoPointsIntoAFirstIdThatIsNoProgram) {
    // The base defaults list a new program, so a foreign first id can only come after them; the kind's
    // step then leaves the foreign object alone.
    const KX_ID tri = Make<MIRU_TrussBeamTriangle>();
    auto& b = Obj<MIRU_TrussBeamTriangle>(tri);
    b.SetDefaults();
    const KX_ID ground = GroundProgram("G");
    // Replaces the list, so the program made by SetDefaults is no longer in it and a ground
    // program comes first.
    b.SetGJHangLineProgram({ground});
    b.SetDefaultsForLength(15000.0);  // appends a new program after the ground program
    ASSERT_EQ(b.GetGJHangLineProgram().size(), 2u);
    // The points go to the first program of the list only if it is a beam program. Here neither
    // program gets any: the ground program is of another class, and the new beam program is not
    // the first.
    EXPECT_EQ(MemberText(ground, "HangLinePoint"), "");
    EXPECT_EQ(MemberText(b.GetGJHangLineProgram()[1], "LeftHangLinePoint"), "");
}

// --- defaults for a length -------------------------------------------------------------------------------------

TEST_F(TrussBeamKinds, DefaultsForLength) {
    struct Case {
        double length;
        std::vector<int> hangNodes;
        std::string triInfo;
        std::string rectInfo;
    };
    // Both end offsets of 300 are taken off before the panels are laid out. 15000 leaves 14400,
    // twelve panels of 1200, six for each half. 13800 leaves 13200, eleven panels, so a middle one
    // with its own record stands between two groups of five. 600 leaves nothing, and 1800 leaves a
    // single panel, which is the middle one, with both of its nodes hanging.
    const Case cases[] = {
        {15000.0, {3, 6, 9}, Repeat("6,1,1;", 6) + Repeat("6,2,2;", 6), Repeat("6,6,1,1;", 6) + Repeat("6,6,2,2;", 6)},
        {13800.0, {3, 6, 9}, Repeat("6,1,1;", 5) + "6,6,6;" + Repeat("6,2,2;", 5),
         Repeat("6,6,1,1;", 5) + "6,6,6,6;" + Repeat("6,6,2,2;", 5)},
        {600.0, {0}, "", ""},          // no panels: the start node only
        {1800.0, {0, 1}, "6,6,6;", "6,6,6,6;"},  // n = 2, h = 0
    };
    for (const Case& c : cases) {
        const KX_ID tri = Make<MIRU_TrussBeamTriangle>(), inv = Make<MIRU_TrussBeamTri_UpsideDn>(),
                    rect = Make<MIRU_TrussBeamRectangle>();
        for (const KX_ID id : {tri, inv, rect}) {
            auto& b = Beam(id);
            b.SetDefaultsForLength(c.length);
            SCOPED_TRACE(std::string(b.GetRTTI()->GetName()) + " " + std::to_string(c.length));
            EXPECT_EQ(HangNodes(b), c.hangNodes);
            // The list has at least the start node even for the 600 length, so back() has an
            // element to return.
            const TrussBeamNodeInfo last = b.GetNodeInfo().back();
            EXPECT_FALSE(last.BeHoriPole || last.BeVertPole) << "the last node of an unsymmetric beam has no poles";
            EXPECT_EQ(b.GetTBeamType(), id == rect ? 5u : 1u);
        }
        EXPECT_EQ(InfoText(Obj<MIRU_TrussBeamTriangle>(tri).GetSectionInfo()), c.triInfo);
        EXPECT_EQ(InfoText(Obj<MIRU_TrussBeamTri_UpsideDn>(inv).GetSectionInfo()), c.triInfo);
        EXPECT_EQ(InfoText(Obj<MIRU_TrussBeamRectangle>(rect).GetSectionInfo()), c.rectInfo);
    }

    const KX_ID tri = Make<MIRU_TrussBeamTriangle>();
    Beam(tri).SetDefaultsForLength(15000.0);
    // Hang nodes 3, 6 and 9 at steps of 1200 behind the offset of 300: 3900, 7500 and 11100. The
    // beam is laid out over its full length here, so no point comes from mirroring.
    EXPECT_EQ(Text(FirstProgram(tri).left), "3900.,600.,0.;7500.,600.,0.;11100.,600.,0.;");
    EXPECT_EQ(Xs(FirstProgram(tri).vertical), (std::vector<double>{3900, 7500, 11100}));
    const KX_ID inv = Make<MIRU_TrussBeamTri_UpsideDn>();
    Beam(inv).SetDefaultsForLength(15000.0);
    EXPECT_EQ(Xs(FirstProgram(inv).right), (std::vector<double>{3900, 7500, 11100}));
    EXPECT_TRUE(FirstProgram(inv).vertical.empty());
    EXPECT_EQ(Obj<MIRU_TrussBeamTri_UpsideDn>(inv).GetBeamEndOffset(), 50.0);
}

// --- the rectangular kind's end-joint reset ---------------------------------------------------------------------

TEST_F(TrussBeamKinds, LinkTypeTwoReset) {
    const KX_ID id = Make<MIRU_TrussBeamRectangle>();
    auto& r = Obj<MIRU_TrussBeamRectangle>(id);
    // The beam is first given a mid flag, a frame and two more programs, one of them a ground
    // program. Each is something the reset must either clear or leave alone, so a reset that does
    // too little or too much shows below.
    r.SetDefaults();
    r.SetBeHangLineMid(true);
    r.AddFrame(FrameRecord(2, {5}));
    const KX_ID second = BeamProgram("GX_2", {gePoint3d(1, 1, 1)});
    const KX_ID foreign = GroundProgram("G", {gePoint3d(2, 2, 2)}, {0.5});
    r.AppendGJHangLineProgram(second);
    r.AppendGJHangLineProgram(foreign);
    const std::vector<KX_ID> programs = r.GetGJHangLineProgram();

    r.SetDefaultsForLinkType(10000.0, 2);
    EXPECT_EQ(r.GetTBeamType(), 7u);
    EXPECT_EQ(r.GetTB4LinkType(), 2u);
    EXPECT_FALSE(r.GetBeSymmetric());
    EXPECT_FALSE(r.GetBeHangLineMid());
    EXPECT_EQ(r.GetTBeamLeftOffset(), 0.0);
    EXPECT_EQ(r.GetTBeamRightOffset(), 0.0);
    EXPECT_TRUE(r.GetFrameID().empty());
    EXPECT_EQ(r.GetFrameName(), "TB_1");
    // Link type 2 sets both offsets to 0, so the whole 10000 is divided. Three panels of 1200 at
    // each end take 7200, and the remaining 2800 is shared by three panels of about 933.3. The
    // leading 0 belongs to the start node, which makes ten entries for nine panels.
    const double p = 2800.0 / 3.0;
    const std::vector<double> expected{0, 1200, 1200, 1200, p, p, p, 1200, 1200, 1200};
    // The size is asserted first because the loop below indexes both lists. The thirds are not
    // exact in binary, hence the tolerance.
    ASSERT_EQ(r.GetBeamSecLength().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(r.GetBeamSecLength()[i], expected[i], 1e-9);
    // With the lengths above these nodes lie at 2400, about 5466.7 and 7600. The outer two are
    // equally far from the ends of the 10000 beam.
    EXPECT_EQ(HangNodes(r), (std::vector<int>{2, 5, 7}));
    EXPECT_EQ(InfoText(r.GetSectionInfo()), Repeat("6,6,1,1;", 4) + "6,6,6,6;" + Repeat("6,6,2,2;", 4));
    EXPECT_EQ(r.GetHoriPoleSec().size(), 10u);
    // The list and the names stay; every beam program gets the same points, the foreign one is untouched.
    EXPECT_EQ(r.GetGJHangLineProgram(), programs);
    EXPECT_EQ(r.GetProgramNames(), (std::vector<std::string>{"GX_1", "GX_2", "G"}));
    EXPECT_EQ(MemberText(programs[0], "LeftHangLinePoint"), MemberText(second, "LeftHangLinePoint"));
    EXPECT_EQ(Xs(Obj<MIRU_BeamOneHangLineProgram>(second).GetLeftHangLinePoint()).size(), 3u);
    // The height shows that the points were computed with the mid flag already cleared; with the
    // flag set they would not lie at 0.
    EXPECT_EQ(Obj<MIRU_BeamOneHangLineProgram>(second).GetLeftHangLinePoint()[0].z, 0.0);
    EXPECT_EQ(MemberText(foreign, "HangLinePoint"), "2.,2.,2.;");
}

TEST_F(TrussBeamKinds, LinkTypeOneResetOfAPlacedBeam) {
    const KX_ID id = Make<MIRU_TrussBeamRectangle>();
    auto& r = Obj<MIRU_TrussBeamRectangle>(id);
    r.SetDefaultsForLength(20000.0);
    // A name given by the user has to survive the reset, whereas the frame added next has to go.
    // The program made for the first length is kept and not doubled.
    r.SetFrameName("梁A");
    r.AddFrame(FrameRecord(9, {1, 2}));
    r.SetDefaultsForLinkType(15000.0, 1);
    EXPECT_TRUE(r.GetFrameID().empty());
    EXPECT_EQ(r.GetFrameName(), "梁A");
    EXPECT_EQ(r.GetProgramNames(), std::vector<std::string>{"GX_1"});
    EXPECT_EQ(r.GetTBeamType(), 5u);
    EXPECT_EQ(r.GetTBeamLeftOffset(), 300.0);
    // Link type 1 keeps the offsets of 300: 15000 - 600 gives twelve panels of 1200, plus the
    // leading 0 of the start node.
    EXPECT_EQ(r.GetBeamSecLength().size(), 13u);
    // A refused length keeps the stored one; the layout follows it.
    r.SetDefaultsForLinkType(0.0, 2);
    EXPECT_EQ(r.GetBeamLength(), 15000.0);
    EXPECT_EQ(r.GetBeamSecLength().size(), 14u);  // net 15000: five 1200, three 1000, five 1200
}

// --- copies ------------------------------------------------------------------------------------------------------

TEST_F(TrussBeamKinds, CopyOnlyFromTheSameKind) {
    const KX_ID tri = Make<MIRU_TrussBeamTriangle>(), inv = Make<MIRU_TrussBeamTri_UpsideDn>(),
                rect = Make<MIRU_TrussBeamRectangle>();
    // All three beams get a layout and a program first, so that a copy that wrongly went through
    // would have something to change.
    for (const KX_ID id : {tri, inv, rect}) Beam(id).SetDefaultsForLength(9000.0);
    for (const KX_ID target : {tri, inv, rect}) {
        for (const KX_ID source : {tri, inv, rect}) {
            if (source == target) continue;
            const miru::MemberTexts before = miru::SnapshotMembers(Beam(target));
            // Members alone are not enough: a refused copy could still leave new program objects
            // in the document, which only the object count would show.
            const std::size_t objects = host::kx::objectCount();
            Beam(target).CopyFrom(source);
            EXPECT_EQ(miru::SnapshotMembers(Beam(target)), before)
                << Beam(source).GetRTTI()->GetName() << " into " << Beam(target).GetRTTI()->GetName();
            EXPECT_EQ(host::kx::objectCount(), objects);
        }
    }
}

TEST_F(TrussBeamKinds, CopiesTakeTheKindsOwnMembers) {
    const KX_ID rect = Make<MIRU_TrussBeamRectangle>();
    auto& r = Obj<MIRU_TrussBeamRectangle>(rect);
    // Link type 2 and the mid flag both differ from the defaults, 1 and false, so the checks on
    // the copy cannot pass just because a fresh beam happens to hold the same values.
    r.SetDefaultsForLinkType(10000.0, 2);
    r.SetBeHangLineMid(true);
    const KX_ID rectCopy = Make<MIRU_TrussBeamRectangle>();
    Obj<MIRU_TrussBeamRectangle>(rectCopy).CopyFrom(rect);
    EXPECT_EQ(Obj<MIRU_TrussBeamRectangle>(rectCopy).GetTB4LinkType(), 2u);
    EXPECT_TRUE(Obj<MIRU_TrussBeamRectangle>(rectCopy).GetBeHangLineMid());
    EXPECT_EQ(MemberText(rectCopy, "SectionInfo"), MemberText(rect, "SectionInfo"));
    EXPECT_EQ(MemberText(rectCopy, "BeamSecLength"), MemberText(rect, "BeamSecLength"));

    const KX_ID inv = Make<MIRU_TrussBeamTri_UpsideDn>();
    auto& i = Obj<MIRU_TrussBeamTri_UpsideDn>(inv);
    i.SetDefaults();
    // A negative offset is accepted and so is zero. One longer than the beam can take is refused,
    // and the value stored before it, 0, stays.
    ASSERT_TRUE(i.SetBeamEndOffset(-10.0));
    EXPECT_TRUE(i.SetBeamEndOffset(0.0));
    EXPECT_FALSE(i.SetBeamEndOffset(100000.0));
    EXPECT_EQ(i.GetBeamEndOffset(), 0.0);
    const KX_ID invCopy = Make<MIRU_TrussBeamTri_UpsideDn>();
    Obj<MIRU_TrussBeamTri_UpsideDn>(invCopy).CopyFrom(inv);
    EXPECT_EQ(MemberText(invCopy, "SectionInfo"), Repeat("6,1,1;", 6));
    EXPECT_EQ(Obj<MIRU_TrussBeamTri_UpsideDn>(invCopy).GetBeamEndOffset(), 0.0) << "the end offset is not copied";
    // The source's offset is 0, which the copy also held, so the check above cannot tell a copied
    // value from an untouched one. With 7 in the target, a copy that did carry the offset over
    // would turn it into 0.
    ASSERT_TRUE(Obj<MIRU_TrussBeamTri_UpsideDn>(invCopy).SetBeamEndOffset(7.0));
    Obj<MIRU_TrussBeamTri_UpsideDn>(invCopy).CopyFrom(inv);
    EXPECT_EQ(Obj<MIRU_TrussBeamTri_UpsideDn>(invCopy).GetBeamEndOffset(), 7.0);

    const KX_ID tri = Make<MIRU_TrussBeamTriangle>();
    // This length gives an odd number of panels, so the section list contains the middle record
    // "6,6,6;" and differs from what the plain defaults would store.
    Beam(tri).SetDefaultsForLength(13800.0);
    const KX_ID triCopy = Make<MIRU_TrussBeamTriangle>();
    Beam(triCopy).CopyFrom(tri);
    EXPECT_EQ(MemberText(triCopy, "SectionInfo"), MemberText(tri, "SectionInfo"));
}

// --- panel grids -----------------------------------------------------------------------------------------------

TEST_F(TrussBeamKinds, PanelGrids) {
    const KX_ID tri = Make<MIRU_TrussBeamTriangle>();
    auto& t = Obj<MIRU_TrussBeamTriangle>(tri);
    // The net length of 5400 is divided into 1200, three times 1000 and 1200. The list of lengths
    // has six entries with the leading 0, but the grid has one entry per panel and pairs record i
    // with length i + 1, so grid[0] carries 1200 and not 0.
    t.SetDefaultsForLength(5400.0 + 600.0);  // 0, 1200, 1000, 1000, 1000, 1200
    const std::vector<TrussBeamTriSecLengthSectionInfo> grid = t.GetSecLengthSectionInfo();
    ASSERT_EQ(grid.size(), 5u);
    EXPECT_EQ(grid[0], TrussBeamTriSecLengthSectionInfo(1200.0, {6, 1, 1}));
    EXPECT_EQ(grid[1].SecLen, 1000.0);
    EXPECT_EQ(grid[4], TrussBeamTriSecLengthSectionInfo(1200.0, {6, 2, 2}));

    const std::vector<double> lengths = t.GetBeamSecLength();
    // Only the section part of the pairs is stored. Two records now face five panels, and the grid
    // is empty until both sizes agree again.
    t.SetSecLengthSectionInfo({{9.0, {1, 2, 3}}, {8.0, {4, 5, 6}}});
    EXPECT_EQ(MemberText(tri, "SectionInfo"), "1,2,3;4,5,6;");
    EXPECT_EQ(t.GetBeamSecLength(), lengths) << "the lengths come from the node grid";
    EXPECT_TRUE(t.GetSecLengthSectionInfo().empty()) << "sizes that disagree give an empty grid";
    // Three more records make five, one fewer than the six lengths, and the grid is back. A sixth
    // makes the two lists equally long, which is again a mismatch because the leading 0 has no
    // panel.
    t.AppendSectionInfo({6, 6, 6});
    t.AppendSectionInfo({6, 6, 6});
    t.AppendSectionInfo({6, 6, 6});
    EXPECT_EQ(t.GetSecLengthSectionInfo().size(), 5u);
    t.AppendSectionInfo({6, 6, 6});  // as many records as lengths
    EXPECT_TRUE(t.GetSecLengthSectionInfo().empty());

    const KX_ID rect = Make<MIRU_TrussBeamRectangle>();
    auto& r = Obj<MIRU_TrussBeamRectangle>(rect);
    r.SetDefaults();
    ASSERT_EQ(r.GetSecLengthSectionInfo().size(), 6u);
    EXPECT_EQ(r.GetSecLengthSectionInfo()[5], TrussBeamRectSecLengthSectionInfo(1200.0, {6, 6, 1, 1}));
    // An empty grid is a valid input and clears the section records.
    r.SetSecLengthSectionInfo({});
    EXPECT_EQ(r.GetSectionInfoCount(), 0u);

    // Stored texts: records, and malformed ones that are refused and leave the list.
    EXPECT_TRUE(ReadMember(tri, "SectionInfo", "6,1,1;6,2,2;"));
    EXPECT_EQ(t.GetSectionInfo(), (std::vector<TrussBeamTriSectionInfo>{{6, 1, 1}, {6, 2, 2}}));
    // One number short, and a number followed by a letter. Either fault refuses the whole text, so
    // the two records read before must still be there.
    EXPECT_FALSE(ReadMember(tri, "SectionInfo", "6,1;"));
    EXPECT_FALSE(ReadMember(tri, "SectionInfo", "6,2x,1;"));
    EXPECT_EQ(t.GetSectionInfo(), (std::vector<TrussBeamTriSectionInfo>{{6, 1, 1}, {6, 2, 2}}));
    EXPECT_TRUE(ReadMember(rect, "SectionInfo", "6,6,1,1;6,6,2,2;"));
    EXPECT_EQ(r.GetSectionInfoCount(), 2u);
    EXPECT_FALSE(ReadMember(rect, "SectionInfo", "6,6,1;"));
    EXPECT_EQ(r.GetSectionInfoCount(), 2u);
    // An empty text is the proper form of an empty list: it is accepted and clears the records,
    // unlike the malformed text above, which leaves them.
    EXPECT_TRUE(ReadMember(rect, "SectionInfo", ""));
    EXPECT_EQ(r.GetSectionInfoCount(), 0u);
}

} // namespace
