// The wind-sail column: member checks, defaults with their sections, the working lists of its editor,
// copying, the section list, stored texts, and its document round-trip row.
#include "model/MIRU_WindSailColumn.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "model/MIRU_CirclePipeColumn.h"
#include "model/MIRU_Component_fixture.h"
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_RoundTrip.h"

namespace {

using miru::testing::MemberText;
using miru::testing::MemberTextsOf;
using miru::testing::SectionName;

// Comparisons with NaN are false, so a range check written as a refusal of values beyond the limit
// would let it pass; hence a case of its own.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
using Patterns = std::vector<std::uint64_t>;
using Heights = std::vector<double>;

KX_ID NewSail() {
    return miru::testing::NewInDocument<MIRU_WindSailColumn>();
}
// The reference lives as long as the object in the document, so a test that clears the document
// must ask again by id.
MIRU_WindSailColumn& Sail(const KX_ID& id) {
    return miru::testing::ObjectOf<MIRU_WindSailColumn>(id);
}

using WindSail = miru::testing::ComponentTest;

TEST_F(WindSail, DefaultsAfterCreation) {
    const KX_ID id = NewSail();
    ASSERT_TRUE(id.IsValid());
    const MIRU_WindSailColumn& s = Sail(id);
    EXPECT_EQ("WSC_1", s.GetFrameName());
    EXPECT_EQ(7000.0, s.GetBaseWidth());
    EXPECT_EQ(0.0, s.GetEarthingDepth());
    EXPECT_EQ((Heights{4500.0, 4500.0}), s.GetTopLengthZs());
    EXPECT_EQ((Heights{11000.0, 11000.0, 11000.0}), s.GetBotLengthZs());
    // SecInfo goes with the lower segments and SecInfo2 with the upper ones, as their lengths of 3
    // and 2 match the heights.
    EXPECT_EQ((Patterns{1, 1, 1}), s.GetSecInfo());
    EXPECT_EQ((Patterns{1, 1}), s.GetSecInfo2());
    // The working lists put the two upper segments before the three lower ones.
    EXPECT_EQ((Heights{4500.0, 4500.0, 11000.0, 11000.0, 11000.0}), s.GetAllLengthZs());
    EXPECT_EQ((Patterns{1, 1, 1, 1, 1}), s.GetAllSecInfo());
    EXPECT_TRUE(s.GetHasMainBrace());
    EXPECT_TRUE(s.GetHasSecBrace());
    EXPECT_EQ(4000.0, s.GetMainBraceWidth());
    EXPECT_EQ(1900.0, s.GetSecBraceWidth());
    EXPECT_EQ((LoadWindPair{2.0, 1.3}), s.GetLoadWind());
    EXPECT_FALSE(s.GetGCLR().IsValid());
    EXPECT_TRUE(s.GetFrameID().empty());

    const KX_ID pipe = s.GetColumnSec();
    EXPECT_EQ("D325X16.0", SectionName(pipe));
    EXPECT_TRUE(pipe.IsExactly(MIRU_SectionCirclePipe::RTTI()));
    EXPECT_EQ(pipe, s.GetMainBraceSec());
    EXPECT_EQ(pipe, s.GetSecBraceSec());
    EXPECT_EQ(std::vector<KX_ID>(4, pipe), s.GetBeamSecHor());
    EXPECT_EQ(std::vector<KX_ID>(4, pipe), s.GetBeamSecTil());
    const KX_ID angle = s.GetBeamSecSub().front();
    EXPECT_EQ("L70X6", SectionName(angle));
    EXPECT_TRUE(angle.IsExactly(MIRU_SectionAngle::RTTI()));
    EXPECT_EQ(std::vector<KX_ID>(4, angle), s.GetBeamSecSub());

    // 15 ids: column and braces, then four of each joint list.
    std::vector<KX_ID> expected(11, pipe);
    expected.insert(expected.end(), 4, angle);
    EXPECT_EQ(expected, s.GetSectionIDs());
    MIRU_GJMgr::Instance()->AddUnique(id);
    EXPECT_TRUE(MIRU_GJMgr::Instance()->IsSectionUsed(pipe));
    EXPECT_TRUE(MIRU_GJMgr::Instance()->IsSectionUsed(angle));

    // A second column finds the sections instead of making new ones, and gets the next name.
    const std::size_t sections = MIRU_SectionBase::RTTI()->GetObjects().size();
    // The section count is taken before this column is made, and the first column is listed by
    // now, which takes WSC_1.
    const KX_ID second = NewSail();
    EXPECT_EQ("WSC_2", Sail(second).GetFrameName());
    EXPECT_EQ(s.GetSectionIDs(), Sail(second).GetSectionIDs());
    EXPECT_EQ(sections, MIRU_SectionBase::RTTI()->GetObjects().size());
}

TEST_F(WindSail, ChecksOfTheWidthsAndTheSoilCover) {
    MIRU_WindSailColumn& s = Sail(NewSail());
    struct Case {
        double value;
        bool width;
        bool depth;
    };
    // The two rules differ at zero alone: no width may be zero, the soil cover may. Both take
    // 999999 and refuse 1000000, and a large negative value such as -1e9 passes.
    const Case cases[] = {
        {0.0, false, true},        {-0.001, true, true}, {-1e9, true, true},    {999999.0, true, true},
        {1000000.0, false, false}, {kNaN, false, false}, {1e300, false, false}, {150000.0, true, true},
    };
    using Setter = bool (MIRU_WindSailColumn::*)(const double&);
    using Getter = double (MIRU_WindSailColumn::*)() const;
    // The three widths follow one rule, so pairs of member pointers run them through the same
    // cases.
    const std::pair<Setter, Getter> widths[] = {
        {&MIRU_WindSailColumn::SetBaseWidth, &MIRU_WindSailColumn::GetBaseWidth},
        {&MIRU_WindSailColumn::SetMainBraceWidth, &MIRU_WindSailColumn::GetMainBraceWidth},
        {&MIRU_WindSailColumn::SetSecBraceWidth, &MIRU_WindSailColumn::GetSecBraceWidth},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.value);
        for (const auto& [set, get] : widths) {
            // 12 is not among the cases, so a refused value is told from an accepted one by what
            // the getter returns.
            ASSERT_TRUE((s.*set)(12.0));
            EXPECT_EQ(k.width, (s.*set)(k.value));
            EXPECT_EQ(k.width ? k.value : 12.0, (s.*get)());
        }
        ASSERT_TRUE(s.SetEarthingDepth(5.0));
        EXPECT_EQ(k.depth, s.SetEarthingDepth(k.value));
        EXPECT_EQ(k.depth ? k.value : 5.0, s.GetEarthingDepth());
    }
}

