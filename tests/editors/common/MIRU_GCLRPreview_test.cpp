// The ground-wire column drawn on a column top in the editors' previews: both kinds, and the values that
// stop the drawing.
#include "editors/common/MIRU_GCLRPreview.h"

#include <gtest/gtest.h>

#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_GCLR_Truss3.h"
#include "model/MIRU_GCLR_Truss4.h"
#include <memory>

#include "tests/editors/common/MIRU_Preview_fixture.h"
#include "tests/model/MIRU_Component_fixture.h"

namespace miru::testing {
namespace {

class GCLRPreview : public ComponentTest {
protected:
    void SetUp() override {
        ComponentTest::SetUp();
        m_preview = std::make_unique<TestPreview>();
        m_style.pipeChainStart = gePoint3d(0, 0, 10000);
        m_style.pipeChainSide = geVector3d::kNXAxis;
        m_style.chordLayer = "弦";
        m_style.circleLayer = "圈";
        m_style.lattice.faceLayer = "面";
        m_style.lattice.planeEdgeLayer = "边";
        m_style.lattice.planeInnerLayer = "内";
    }
    void TearDown() override {
        m_preview.reset();
        EXPECT_TRUE(host::testing::violations().empty());
        ComponentTest::TearDown();
    }
    std::string Draw(const KX_ID& gclr) {
        return m_preview->Draw([&] { MIRU_DrawGCLRPreview(gclr, gePoint3d(0, 0, 10000), m_style); });
    }
    static std::size_t On(const std::string& dump, const std::string& layer) { return TestPreview::On(dump, layer); }

    std::unique_ptr<TestPreview> m_preview;
    MIRU_GCLRPreviewStyle m_style;
};

TEST_F(GCLRPreview, APipeColumnWithItsGroundWirePartAndRod) {
    const KX_ID id = NewInDocument<MIRU_GCLR_CP>();
    auto& pipe = ObjectOf<MIRU_GCLR_CP>(id);
    pipe.InitDefault(false, false);
    ASSERT_TRUE(pipe.SetLRLengthZs({2000, 1000}));
    EXPECT_EQ("line (0 0 10000) (0 0 13000) colour 1 layer \"地线柱\"\n"
              "line (0 0 13000) (0 0 15000) colour 1 layer \"避雷针\"\n"
              "line (0 0 15000) (0 0 16000) colour 1 layer \"避雷针\"\n"
              "dim (0 0 10000) (0 0 13000) (0 0 15000) (0 0 16000) side (-1 0 0) flags false 1\n",
              Draw(id));
    // Without the ground-wire part the rod starts on the top; a rod piece of 0 stops the drawing.
    pipe.SetGroundColumnExist(false);
    EXPECT_EQ("line (0 0 10000) (0 0 12000) colour 1 layer \"避雷针\"\n"
              "line (0 0 12000) (0 0 13000) colour 1 layer \"避雷针\"\n"
              "dim (0 0 10000) (0 0 12000) (0 0 13000) side (-1 0 0) flags false 1\n",
              Draw(id));
    ASSERT_TRUE(pipe.SetLRLengthZs({2000, 0}));
    EXPECT_EQ("", Draw(id));
}

TEST_F(GCLRPreview, AFourChordLatticeColumn) {
    const KX_ID id = NewInDocument<MIRU_GCLR_Truss4>();
    auto& lattice = ObjectOf<MIRU_GCLR_Truss4>(id);
    lattice.InitDefault(false, true);
    lattice.SetSingle(false);
    const std::size_t segments = lattice.GetLRSegments().size();
    ASSERT_GT(segments, 0u);
    const std::string dump = Draw(id);
    EXPECT_EQ(4 * segments, On(dump, "弦"));
    EXPECT_EQ(segments, On(dump, "圈"));
    // The rigid base frame (six bars) and the rigid top frame (six bars).
    EXPECT_EQ(12u, On(dump, "刚性杆"));
    EXPECT_GT(On(dump, "面"), 0u);

    // Standing alone it has no rigid base frame.
    lattice.SetSingle(true);
    EXPECT_EQ(6u, On(Draw(id), "刚性杆"));
    // A record count that differs from the segments stops the drawing before anything.
    std::vector<LatticeWebTypes> records = lattice.GetLR_SecInfo();
    records.pop_back();
    lattice.SetLR_SecInfo(records);
    EXPECT_EQ("", Draw(id));
}

TEST_F(GCLRPreview, OtherKindsAndNoColumnDrawNothing) {
    const KX_ID three = NewInDocument<MIRU_GCLR_Truss3>();
    ObjectOf<MIRU_GCLR_Truss3>(three).InitDefault(false, true);
    EXPECT_EQ("", Draw(three));
    EXPECT_EQ("", Draw(KX_ID()));
}

} // namespace
} // namespace miru::testing
