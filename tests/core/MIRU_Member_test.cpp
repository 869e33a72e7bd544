// Members declared once: the generated accessors, the refusals of checked setters, the readers going
// through the setters, registration with the class record, snapshots, and a save and read of the document.
#include "core/MIRU_Member.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include <gtest/gtest.h>

#include "core/MIRU_Object.h"
#include "kx/kx_testing.h"
#include "testing.h"

namespace {

// NaN, 0 and negative numbers all fail this one comparison. Positive infinity passes it, so
// SetWidth must get its refusal of infinity from the generated setter and not from here.
bool IsPositive(double v) { return v > 0.0; }

// Each row gives the kind, the type, the name and the check; kinds without a check leave the last
// argument empty. The row order is part of the tests: it is the registration order, and Grade has
// to stay last because a test below reads it with texts.back().
#define MemberProbe_MEMBERS(M)                                                                               \
    M(VALUE, double, Plain, )                                                                                \
    M(VALUE, std::int32_t, Count, )                                                                          \
    M(VALUE, std::uint64_t, Code, )                                                                          \
    M(VALUE, bool, Flag, )                                                                                   \
    M(VALUE, std::string, Label, )                                                                           \
    M(VALUE, gePoint3d, Where, )                                                                             \
    M(CHECKED, double, Width, IsPositive)                                                                    \
    M(CHECKED, KX_ID, Doc, MIRU_IsIdOf<MIRU_Document>) \
    M(LIST, double, Values, )                                                                                \
    M(CHECKED_LIST, double, Lengths, IsPositive)                                                             \
    M(CHECKED_LIST, KX_ID, Docs, MIRU_IsIdOf<MIRU_Document>) \
    M(LIST, gePoint3d, Points, )                                                                             \
    M(WIND, LoadWindPair, LoadWind, )                                                                        \
    M(CUSTOM, int, Grade, )

// The accessors used in the tests, such as SetWidth, CheckWidth and ClearWidth, come from
// expanding the member list inside the class. For the CUSTOM row Grade the getter and both
// callbacks are written by hand on m_Grade.
class MemberProbe : public MIRU_Object {
    MIRU_OBJECT_CLASS(MemberProbe, MIRU_Object, 90101, true)
    MIRU_MEMBERS(MemberProbe_MEMBERS)

public:
    // A member with a reading rule of its own: a whole number; anything but 0 outside 15 ... 100 reads as 30.
    int GetGrade() const { return m_Grade; }
    // The callback is static and gets the base class, so the cast relies on the object being a
    // MemberProbe.
    static void WriteGrade(const KX_Object* object, std::string& text) {
        text = std::to_string(static_cast<const MemberProbe*>(object)->m_Grade);
    }
    // 35 stays 35, while 12 and 300 are stored as 30. Text that does not start with a number gives
    // 0 from atoi, and 0 is kept. The result is true in each case, so a corrected grade does not
    // count as refused.
    static bool ReadGrade(KX_Object* object, const std::string& text) {
        const int read = std::atoi(text.c_str());
        static_cast<MemberProbe*>(object)->m_Grade = read == 0 || (read >= 15 && read <= 100) ? read : 30;
        return true;
    }
};

// Registration runs once per process, while resetHost runs around each test, so the class record
// has to outlast the resets. The second call makes the document a permitted owner of probes, which
// NewProbe relies on.
const bool kProbeRegistered = [] {
    MemberProbe::RegisterMembers();
    KX_RTTI::Owner_Owned(MIRU_Document::RTTI(), MemberProbe::RTTI());
    return true;
}();

class Members : public ::testing::Test {
protected:
    // The reset comes before as well as after each test, so a test does not depend on what ran
    // before it.
    void SetUp() override {
        host::testing::resetHost();
        ASSERT_TRUE(kProbeRegistered);
    }
    void TearDown() override { host::testing::resetHost(); }