TEST_F(WindSail, ChecksOfTheSegmentHeightsAndSections) {
    const KX_ID id = NewSail();
    MIRU_WindSailColumn& s = Sail(id);
    EXPECT_FALSE(s.SetTopLengthZs({}));
    // One bad height refuses the whole list, so 4500 is not stored alone; below, 1.0 is not
    // appended because NaN stands behind it.
    EXPECT_FALSE(s.SetTopLengthZs({4500.0, 0.0}));
    EXPECT_FALSE(s.AppendBotLengthZs(0.0000005));
    EXPECT_FALSE(s.AppendAllBotLengthZs({1.0, kNaN}));
    EXPECT_EQ((Heights{4500.0, 4500.0}), s.GetTopLengthZs());
    EXPECT_EQ((Heights{11000.0, 11000.0, 11000.0}), s.GetBotLengthZs());
    // The smallest height accepted here is 0.000001, while half of it was refused above.
    EXPECT_TRUE(s.AppendBotLengthZs(0.000001));
    EXPECT_EQ(4u, s.GetBotLengthZs().size());

    const KX_ID pipe = s.GetColumnSec();
    // The holder ends with this statement, but the object stays in the document and its id goes on
    // working.
    const KX_ID gclr = MIRU_NewObject<MIRU_GCLR_CP>(cur_rq_doc().Ptr())->GetID();
    EXPECT_FALSE(s.SetGCLR(KX_ID()));
    EXPECT_FALSE(s.SetGCLR(pipe));
    EXPECT_TRUE(s.SetGCLR(gclr));
    EXPECT_FALSE(s.SetColumnSec(gclr));
    EXPECT_FALSE(s.SetMainBraceSec(id));
    EXPECT_FALSE(s.SetSecBraceSec(KX_ID()));
    EXPECT_FALSE(s.SetBeamSecHor({}));
    EXPECT_FALSE(s.SetBeamSecTil({pipe, gclr})); // one id of another kind refuses the whole list
    EXPECT_FALSE(s.AppendBeamSecSub(gclr));
    EXPECT_EQ(pipe, s.GetColumnSec());
    EXPECT_EQ(4u, s.GetBeamSecTil().size());
    EXPECT_EQ(4u, s.GetBeamSecSub().size());
    s.ClearGCLR();
    EXPECT_FALSE(s.GetGCLR().IsValid());
}

