// Placing truss beams into the host model: what a placement creates (golden digests of small beams of every
// kind and variant), its property map, the record in the component, and the runs that create nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <type_traits>
#include <string>
#include <vector>

#include "bek/bek_testing.h"
#include "generation/MIRU_GeometryCreate.h"
#include "generation/MIRU_Generation_fixture.h"
#include "generation/frame_checks.h"
#include "model/MIRU_TrussBeamRectangle.h"
#include "model/MIRU_TrussBeamTri_UpsideDn.h"
#include "model/MIRU_TrussBeamTriangle.h"
#include "testing.h"

namespace {

using miru::testing::Num;

// Beam builds a small component, Place runs the generator on it, and Digest reads the result back
// from the host model as text. The tests check what reached the host, not what the generator meant
// to do.
class TrussBeamGenPlacement : public miru::testing::GenerationTest {
protected:
    // A beam of the kind with its defaults, cut down to its first `panels` stored panels (the stored
    // lists kept in step) and as long as the offsets and the panels, listed with the component manager.
    template <class T> static KX_ID Beam(std::size_t panels, bool symmetric) {
        MIRU_NewObject<T> created(cur_rq_doc().Ptr());
        T& b = *created.Ptr();
        b.SetDefaults();
        // Takes the list by value and only ever shortens it: a default list with fewer entries
        // than asked for is not padded with empty ones.
        const auto cut = [](auto list, std::size_t n) {
            list.resize(std::min(list.size(), n));
            return list;
        };
        std::vector<double> lengths = cut(b.GetBeamSecLength(), panels + 1);
        b.SetBeamSecLength(lengths);
        b.SetNodeInfo(cut(b.GetNodeInfo(), panels + 1));
        // There is one record per panel here, while the other lists have one entry per node, hence
        // panels and not panels + 1. Mixing the two up gives lists out of step, and such a beam is
        // not placed.
        b.SetSectionInfo(cut(b.GetSectionInfo(), panels));
        EXPECT_TRUE(b.SetHoriPoleSec(cut(b.GetHoriPoleSec(), panels + 1)));
        EXPECT_TRUE(b.SetVertPoleSec(cut(b.GetVertPoleSec(), panels + 1)));
        EXPECT_TRUE(b.SetHoriWebSec(cut(b.GetHoriWebSec(), panels + 1)));
        EXPECT_TRUE(b.SetVertWebSec(cut(b.GetVertWebSec(), panels + 1)));
        EXPECT_TRUE(b.SetInsideWebSec(cut(b.GetInsideWebSec(), panels + 1)));
        b.SetBeSymmetric(symmetric);
        // Summed from the lengths really kept after the cut. A symmetric beam stores only its left
        // half, so the span counts twice, while each offset is added once.
        double span = 0.0;
        for (double len : lengths) span += len;
        if (symmetric) span *= 2.0;
        EXPECT_TRUE(b.SetBeamLength(b.GetTBeamLeftOffset() + span + b.GetTBeamRightOffset()));
        MIRU_GJMgr::Instance()->AddUnique(b.GetID());
        return b.GetID();
    }
    template <class T> static T& Obj(const KX_ID& id) { return *MIRU_ObjPtr<T>(id).Ptr(); }

    static int Place(const KX_ID& beam, gePoint3d start = {0, 0, 0}, gePoint3d end = {10000, 0, 0}) {
        // Generate leaves the number alone when it creates nothing, so a failed placement returns
        // -1 and the callers' check for a group above 0 catches it.
        int group = -1;
        GeometryCreateBeam(beam, start, end).Generate(&group);
        return group;
    }

