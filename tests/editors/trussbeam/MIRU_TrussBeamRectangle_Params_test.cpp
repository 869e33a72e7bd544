// The rectangular truss-beam editor's values without a window: loading, the row operations, symmetry,
// the reverse boxes, the target length, the beam's own checks and the save, and the picture codes.
#include "editors/trussbeam/MIRU_TrussBeamRectangle_Params.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "editors/trussbeam/MIRU_TrussBeam_fixture.h"

namespace {

using namespace miru::testing;
using namespace miru::truss;

// Exercises the value object behind the rectangular editor by loading a default beam, changing the
// values and reading nodes and panels back as text. The same beam is held in parallel lists: one
// entry per node in the nodes, the five section lists and each hang-line program, and one fewer in
// the panels because the start node has no panel before it. Most cases check that an operation
// moves these lists together. Lengths, targets and saving are then tested on top of that, with a
// symmetric beam holding only its first half. The last test covers the free functions that
// translate web codes and pictures.
class TrussBeamParams : public TrussBeamTest {};

TEST_F(TrussBeamParams, TheDefaultBeamLoadsWithItsHalfAndItsFirstProgram) {
    const MIRU_TrussBeamRectangleParams p = Loaded(DefaultRectangle());
    EXPECT_EQ(p.name.rfind("TB", 0) == 0 || !p.name.empty(), true);
    EXPECT_EQ(p.edgeTypeIndex, 0);
    EXPECT_TRUE(p.symmetric);
    EXPECT_EQ(p.linkType, 1u);
    EXPECT_EQ(NodeText(p.nodes), "0 1200:HP 1200:HP 1200:HP 1200:LRVHP 1200:HP 1200:LRVHP");
    EXPECT_EQ(PanelText(p.panels), "6,6,1,1 6,6,1,1 6,6,1,1 6,6,1,1 6,6,1,1 6,6,1,1");
    EXPECT_EQ(p.ProgramNames(), (std::vector<std::string>{"GX_1"}));
    // The half holds six panels of 1200, counted twice because the beam is symmetric: 2 · 7200 =
    // 14400. The two end offsets add the other 600.
    EXPECT_DOUBLE_EQ(p.GetTotalLength(), 15000.0);
    EXPECT_EQ(p.ShrinkLimit(), 6);
    EXPECT_TRUE(p.IsAcceptable());
}

TEST_F(TrussBeamParams, RowOperationsKeepNodesPanelsSectionsAndProgramsAligned) {
    MIRU_TrussBeamRectangleParams p = Loaded(DefaultRectangle());
    p.symmetric = false;
    p.nodes[2].SecLen = 1500;
    // Only the node was changed above; this call carries the 1500 into the panel before it and
    // into the programs. Without it the length comparison in the loop would fail at node 2.
    p.SyncLengths();
    struct Step {
        const char* what;
        bool (MIRU_TrussBeamRectangleParams::*op)(int);
        int node;
        bool done;
        const char* nodes;
    };
    // The steps run in order on the same beam, so each index refers to the result of the step
    // before. After the first insertion there are eight nodes, 0 to 7, which makes 8 the first
    // index past the end. A null text means the row operation must leave the nodes as they were.
    const Step steps[] = {
        {"insert after node 2", &MIRU_TrussBeamRectangleParams::InsertRow, 2, true,
         "0 1200:HP 1500:HP 1500:HP 1200:HP 1200:LRVHP 1200:HP 1200:LRVHP"},
        {"the start node is never copied", &MIRU_TrussBeamRectangleParams::InsertRow, 0, false, nullptr},
        {"no node beyond the last", &MIRU_TrussBeamRectangleParams::InsertRow, 8, false, nullptr},
        {"delete node 1", &MIRU_TrussBeamRectangleParams::DeleteRow, 1, true,
         "0 1500:HP 1500:HP 1200:HP 1200:LRVHP 1200:HP 1200:LRVHP"},
        {"the start node is never deleted", &MIRU_TrussBeamRectangleParams::DeleteRow, 0, false, nullptr},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const std::string before = NodeText(p.nodes);
        EXPECT_EQ((p.*step.op)(step.node), step.done);
        EXPECT_EQ(NodeText(p.nodes), step.nodes ? step.nodes : before);
        // An ASSERT, because the length loop below indexes the panels by node number and would run
        // past their end if the sizes disagreed.
        ASSERT_EQ(p.panels.size() + 1, p.nodes.size());
        for (const std::vector<KX_ID>* list :
             {&p.horiPoleSec, &p.vertPoleSec, &p.horiWebSec, &p.vertWebSec, &p.insideWebSec})
            EXPECT_EQ(list->size(), p.nodes.size());
        for (const BeamHangLineProgramInfo& program : p.programs)
            EXPECT_EQ(program.nodes.size(), p.nodes.size());
        // Panel i - 1 lies between nodes i - 1 and i, so it carries the length stored at node i.
        for (std::size_t i = 1; i < p.nodes.size(); ++i)
            EXPECT_EQ(p.panels[i - 1].SecLen, p.nodes[i].SecLen);
    }
    // "添加" copies the last node without its hang points, and the last panel.
    ASSERT_TRUE(p.AppendRow());
    EXPECT_EQ(NodeText(p.nodes), "0 1500:HP 1500:HP 1200:HP 1200:LRVHP 1200:HP 1200:LRVHP 1200:HP");
    // The copied node was 1200:LRVHP. Its program entry must also lose the three hang flags, not
    // just the grid row.
    EXPECT_EQ(p.programs.front().nodes.back(), BeamHangLineNode(1200, false, false, false));
}

// "添加" has no panel to copy when only the start node is left; such a beam itself is taken at OK (its wind
// values and its generation take a beam of one node).
TEST_F(TrussBeamParams, AddWithOnlyTheStartNodeLeftIsRefusedButTheBeamIsTaken) {
    MIRU_TrussBeamRectangleParams p = Loaded(DefaultRectangle());
    // Each deletion moves the next node down to index 1, so six calls succeed. The seventh finds
    // no node 1 and returns false, which ends the loop.
    while (p.DeleteRow(1)) {
    }
    ASSERT_EQ(p.nodes.size(), 1u);
    EXPECT_TRUE(p.panels.empty());
    EXPECT_FALSE(p.AppendRow());
    EXPECT_EQ(p.nodes.size(), 1u);
    EXPECT_TRUE(p.IsAcceptable());
}

TEST_F(TrussBeamParams, FoldingKeepsTheFirstHalfAndUnfoldingMirrorsItWithOpposedDiagonals) {
    MIRU_TrussBeamRectangleParams p = Loaded(DefaultRectangle());
    // Two panels get distinct codes so that the mirrored order can be told from a plain copy: one
    // with single diagonals 1 and 2, one with codes that mirroring leaves alone.
    p.panels[0].SectionInfo = TrussBeamRectSectionInfo(1, 2, 1, 2);
    p.panels[1].SectionInfo = TrussBeamRectSectionInfo(3, 5, 6, 8);
    p.symmetric = false;
    p.MirrorHalf();
    // The middle node is shared by both halves: 7 + 7 - 1 = 13 nodes, hence twelve panels.
    ASSERT_EQ(p.nodes.size(), 13u);
    EXPECT_EQ(NodeText(p.nodes), "0 1200:HP 1200:HP 1200:HP 1200:LRVHP 1200:HP 1200:LRVHP 1200:HP 1200:LRVHP "
                                 "1200:HP 1200:HP 1200:HP 1200");
    // The second half runs backwards from panel 5 to panel 0 with 1 and 2 exchanged: 6,6,1,1
    // becomes 6,6,2,2 and 1,2,1,2 ends the row as 2,1,2,1, while 3,5,6,8 returns unchanged.
    EXPECT_EQ(PanelText(p.panels), "1,2,1,2 3,5,6,8 6,6,1,1 6,6,1,1 6,6,1,1 6,6,1,1 6,6,2,2 6,6,2,2 6,6,2,2 "
                                   "6,6,2,2 3,5,6,8 2,1,2,1");
    EXPECT_EQ(p.programs.front().nodes.size(), 13u);
    EXPECT_EQ(p.horiPoleSec.size(), 13u);
    // The total must survive unfolding: twelve panels counted once plus 600 of offsets equal six
    // counted twice plus the same 600.
    EXPECT_DOUBLE_EQ(p.GetTotalLength(), 15000.0);
    p.symmetric = true;
    p.KeepFirstHalf();
    EXPECT_EQ(p.nodes.size(), 7u);
    EXPECT_EQ(p.programs.front().nodes.size(), 7u);
    EXPECT_EQ(PanelText(p.panels), "1,2,1,2 3,5,6,8 6,6,1,1 6,6,1,1 6,6,1,1 6,6,1,1");
}

TEST_F(TrussBeamParams, TheReverseBoxesRestartTheirFacesWithTheRisingDiagonal) {
    MIRU_TrussBeamRectangleParams p = Loaded(DefaultRectangle());
    p.ResetFrontBack(true);
    // A panel's text is four codes, top and bottom face first, then front and back. Seven
    // characters therefore cover the first panel alone.
    EXPECT_EQ(PanelText(p.panels).substr(0, 7), "6,6,1,2");
    p.ResetTopBottom(true);
    EXPECT_EQ(PanelText(p.panels).substr(0, 7), "1,2,1,2");
    p.ResetFrontBack(false);
    EXPECT_EQ(PanelText(p.panels).substr(0, 7), "1,2,1,1");
    // A grid read with the boxes on opposes only the single diagonals.
    p.frontBackReverse = true;
    std::vector<SecLengthNodeInfo> nodes = p.nodes;
    // The first code list is for front and back, the second for top and bottom, both indexed by
    // node, so entry 0 belongs to no panel. For node 1 front code 2 gives the pair 2,1; for node 2
    // code 6 has no opposite and gives 6,6.
    p.SetGrid(nodes, {0, 2, 6, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(PanelText(p.panels).substr(0, 15), "1,2,2,1 1,2,6,6");
}

TEST_F(TrussBeamParams, ATargetWithinOneMillimetreGoesIntoTheLastNodeHalvedWhenSymmetric) {
    struct Case {
        bool symmetric;
        double target;
        bool met;
        double total;
    };
    // The limit is inclusive: 15001.0 is met, 15001.0001 is not and leaves the total at 15000. In
    // the symmetric case a difference of 0.8 puts 0.4 into the last node, since that length counts
    // twice.
    const Case cases[] = {
        {false, 15000.8, true, 15000.8},     {false, 14999.2, true, 14999.2}, {false, 15001.0, true, 15001.0},
        {false, 15001.0001, false, 15000.0}, {true, 15000.8, true, 15000.8},  {true, 14999.2, true, 14999.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        MIRU_TrussBeamRectangleParams p = Loaded(DefaultRectangle());
        // Unfolding keeps the starting total at 15000, so both kinds of beam are measured against
        // the same targets.
        if (!c.symmetric) {
            p.symmetric = false;
            p.MirrorHalf();
        }
        EXPECT_EQ(p.AdjustToTarget(c.target), c.met);
        EXPECT_NEAR(p.GetTotalLength(), c.total, 1e-9);
        // The adjustment has to reach all three copies of the last length, in the node, the panel
        // and the program.
        EXPECT_DOUBLE_EQ(p.panels.back().SecLen, p.nodes.back().SecLen);
        EXPECT_DOUBLE_EQ(p.programs.front().nodes.back().length, p.nodes.back().SecLen);
    }
}

TEST_F(TrussBeamParams, ValuesTheBeamWouldRefuseAreNotAcceptable) {
    struct Case {
        const char* what;
        void (*change)(MIRU_TrussBeamRectangleParams&);
    };
    const Case cases[] = {
        {"width 0", [](MIRU_TrussBeamRectangleParams& p) { p.width = 0; }},
        {"height 100000", [](MIRU_TrussBeamRectangleParams& p) { p.height = 100000; }},
        {"end width NaN", [](MIRU_TrussBeamRectangleParams& p) { p.edgeWidth = std::nan(""); }},
        {"offset 100000", [](MIRU_TrussBeamRectangleParams& p) { p.leftOffset = 100000; }},
        {"negative shrink count", [](MIRU_TrussBeamRectangleParams& p) { p.shrinkNum = -1; }},
        {"length 0",
         [](MIRU_TrussBeamRectangleParams& p) {
             for (SecLengthNodeInfo& n : p.nodes)
                 n.SecLen = 0;
             // The offsets are part of the total, so zero node lengths alone would still leave a
             // beam 600 long.
             p.leftOffset = p.rightOffset = 0;
         }},
        {"infinite length",
         [](MIRU_TrussBeamRectangleParams& p) {
             p.nodes[1].SecLen = std::numeric_limits<double>::infinity();
         }},
        {"a chord that is no section", [](MIRU_TrussBeamRectangleParams& p) { p.upChordSec = KX_ID(); }},
        {"a section list one short", [](MIRU_TrussBeamRectangleParams& p) { p.vertWebSec.pop_back(); }},
        {"panels not one fewer than nodes", [](MIRU_TrussBeamRectangleParams& p) { p.panels.pop_back(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const KX_ID beam = DefaultRectangle();
        MIRU_TrussBeamRectangleParams p = Loaded(beam);
        c.change(p);
        EXPECT_FALSE(p.IsAcceptable());
    }
}

TEST_F(TrussBeamParams, SaveWritesEveryValueAndANewBeamItsLinkType) {
    const KX_ID beam = DefaultRectangle();
    MIRU_TrussBeamRectangleParams p = Loaded(beam);
    p.name = "HJL_9";
    p.edgeTypeIndex = 2;
    p.width = 1500;
    p.height = 2000;
    p.shrinkNum = 2;
    p.edgeWidth = 900;
    p.hangLineMid = true;
    p.linkType = 2;
    p.loadWind = TrussBeamLoadWind(0.3, 0.4, 2.1, 2.2, 1.6);
    ASSERT_TRUE(p.AppendRow());
    ASSERT_TRUE(p.IsAcceptable());
    // The false says that the beam exists already. Everything is written except the link type, so
    // the 2 set above must not arrive.
    p.SaveToObject(Rectangle(beam), false);
    const MIRU_TrussBeamRectangleParams stored = Loaded(beam);
    EXPECT_EQ(stored.name, "HJL_9");
    EXPECT_EQ(Rectangle(beam).GetTBeamType(), 7u);
    EXPECT_EQ(stored.width, 1500);
    EXPECT_EQ(Rectangle(beam).GetTBeamEdgeHeight(), 2000) << "the end height follows the height";
    EXPECT_EQ(stored.shrinkNum, 2);
    EXPECT_TRUE(stored.hangLineMid);
    EXPECT_EQ(stored.linkType, 1u) << "an existing beam keeps its joint";
    EXPECT_EQ(stored.loadWind, p.loadWind);
    EXPECT_EQ(NodeText(stored.nodes), NodeText(p.nodes));
    // The appended row makes seven panels in the half: 2 · 7 · 1200 + 600 = 17400.
    EXPECT_DOUBLE_EQ(Rectangle(beam).GetBeamLength(), 17400.0);
    EXPECT_TRUE(ProgramsListedOnce());
    p.SaveToObject(Rectangle(beam), true);
    EXPECT_EQ(Rectangle(beam).GetTB4LinkType(), 2u);
}

TEST(TrussBeamPictures, CodesAndPicturesMapBothWays) {
    // The face codes skip 4, so pictures 4 to 7 stand for codes 5 to 8.
    const std::int64_t faceCodes[] = {0, 1, 2, 3, 5, 6, 7, 8};
    for (int image = 0; image < 8; ++image) {
        EXPECT_EQ(ImageToWebType(image), faceCodes[image]);
        EXPECT_EQ(WebTypeToImage(faceCodes[image]), image);
        // Inside webs use another range: picture 1 is code 10 and picture 7 is code 16, with 0 for
        // none in both.
        EXPECT_EQ(ImageToInsideWebType(image), image == 0 ? 0 : image + 9);
        EXPECT_EQ(InsideWebTypeToImage(ImageToInsideWebType(image)), image);
    }
    // Codes without a picture, among them the gap at 4, fall back to picture 0 instead of indexing
    // outside the list.
    for (std::int64_t stray : {4, 9, -1, 99})
        EXPECT_EQ(WebTypeToImage(stray), 0);
    for (int stray : {-1, 8, 100}) {
        EXPECT_EQ(ImageToWebType(stray), 0);
        EXPECT_EQ(ImageToInsideWebType(stray), 0);
    }
    // Only 1 and 2 have an opposite, and only when the flag asks for it.
    EXPECT_EQ(OpposedWebType(1, true), 2);
    EXPECT_EQ(OpposedWebType(2, true), 1);
    EXPECT_EQ(OpposedWebType(6, true), 6);
    EXPECT_EQ(OpposedWebType(1, false), 1);
}

} // namespace