TEST_F(WindSail, TheWorkingListsReachTheMembers) {
    const KX_ID id = NewSail();
    MIRU_WindSailColumn& s = Sail(id);
    // The editor's grid edits an upper height and a lower pattern.
    s.SetAllLengthZs({4000.0, 4500.0, 11000.0, 11000.0, 11000.0});
    // With two upper segments in front, index 3 of the working list is the second lower one.
    s.SetAllSecInfo({1, 1, 1, 3, 1});
    // Applying cuts both lists at the present number of upper segments: the first two entries go
    // to TopLengthZs and SecInfo2, the other three to BotLengthZs and SecInfo.
    ASSERT_TRUE(s.ApplyWorkingLists());
    EXPECT_EQ((Heights{4000.0, 4500.0}), s.GetTopLengthZs());
    EXPECT_EQ((Heights{11000.0, 11000.0, 11000.0}), s.GetBotLengthZs());
    EXPECT_EQ((Patterns{1, 1}), s.GetSecInfo2());
    EXPECT_EQ((Patterns{1, 3, 1}), s.GetSecInfo());

    // Lists of another length or a height that fails its check change nothing.
    const miru::MemberTexts before = miru::SnapshotMembers(s);
    s.SetAllLengthZs({4000.0, 4500.0, 11000.0, 11000.0});
    EXPECT_FALSE(s.ApplyWorkingLists());
    // The zero stands in the lower part here and in the upper part next; either one refuses the
    // whole application, patterns included.
    s.SetAllLengthZs({4000.0, 4500.0, 11000.0, 0.0, 11000.0});
    EXPECT_FALSE(s.ApplyWorkingLists());
    s.SetAllLengthZs({0.0, 4500.0, 11000.0, 11000.0, 11000.0});
    EXPECT_FALSE(s.ApplyWorkingLists());
    s.SetAllLengthZs({4000.0, 4500.0, 11000.0, 11000.0, 11000.0});
    // The heights are valid again, so the three patterns for five segments are the cause of this
    // refusal.
    s.SetAllSecInfo({1, 1, 1});
    EXPECT_FALSE(s.ApplyWorkingLists());
    EXPECT_EQ(before, miru::SnapshotMembers(s));

    // Rebuilding discards the unapplied edits.
    s.RebuildWorkingLists();
    // The members still hold {1, 1} and {1, 3, 1}, and joining them replaces the three-entry list
    // set above.
    EXPECT_EQ((Patterns{1, 1, 1, 3, 1}), s.GetAllSecInfo());
    // Applying the lists unchanged changes nothing.
    ASSERT_TRUE(s.ApplyWorkingLists());
    EXPECT_EQ(before, miru::SnapshotMembers(s));
}

TEST_F(WindSail, EditedSegmentsSurviveASaveAndARead) {
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / "miru_wind_sail" / "EditedSegmentsSurviveASaveAndARead";
    // An earlier run that stopped at a failed ASSERT would not have reached the removal at the
    // end, so leftovers go first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    host::testing::setProject(folder.string() + "/", "P1");

    const KX_ID id = NewSail();
    Sail(id).SetAllLengthZs({4000.0, 4500.0, 11000.0, 12000.0, 11000.0});
    Sail(id).SetAllSecInfo({2, 1, 1, 3, 1});
    // Without this step the edits would stay in the working lists, which are not stored, and the
    // read would bring back the defaults.
    ASSERT_TRUE(Sail(id).ApplyWorkingLists());
    ASSERT_TRUE(SaveDocument());
    ClearDocument();
    // The managers are released with the cleared document, so what they held of the old objects
    // cannot stand in for what the read restores.
    MIRU_GJMgr::Release();
    MIRU_SectionMgr::Release();
    ASSERT_TRUE(ReadDocument());

    ASSERT_TRUE(id.IsExactly(MIRU_WindSailColumn::RTTI()));
    // The id is the same after the read, but the object is a new one, so the reference is fetched
    // afresh.
    MIRU_WindSailColumn& read = Sail(id);
    EXPECT_TRUE(read.GetAllLengthZs().empty()); // memory only, until the editor rebuilds them
    read.RebuildWorkingLists();
    EXPECT_EQ((Heights{4000.0, 4500.0, 11000.0, 12000.0, 11000.0}), read.GetAllLengthZs());
    EXPECT_EQ((Patterns{2, 1, 1, 3, 1}), read.GetAllSecInfo());
    std::filesystem::remove_all(folder);
}