    // One line per element of the group: ends, section id, angle, releases (entries 1 and 2), L0 factors;
    // then the tagged nodes with their point list.
    static std::string Digest(int group) {
        const host::bek::Model& m = host::bek::model();
        std::ostringstream out;
        // Nodes are written by their coordinates, so the digest does not depend on how the host
        // numbers them. A missing node makes at() throw instead of printing an invented point.
        const auto point = [&](int node) {
            const host::bek::Node& n = m.nodes.at(node);
            return Num(n.x) + "," + Num(n.y) + "," + Num(n.z);
        };
        for (const int id : host::bek::groupElements(group)) {
            const host::bek::Element& e = m.elements.at(id);
            out << point(e.node1) << ">" << point(e.node2) << " s" << e.section << " a" << Num(e.angle);
            if (e.hasReleases) out << " r" << Num(e.releases().at("SpBrac")[0]) << Num(e.releases().at("SpBrac")[1]);
            // The factors are optional, as the rigid links have none. Only the first three
            // characters are kept, so later digits do not reach the digest. The two keys belong
            // together: if the second is missing, at() throws.
            if (auto it = e.properties.find("TELO_L0CSI"); it != e.properties.end())
                out << " L" << it->second.substr(0, 3) << "/" << e.properties.at("TELO_L0CSO").substr(0, 3);
            out << "\n";
        }
        // The block key carries the group number, so nodes tagged by another placement in the same
        // model stay out of this digest.
        const std::string key = "TELO_ID:" + std::to_string(group);
        for (const auto& [id, node] : m.nodes) {
            auto block = node.blocks().find(key);
            if (block != node.blocks().end()) out << "tag " << point(id) << " " << block->second.at("Origin") << "\n";
        }
        return out.str();
    }
};

// --- what a placement records ----------------------------------------------------------------------------------

TEST_F(TrussBeamGenPlacement, PropertyMapOfEachKind) {
    const struct {
        KX_ID beam;
        const char* kind;
        const char* shape;
    } cases[] = {
        {Beam<MIRU_TrussBeamTriangle>(1, false), "TriangleTrussBeam", "3"},
        {Beam<MIRU_TrussBeamTri_UpsideDn>(1, false), "TriangleUpsideDnTrussBeam", "3"},
        {Beam<MIRU_TrussBeamRectangle>(1, false), "RectangleTrussBeam", "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Obj<MIRU_TrussBeam>(c.beam).SetFrameName("TB_1");
        const int group = Place(c.beam, {0, 0, 0}, {0, 5000, 0});
        // An ASSERT is needed here because front() and back() below must not be called on an empty
        // group.
        ASSERT_GT(group, 0);
        const host::bek::Element& first = host::bek::model().elements.at(host::bek::groupElements(group).front());
        // The two L0 values are copied from the element itself, so only their presence is tested.
        // If one is missing, the expected map still holds its key with "?" and the comparison
        // fails. All other entries are compared by value.
        libBEK::PropertyMap expected{
            {"KOVA_QA", c.beam.ToAStr()}, {"TELO", "CreateModel"}, {"TELO_CT", c.kind}, {"TELO_ID", std::to_string(group)},
            {"TELO_NAME", "TB_1"}, {"TELO_Shape", c.shape}, {"TELO_DF_X", "1.000000"}, {"TELO_DF_Y", "1.000000"},
            {"TELO_TX_X", "1.000000"}, {"TELO_TX_Y", "1.000000"}, {"TELO_FZ", "1.500000"},
            {"TELO_Width", "1200.000000"}, {"TELO_Height", "1800.000000"}, {"TELO_EdgeWidth", "800.000000"},
            {"TELO_EdgeHeight", "1800.000000"}, {"TELO_ShrinkNum", "0"},
            // a beam along +Y: local X is world Y, local Y is world -X
            {"TELO_AxisX", "0.000000,1.000000,0.000000"}, {"TELO_AxisY", "-1.000000,0.000000,0.000000"},
            {"TELO_L0CSI", first.properties.count("TELO_L0CSI") ? first.properties.at("TELO_L0CSI") : "?"},
            {"TELO_L0CSO", first.properties.count("TELO_L0CSO") ? first.properties.at("TELO_L0CSO") : "?"},
        };
        EXPECT_EQ(expected, first.properties);
        // The rigid links carry the map without the member keys.
        const host::bek::Element& last = host::bek::model().elements.at(host::bek::groupElements(group).back());
        EXPECT_EQ(0u, last.properties.count("TELO_L0CSI"));
        // The member map has 20 entries, so the link must have 18. Together with the check above,
        // this shows that nothing else was dropped or added.
        EXPECT_EQ(expected.size() - 2, last.properties.size());
    }
}

TEST_F(TrussBeamGenPlacement, TwoPlacementsGiveTwoGroupsAndRecordsInOrder) {
    const KX_ID beam = Beam<MIRU_TrussBeamTriangle>(2, true);
    const int g1 = Place(beam);
    const int g2 = Place(beam, {0, 5000, 0}, {10000, 5000, 0});
    ASSERT_GT(g1, 0);
    EXPECT_NE(g1, g2);
    const std::vector<FrameRecord> frames = Frames(beam);
    // The records are read by index from here on, so the test stops if there are not exactly two.
    ASSERT_EQ(2u, frames.size());
    EXPECT_EQ(g1, frames[0].GetGroupId());
    EXPECT_EQ(g2, frames[1].GetGroupId());
    EXPECT_EQ(host::bek::groupElements(g1), frames[0].GetElementIds());
    EXPECT_TRUE(miru::testing::IsConnectedFrame(host::testing::modelJson(), g1));
    EXPECT_TRUE(miru::testing::IsConnectedFrame(host::testing::modelJson(), g2));
    // The copy is found again from its elements at the tagged nodes.
    Json::Value config;
    // The group number selects the tag block, so the second placement must give its own start
    // point at y = 5000 and not that of the first. The config is only an output the call requires.
    const std::vector<gePoint3d> origin = MIRU_ToolsHelper::Instance()->GetElementsOriginAndConfig(g2, frames[1].GetElementIds(), config);
    ASSERT_EQ(2u, origin.size());
    EXPECT_TRUE(origin[0].IsEqualTo({0, 5000, 0}));
}

TEST_F(TrussBeamGenPlacement, RunsThatCreateNothing) {
    // Made before the spoilt beams but placed last, to see which group number the failed runs have
    // left.
    const KX_ID beam = Beam<MIRU_TrussBeamRectangle>(2, false);
    const struct {
        const char* what;
        void (*spoil)(MIRU_TrussBeamRectangle&);
        gePoint3d end;
    } cases[] = {
        {"one panel record too many", [](MIRU_TrussBeamRectangle& b) {
             std::vector<TrussBeamRectSectionInfo> infos = b.GetSectionInfo();
             infos.push_back(infos.back());
             b.SetSectionInfo(infos);
         }, {10000, 0, 0}},
        {"a section list one short", [](MIRU_TrussBeamRectangle& b) {
             std::vector<KX_ID> ids = b.GetVertWebSec();
             ids.pop_back();
             (void)b.SetVertWebSec(ids);
         }, {10000, 0, 0}},
        {"the same point picked twice", [](MIRU_TrussBeamRectangle&) {}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new beam for each case keeps one kind of damage from reaching the next. The third case
        // leaves the beam intact and fails through its end point alone, which equals the start.
        const KX_ID copy = Beam<MIRU_TrussBeamRectangle>(2, false);
        c.spoil(Obj<MIRU_TrussBeamRectangle>(copy));
        // Taken after the beam is built and spoilt, so only Generate lies between the two
        // snapshots. Comparing the whole model also catches stray nodes or sections, not just
        // elements.
        const std::string before = host::testing::modelJson();
        // A value that no placement here would return, so an untouched output can be told from one
        // reset to 0 or -1.
        int group = 77;
        GeometryCreateBeam(copy, {0, 0, 0}, c.end).Generate(&group);
        EXPECT_EQ(77, group);
        EXPECT_EQ(before, host::testing::modelJson());
        EXPECT_TRUE(Frames(copy).empty());
    }
    // The next real placement draws group 1: no number was used up.
    EXPECT_EQ(1, Place(beam));
}

TEST_F(TrussBeamGenPlacement, ShrinkCountBeyondTheNodesActsAsTheLargestCount) {
    // Two panels give nodes 0 to 2, so 2 is the largest usable count and 99999 has to act like it.
    const KX_ID big = Beam<MIRU_TrussBeamTriangle>(2, false), fit = Beam<MIRU_TrussBeamTriangle>(2, false);
    EXPECT_TRUE(Obj<MIRU_TrussBeam>(big).SetEdgeShrinkNum(99999));
    EXPECT_TRUE(Obj<MIRU_TrussBeam>(fit).SetEdgeShrinkNum(2));
    const int g1 = Place(big);
    const int g2 = Place(fit, {0, 8000, 0}, {10000, 8000, 0});
    std::string a = Digest(g1), b = Digest(g2);
    // Same members, only moved by 8000 along y: compare the counts of lines and the property.
    EXPECT_EQ(std::count(a.begin(), a.end(), '\n'), std::count(b.begin(), b.end(), '\n'));
    // The property records the count that was used, not the stored one, so a reader of the host
    // model sees 2.
    const auto& first = host::bek::model().elements.at(host::bek::groupElements(g1).front());
    EXPECT_EQ("2", first.properties.at("TELO_ShrinkNum"));
    EXPECT_EQ(99999u, Obj<MIRU_TrussBeam>(big).GetEdgeShrinkNum());  // the stored value is kept
}

TEST_F(TrussBeamGenPlacement, SectionTheHostCannotDefinePlacesNothing) {
    // A user angle as the web section of panel 1: the host has no definition for it.
    const KX_ID beam = Beam<MIRU_TrussBeamTriangle>(2, false);
    std::vector<KX_ID> webs = Obj<MIRU_TrussBeam>(beam).GetVertWebSec();
    // Only one entry is replaced and the chords keep usable sections. The run is still all or
    // nothing: one section that cannot be defined stops the whole beam before any element is made.
    webs[1] = MIRU_SectionMgr::Instance()->CreateUserSection(SectionType_Angle);
    ASSERT_TRUE(Obj<MIRU_TrussBeam>(beam).SetVertWebSec(webs));
    int group = 5;
    GeometryCreateBeam(beam, {0, 0, 0}, {10000, 0, 0}).Generate(&group);
    EXPECT_EQ(5, group);
    EXPECT_TRUE(host::bek::model().elements.empty());
    EXPECT_TRUE(Frames(beam).empty());
    // The failure is also reported to the user: the transcript must say that a section definition
    // failed and no members were generated.
    EXPECT_NE(std::string::npos, host::testing::transcriptText().find("截面定义失败，构件未生成"));
}

TEST_F(TrussBeamGenPlacement, DefaultBeamsOfEveryKindAreSoundFramesInAnyDirection) {
    // The pointer argument only carries the type to the lambda and is never dereferenced, so the
    // callers pass null. Unlike Beam, this keeps the full default lists.
    const auto full = [](auto* kind, bool forLength) {
        using T = std::remove_pointer_t<decltype(kind)>;
        MIRU_NewObject<T> created(cur_rq_doc().Ptr());
        if (forLength)
            created->SetDefaultsForLength(20000.0);
        else
            created->SetDefaults();
        MIRU_GJMgr::Instance()->AddUnique(created->GetID());
        return created->GetID();
    };
    const std::vector<KX_ID> beams{
        full(static_cast<MIRU_TrussBeamTriangle*>(nullptr), false), full(static_cast<MIRU_TrussBeamTriangle*>(nullptr), true),
        full(static_cast<MIRU_TrussBeamTri_UpsideDn*>(nullptr), false),
        full(static_cast<MIRU_TrussBeamTri_UpsideDn*>(nullptr), true),
        full(static_cast<MIRU_TrussBeamRectangle*>(nullptr), false), full(static_cast<MIRU_TrussBeamRectangle*>(nullptr), true)};
    // Along +X, towards -X and -Y, and rising at an angle.
    const gePoint3d ends[] = {{30000, 0, 0}, {-20000, -15000, 0}, {12000, 9000, 4000}};
    // Each placement moves 50000 further along y. The ends reach at most 15000 sideways, so the 18
    // frames stay apart and no connection can come from a neighbour's nodes.
    int row = 0;
    for (const KX_ID& beam : beams) {
        for (const gePoint3d& end : ends) {
            SCOPED_TRACE(std::to_string(row) + " " + Num(end.x) + "," + Num(end.y));
            const gePoint3d start(0, 50000.0 * row++, 0);
            const int group = Place(beam, start, {start.x + end.x, start.y + end.y, end.z});
            ASSERT_GT(group, 0);
            EXPECT_TRUE(miru::testing::IsConnectedFrame(host::testing::modelJson(), group));
        }
    }
}

TEST_F(TrussBeamGenPlacement, BeamWithoutPanelsGetsOnlyItsLinksAndEndNodes) {
    // With 0 panels the node lists keep one entry and the panel records none, the smallest input
    // that the list check accepts.
    const KX_ID beam = Beam<MIRU_TrussBeamTriangle>(0, false);
    EXPECT_TRUE(Obj<MIRU_TrussBeam>(beam).SetBeamLength(1000));
    const int group = Place(beam);
    ASSERT_GT(group, 0);
    // The links run from each picked point to x = 300 and x = 700 at half the width of 1200 to
    // either side. They show no L0 factors, and both end nodes carry the same list of two points.
    EXPECT_EQ("0,0,0>300,-600,0 s3 a0 r00\n"
              "0,0,0>300,600,0 s3 a0 r00\n"
              "1000,0,0>700,-600,0 s3 a0 r00\n"
              "1000,0,0>700,600,0 s3 a0 r00\n"
              "tag 0,0,0 0.,0.,0.;1000.,0.,0.;\n"
              "tag 1000,0,0 0.,0.,0.;1000.,0.,0.;\n",
              Digest(group));
}

// --- golden digests of small beams --------------------------------------------------------------------------

// The digest of one placement of each kind's default and its variants, against the texts in
// tests/generation/MIRU_TrussBeamGen_golden/. With MIRU_WRITE_GOLDEN set the texts are written instead.
TEST_F(TrussBeamGenPlacement, GoldenDigests) {
    using Tri = MIRU_TrussBeamTriangle;
    using Inv = MIRU_TrussBeamTri_UpsideDn;
    using Rect = MIRU_TrussBeamRectangle;
    const auto set = [](auto ok) { EXPECT_TRUE(ok); };
    const struct {
        const char* name;
        // The beam is made by a call inside the loop, not while the table is built, because Fresh
        // runs first in each round. std::function is used since some of the lambdas capture the
        // checker, which a plain function pointer cannot hold.
        std::function<KX_ID()> make;
    } cases[] = {
        {"triangle_default", [] { return Beam<Tri>(1, true); }},
        {"triangle_type2", [&] {
             const KX_ID id = Beam<Tri>(2, false);
             set(Obj<Tri>(id).SetTBeamType(2));
             return id;
         }},
        {"triangle_type3_shrink", [&] {
             const KX_ID id = Beam<Tri>(2, false);
             set(Obj<Tri>(id).SetTBeamType(3));
             set(Obj<Tri>(id).SetEdgeShrinkNum(1));
             return id;
         }},
        {"triangle_no_offsets", [&] {
             // Beam set the length with the offsets included, so it is set again once they are
             // zero. Otherwise length and panels would no longer agree.
             const KX_ID id = Beam<Tri>(1, false);
             set(Obj<Tri>(id).SetTBeamLeftOffset(0));
             set(Obj<Tri>(id).SetTBeamRightOffset(0));
             set(Obj<Tri>(id).SetBeamLength(1200));
             return id;
         }},
        {"upsidedown_default", [] { return Beam<Inv>(1, true); }},
        {"upsidedown_shrink", [&] {
             const KX_ID id = Beam<Inv>(2, false);
             set(Obj<Inv>(id).SetEdgeShrinkNum(1));
             return id;
         }},
        {"rectangle_default", [] { return Beam<Rect>(1, true); }},
        {"rectangle_type6", [&] {
             const KX_ID id = Beam<Rect>(2, false);
             set(Obj<Rect>(id).SetTBeamType(6));
             return id;
         }},
        {"rectangle_type7_link2_shrink", [&] {
             const KX_ID id = Beam<Rect>(2, false);
             set(Obj<Rect>(id).SetTBeamType(7));
             Obj<Rect>(id).SetTB4LinkType(2);
             set(Obj<Rect>(id).SetEdgeShrinkNum(1));
             return id;
         }},
        {"rectangle_link2_one_panel", [&] {
             // With one panel the first and the last panel are the same, so both end rules meet in
             // it.
             const KX_ID id = Beam<Rect>(1, false);
             set(Obj<Rect>(id).SetTBeamType(7));
             Obj<Rect>(id).SetTB4LinkType(2);
             return id;
         }},
    };
    // Only the presence of the variable counts: an empty value or "0" also switches to writing.
    const bool write = std::getenv("MIRU_WRITE_GOLDEN") != nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Group and section numbers restart for each case, so a digest does not depend on the
        // cases before it. This has to come before make, which puts the beam into the new
        // document.
        Fresh();
        const KX_ID beam = c.make();
        // Away from the origin and along +Y, so the texts also pin the shift and the turn from the
        // beam frame into the model.
        const int group = Place(beam, {1000, 2000, 0}, {1000, 12000, 0});
        ASSERT_GT(group, 0);
        if (std::string(c.name) == "triangle_no_offsets") {
            // Without links no member ends at the start point: its tagged node stands alone (the end point
            // falls on the end cross-pole here), and the chord start carries the block as well.
            const std::vector<std::string> problems = miru::testing::FrameProblems(host::testing::modelJson(), group);
            // Exactly one problem is allowed, the lone start node. A second one would mean a real
            // gap in the frame, and the size check also guards the index below.
            ASSERT_EQ(1u, problems.size());
            EXPECT_NE(std::string::npos, problems[0].find("is not connected"));
            Json::Value config;
            EXPECT_EQ(2u, MIRU_ToolsHelper::Instance()->GetElementsOriginAndConfig(group, Frames(beam)[0].GetElementIds(), config).size());
        } else {
            EXPECT_TRUE(miru::testing::IsConnectedFrame(host::testing::modelJson(), group));
        }
        const std::string path = std::string(MIRU_TEST_DATA) + "/generation/MIRU_TrussBeamGen_golden/" + c.name + ".txt";
        const std::string digest = Digest(group);
        if (write) {
            // In write mode the frame checks above still run, but nothing is compared. Run again
            // without the variable to test against the new texts.
            std::ofstream(path) << digest;
            continue;
        }
        // A golden file that is missing reads as an empty text, which no placed beam matches, so a
        // new case fails until its text has been written.
        std::ifstream in(path);
        std::stringstream golden;
        golden << in.rdbuf();
        EXPECT_EQ(golden.str(), digest);
    }
}

} // namespace
