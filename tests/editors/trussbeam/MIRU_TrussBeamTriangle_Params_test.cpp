// The triangular truss-beam editors' values without a window: loading and saving both kinds, the edge
// type's combo index, the derived back face, the mirrored panels, the inside-web pictures and the grid's
// "—" cells.
#include "editors/trussbeam/MIRU_TrussBeamTriangle_Params.h"

#include <gtest/gtest.h>

#include "editors/trussbeam/MIRU_TrussBeamRectangle_Params.h"
#include "editors/trussbeam/MIRU_TrussBeam_fixture.h"
#include "model/MIRU_TrussBeamTri_UpsideDn.h"

namespace {

using namespace miru::testing;
using namespace miru::truss;

// "6,1,1 ..." of the panels' three codes (horizontal, front, back).
std::string TriPanelText(const std::vector<TriSecLengthSectionInfo>& panels) {
    std::string text;
    for (const TriSecLengthSectionInfo& panel : panels) {
        // The space goes in front of a panel that has one before it, so the text has no trailing
        // space and can be compared whole with literals such as "7,1,2 7,1,2".
        if (!text.empty()) text += ' ';
        const TrussBeamTriSectionInfo& s = panel.SectionInfo;
        text += std::to_string(s.HoriWebType) + "," + std::to_string(s.VertFrontWebType) + "," +
                std::to_string(s.VertBackWebType);
    }
    return text;
}

// Adds a typed beam factory to the shared fixture; the beam is made in the fixture's current
// document.
class TriangleParams : public TrussBeamTest {
protected:
    template <class Beam>
    static Beam& NewBeam() {
        // The new object is looked up again by its ID and returned as a reference that outlives
        // both local handles, so a test may use it only as long as the object itself exists.
        MIRU_NewObject<Beam> beam(cur_rq_doc().Ptr());
        beam->SetDefaults();
        return *MIRU_ObjPtr<Beam>(beam->GetID()).Ptr();
    }
};

TEST_F(TriangleParams, BothKindsLoadTheirDefaultsWithTypeIndexZeroAndTheirFirstProgram) {
    MIRU_TrussBeamTriangleParams upright;
    upright.LoadFromObject(NewBeam<MIRU_TrussBeamTriangle>());
    MIRU_TrussBeamTriangleParams inverted;
    inverted.LoadFromObject(NewBeam<MIRU_TrussBeamTri_UpsideDn>());
    for (const MIRU_TrussBeamTriangleParams* p : {&upright, &inverted}) {
        EXPECT_EQ(p->edgeTypeIndex, 0);
        // A panel lies between two neighbouring nodes, so a consistent beam has one node more than
        // panels.
        EXPECT_EQ(p->panels.size() + 1, p->nodes.size());
        EXPECT_FALSE(p->frontBackReverse);
        EXPECT_FALSE(p->ProgramNames().empty());
        EXPECT_TRUE(p->IsAcceptable());
    }
    // Five characters cover the first panel's three codes and two commas, which works because
    // these codes have one digit each.
    EXPECT_EQ(TriPanelText(upright.panels).substr(0, 5), "6,1,1");
}

TEST_F(TriangleParams, SavingWritesTypeOneToThreeAndReadsBackTheSameValues) {
    MIRU_TrussBeamTri_UpsideDn& beam = NewBeam<MIRU_TrussBeamTri_UpsideDn>();
    // Set on the beam before loading, so that a save which reset the offset would show up in the
    // check for 120 below.
    ASSERT_TRUE(beam.SetBeamEndOffset(120.0));
    MIRU_TrussBeamTriangleParams p;
    p.LoadFromObject(beam);
    p.name = "倒三角";
    p.edgeTypeIndex = 2;
    p.width = 900;
    p.height = 1100;
    // Front 2 and back 1 are opposite diagonals. The reverse box of p is not set here, so the true
    // read back at the end has to come from the stored panel codes.
    p.panels.back().SectionInfo = TrussBeamTriSectionInfo(5, 2, 1);
    ASSERT_TRUE(p.IsAcceptable());
    p.SaveToObject(beam);
    // The combo index counts from 0 and the stored type from 1, so index 2 is saved as type 3.
    EXPECT_EQ(beam.GetTBeamType(), 3u);
    EXPECT_EQ(beam.GetFrameName(), "倒三角");
    EXPECT_DOUBLE_EQ(beam.GetTBeamEdgeHeight(), 1100.0);
    // The end offset has no control: it stays what it was.
    EXPECT_DOUBLE_EQ(beam.GetBeamEndOffset(), 120.0);
    MIRU_TrussBeamTriangleParams back;
    back.LoadFromObject(beam);
    EXPECT_EQ(back.edgeTypeIndex, 2);
    EXPECT_EQ(TriPanelText(back.panels), TriPanelText(p.panels));
    EXPECT_EQ(NodeText(back.nodes), NodeText(p.nodes));
    EXPECT_TRUE(back.frontBackReverse);

    // No selected type leaves the stored one.
    back.edgeTypeIndex = -1;
    // With index -1, adding one would store type 0; the save has to skip the type instead, which
    // leaves 3 in place.
    back.SaveToObject(beam);
    EXPECT_EQ(beam.GetTBeamType(), 3u);
}

TEST_F(TriangleParams, AStoredTypeOutsideOneToThreeSelectsNothing) {
    MIRU_TrussBeamTriangle& beam = NewBeam<MIRU_TrussBeamTriangle>();
    // The setter may refuse 5. The expectation applies only when the beam accepts the value and
    // can therefore hand it to the loader.
    if (beam.SetTBeamType(5)) {
        MIRU_TrussBeamTriangleParams p;
        p.LoadFromObject(beam);
        EXPECT_EQ(p.edgeTypeIndex, -1);
    }
}

TEST_F(TriangleParams, TheBackFaceFollowsTheFrontFaceByTheReverseBox) {
    // With the box clear the back code repeats the front one. With it set, 1 and 2 change places,
    // while 3 and 6 have no opposite here and stay the same.
    const struct {
        bool reversed;
        std::int64_t front;
        const char* panel;
    } cases[] = {
        {false, 2, "4,2,2"}, {true, 2, "4,2,1"}, {true, 1, "4,1,2"}, {true, 3, "4,3,3"}, {true, 6, "4,6,6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        MIRU_TrussBeamTriangleParams p;
        p.frontBackReverse = c.reversed;
        // The lists have one entry per node row, and entry 0 belongs to the first node, which ends
        // no panel. Panel 0 therefore takes entry 1 of each: front c.front, horizontal 4, and the
        // length 1000 of the second node.
        p.SetGrid({TrussBeamSecLengthNodeInfo(), TrussBeamSecLengthNodeInfo(1000, TrussBeamNodeInfo())},
                  {0, c.front}, {0, 4});
        EXPECT_EQ(TriPanelText(p.panels), c.panel);
        EXPECT_DOUBLE_EQ(p.panels[0].SecLen, 1000.0);
        // Index 7 lies beyond the single panel and has to be passed over; panel 0 gets the same
        // front code again and must derive the same back code.
        p.SetFrontWeb({0, 7}, c.front);
        EXPECT_EQ(TriPanelText(p.panels), c.panel);
    }
    MIRU_TrussBeamTriangleParams p;
    // Starting from 3 on both faces shows that the reset overwrites them: the front becomes 1 and
    // the back 2 or 1 by the argument, while the horizontal 7 is kept.
    p.panels.assign(2, TriSecLengthSectionInfo(1000, TrussBeamTriSectionInfo(7, 3, 3)));
    p.ResetFrontBack(true);
    EXPECT_EQ(TriPanelText(p.panels), "7,1,2 7,1,2");
    p.ResetFrontBack(false);
    EXPECT_EQ(TriPanelText(p.panels), "7,1,1 7,1,1");
}

// The column editor's results: the horizontal face alone on the triangular kinds; on the rectangular kind
// the upper plan face with the lower one derived by its own box, and the front face with the back one.
TEST_F(TriangleParams, TheColumnEditorsHorizontalFaceChangesThatFaceOnly) {
    MIRU_TrussBeamTriangleParams tri;
    tri.frontBackReverse = true;
    tri.panels.assign(3, TriSecLengthSectionInfo(1000, TrussBeamTriSectionInfo(6, 1, 2)));
    // Of these indices only 0 and 2 exist in a list of three panels; -1 and 3 must be ignored.
    // Front and back stay 1,2 in the changed panels.
    tri.SetHoriWeb({0, 2, -1, 3}, 2);
    EXPECT_EQ(TriPanelText(tri.panels), "2,1,2 6,1,2 2,1,2");
    // Panel 1 already has front 1 and back 2, so this call changes nothing; the next one, with 2,
    // turns the pair into 2,1.
    tri.SetFrontWeb({1}, 1);
    EXPECT_EQ(TriPanelText(tri.panels), "2,1,2 6,1,2 2,1,2");
    tri.SetFrontWeb({1}, 2);
    EXPECT_EQ(TriPanelText(tri.panels), "2,1,2 6,2,1 2,1,2");

    MIRU_TrussBeamRectangleParams rect;
    rect.topBottomReverse = true;
    rect.panels.assign(2, SecLengthSectionInfo(1000, TrussBeamRectSectionInfo(6, 6, 1, 1)));
    // Panel 1 gets 1 on the upper face and, through topBottomReverse, 2 on the lower; index 5 does
    // not exist. The front call below leaves its reverse box at the default, so panel 0 gets 2 on
    // both upright faces.
    rect.SetHoriWeb({1, 5}, 1);
    rect.SetFrontWeb({0}, 2);
    EXPECT_EQ(PanelText(rect.panels), "6,6,2,2 1,2,1,1");
}

TEST_F(TriangleParams, MirroringSwapsRisingAndFallingInAllThreeFaces) {
    MIRU_TrussBeamTriangleParams p;
    p.symmetric = true;
    p.nodes = {TrussBeamSecLengthNodeInfo(), TrussBeamSecLengthNodeInfo(1000, TrussBeamNodeInfo()),
               TrussBeamSecLengthNodeInfo(1000, TrussBeamNodeInfo())};
    p.panels = {TriSecLengthSectionInfo(1000, TrussBeamTriSectionInfo(1, 2, 1)),
                TriSecLengthSectionInfo(1000, TrussBeamTriSectionInfo(6, 3, 2))};
    // The copies are appended in reverse order with 1 and 2 exchanged: 6,3,2 becomes 6,3,1, then
    // 1,2,1 becomes 2,1,2. The middle node is shared by both halves, so three nodes become five
    // and not six.
    p.MirrorHalf();
    EXPECT_EQ(TriPanelText(p.panels), "1,2,1 6,3,2 6,3,1 2,1,2");
    EXPECT_EQ(p.nodes.size(), 5u);
}

TEST(TrianglePictures, InsideWebCodesAndPicturesMapBothWays) {
    const struct {
        std::int64_t code;
        int picture;
    } toPicture[] = {{0, 0}, {10, 1}, {11, 2}, {12, 0}, {16, 0}, {-1, 0}};
    // Only 10 and 11 have a picture of their own. Codes such as 12 or -1 show picture 0, which
    // maps back to code 0, so the two functions are not inverse for them.
    for (const auto& c : toPicture)
        EXPECT_EQ(TriInsideWebTypeToImage(c.code), c.picture) << c.code;
    const struct {
        int picture;
        std::int64_t code;
    } toCode[] = {{0, 0}, {1, 10}, {2, 11}, {3, 0}, {-1, 0}};
    for (const auto& c : toCode)
        EXPECT_EQ(ImageToTriInsideWebType(c.picture), c.code) << c.picture;
}

// Rows 1 .. 4 of a beam of four nodes; "-" a dash, "o" a box or picture; columns 5 to 9.
std::string DashRow(int row, int count, int edgeType, bool symmetric) {
    std::string text;
    // Character 0 of the result stands for column 5 and character 4 for column 9, so "-o---" means
    // that column 6 alone has content.
    for (int col = 5; col <= 9; ++col)
        text += TriCellIsDash(row, col, count, edgeType, symmetric) ? '-' : 'o';
    return text;
}

TEST(TriangleGrid, EndRowsShowDashesByEdgeTypeAndSymmetry) {
    // rows[0] is grid row 1. With four nodes row 4 is the last one: it has dashes on a beam
    // entered in full, but none on a symmetric beam, where the list holds one half and its last
    // node is the middle of the beam.
    const struct {
        int edgeType;
        bool symmetric;
        const char* rows[4];
    } cases[] = {
        {0, false, {"-o---", "oo-oo", "ooooo", "-o-o-"}},
        {1, false, {"-o---", "oo-oo", "ooooo", "-o-o-"}},
        {2, false, {"----o", "ooooo", "ooooo", "--ooo"}},
        {0, true, {"-o---", "oo-oo", "ooooo", "ooooo"}},
        {2, true, {"----o", "ooooo", "ooooo", "ooooo"}},
    };
    for (const auto& c : cases)
        for (int row = 1; row <= 4; ++row)
            EXPECT_EQ(DashRow(row, 4, c.edgeType, c.symmetric), c.rows[row - 1])
                << "type " << c.edgeType << (c.symmetric ? " symmetric" : "") << " row " << row;
    // Two nodes: the last row is row 2, whose front web is a dash for types 0 and 1 already.
    EXPECT_EQ(DashRow(2, 2, 0, false), "-o-oo");
}

} // namespace