TEST_F(WindSail, CopyTakesSegmentsPatternsAndSharesSections) {
    const KX_ID source = NewSail();
    MIRU_GJMgr::Instance()->AddUnique(source);
    MIRU_WindSailColumn& s = Sail(source);
    ASSERT_TRUE(s.SetBaseWidth(-6500.0));
    ASSERT_TRUE(s.SetEarthingDepth(-300.0));
    // Four lower and one upper segment instead of three and two: a copy that kept its own split
    // would show in the lists.
    ASSERT_TRUE(s.SetBotLengthZs({9000.0, 9000.0, 9000.0, 9000.0}));
    ASSERT_TRUE(s.SetTopLengthZs({5000.0}));
    s.SetSecInfo({2, 3, 1, 2});
    s.SetSecInfo2({3});
    s.SetHasMainBrace(false);
    ASSERT_TRUE(s.SetMainBraceWidth(3500.0));
    s.SetHasSecBrace(false);
    ASSERT_TRUE(s.SetSecBraceWidth(1500.0));
    s.SetLoadWind(1.2, 1.6);
    const KX_ID gclr = MIRU_NewObject<MIRU_GCLR_CP>(cur_rq_doc().Ptr())->GetID();
    ASSERT_TRUE(s.SetGCLR(gclr));
    const KX_ID solid = MIRU_SectionMgr::Instance()->CreateLibrarySection(SectionType_CircleSolid, "D20");
    ASSERT_TRUE(s.SetSecBraceSec(solid));
    ASSERT_TRUE(s.SetBeamSecSub({solid, solid, solid, solid}));
    s.AddFrame(FrameRecord(4, {1, 2}));
    const std::size_t sections = MIRU_SectionBase::RTTI()->GetObjects().size();

    const KX_ID copy = NewSail();
    Sail(copy).CopyFrom(source);
    const MIRU_WindSailColumn& c = Sail(copy);
    EXPECT_EQ("Copy_WSC_1", c.GetFrameName());
    EXPECT_EQ(-6500.0, c.GetBaseWidth());
    EXPECT_EQ(-300.0, c.GetEarthingDepth());
    EXPECT_EQ(s.GetBotLengthZs(), c.GetBotLengthZs());
    EXPECT_EQ(s.GetTopLengthZs(), c.GetTopLengthZs());
    EXPECT_EQ((Patterns{2, 3, 1, 2}), c.GetSecInfo());
    EXPECT_EQ((Patterns{3}), c.GetSecInfo2());
    // The copy's editor shows the copied segments.
    EXPECT_EQ((Heights{5000.0, 9000.0, 9000.0, 9000.0, 9000.0}), c.GetAllLengthZs());
    EXPECT_EQ((Patterns{3, 2, 3, 1, 2}), c.GetAllSecInfo());
    EXPECT_FALSE(c.GetHasMainBrace());
    EXPECT_EQ(3500.0, c.GetMainBraceWidth());
    EXPECT_FALSE(c.GetHasSecBrace());
    EXPECT_EQ(1500.0, c.GetSecBraceWidth());
    EXPECT_EQ((LoadWindPair{1.2, 1.6}), c.GetLoadWind());
    EXPECT_EQ(gclr, c.GetGCLR());
    EXPECT_EQ(s.GetSectionIDs(), c.GetSectionIDs());
    EXPECT_TRUE(c.GetFrameID().empty());
    EXPECT_EQ(sections, MIRU_SectionBase::RTTI()->GetObjects().size());
    // The whole persistent state but the name and the placed instances is the source's.
    miru::MemberTexts a = miru::SnapshotMembers(s), b = miru::SnapshotMembers(c);
    // Comparing the rest as texts also covers members without an expectation above; a new member
    // that CopyFrom forgets shows here if its source value is not the default.
    std::erase_if(a, [](const auto& m) { return m.first == "FrameName" || m.first == "FrameID"; });
    std::erase_if(b, [](const auto& m) { return m.first == "FrameName" || m.first == "FrameID"; });
    EXPECT_EQ(a, b);
}