    // The pointer is used long after the local creation handle has gone: the probe lives on in the
    // document, which cur_rq_doc makes when there is none. Tests therefore do not delete it.
    MemberProbe* NewProbe() {
        MIRU_NewObject<MemberProbe> probe(cur_rq_doc().Ptr());
        return probe.Ptr();
    }
};

TEST_F(Members, FreshObjectsHoldZeroValues) {
    MemberProbe* p = NewProbe();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetPlain(), 0.0);
    EXPECT_EQ(p->GetCount(), 0);
    EXPECT_EQ(p->GetCode(), 0u);
    EXPECT_FALSE(p->GetFlag());
    EXPECT_EQ(p->GetLabel(), "");
    EXPECT_EQ(p->GetWhere(), gePoint3d());
    // Width starts at 0, which IsPositive refuses, so a fresh checked member holds a value that
    // its own setter would not take.
    EXPECT_FALSE(p->IsValidWidth());
    EXPECT_FALSE(p->GetDoc().IsValid());
    EXPECT_TRUE(p->GetValues().empty());
    EXPECT_FALSE(p->IsValidLengths());  // an empty list is not valid
    EXPECT_EQ(p->GetLoadWind(), (LoadWindPair{0, 0}));
}

TEST_F(Members, CheckedSettersRefuseAndKeepTheOldValue) {
    MemberProbe* p = NewProbe();
    // A stored 5 comes first, so that a refusal that reset the member to 0 would show in the
    // comparison below.
    ASSERT_TRUE(p->SetWidth(5.0));
    EXPECT_FALSE(p->SetWidth(0.0));
    EXPECT_FALSE(p->SetWidth(-1.0));
    EXPECT_FALSE(p->SetWidth(std::nan("")));
    EXPECT_EQ(p->GetWidth(), 5.0);
    EXPECT_TRUE(p->IsValidWidth());
    EXPECT_TRUE(p->CheckWidth(1e-9));
    // Clearing does not go through the check: it stores the 0 that SetWidth has just refused, and
    // IsValidWidth reports that state.
    p->ClearWidth();
    EXPECT_EQ(p->GetWidth(), 0.0);
    EXPECT_FALSE(p->IsValidWidth());

    const KX_ID doc = cur_rq_doc()->GetID();
    EXPECT_TRUE(p->SetDoc(doc));
    EXPECT_FALSE(p->SetDoc(p->GetID()));  // an object of another class
    EXPECT_FALSE(p->SetDoc(KX_ID()));
    EXPECT_EQ(p->GetDoc(), doc);
    p->ClearDoc();
    EXPECT_FALSE(p->GetDoc().IsValid());
}

TEST_F(Members, CheckedListsTakeAllOrNothing) {
    MemberProbe* p = NewProbe();
    ASSERT_TRUE(p->SetLengths({1, 2, 3}));
    EXPECT_FALSE(p->SetLengths({}));
    // The good 4 in front of the bad -1 must not be stored either; the comparison after these
    // refusals still expects 1, 2, 3.
    EXPECT_FALSE(p->SetLengths({4, -1, 5}));
    EXPECT_FALSE(p->SetLengths({4, std::nan("")}));
    // Appending nothing is refused too, although it would leave the list as it is.
    EXPECT_FALSE(p->AppendAllLengths({}));
    EXPECT_FALSE(p->AppendAllLengths({6, 0}));
    EXPECT_FALSE(p->AppendLengths(0));
    EXPECT_EQ(p->GetLengths(), (std::vector<double>{1, 2, 3}));

    // A second 2 is added on purpose, so that the removal below can show that equal elements go
    // together: 1, 2, 3, 2, 7, 8 becomes 1, 3, 7, 8.
    EXPECT_TRUE(p->AppendLengths(2));
    EXPECT_TRUE(p->AppendAllLengths({7, 8}));
    EXPECT_EQ(p->GetLengths(), (std::vector<double>{1, 2, 3, 2, 7, 8}));
    // The two checks only ask. Neither the 0.5 nor the empty list reaches the member, as the list
    // after RemoveLengths shows.
    EXPECT_TRUE(p->CheckLengthsElement(0.5));
    EXPECT_FALSE(p->CheckLengths({}));

    p->RemoveLengths(2);
    EXPECT_EQ(p->GetLengths(), (std::vector<double>{1, 3, 7, 8}));
    p->ClearLengths();
    EXPECT_TRUE(p->GetLengths().empty());
    EXPECT_FALSE(p->IsValidLengths());

    // One null id is enough to refuse the list, although the document's id beside it is good.
    EXPECT_FALSE(p->SetDocs({cur_rq_doc()->GetID(), KX_ID()}));
    EXPECT_TRUE(p->SetDocs({cur_rq_doc()->GetID()}));
}

