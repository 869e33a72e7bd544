// The reinforced-concrete fire wall and its concrete grade: member checks, defaults with their sections,
// copying, the section list, stored texts, and the wall's document round-trip row.
#include "model/MIRU_FireWall.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "model/MIRU_AColumn.h"
#include "model/MIRU_Component_fixture.h"
#include "model/MIRU_ConcreteGrade.h"
#include "model/MIRU_RoundTrip.h"

namespace {

using miru::testing::MemberText;
using miru::testing::MemberTextsOf;
using miru::testing::SectionNames;

// Refused input for the checks below; it is not compared as a result, since NaN equals nothing,
// itself included.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Goes through the document, so the wall comes back with its defaults and sections. A wall built
// directly, as in the plain construction test, has neither.
KX_ID NewWall() {
    return miru::testing::NewInDocument<MIRU_FireWall_RC>();
}
// The id must name a live wall, as the pointer behind it is not checked.
MIRU_FireWall_RC& Wall(const KX_ID& id) {
    return miru::testing::ObjectOf<MIRU_FireWall_RC>(id);
}

// --- the grade value --------------------------------------------------------------------------------------

TEST(ConcreteGrade, NamesAndTheRangeOfGrades) {
    // A plain value that needs no host, hence no fixture.
    const MIRU_ConcreteGrade fresh;
    EXPECT_EQ(30u, fresh.GetValue());
    EXPECT_EQ("C30", fresh.GetName());
    EXPECT_TRUE(fresh.IsValid());

    MIRU_ConcreteGrade grade;
    EXPECT_EQ("C45", grade.SetValue(45).GetName()); // SetValue returns the grade itself
    // The name is put together from these three parts: "C", "45" and an empty suffix give "C45".
    EXPECT_EQ("C", grade.GetPrefix());
    EXPECT_EQ("45", grade.GetNumberText());
    EXPECT_EQ("", grade.GetSuffix());

    // The valid range is 15 to 100 with both ends included, so the neighbours 14 and 101 are
    // listed beside them.
    const std::pair<std::uint64_t, bool> cases[] = {
        {14, false}, {15, true}, {100, true}, {101, false}, {0, false}};
    for (const auto& [value, valid] : cases) {
        grade.SetValue(value); // stored without a check
        EXPECT_EQ(value, grade.GetValue());
        EXPECT_EQ(valid, grade.IsValid()) << value;
    }
}

TEST(ConcreteGrade, StoredTexts) {
    // A grade number reads; any other text is refused and the grade stays (60 here).
    const std::pair<const char*, std::uint64_t> cases[] = {
        {"35", 35},   {"15", 15},   {"100", 100}, {"40x", 60}, {"1,2", 60},
        {"", 60},     {",", 60},    {"abc", 60},  {"300", 60}, {"14", 60},
        {"101", 60},  {"-35", 60},  {"99999999999999999999", 60}, {",50,", 60}, {"035", 60},
    };
    // Refusals come in two kinds. Texts such as "40x", "1,2" or "035" are not in the plain form of
    // a number, while "14", "101" and "300" read as numbers outside 15 to 100. The row of twenty
    // nines exceeds 64 bits and must not wrap round to some valid grade.
    for (const auto& [text, value] : cases) {
        // A fresh grade of 60 for each text keeps the cases independent. No text asks for 60, so
        // the value 60 in the table also means that the call has to return false.
        MIRU_ConcreteGrade grade(60);
        EXPECT_EQ(TextToConcreteGrade(text, grade), value != 60) << '"' << text << '"';
        EXPECT_EQ(value, grade.GetValue()) << '"' << text << '"';
    }
    // Filled beforehand to show that the text is replaced: appending would give "old55".
    std::string text = "old";
    ConcreteGradeToText(MIRU_ConcreteGrade(55), text);
    EXPECT_EQ("55", text);
}

// --- the wall ---------------------------------------------------------------------------------------------

using FireWall = miru::testing::ComponentTest;

TEST_F(FireWall, DefaultsAfterCreation) {
    const KX_ID id = NewWall();
    ASSERT_TRUE(id.IsValid());
    MIRU_FireWall_RC& w = Wall(id);
    EXPECT_EQ("FHQ_1", w.GetFrameName());
    EXPECT_EQ((std::vector<double>{4000.0, 4000.0, 4000.0}), w.GetLengthXs());
    EXPECT_EQ((std::vector<double>{3000.0, 3000.0}), w.GetLengthZs());
    EXPECT_EQ(600.0, w.GetLengthZSoil());
    EXPECT_EQ(100.0, w.GetL0BOffsetZ());
    EXPECT_TRUE(w.GetHasL0Beam());
    EXPECT_EQ((LoadWindPair{2.0, 1.3}), w.GetLoadWind());
    EXPECT_EQ(30u, w.GetConcreteGrade().GetValue());
    EXPECT_TRUE(w.GetFrameID().empty());
    // The order is edge column, top beam, middle column, middle beam, base beam. The test of the
    // section setters further down relies on the same order.
    EXPECT_EQ((std::vector<std::string>{"600X600", "300X600", "500X500", "250X500", "300X500"}),
              SectionNames(w.GetSectionIDs()));
    for (const KX_ID& section : w.GetSectionIDs()) {
        EXPECT_TRUE(section.IsExactly(MIRU_SectionRectangle::RTTI()));
    }
    MIRU_ObjPtr<MIRU_SectionRectangle> edge(w.GetSecColumnEdge());
    EXPECT_EQ(600.0, edge->GetBoxWidth());
    EXPECT_FALSE(edge->GetBeUser());

    // Listed, the wall holds its sections: none of them may be deleted.
    MIRU_GJMgr::Instance()->AddUnique(id);
    for (const KX_ID& section : w.GetSectionIDs()) {
        EXPECT_TRUE(MIRU_GJMgr::Instance()->IsSectionUsed(section));
    }
    // A second wall finds the sections instead of making new ones, and gets the next name.
    const std::size_t sections = MIRU_SectionBase::RTTI()->GetObjects().size();
    const KX_ID second = NewWall();
    EXPECT_EQ("FHQ_2", Wall(second).GetFrameName());
    // Equal ids, not just equal names: both walls refer to the same five section objects, and the
    // total count confirms that no extra ones were left behind.
    EXPECT_EQ(w.GetSectionIDs(), Wall(second).GetSectionIDs());
    EXPECT_EQ(sections, MIRU_SectionBase::RTTI()->GetObjects().size());
}

TEST_F(FireWall, ThePlainConstructionHasTheZeroValuesAndGrade30) {
    // Built without the document, so the step that fills in the defaults has not run. Grade 30 is
    // there all the same because it comes from the grade's own constructor.
    MIRU_FireWall_RC bare;
    EXPECT_TRUE(bare.GetLengthXs().empty());
    EXPECT_EQ(0.0, bare.GetLengthZSoil());
    EXPECT_FALSE(bare.GetHasL0Beam());
    EXPECT_EQ((LoadWindPair{0.0, 0.0}), bare.GetLoadWind());
    EXPECT_EQ(30u, bare.GetConcreteGrade().GetValue());
    EXPECT_FALSE(bare.GetSecBeamBase().IsValid());
    EXPECT_EQ(0.0, bare.GetLengthZsAt(0)); // past the end: no access outside the list
}

TEST_F(FireWall, ChecksOfTheLevels) {
    MIRU_FireWall_RC& w = Wall(NewWall());
    // Both levels must be non-zero and below 100000. There is no matching lower limit: -1e9 is
    // taken although 1e9 in size. This differs from the soil length of the columns, where zero is
    // allowed and negatives are not.
    const std::pair<double, bool> cases[] = {
        {0.0, false},  {100000.0, false}, {kNaN, false}, {1e300, false},
        {-50.0, true}, {99999.0, true},   {-1e9, true},  {0.000001, true},
    };
    for (const auto& [value, accepted] : cases) {
        SCOPED_TRACE(value);
        (void)w.SetLengthZSoil(12.0);
        // Each pass first stores a value that is taken, 12.0 here and 7.0 for the offset, so a
        // refusal can be told from a store: for 100000.0 the getter must still give 12.0.
        EXPECT_EQ(accepted, w.SetLengthZSoil(value));
        EXPECT_EQ(accepted ? value : 12.0, w.GetLengthZSoil());
        (void)w.SetL0BOffsetZ(7.0);
        EXPECT_EQ(accepted, w.SetL0BOffsetZ(value));
        EXPECT_EQ(accepted ? value : 7.0, w.GetL0BOffsetZ());
    }
}

TEST_F(FireWall, ChecksOfTheLayoutLists) {
    MIRU_FireWall_RC& w = Wall(NewWall());
    EXPECT_FALSE(w.SetLengthXs({}));
    EXPECT_FALSE(w.SetLengthXs({4000.0, 0.0}));
    // Unlike the levels, layout lengths must be positive. A tiny length counts as zero: 0.0000005
    // is refused here, while 0.000001 is taken further down.
    EXPECT_FALSE(w.SetLengthZs({-3000.0}));
    EXPECT_FALSE(w.SetLengthZs({3000.0, kNaN}));
    EXPECT_FALSE(w.AppendLengthZs(0.0000005));
    EXPECT_EQ((std::vector<double>{4000.0, 4000.0, 4000.0}), w.GetLengthXs());
    EXPECT_EQ((std::vector<double>{3000.0, 3000.0}), w.GetLengthZs());
    EXPECT_TRUE(w.SetLengthZs({0.000001, 2500.0}));
    EXPECT_EQ(2500.0, w.GetLengthZsAt(1));
    // Emptying works through the Clear methods, though the setters refuse an empty list.
    w.ClearLengthXs();
    w.ClearLengthZs();
    EXPECT_TRUE(w.GetLengthXs().empty());
    EXPECT_TRUE(w.GetLengthZs().empty());
}

TEST_F(FireWall, EverySectionMemberTakesOnlyRectangles) {
    const KX_ID id = NewWall();
    MIRU_FireWall_RC& w = Wall(id);
    MIRU_SectionMgr* sections = MIRU_SectionMgr::Instance();
    // The first four are live sections of other shapes, so being a section is not enough. The last
    // two are no section at all: the invalid id and the wall itself.
    const KX_ID refused[] = {
        sections->CreateLibrarySection(SectionType_CirclePipe, "D325X16.0"),
        sections->CreateLibrarySection(SectionType_Angle, "L70X6"),
        sections->CreateLibrarySection(SectionType_Box, "B200X100X6"),
        sections->CreateLibrarySection(SectionType_CircleSolid, "D20"),
        KX_ID(),
        id,
    };
    // A size that the defaults do not use, so an accepted call visibly changes the member.
    const KX_ID rectangle = sections->CreateLibrarySection(SectionType_Rectangle, "700X700");
    // Plain functions rather than an array of member pointers, which gcc's bounds sanitizer misreads.
    using Setter = std::function<bool(MIRU_FireWall_RC&, const KX_ID&)>;
    // The order must match that of GetSectionIDs, because the loop uses one index for both the
    // setter and the entry it is expected to change.
    const std::vector<Setter> setters = {
        [](MIRU_FireWall_RC& f, const KX_ID& s) { return f.SetSecColumnEdge(s); },
        [](MIRU_FireWall_RC& f, const KX_ID& s) { return f.SetSecBeamTop(s); },
        [](MIRU_FireWall_RC& f, const KX_ID& s) { return f.SetSecColumnMid(s); },
        [](MIRU_FireWall_RC& f, const KX_ID& s) { return f.SetSecBeamMid(s); },
        [](MIRU_FireWall_RC& f, const KX_ID& s) { return f.SetSecBeamBase(s); },
    };
    const std::vector<KX_ID> before = w.GetSectionIDs();
    for (std::size_t i = 0; i < setters.size(); ++i) {
        for (const KX_ID& section : refused)
            EXPECT_FALSE(setters[i](w, section)) << i;
        // Comparing with the list taken before the loop works for each index, as the earlier
        // passes changed just the entries before this one.
        EXPECT_EQ(before[i], w.GetSectionIDs()[i]) << i;
        EXPECT_TRUE(setters[i](w, rectangle)) << i;
        EXPECT_EQ(rectangle, w.GetSectionIDs()[i]);
    }
}

TEST_F(FireWall, TheGradeIsTakenByItsNumber) {
    MIRU_FireWall_RC& w = Wall(NewWall());
    w.SetConcreteGrade(MIRU_ConcreteGrade(40));
    // Held as a copy, so changing it cannot reach the wall; a new grade has to go through
    // SetConcreteGrade.
    MIRU_ConcreteGrade got = w.GetConcreteGrade();
    got.SetValue(50); // a new value: the wall keeps its own
    EXPECT_EQ(40u, w.GetConcreteGrade().GetValue());
    EXPECT_EQ("C40", w.GetConcreteGrade().GetName());
}

TEST_F(FireWall, StoredTexts) {
    const KX_ID id = NewWall();
    MIRU_FireWall_RC& w = Wall(id);
    EXPECT_EQ("30", MemberText(id, "ConcreteGrade"));
    EXPECT_EQ("2.000000,1.300000", MemberText(id, "LoadWind"));
    // Each entry ends with a semicolon, the last one too, and a whole number keeps its decimal
    // point.
    EXPECT_EQ("4000.;4000.;4000.;", MemberText(id, "LengthXs"));

    struct Case {
        const char* text;
        std::uint64_t grade;
    };
    // The three texts go to the same wall one after another: "35" is stored, and the two refused
    // ones must leave that 35, not the default 30.
    for (const Case& k : {Case{"35", 35}, Case{"1,2", 35}, Case{"300", 35}}) {
        // The comparison goes through std::string so that the characters are compared and not two
        // pointers.
        EXPECT_EQ(miru::RestoreMembers(w, {{"ConcreteGrade", k.text}}), k.text == std::string("35")) << k.text;
        EXPECT_EQ(k.grade, w.GetConcreteGrade().GetValue()) << k.text;
    }

    // Refused texts keep the stored value.
    const KX_ID pipe = MIRU_SectionMgr::Instance()->CreateLibrarySection(SectionType_CirclePipe, "D219X8.0");
    const std::vector<std::string> members = {"LengthXs", "LengthZs", "LengthZSoil", "L0BOffsetZ",
                                              "SecBeamTop"};
    // Read as texts before the refused restores, so one comparison afterwards covers all five
    // members.
    const std::vector<std::string> kept = MemberTextsOf(id, members);
    EXPECT_FALSE(miru::RestoreMembers(w, {{"LengthXs", ""}}));
    EXPECT_FALSE(miru::RestoreMembers(w, {{"LengthZs", "3000.;x;"}})); // "x" is no number
    // A readable number that the level check refuses; the pipe section below is likewise a live id
    // that fails for its kind alone.
    EXPECT_FALSE(miru::RestoreMembers(w, {{"LengthZSoil", "0"}}));
    EXPECT_FALSE(miru::RestoreMembers(w, {{"L0BOffsetZ", "nan"}}));
    EXPECT_FALSE(miru::RestoreMembers(w, {{"SecBeamTop", pipe.ToAStr()}}));
    EXPECT_EQ(kept, MemberTextsOf(id, members));

    EXPECT_FALSE(miru::RestoreMembers(w, {{"LoadWind", "1.5"}}));
    EXPECT_EQ((LoadWindPair{2.0, 1.3}), w.GetLoadWind());
}

TEST_F(FireWall, CopyTakesEverythingButThePlacedInstances) {
    const KX_ID source = NewWall();
    // Listed so that the copy below starts as FHQ_2; the expected Copy_FHQ_1 can then only come
    // from the source's name.
    MIRU_GJMgr::Instance()->AddUnique(source);
    MIRU_FireWall_RC& s = Wall(source);
    ASSERT_TRUE(s.SetLengthXs({5000.0, 2500.0}));
    ASSERT_TRUE(s.SetLengthZs({4200.0}));
    ASSERT_TRUE(s.SetLengthZSoil(-50.0));
    ASSERT_TRUE(s.SetL0BOffsetZ(250.0));
    s.SetHasL0Beam(false);
    s.SetLoadWind(1.25, 1.75);
    s.SetConcreteGrade(MIRU_ConcreteGrade(40));
    const KX_ID rectangle =
        MIRU_SectionMgr::Instance()->CreateLibrarySection(SectionType_Rectangle, "700X700");
    ASSERT_TRUE(s.SetSecBeamMid(rectangle));
    s.AddFrame(FrameRecord(4, {1, 2}));
    // Counted after the 700X700 section was made, and before the copy exists, so any section that
    // creating or copying the wall added would show.
    const std::size_t sections = MIRU_SectionBase::RTTI()->GetObjects().size();

    const KX_ID copy = NewWall();
    Wall(copy).CopyFrom(source);
    const MIRU_FireWall_RC& c = Wall(copy);
    EXPECT_EQ("Copy_FHQ_1", c.GetFrameName());
    EXPECT_EQ(s.GetLengthXs(), c.GetLengthXs());
    EXPECT_EQ(s.GetLengthZs(), c.GetLengthZs());
    EXPECT_EQ(-50.0, c.GetLengthZSoil());
    EXPECT_EQ(250.0, c.GetL0BOffsetZ());
    EXPECT_FALSE(c.GetHasL0Beam());
    EXPECT_EQ((LoadWindPair{1.25, 1.75}), c.GetLoadWind());
    EXPECT_EQ(40u, c.GetConcreteGrade().GetValue());
    EXPECT_EQ(s.GetSectionIDs(), c.GetSectionIDs());
    EXPECT_TRUE(c.GetFrameID().empty());
    EXPECT_EQ(sections, MIRU_SectionBase::RTTI()->GetObjects().size()); // sections are shared

    // The copy's name is made unique among the listed walls.
    MIRU_GJMgr::Instance()->AddUnique(copy);
    const KX_ID again = NewWall();
    Wall(again).CopyFrom(source);
    EXPECT_EQ("Copy_FHQ_2", Wall(again).GetFrameName());
}

TEST_F(FireWall, RefusedSourceValuesLeaveTheCopysOwn) {
    const KX_ID source = NewWall();
    MIRU_FireWall_RC& s = Wall(source);
    // An empty list, a cleared level and an unset section each fail the check of their setter, so
    // the target keeps its own. The lengths survive here, whereas the columns' LengthZs ends up
    // empty in the same situation.
    s.ClearLengthXs();
    s.ClearLengthZSoil();
    s.ClearSecColumnEdge();
    const KX_ID copy = NewWall();
    MIRU_FireWall_RC& c = Wall(copy);
    const std::vector<KX_ID> own = c.GetSectionIDs();
    c.CopyFrom(source);
    EXPECT_EQ((std::vector<double>{4000.0, 4000.0, 4000.0}), c.GetLengthXs()); // not emptied first
    EXPECT_EQ(600.0, c.GetLengthZSoil());
    EXPECT_EQ(own, c.GetSectionIDs());
}

TEST_F(FireWall, CopyFromItselfOrAnotherKindKeepsTheValues) {
    const KX_ID id = NewWall();
    MIRU_FireWall_RC& w = Wall(id);
    ASSERT_TRUE(w.SetLengthXs({1000.0, 2000.0}));
    // Reading and writing the same object must not lose the two lengths. The name changes even so,
    // since the prefix is added whatever the source is.
    w.CopyFrom(id);
    EXPECT_EQ((std::vector<double>{1000.0, 2000.0}), w.GetLengthXs());
    EXPECT_EQ("Copy_FHQ_1", w.GetFrameName());

    MIRU_NewObject<MIRU_AColumn> column(cur_rq_doc().Ptr());
    // Taken after the copy from itself, so the prefixed name is part of the state that must hold.
    // The three sources that follow are another component, a section and no object, and each has
    // to leave the wall alone.
    const miru::MemberTexts before = miru::SnapshotMembers(w);
    w.CopyFrom(column->GetID());
    w.CopyFrom(w.GetSecBeamTop());
    w.CopyFrom(KX_ID());
    EXPECT_EQ(before, miru::SnapshotMembers(w));
}

TEST_F(FireWall, AnAFrameColumnCarriesAWallAndLetsGoOfItWhenItIsRemoved) {
    const KX_ID wall = NewWall();
    MIRU_NewObject<MIRU_AColumn> created(cur_rq_doc().Ptr());
    const KX_ID column = created->GetID();
    ASSERT_TRUE(created->SetFireWall_RC(wall));
    MIRU_GJMgr::Instance()->AddUnique(wall);
    MIRU_GJMgr::Instance()->AddUnique(column);
    // Remove does more than unlist: the wall object itself is gone afterwards. The column outlives
    // it and must not present the dead wall as a valid reference.
    MIRU_GJMgr::Instance()->Remove(wall);
    EXPECT_FALSE(wall.IsValid());
    EXPECT_FALSE(MIRU_ObjPtr<MIRU_AColumn>(column)->GetFireWall_RC().IsValid());
}

// --- round-trip row ---------------------------------------------------------------------------------------

// The rectangles that the row's wall refers to, made with it.
struct WallRefs {
    KX_ID a, b;
};
// Shared by two of the row's functions, which capture nothing: the one that makes the wall fills
// it, and the one that gives the texts reads it. The wall must therefore be made first, and making
// another replaces the ids of the previous one.
WallRefs g_wallRefs;

const miru::testing::RoundTripRegistration kFireWallRow{{
    MIRU_FireWall_RC::RTTI(),
    [] {
        // The column rows make their references together with the texts; here they are made ahead
        // of the wall, in sizes that its defaults do not use.
        MIRU_SectionMgr* sections = MIRU_SectionMgr::Instance();
        g_wallRefs = {sections->CreateLibrarySection(SectionType_Rectangle, "700X700"),
                      sections->CreateLibrarySection(SectionType_Rectangle, "350X650")};
        return NewWall();
    },
    [](const KX_ID&) -> miru::MemberTexts {
        const std::string a = g_wallRefs.a.ToAStr(), b = g_wallRefs.b.ToAStr();
        // All values pass the setters and differ from the defaults. The small length 0.00001 lies
        // just above what counts as zero, and the offset just below 100000. The two rectangles are
        // spread unevenly over the five members, so that most mix-ups between members would change
        // the result.
        return {{"FrameName", "防火墙_2"},
                {"FrameID", "5,11,12;"},
                {"LengthXs", "5000.;1.0000000000000001e-005;"},
                {"LengthZs", "4200.5;"},
                {"LengthZSoil", "-50."},
                {"L0BOffsetZ", "99999.899999999994"},
                {"HasL0Beam", "false"},
                {"LoadWind", "1.250000,0.333333"},
                {"ConcreteGrade", "45"},
                {"SecColumnEdge", a},
                {"SecBeamTop", b},
                {"SecColumnMid", b},
                {"SecBeamMid", a},
                {"SecBeamBase", b}};
    },
    [](const KX_ID& self) { return MIRU_ObjPtr<MIRU_FireWall_RC>(self)->GetSectionIDs(); },
}};

} // namespace