TEST_F(WindSail, RefusedSourceValuesLeaveTheCopysOwn) {
    const KX_ID source = NewSail();
    MIRU_WindSailColumn& s = Sail(source);
    // The clear calls leave empty lists and an empty section reference, which the setters would
    // refuse.
    s.ClearTopLengthZs();
    s.ClearColumnSec();
    s.ClearBeamSecHor();
    s.ClearBaseWidth();
    const KX_ID copy = NewSail();
    MIRU_WindSailColumn& c = Sail(copy);
    const KX_ID gclr = MIRU_NewObject<MIRU_GCLR_CP>(cur_rq_doc().Ptr())->GetID();
    ASSERT_TRUE(c.SetGCLR(gclr));
    const std::vector<KX_ID> hor = c.GetBeamSecHor();
    const KX_ID column = c.GetColumnSec();
    c.CopyFrom(source);
    EXPECT_EQ(gclr, c.GetGCLR()); // the source has none
    EXPECT_EQ(column, c.GetColumnSec());
    EXPECT_EQ(hor, c.GetBeamSecHor());
    EXPECT_EQ(7000.0, c.GetBaseWidth());
    EXPECT_TRUE(c.GetTopLengthZs().empty()); // emptied first, and the empty list is refused
    // No upper segments and the three lower ones: the copy rebuilds its working lists from what it
    // then holds.
    EXPECT_EQ(3u, c.GetAllLengthZs().size());
}

TEST_F(WindSail, CopyFromItselfOrAnotherKindKeepsTheValues) {
    const KX_ID id = NewSail();
    MIRU_WindSailColumn& s = Sail(id);
    ASSERT_TRUE(s.SetTopLengthZs({1000.0}));
    // CopyFrom empties the heights before it sets them, so with one object as source and target
    // the values must be read first, or the 1000 would be lost.
    s.CopyFrom(id);
    EXPECT_EQ((Heights{1000.0}), s.GetTopLengthZs());
    EXPECT_EQ((Heights{11000.0, 11000.0, 11000.0}), s.GetBotLengthZs());
    // Copying from itself still gives the column a copy name.
    EXPECT_EQ("Copy_WSC_1", s.GetFrameName());

    MIRU_NewObject<MIRU_CirclePipeColumn> other(cur_rq_doc().Ptr());
    const miru::MemberTexts before = miru::SnapshotMembers(s);
    // Another kind of column, a section and an invalid id are no source: nothing changes, the name
    // included.
    s.CopyFrom(other->GetID());
    s.CopyFrom(s.GetColumnSec());
    s.CopyFrom(KX_ID());
    EXPECT_EQ(before, miru::SnapshotMembers(s));
}

TEST_F(WindSail, StoredTexts) {
    const KX_ID id = NewSail();
    MIRU_WindSailColumn& s = Sail(id);
    // List elements each end with a semicolon, whole doubles keep a bare point, and the two load
    // factors use six decimals.
    EXPECT_EQ("1;1;1;", MemberText(id, "SecInfo"));
    EXPECT_EQ("4500.;4500.;", MemberText(id, "TopLengthZs"));
    EXPECT_EQ("true", MemberText(id, "HasMainBrace"));
    EXPECT_EQ("2.000000,1.300000", MemberText(id, "LoadWind"));

    // An empty text is a valid empty pattern list, unlike TopLengthZs below, which refuses it. The
    // last row leaves {2, 3}, which the refused texts after this loop must keep.
    const std::pair<const char*, Patterns> patterns[] = {
        {"", {}},
        {"2;3;", {2, 3}},
    };
    for (const auto& [text, expected] : patterns) {
        EXPECT_TRUE(miru::RestoreMembers(s, {{"SecInfo", text}}));
        EXPECT_EQ(expected, s.GetSecInfo()) << text;
    }
    // Lists with an element that is no decimal pattern are refused whole.
    for (const char* bad : {"0x10;010;x;", ";;4;", "2;3", "2;-3;"}) {
        // An empty element, a missing closing semicolon and a minus sign are each enough for a
        // refusal.
        EXPECT_FALSE(miru::RestoreMembers(s, {{"SecInfo", bad}})) << bad;
        EXPECT_EQ((Patterns{2, 3}), s.GetSecInfo()) << bad;
    }

    const KX_ID gone = MIRU_SectionMgr::Instance()->CreateLibrarySection(SectionType_Angle, "L50X5");
    const std::string goneText = gone.ToAStr();
    // The text is kept before the object goes: it is still a well-formed id but no longer names a
    // section.
    gone.Destroy();
    const std::vector<std::string> members = {"BaseWidth", "TopLengthZs", "BotLengthZs",
                                              "GCLR",      "ColumnSec",   "BeamSecSub"};
    const std::vector<std::string> kept = MemberTextsOf(id, members);
    EXPECT_FALSE(miru::RestoreMembers(s, {{"BaseWidth", "0"}}));
    EXPECT_FALSE(miru::RestoreMembers(s, {{"TopLengthZs", ""}}));
    EXPECT_FALSE(miru::RestoreMembers(s, {{"BotLengthZs", "100.;x;"}})); // "x" is no number
    EXPECT_FALSE(miru::RestoreMembers(s, {{"GCLR", s.GetColumnSec().ToAStr()}}));
    EXPECT_FALSE(miru::RestoreMembers(s, {{"ColumnSec", goneText}}));
    EXPECT_FALSE(miru::RestoreMembers(s, {{"BeamSecSub", goneText + ";"}}));
    EXPECT_EQ(kept, MemberTextsOf(id, members));

    // LoadWind holds a pair, so three factors are refused and the default pair stays.
    EXPECT_FALSE(miru::RestoreMembers(s, {{"LoadWind", "1,2,3"}}));
    EXPECT_EQ((LoadWindPair{2.0, 1.3}), s.GetLoadWind());
}