TEST_F(Members, PlainListsAndRemoveUseTheValuesOwnInequality) {
    MemberProbe* p = NewProbe();
    const double nan = std::nan("");
    EXPECT_TRUE(p->SetValues({1, 5, 2, 1}));
    EXPECT_TRUE(p->AppendValues(3));
    EXPECT_TRUE(p->AppendAllValues({1, 4}));
    // The list is 1, 5, 2, 1, 3, 1, 4 at this point. Removing 1 takes out all three and leaves 5,
    // 2, 3, 4 in their old order.
    p->RemoveValues(1);
    ASSERT_EQ(p->GetValues().size(), 4u);
    EXPECT_EQ(p->GetValues()[0], 5.0);
    p->RemoveValues(nan);  // NaN differs from every element: nothing is removed
    EXPECT_EQ(p->GetValues().size(), 4u);
    // The setters refuse NaN, so a list that holds one can only be built outside the object and
    // given to RemoveFromList directly.
    std::vector<double> raw{1, nan, 2};
    miru::RemoveFromList(raw, nan);  // a NaN element is never removed
    EXPECT_EQ(raw.size(), 3u);
    p->ClearValues();
    EXPECT_TRUE(p->GetValues().empty());
}

// NaN and infinity in every kind of member: the setter refuses and the old value stays, the reader too.
TEST_F(Members, EverySetterRefusesValuesThatAreNotFinite) {
    const double bad[] = {std::nan(""), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    for (double x : bad) {
        SCOPED_TRACE(x);
        MemberProbe* p = NewProbe();
        // Each member gets a good value other than zero first, so that both a stored bad value and
        // a reset to zero would be noticed.
        p->SetPlain(1);
        ASSERT_TRUE(p->SetWidth(2));
        ASSERT_TRUE(p->SetLengths({3}));
        p->SetValues({4});
        p->SetWhere(gePoint3d(5, 6, 7));
        p->SetPoints({gePoint3d(1, 1, 1)});
        p->SetLoadWind(2.0, 1.3);

        EXPECT_FALSE(p->SetPlain(x));
        EXPECT_FALSE(p->CheckWidth(x));
        EXPECT_FALSE(p->SetWidth(x));
        EXPECT_FALSE(p->CheckLengthsElement(x));
        EXPECT_FALSE(p->SetLengths({3, x}));
        EXPECT_FALSE(p->AppendLengths(x));
        EXPECT_FALSE(p->SetValues({1, x}));
        EXPECT_FALSE(p->AppendValues(x));
        EXPECT_FALSE(p->AppendAllValues({x}));
        // The bad number stands in a different coordinate in each of the three point calls: y
        // here, then x, then z. A test of one coordinate alone would not pass.
        EXPECT_FALSE(p->SetWhere(gePoint3d(0, x, 0)));
        EXPECT_FALSE(p->SetPoints({gePoint3d(x, 0, 0)}));
        EXPECT_FALSE(p->AppendPoints(gePoint3d(0, 0, x)));
        // Both forms of the setter are tried, with the bad number once in the first half and once
        // in the second.
        EXPECT_FALSE(p->SetLoadWind(x, 1.0));
        EXPECT_FALSE(p->SetLoadWind(LoadWindPair{1.0, x}));

        EXPECT_EQ(p->GetPlain(), 1.0);
        EXPECT_EQ(p->GetWidth(), 2.0);
        EXPECT_EQ(p->GetLengths(), (std::vector<double>{3}));
        EXPECT_EQ(p->GetValues(), (std::vector<double>{4}));
        EXPECT_EQ(p->GetWhere(), gePoint3d(5, 6, 7));
        EXPECT_EQ(p->GetPoints().size(), 1u);
        EXPECT_EQ(p->GetLoadWind(), (LoadWindPair{2.0, 1.3}));
    }
}

TEST_F(Members, ListsHoldAtMostTheirBound) {
    MemberProbe* p = NewProbe();
    EXPECT_EQ(MemberProbe::MaxCountValues(), miru::kMaxListCount);
    // The bound itself is allowed: a list of exactly kMaxListCount elements is taken, and one more
    // element is refused in each of the ways below.
    EXPECT_TRUE(p->SetValues(std::vector<double>(miru::kMaxListCount, 1.0)));
    EXPECT_FALSE(p->AppendValues(2.0));
    EXPECT_FALSE(p->AppendAllValues({2.0}));
    EXPECT_FALSE(p->SetValues(std::vector<double>(miru::kMaxListCount + 1, 1.0)));
    EXPECT_EQ(p->GetValues().size(), miru::kMaxListCount);
    EXPECT_FALSE(p->SetLengths(std::vector<double>(miru::kMaxListCount + 1, 1.0)));
    std::string text;
    // The loop includes the bound, so the text holds kMaxListCount + 1 elements. The reader has to
    // refuse it, and the full list stays.
    for (std::size_t i = 0; i <= miru::kMaxListCount; ++i) text += "1.;";
    EXPECT_FALSE(miru::RestoreMembers(*p, {{"Values", text}}));
    EXPECT_EQ(p->GetValues().size(), miru::kMaxListCount);
}

TEST_F(Members, ReadersRefuseTextsThatAreNotFinite) {
    const miru::MemberTexts cases[] = {
        {{"Plain", "nan"}},     {{"Plain", "inf"}},         {{"Width", "-inf"}},
        {{"Lengths", "1.;nan;"}}, {{"Values", "inf;"}},     {{"Where", "1,nan,2"}},
        {{"Points", "1,2,3;inf,0,0;"}}, {{"LoadWind", "nan,1.3"}}, {{"LoadWind", "2,-inf"}},
    };
    for (const miru::MemberTexts& stored : cases) {
        SCOPED_TRACE(stored[0].first + "=" + stored[0].second);
        MemberProbe* p = NewProbe();
        p->SetPlain(1);
        ASSERT_TRUE(p->SetWidth(2));
        ASSERT_TRUE(p->SetLengths({3}));
        p->SetValues({4});
        p->SetLoadWind(2.0, 1.3);
        // Comparing whole snapshots shows that the refused text changed neither its own member nor
        // another one.
        const miru::MemberTexts before = miru::SnapshotMembers(*p);
        EXPECT_FALSE(miru::RestoreMembers(*p, stored));
        EXPECT_EQ(miru::SnapshotMembers(*p), before);
    }
}

TEST_F(Members, WindPairsHaveTheTwoNumberForms) {
    MemberProbe* p = NewProbe();
    p->SetLoadWind(2.0, 1.3);
    double shape = 0, vibration = 0;
    // The overload with two references fills both numbers; the one without arguments returns them
    // as a pair.
    p->GetLoadWind(shape, vibration);
    EXPECT_EQ(shape, 2.0);
    EXPECT_EQ(vibration, 1.3);
    EXPECT_EQ(p->GetLoadWind(), (LoadWindPair{2.0, 1.3}));
}

TEST_F(Members, EveryMemberIsRegisteredInListOrder) {
    std::vector<std::string> names;
    for (const KX_RTTI::Member& m : MemberProbe::RTTI()->OwnMembers()) names.push_back(m.name);
    // The comparison is exact, so a row added to the member list or moved in it needs the same
    // change here.
    EXPECT_EQ(names, (std::vector<std::string>{"Plain", "Count", "Code", "Flag", "Label", "Where", "Width", "Doc",
                                               "Values", "Lengths", "Docs", "Points", "LoadWind", "Grade"}));
}

TEST_F(Members, WritersGiveTheMemberTexts) {
    MemberProbe* p = NewProbe();
    p->SetPlain(8000);
    p->SetCount(-12);
    p->SetCode(1004);
    p->SetFlag(true);
    p->SetLabel("GZ_1");
    p->SetWhere(gePoint3d(1, 2.5, -3));
    ASSERT_TRUE(p->SetWidth(0.05));
    p->SetValues({22500, 22500});
    p->SetLoadWind(2.0, 1.3);

    miru::MemberTexts texts = miru::SnapshotMembers(*p);
    std::map<std::string, std::string> byName(texts.begin(), texts.end());
    // These texts are what a saved document holds, so a changed format would affect files already
    // written. A whole double keeps its point, as in 8000.
    EXPECT_EQ(byName["Plain"], "8000.");
    EXPECT_EQ(byName["Count"], "-12");
    EXPECT_EQ(byName["Code"], "1004");
    EXPECT_EQ(byName["Flag"], "true");
    EXPECT_EQ(byName["Label"], "GZ_1");
    EXPECT_EQ(byName["Where"], "1.,2.5,-3.");
    // 0.05 has no exact binary form. Seventeen significant digits are enough to read the same
    // double back, and the exponent is written with three digits.
    EXPECT_EQ(byName["Width"], "5.0000000000000003e-002");
    EXPECT_EQ(byName["Doc"], "0");
    EXPECT_EQ(byName["Values"], "22500.;22500.;");
    EXPECT_EQ(byName["Lengths"], "");
    // Wind pairs have a format of their own: six fixed decimals for each number.
    EXPECT_EQ(byName["LoadWind"], "2.000000,1.300000");
}

TEST_F(Members, ReadersGoThroughTheSetters) {
    MemberProbe* p = NewProbe();
    ASSERT_TRUE(p->SetWidth(5));
    ASSERT_TRUE(p->SetLengths({1, 2}));
    p->SetValues({9});
    p->SetWhere(gePoint3d(7, 8, 9));

    const miru::MemberTexts stored = {
        {"Width", "0"},               // refused: the old width stays
        {"Lengths", "3.;-1.;"},       // one bad element: the whole list is refused
        {"Values", ""},               // a plain list takes the empty list
        {"Where", "1,2"},             // not a point: refused before the setter, the point stays
        {"Count", "12abc"},           // not a whole number: refused
        {"Doc", "123456789"},         // names no live object: refused
    };
    // The result is false as soon as one text is refused, but the others are still applied: Values
    // comes after two refused texts and is emptied all the same.
    EXPECT_FALSE(miru::RestoreMembers(*p, stored));
    EXPECT_EQ(p->GetWidth(), 5.0);
    EXPECT_EQ(p->GetLengths(), (std::vector<double>{1, 2}));
    EXPECT_TRUE(p->GetValues().empty());
    EXPECT_EQ(p->GetWhere(), gePoint3d(7, 8, 9));
    EXPECT_EQ(p->GetCount(), 0);
    EXPECT_FALSE(p->GetDoc().IsValid());

    // With good texts the result is true, and the list is replaced, not extended: 3, 4 and not 1,
    // 2, 3, 4.
    EXPECT_TRUE(miru::RestoreMembers(*p, {{"Width", "2.5"}, {"Lengths", "3.;4.;"}}));
    EXPECT_EQ(p->GetWidth(), 2.5);
    EXPECT_EQ(p->GetLengths(), (std::vector<double>{3, 4}));
}

TEST_F(Members, CustomMembersUseTheClassesOwnCallbacks) {
    MemberProbe* p = NewProbe();
    EXPECT_TRUE(miru::RestoreMembers(*p, {{"Grade", "35"}}));
    EXPECT_EQ(p->GetGrade(), 35);
    // 300 is outside 15 ... 100, so ReadGrade stores 30 and still reports success; the snapshot
    // below then writes the corrected value.
    EXPECT_TRUE(miru::RestoreMembers(*p, {{"Grade", "300"}}));
    EXPECT_EQ(p->GetGrade(), 30);
    const miru::MemberTexts texts = miru::SnapshotMembers(*p);
    EXPECT_EQ(texts.back(), (std::pair<std::string, std::string>{"Grade", "30"}));
}

TEST_F(Members, SnapshotAndRestoreGiveBackEveryValue) {
    MemberProbe* p = NewProbe();
    p->SetPlain(0.1);
    p->SetFlag(true);
    ASSERT_TRUE(p->SetLengths({1.25, 3}));
    ASSERT_TRUE(p->SetDocs({cur_rq_doc()->GetID()}));
    p->SetPoints({gePoint3d(1, 2, 3)});
    const miru::MemberTexts before = miru::SnapshotMembers(*p);

    // Each member set above is changed or cleared, so the equal snapshot below can only come from
    // the restore.
    p->SetPlain(5);
    p->SetFlag(false);
    ASSERT_TRUE(p->SetLengths({9}));
    p->ClearDocs();
    p->ClearPoints();
    miru::RestoreMembers(*p, before);
    EXPECT_EQ(miru::SnapshotMembers(*p), before);
    EXPECT_EQ(p->GetPlain(), 0.1);
    EXPECT_EQ(p->GetDocs(), (std::vector<KX_ID>{cur_rq_doc()->GetID()}));
}

TEST_F(Members, ASavedAndReadDocumentGivesBackEveryValueExactly) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "miru_member_test";
    std::filesystem::remove_all(folder);
    host::testing::setProject(folder.string() + "/", "P1");

    MemberProbe* p = NewProbe();
    const KX_ID id = p->GetID();
    p->SetPlain(1.0 / 3.0);
    // The largest 64-bit value, 18446744073709551615, does not fit a signed integer or a double,
    // so a detour through either would show.
    p->SetCode(std::numeric_limits<std::uint64_t>::max());
    // The label contains the separators of lists and points, ';' and ',', together with non-ASCII
    // text, and has to come back as one string.
    p->SetLabel("名称;a,b");
    p->SetWhere(gePoint3d(-1e-7, 123456.789, 1e17));
    ASSERT_TRUE(p->SetWidth(0.001));
    ASSERT_TRUE(p->SetDoc(cur_rq_doc()->GetID()));
    // The last value is the double sum of 0.1 and 0.2, which differs from 0.3 only in the last
    // digits; a shorter text would lose the difference.
    ASSERT_TRUE(p->SetLengths({0.1, 0.2, 0.30000000000000004}));
    // The same id twice is allowed, and both entries have to survive.
    ASSERT_TRUE(p->SetDocs({cur_rq_doc()->GetID(), cur_rq_doc()->GetID()}));
    // The six decimals of 1.234567 are as many as the wind text keeps.
    p->SetLoadWind(1.234567, 2.5);
    const miru::MemberTexts before = miru::SnapshotMembers(*p);

    ASSERT_TRUE(SaveDocument());
    ASSERT_TRUE(ReadDocument());
    // The read replaces the live objects, so p is not used after it; the probe is found again by
    // its id.
    MIRU_ObjPtr<MemberProbe> back(id);
    ASSERT_NE(back.Ptr(), nullptr);
    EXPECT_EQ(miru::SnapshotMembers(*back.Ptr()), before);
    EXPECT_EQ(back->GetPlain(), 1.0 / 3.0);
    EXPECT_EQ(back->GetDoc(), cur_rq_doc()->GetID());
    // Equal values alone would not show a refused text whose member happened to match, so the list
    // of refused reads is checked as well.
    EXPECT_EQ(host::kx::refusedReads(), std::vector<std::string>{});
    std::filesystem::remove_all(folder);
}

} // namespace
