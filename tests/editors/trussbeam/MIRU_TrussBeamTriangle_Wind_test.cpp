// The triangular truss beams' wind-load reference values: the inclined front face measures as the
// rectangular upright face outside the shrink zones and as the slanted side within them; the web area of
// a panel follows the front code by the rectangular table.
#include "editors/trussbeam/MIRU_TrussBeamTriangle_Wind.h"

#include <gtest/gtest.h>

#include <cmath>

#include "editors/trussbeam/MIRU_TrussBeamRectangle_Wind.h"
#include "editors/trussbeam/MIRU_TrussBeam_fixture.h"
#include "model/MIRU_TrussBeamTri_UpsideDn.h"

namespace {

using namespace miru::testing;
using namespace miru::truss;

class TriangleWind : public TrussBeamTest {
protected:
    static MIRU_TrussBeamTriangleParams Upright() {
        MIRU_NewObject<MIRU_TrussBeamTriangle> beam(cur_rq_doc().Ptr());
        beam->SetDefaults();
        MIRU_TrussBeamTriangleParams params;
        params.LoadFromObject(*beam.Ptr());
        return params;
    }
    // The rectangular values with the same geometry, sections and front codes.
    static MIRU_TrussBeamRectangleParams AsRectangle(const MIRU_TrussBeamTriangleParams& t) {
        MIRU_TrussBeamRectangleParams r;
        r.name = t.name;
        r.edgeTypeIndex = t.edgeTypeIndex;
        r.width = t.width;
        r.height = t.height;
        r.leftOffset = t.leftOffset;
        r.rightOffset = t.rightOffset;
        r.shrinkNum = t.shrinkNum;
        r.edgeWidth = t.edgeWidth;
        r.symmetric = t.symmetric;
        r.nodes = t.nodes;
        for (const TriSecLengthSectionInfo& panel : t.panels) {
            const TrussBeamTriSectionInfo& s = panel.SectionInfo;
            r.panels.emplace_back(panel.SecLen, TrussBeamRectSectionInfo(s.HoriWebType, s.HoriWebType,
                                                                        s.VertFrontWebType, s.VertBackWebType));
        }
        r.upChordSec = t.upChordSec;
        r.downChordSec = t.downChordSec;
        r.horiPoleSec = t.horiPoleSec;
        r.vertPoleSec = t.vertPoleSec;
        r.horiWebSec = t.horiWebSec;
        r.vertWebSec = t.vertWebSec;
        r.insideWebSec = t.insideWebSec;
        return r;
    }
};

TEST_F(TriangleWind, WithoutShrinkingTheInclinedFaceMeasuresAsTheUprightOne) {
    for (int type : {0, 1, 2})
        for (bool symmetric : {true, false}) {
            SCOPED_TRACE(std::to_string(type) + (symmetric ? " symmetric" : ""));
            MIRU_TrussBeamTriangleParams t = Upright();
            t.edgeTypeIndex = type;
            t.shrinkNum = 0;
            if (!symmetric) t.MirrorHalf();
            t.symmetric = symmetric;
            const TrussBeamLoadWind tri = CalcWindLoadReference(t);
            const TrussBeamLoadWind rect = CalcWindLoadReference(AsRectangle(t));
            EXPECT_DOUBLE_EQ(tri.ShieldY, rect.ShieldY);
            EXPECT_DOUBLE_EQ(tri.ShapeY, rect.ShapeY);
            EXPECT_DOUBLE_EQ(tri.ShapeX, rect.ShapeX);
            EXPECT_DOUBLE_EQ(tri.ShieldX, 1.0);
            EXPECT_DOUBLE_EQ(tri.Vibration, 1.5);
            EXPECT_GT(tri.ShieldY, 0.0);
            EXPECT_LT(tri.ShieldY, 1.0);
        }
}

TEST_F(TriangleWind, WithinTheShrinkZonesTheSlantedSideIsShorterThanTheUprightSum) {
    MIRU_TrussBeamTriangleParams t = Upright();
    t.MirrorHalf();
    t.symmetric = false;
    t.edgeTypeIndex = 2;
    t.width = 1000;
    t.edgeWidth = 600;
    t.shrinkNum = 2;
    const TrussBeamLoadWind tri = CalcWindLoadReference(t);
    const TrussBeamLoadWind rect = CalcWindLoadReference(AsRectangle(t));
    // The rectangular face measures H + ws for its shrunk verticals, the triangular sqrt(ws² + H²).
    EXPECT_LT(tri.ShieldY, rect.ShieldY);
    // Upright and inverted kinds give the same values from the same fields.
    MIRU_NewObject<MIRU_TrussBeamTri_UpsideDn> inverted(cur_rq_doc().Ptr());
    inverted->SetDefaults();
    MIRU_TrussBeamTriangleParams i;
    i.LoadFromObject(*inverted.Ptr());
    i.nodes = t.nodes;
    i.panels = t.panels;
    i.upChordSec = t.upChordSec;
    i.downChordSec = t.downChordSec;
    i.vertPoleSec = t.vertPoleSec;
    i.vertWebSec = t.vertWebSec;
    i.width = t.width;
    i.height = t.height;
    i.edgeWidth = t.edgeWidth;
    i.leftOffset = t.leftOffset;
    i.rightOffset = t.rightOffset;
    i.shrinkNum = t.shrinkNum;
    i.edgeTypeIndex = t.edgeTypeIndex;
    i.symmetric = t.symmetric;
    EXPECT_EQ(CalcWindLoadReference(i), tri);
}

TEST(TrianglePanelWebArea, FollowsTheFrontCodeByTheRectangularTable) {
    // A panel 3 long and 4 high, inclined: its diagonals are 5 long; the width is 2.
    const gePoint3d pa(0, 0, 0), pb(3, 0, 0), pc(0, 0, 4), pd(3, 0, 4);
    const struct {
        std::int64_t code;
        double area;
    } cases[] = {{0, 0.0}, {1, 10.0}, {2, 10.0}, {6, 20.0}, {4, 0.0}, {9, 0.0}};
    for (const auto& c : cases) {
        const TrussBeamTriSectionInfo codes(5, c.code, 7);
        EXPECT_DOUBLE_EQ(CalcPanelWebArea(pa, pc, pb, pd, codes, 2.0), c.area) << c.code;
        EXPECT_DOUBLE_EQ(CalcPanelWebArea(pa, pc, pb, pd, TrussBeamRectSectionInfo(1, 1, c.code, 7), 2.0),
                         c.area);
    }
    // "Λ": two halves of sqrt(1.5² + 4²) each.
    EXPECT_NEAR(CalcPanelWebArea(pa, pc, pb, pd, TrussBeamTriSectionInfo(0, 3, 0), 2.0),
                2.0 * 2.0 * std::sqrt(1.5 * 1.5 + 16.0), 1e-9);
}

} // namespace