// --- round-trip row ---------------------------------------------------------------------------------------

// The sections and the ground-wire column that the row's column refers to, made with it.
struct SailRefs {
    KX_ID box, solid, gclr;
};
// Shared by the first two callbacks of the row: creating the column fills it, and the member texts
// read it, so creation must come first.
SailRefs g_sailRefs;

const miru::testing::RoundTripRegistration kWindSailColumnRow{{
    MIRU_WindSailColumn::RTTI(),
    [] {
        MIRU_SectionMgr* sections = MIRU_SectionMgr::Instance();
        g_sailRefs.box = sections->CreateLibrarySection(SectionType_Box, "B60X30X3");
        g_sailRefs.solid = sections->CreateLibrarySection(SectionType_CircleSolid, "D24");
        MIRU_NewObject<MIRU_GCLR_CP> gclr(cur_rq_doc().Ptr());
        g_sailRefs.gclr = gclr.Ptr() ? gclr->GetID() : KX_ID();
        return NewSail();
    },
    [](const KX_ID&) -> miru::MemberTexts {
        const std::string box = g_sailRefs.box.ToAStr(), solid = g_sailRefs.solid.ToAStr();
        // The texts go to the edges of what the members take: a name outside ASCII, a frame record
        // with nothing behind its comma, the largest unsigned 64-bit number as a pattern, an empty
        // list, and small sizes with three-digit exponents (1.e-003 is 0.001). The single sections
        // alternate between the box and the solid, so neighbouring members that were swapped show.
        return {{"FrameName", "风帆柱_2"},
                {"FrameID", "8,;"},
                {"BaseWidth", "-6500.5"},
                {"EarthingDepth", "-0.10000000000000001"},
                {"MainBraceWidth", "999999.5"},
                {"SecBraceWidth", "1.e-003"},
                {"HasMainBrace", "false"},
                {"HasSecBrace", "false"},
                {"SecInfo", "2;3;18446744073709551615;"},
                {"SecInfo2", ""},
                {"TopLengthZs", "5000.;"},
                {"BotLengthZs", "9000.;1.0000000000000001e-005;"},
                {"LoadWind", "1.200000,-1.600000"},
                {"GCLR", g_sailRefs.gclr.ToAStr()},
                {"ColumnSec", box},
                {"MainBraceSec", solid},
                {"SecBraceSec", box},
                {"BeamSecHor", solid + ";"},
                {"BeamSecTil", box + ";" + solid + ";"},
                {"BeamSecSub", box + ";"}};
    },
    [](const KX_ID& self) {
        MIRU_ObjPtr<MIRU_WindSailColumn> c(self);
        std::vector<KX_ID> refs = c->GetSectionIDs();
        // GetSectionIDs is for sections, so the ground-wire column is added to the references
        // here.
        refs.push_back(c->GetGCLR());
        return refs;
    },
}};

} // namespace
