// The lattice columns: the straight taper of the segment sizes, the record texts, the member checks, the
// defaults of both kinds, copying, the sections they report, and the document round trip.
#include "model/MIRU_TrussColumn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kx/kx_testing.h"
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_RoundTrip.h"
#include "model/MIRU_TrussColumn_fixture.h"

namespace {

using Segments = std::vector<TrussSegmentSize>;

std::vector<double> Widths(const Segments& segments) {
    std::vector<double> widths;
    for (const TrussSegmentSize& s : segments) widths.push_back(s.width);
    return widths;
}
std::vector<double> Heights(const Segments& segments) {
    std::vector<double> heights;
    for (const TrussSegmentSize& s : segments) heights.push_back(s.height);
    return heights;
}
// Every segment gets the same length and takes its width from the same position of sizes, which
// must hold at least count entries since indexing does not check. The height of -1 counts as not
// given.
Segments Uniform(int count, double length, const std::vector<double>& sizes) {
    Segments segments;
    for (int i = 0; i < count; ++i) segments.emplace_back(length, sizes[static_cast<std::size_t>(i)], -1.0);
    return segments;
}

// The size check ends this helper before an index could run past the shorter list, yet the calling
// test goes on. The tolerance covers the rounding of steps such as 400.0 / 6.0 * 2.0.
void ExpectNear(const std::vector<double>& expected, const std::vector<double>& actual) {
    ASSERT_EQ(expected.size(), actual.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(expected[i], actual[i], 1e-9) << "segment " << i;
}

// --- the taper ----------------------------------------------------------------------------------------------

TEST(LatticeTaper, StretchesBetweenGivenSizesChangeLinearly) {
    TaperAngles widthTapers, heightTapers;
    // Only positions 5 and 9 give a width, so there are two stretches: six segments from the base
    // width 2000 down to 1200, and four from 1200 down to 600.
    const Segments done = miru::ComputeLatticeTaper(
        Uniform(10, 1200.0, {-1, -1, -1, -1, -1, 1200, -1, -1, -1, 600}), 2000.0, 2000.0, widthTapers, heightTapers);
    // The width falls by 800 over six segments. Each side moves in by half of that, 400, so one
    // segment takes off twice 400 / 6 and the first ends at about 1866.67.
    const double step = 400.0 / 6.0 * 2.0;  // 133 1/3 per segment
    ExpectNear({2000 - step, 2000 - 2 * step, 2000 - 3 * step, 2000 - 4 * step, 2000 - 5 * step, 1200, 1050, 900, 750,
                600},
               Widths(done));
    ASSERT_EQ(2u, widthTapers.size());
    // An entry pairs the zero-based index of the segment that ends a stretch with the slope angle
    // of one side, here half of 800 over 6 * 1200 = 7200.
    EXPECT_EQ(5, widthTapers[0].first);
    EXPECT_DOUBLE_EQ(std::atan(400.0 / 7200.0), widthTapers[0].second);
    EXPECT_EQ(9, widthTapers[1].first);
    EXPECT_DOUBLE_EQ(std::atan(300.0 / 4800.0), widthTapers[1].second);
    // No height is given: prismatic at the base height, no tapers.
    ExpectNear(std::vector<double>(10, 2000.0), Heights(done));
    EXPECT_TRUE(heightTapers.empty());
}

TEST(LatticeTaper, EdgeCases) {
    struct Case {
        const char* what;
        Segments segments;
        std::vector<double> widths;
        std::size_t tapers;
    };
    // Zero and negative sizes both count as not given. With 400 at position 3, the base of 800
    // falls by 100 per segment to 400, and the two segments behind it keep 400 without a further
    // taper. In the negative stretch the lengths add up to -300, and the first segment stays at
    // 800.
    const Case cases[] = {
        {"no given size", Uniform(3, 1000.0, {-1, 0, -5}), {800, 800, 800}, 0},
        {"a zero width is not given", Uniform(3, 1000.0, {0, 0, 500}), {700, 600, 500}, 1},
        {"above the only given size", Uniform(6, 1000.0, {-1, -1, -1, 400, -1, -1}), {700, 600, 500, 400, 400, 400}, 1},
        {"no segments", {}, {}, 0},
        // A stretch without height: no slope, so the sizes stay finite (the stop keeps its own).
        {"zero-length stretch", {{0.0, -1, -1}, {0.0, 500, -1}, {1000.0, -1, -1}}, {800, 500, 500}, 1},
        {"negative stretch", {{-500.0, -1, -1}, {200.0, 500, -1}}, {800, 500}, 1},
        {"zero-length segment inside a stretch", {{0.0, -1, -1}, {1000.0, 600, -1}}, {800, 600}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list starts with a stale entry, so a call that appended without clearing would
        // report one taper too many, for instance 1 instead of 0 for no segments.
        TaperAngles widthTapers{{99, 1.0}}, heightTapers;
        const Segments done = miru::ComputeLatticeTaper(c.segments, 800.0, 900.0, widthTapers, heightTapers);
        ExpectNear(c.widths, Widths(done));
        EXPECT_EQ(c.tapers, widthTapers.size());
        // A stretch of length 0 would divide by zero, and a NaN angle would not show in the
        // widths, so the angles are checked apart.
        for (const auto& [index, angle] : widthTapers) EXPECT_TRUE(std::isfinite(angle)) << index;
        for (const TrussSegmentSize& s : done) EXPECT_TRUE(std::isfinite(s.height));
    }
}

// --- record texts -------------------------------------------------------------------------------------------

TEST(LatticeRecords, WindFactorText) {
    TrussColumnLoadWind wind;
    EXPECT_TRUE(wind.FromText("1,1,1,1,1.5,1,1"));
    EXPECT_EQ(TrussColumnLoadWind::Defaults(), wind);
    // Writing uses six decimals and no closing separator, so the text differs from the shorter one
    // that was read while the values stay equal.
    EXPECT_EQ("1.000000,1.000000,1.000000,1.000000,1.500000,1.000000,1.000000", wind.ToText());
    for (const char* bad : {"1,2,3", "1,1,1,1,1.5,1", "1,1,1,1,1.5,1,1,1", "", "1,1,1,1,nan,1,1", "1,1,1,1,1.5x,1,1"}) {
        TrussColumnLoadWind read = TrussColumnLoadWind::Defaults();
        // A read must parse all the fields before it stores one: for 1,2,3 a field-by-field store
        // would leave a 2 in the second factor.
        EXPECT_FALSE(read.FromText(bad)) << bad;
        EXPECT_EQ(TrussColumnLoadWind::Defaults(), read) << bad;
    }
}

TEST(LatticeRecords, WebTypesText) {
    LatticeWebTypes types;
    EXPECT_TRUE(types.FromText("290,-273,274,0,10"));
    EXPECT_EQ(290, types.LeftWebMemberType);
    EXPECT_EQ(-273, types.RightWebMemberType);
    EXPECT_EQ(274, types.FrontWebMemberType);
    EXPECT_EQ(0, types.BackWebMemberType);
    EXPECT_EQ(10, types.HoriCrossSectionType);
    EXPECT_EQ("290,-273,274,0,10", types.ToText());
    const LatticeWebTypes kept = types;
    for (const char* bad : {"272,10", "290,-273,274,x,10", "290,290,290,290,10x", "290,290,,290,10"}) {
        EXPECT_FALSE(types.FromText(bad)) << bad;
        EXPECT_EQ(kept, types) << bad;
    }

    std::vector<LatticeWebTypes> list;
    EXPECT_TRUE(TextToRecordList("290,290,290,290,10;272,272,272,272,0;", list));
    // The two-argument constructor puts its first value into the four web types and its second
    // into the horizontal one, so (290, 10) equals the text 290,290,290,290,10.
    EXPECT_EQ((std::vector<LatticeWebTypes>{LatticeWebTypes(290, 10), LatticeWebTypes(272, 0)}), list);
    EXPECT_FALSE(TextToRecordList("290,290,290,290,10;272;", list));  // one record of one field: no list
    // The first record of the refused text is valid, but the list still holds both records of the
    // earlier read, not that one alone.
    EXPECT_EQ(2u, list.size());
}

TEST(LatticeRecords, ChordRecordText) {
    ChordSectionRecord record;
    record.lengths = {1200.0, 600.5};
    EXPECT_EQ(KX_ID().ToAStr() + ",1200.000000,600.500000", record.ToText());
    ChordSectionRecord read;
    read.FromText(record.ToText());
    EXPECT_EQ(record, read);
    for (const char* bad : {"x,abc,7", "0,abc,7", "", "0,1200,", "-5,1"}) {
        EXPECT_FALSE(read.FromText(bad)) << bad;
        EXPECT_EQ(record, read) << bad;
    }
    EXPECT_TRUE(read.FromText("0"));  // a section over no segments
    // The two lengths left from the reads above must be gone: a successful read replaces the list
    // and does not add to it.
    EXPECT_TRUE(read.lengths.empty());
}

// --- the classes --------------------------------------------------------------------------------------------

class LatticeColumn : public LatticeTest {
protected:
    static MIRU_TrussColumn& Col(const KX_ID& id) { return Obj<MIRU_TrussColumn>(id); }
};

TEST_F(LatticeColumn, MemberChecks) {
    auto& column = Col(Make<MIRU_TrussColumnRectangle>());
    ASSERT_TRUE(column.SetBaseWidth(500.0));
    // Zero and 1000000 lie just outside the accepted values: 999999 and the negative -300 pass
    // below. NaN needs its own case because comparisons with it are false.
    for (const double bad : {0.0, 1000000.0, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(column.SetBaseWidth(bad)) << bad;
        EXPECT_FALSE(column.SetBaseHeight(bad)) << bad;
    }
    EXPECT_EQ(500.0, column.GetBaseWidth());
    EXPECT_TRUE(column.SetBaseWidth(999999.0));
    EXPECT_TRUE(column.SetBaseHeight(-300.0));
    // The depth accepts zero, which the base sizes refuse, and shares their upper limit.
    EXPECT_TRUE(column.SetEarthingDepth(0.0));
    EXPECT_TRUE(column.SetEarthingDepth(-100.0));
    EXPECT_FALSE(column.SetEarthingDepth(1000000.0));
    EXPECT_EQ(-100.0, column.GetEarthingDepth());

    const KX_ID section = MIRU_SectionMgr::Instance()->CreateLibrarySection(SectionType_Angle, "L90X8");
    const KX_ID ground = Make<MIRU_GCLR_CP>();
    // An invalid id does not clear the reference; ClearGCLR is the way to do that. A section id is
    // refused for its class, and a refusal keeps the id set before.
    EXPECT_FALSE(column.SetGCLR(KX_ID()));
    EXPECT_FALSE(column.SetGCLR(section));
    EXPECT_TRUE(column.SetGCLR(ground));
    EXPECT_FALSE(column.SetGCLR(section));
    EXPECT_EQ(ground, column.GetGCLR());
    column.ClearGCLR();
    EXPECT_FALSE(column.GetGCLR().IsValid());

    EXPECT_FALSE(column.SetHoriPoleSec({}));
    EXPECT_FALSE(column.SetHoriPoleSec({section, ground}));
    EXPECT_TRUE(column.SetHoriPoleSec({section, section}));
    EXPECT_FALSE(column.AppendHoriPoleSec(ground));
    EXPECT_EQ(2u, column.GetHoriPoleSec().size());

    // Stored texts go through the same checks: ids of the wrong class leave the members as they were.
    const KX_ID id = column.GetID();
    EXPECT_FALSE(ReadMember(id, "GCLR", section.ToAStr()));
    EXPECT_FALSE(column.GetGCLR().IsValid());
    EXPECT_FALSE(ReadMember(id, "HoriPoleSec", section.ToAStr() + ";" + ground.ToAStr() + ";"));
    EXPECT_EQ(2u, column.GetHoriPoleSec().size());
    EXPECT_FALSE(ReadMember(id, "BaseWidth", "nan"));
    EXPECT_EQ(999999.0, column.GetBaseWidth());
    const TrussColumnLoadWind wind = column.GetLoadWind();
    EXPECT_FALSE(ReadMember(id, "LoadWind", "1,2,3"));
    EXPECT_EQ(wind, column.GetLoadWind());
    // The chord records may be empty, unlike the pole sections, whose setter refused an empty list
    // above.
    EXPECT_TRUE(ReadMember(id, "ChordSecInfo", ""));
    EXPECT_TRUE(column.GetChordSecInfo().empty());
}

TEST_F(LatticeColumn, SegmentsZipOnlyWhenTheCountsAgree) {
    auto& column = Col(Make<MIRU_TrussColumnTriangle>());
    // A segment is length, width, height. The setter splits it into three parallel lists and keeps
    // -1 as it is, without working out a size.
    column.SetColSegments({{1200, -1, 800}, {600, 500, -1}});
    EXPECT_EQ((std::vector<double>{1200, 600}), column.GetColSecLength());
    EXPECT_EQ((std::vector<double>{-1, 500}), column.GetColSecWidth());
    EXPECT_EQ((std::vector<double>{800, -1}), column.GetColSecHeight());
    EXPECT_EQ(1800.0, column.SumColSecLength());
    // Now there are three heights but two lengths and two widths, so the segments cannot be paired
    // and the result is empty, not cut to two.
    column.AppendColSecHeight(100.0);
    EXPECT_TRUE(column.GetColSegments().empty());
}

TEST_F(LatticeColumn, RectangularDefaults) {
    auto& column = Col(Listed<MIRU_TrussColumnRectangle>());
    column.SetDefaults();
    EXPECT_EQ("TC_1", column.GetFrameName());
    EXPECT_EQ(0, column.GetTopLinkType());
    EXPECT_EQ(2200.0, column.GetBaseWidth());
    EXPECT_EQ(2200.0, column.GetBaseHeight());
    EXPECT_EQ(0.0, column.GetEarthingDepth());
    EXPECT_EQ(TrussColumnLoadWind::Defaults(), column.GetLoadWind());
    EXPECT_EQ(std::vector<double>(20, 1200.0), column.GetColSecLength());
    EXPECT_EQ(24000.0, column.SumColSecLength());

    TaperAngles widthTapers, heightTapers;
    const Segments done = MIRU_TrussColumn::ComputeColTaper(column.GetColSegments(), column.GetBaseWidth(),
                                                            column.GetBaseHeight(), widthTapers, heightTapers);
    std::vector<double> expected;
    // The given widths are 1200 at index 10 and 600 at index 19. Eleven segments share the fall of
    // 1000 from 2200, about 90.9 each, and nine share the fall of 600, about 66.7 each.
    for (int i = 1; i <= 10; ++i) expected.push_back(2200.0 - i * 1000.0 / 11.0);
    expected.push_back(1200.0);
    for (int i = 1; i <= 8; ++i) expected.push_back(1200.0 - i * 600.0 / 9.0);
    expected.push_back(600.0);
    ExpectNear(expected, Widths(done));
    ExpectNear(expected, Heights(done));
    // Half the falls over the stretch lengths: 500 over 11 * 1200 = 13200 and 300 over 9 * 1200 =
    // 10800.
    const TaperAngles tapers = {{10, std::atan(500.0 / 13200.0)}, {19, std::atan(300.0 / 10800.0)}};
    ASSERT_EQ(2u, widthTapers.size());
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(tapers[k].first, widthTapers[k].first);
        EXPECT_DOUBLE_EQ(tapers[k].second, widthTapers[k].second);
        EXPECT_DOUBLE_EQ(tapers[k].second, heightTapers[k].second);
    }

    const std::vector<LatticeWebTypes> info = column.GetSecInfo();
    ASSERT_EQ(20u, info.size());
    EXPECT_EQ(LatticeWebTypes(290, 10), info[0]);
    for (std::size_t i = 1; i < 20; ++i) EXPECT_EQ(LatticeWebTypes(272, 10), info[i]) << i;

    const std::vector<ChordSectionRecord> chords = column.GetChordSecInfo();
    // The chord changes where the first taper ends: 11 + 9 segments make up the 20 of the column.
    ASSERT_EQ(2u, chords.size());
    EXPECT_EQ("D325X12.0", SectionName(chords[0].section));
    EXPECT_EQ(std::vector<double>(11, 1200.0), chords[0].lengths);
    EXPECT_EQ("D325X10.0", SectionName(chords[1].section));
    EXPECT_EQ(std::vector<double>(9, 1200.0), chords[1].lengths);
    EXPECT_EQ(SectionType_CirclePipe, MIRU_SectionMgr::TypeOfSection(chords[0].section));

    const std::vector<KX_ID> ids = column.GetSectionIDs();
    // Two chord sections come first, then four lists with one id per segment, 2 + 4 * 20 = 82.
    // Repeated ids are not merged.
    ASSERT_EQ(82u, ids.size());
    std::vector<std::string> names;
    for (const KX_ID& id : ids) names.push_back(SectionName(id));
    std::vector<std::string> expectedNames = {"D325X12.0", "D325X10.0"};
    for (const char* name : {"L90X8", "L90X8", "L100X8", "L70X6"}) expectedNames.insert(expectedNames.end(), 20, name);
    EXPECT_EQ(expectedNames, names);
    EXPECT_EQ(SectionType_Angle, MIRU_SectionMgr::TypeOfSection(ids[2]));
    EXPECT_FALSE(column.GetGCLR().IsValid());
}

TEST_F(LatticeColumn, TriangularDefaultsAndRepeatedDefaults) {
    // An editor lists a new column only on OK, so its reset button finds the same name again.
    (void)MIRU_GJMgr::Instance();  // built before the column, as at the module's activation
    auto& column = Col(Make<MIRU_TrussColumnTriangle>());
    column.SetDefaults();
    const std::size_t objects = host::kx::objectCount();
    column.SetDefaults();  // the reset button: the same sections again, nothing new
    EXPECT_EQ(objects, host::kx::objectCount());
    EXPECT_EQ("TC_1", column.GetFrameName());
    const std::vector<LatticeWebTypes> info = column.GetSecInfo();
    ASSERT_EQ(20u, info.size());
    EXPECT_EQ(LatticeWebTypes(290, 28), info[0]);
    EXPECT_EQ(LatticeWebTypes(272, 28), info[19]);
    EXPECT_EQ(20u, column.GetInsideWebSec().size());
    EXPECT_EQ(2u, column.GetChordSecInfo().size());

    MIRU_GJMgr::Instance()->AddUnique(column.GetID());
    // The triangular column now holds TC_1 in the manager's list, so the next default name must
    // move on.
    auto& other = Col(Listed<MIRU_TrussColumnRectangle>());
    other.SetDefaults();
    EXPECT_EQ("TC_2", other.GetFrameName()) << "names are unique across both kinds";
}

TEST_F(LatticeColumn, Copies) {
    const KX_ID sourceId = Listed<MIRU_TrussColumnRectangle>();
    auto& source = Col(sourceId);
    source.SetDefaults();
    const KX_ID ground = Make<MIRU_GCLR_CP>();
    ASSERT_TRUE(source.SetGCLR(ground));
    ASSERT_TRUE(source.SetEarthingDepth(-250.0));
    source.SetTopLinkType(MIRU_TrussColumn::kPlateConnection);
    source.AddFrame(FrameRecord(7, {1, 2}));

    auto& copy = Col(Listed<MIRU_TrussColumnRectangle>());
    // The target gets a frame of its own, so the empty list below shows that a copy drops the
    // target's frames as well as leaving out the source's.
    copy.AddFrame(FrameRecord(3, {}));
    copy.CopyFrom(sourceId);
    EXPECT_EQ("Copy_TC_1", copy.GetFrameName());
    EXPECT_TRUE(copy.GetFrameID().empty());
    EXPECT_EQ(ground, copy.GetGCLR());
    const miru::MemberTexts sourceTexts = miru::SnapshotMembers(source);
    const miru::MemberTexts copyTexts = miru::SnapshotMembers(copy);
    ASSERT_EQ(sourceTexts.size(), copyTexts.size());
    // Index 2 skips FrameName and FrameID, the first two members, which a copy does not share with
    // its source.
    for (std::size_t i = 2; i < sourceTexts.size(); ++i) EXPECT_EQ(sourceTexts[i], copyTexts[i]);

    auto& second = Col(Listed<MIRU_TrussColumnRectangle>());
    second.CopyFrom(sourceId);
    // The source is still TC_1, so the 2 comes from the search for a free copy name, not from the
    // source's number.
    EXPECT_EQ("Copy_TC_2", second.GetFrameName());

    // A copy of the other kind, or of a source without ground-wire column or sections, keeps its own.
    auto& triangle = Col(Listed<MIRU_TrussColumnTriangle>());
    triangle.SetDefaults();
    const miru::MemberTexts before = miru::SnapshotMembers(triangle);
    triangle.CopyFrom(sourceId);
    EXPECT_EQ(before, miru::SnapshotMembers(triangle));
    auto& bare = Col(Listed<MIRU_TrussColumnRectangle>());
    copy.CopyFrom(bare.GetID());
    EXPECT_EQ(ground, copy.GetGCLR());
    EXPECT_EQ(20u, copy.GetHoriPoleSec().size());
    // An empty segment list is copied while an empty section list is refused, so the lengths are
    // gone and the 20 pole sections remain.
    EXPECT_TRUE(copy.GetColSecLength().empty());
}

TEST_F(LatticeColumn, DeletedGroundWireColumnIsLetGo) {
    const KX_ID ground = Listed<MIRU_GCLR_CP>();
    const KX_ID other = Listed<MIRU_GCLR_CP>();
    auto& carrier = Col(Listed<MIRU_TrussColumnTriangle>());
    carrier.SetDefaults();
    ASSERT_TRUE(carrier.SetGCLR(ground));
    auto& bystander = Col(Listed<MIRU_TrussColumnRectangle>());
    ASSERT_TRUE(bystander.SetGCLR(other));
    const miru::MemberTexts before = miru::SnapshotMembers(carrier);

    MIRU_GJMgr::Instance()->DetachGCLR(ground);
    MIRU_GJMgr::Instance()->Remove(ground);
    EXPECT_FALSE(carrier.GetGCLR().IsValid());
    EXPECT_EQ(other, bystander.GetGCLR());
    const miru::MemberTexts after = miru::SnapshotMembers(carrier);
    ASSERT_EQ(before.size(), after.size());
    // GCLR is the last member, so the loop stops one short of the end.
    for (std::size_t i = 0; i + 1 < before.size(); ++i) EXPECT_EQ(before[i], after[i]) << "only GCLR changes";
    EXPECT_TRUE(MIRU_GJMgr::Instance()->IsSectionUsed(carrier.GetHoriPoleSec().at(0)));
}

// --- round trip ---------------------------------------------------------------------------------------------

miru::MemberTexts LatticeColumnTexts() {
    MIRU_SectionMgr* sections = MIRU_SectionMgr::Instance();
    const std::string pipe = sections->CreateLibrarySection(SectionType_CirclePipe, "D325X12.0").ToAStr();
    const std::string angle = sections->CreateLibrarySection(SectionType_Angle, "L90X8").ToAStr();
    MIRU_NewObject<MIRU_GCLR_CP> ground(cur_rq_doc().Ptr());
    const std::string groundText = ground.Ptr() ? ground->GetID().ToAStr() : std::string();
    // The values differ from the defaults, and the section lists differ in length or content, so a
    // member that is skipped or mixed up with another shows. 0.10000000000000001 is 0.1 written
    // with 17 significant digits.
    return {{"FrameName", "TC_9"},
            {"FrameID", "4,11,12;"},
            {"TopLinkType", "1"},
            {"BaseWidth", "2200.5"},
            {"BaseHeight", "-300."},
            {"EarthingDepth", "-100."},
            {"ColSecLength", "1200.;600.;"},
            {"ColSecWidth", "-1.;800.;"},
            {"ColSecHeight", "0.10000000000000001;700.;"},
            {"LoadWind", "1.000000,1.100000,1.200000,1.300000,1.500000,0.900000,0.800000"},
            {"SecInfo", "290,290,290,290,10;272,273,272,273,11;"},
            {"ChordSecInfo", pipe + ",1200.000000,600.000000;"},
            {"FrontBackWebSec", angle + ";" + pipe + ";"},
            {"LeftRightWebSec", angle + ";"},
            {"HoriPoleSec", pipe + ";" + angle + ";"},
            {"InsideWebSec", angle + ";" + angle + ";"},
            {"GCLR", groundText}};
}

std::vector<KX_ID> LatticeColumnReferences(const KX_ID& self) {
    MIRU_ObjPtr<MIRU_TrussColumn> column(self);
    std::vector<KX_ID> refs = column->GetSectionIDs();
    refs.push_back(column->GetGCLR());
    return refs;
}

using miru::testing::NewInDocument;

// The object registers its row while static objects are constructed, before the tests run. The
// texts do not depend on the column's id, so the parameter stays unnamed.
const miru::testing::RoundTripRegistration kTriangleRow{{
    MIRU_TrussColumnTriangle::RTTI(),
    &NewInDocument<MIRU_TrussColumnTriangle>,
    [](const KX_ID&) { return LatticeColumnTexts(); },
    &LatticeColumnReferences,
}};

const miru::testing::RoundTripRegistration kRectangleRow{{
    MIRU_TrussColumnRectangle::RTTI(),
    &NewInDocument<MIRU_TrussColumnRectangle>,
    [](const KX_ID&) { return LatticeColumnTexts(); },
    &LatticeColumnReferences,
}};

} // namespace
