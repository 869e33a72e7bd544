// Section classes: records, the dimension check of every setter, the stored texts, area, width and
// height, and the sameness test.
#include "sections/MIRU_Section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "model/MIRU_RoundTrip.h"
#include "sections/MIRU_Section_fixture.h"

namespace {

using miru::MemberTexts;

// One dimension of one class, reached through its own accessors.
struct DimensionCase {
    // Label of the form "Class::Member", printed with failed checks because one loop serves all
    // the rows.
    const char* name;
    std::function<KX_ID()> make;
    // Passes on the setter's own result: true when the value was stored, false when it was
    // refused.
    std::function<bool(KX_ID, double)> set;
    std::function<double(KX_ID)> get;
};

// Returns an id rather than a reference, so that factories for different classes share the one
// signature DimensionCase::make needs. If creation gives null, the result is a default id, which
// the dimension test catches with its IsValid check.
template <class T> KX_ID MakeId() {
    MIRU_NewObject<T> created(cur_rq_doc().Ptr());
    return created.Ptr() ? created->GetID() : KX_ID();
}

// Builds one row from a class and a member stem: with MIRU_SectionBox and BoxWidth the label is
// "MIRU_SectionBox::BoxWidth" and the lambdas call SetBoxWidth and GetBoxWidth. The stem must
// therefore match the accessor names exactly. The lambdas capture nothing and look the object up
// by id on every call.
#define MIRU_DIMENSION_CASE(T, Member)                                                                       \
    DimensionCase {                                                                                          \
#T "::" #Member, &MakeId<T>,                                                                         \
            [](KX_ID id, double v) { return MIRU_ObjPtr<T>(id)->Set##Member(v); },                          \
            [](KX_ID id) { return MIRU_ObjPtr<T>(id)->Get##Member(); }       \
    }

// A dimension is checked by the setter test only if it has a row here. The table is built before
// main, but it holds just callables; no section is created until a test calls make, when the
// fixture has set up its host.
const DimensionCase kDimensions[] = {
    MIRU_DIMENSION_CASE(MIRU_SectionAngle, LegLength),
    MIRU_DIMENSION_CASE(MIRU_SectionAngle, LegHeight),
    MIRU_DIMENSION_CASE(MIRU_SectionAngle, LegHThickness),
    MIRU_DIMENSION_CASE(MIRU_SectionAngle, LegVThickness),
    MIRU_DIMENSION_CASE(MIRU_SectionBox, BoxWidth),
    MIRU_DIMENSION_CASE(MIRU_SectionBox, BoxHeight),
    MIRU_DIMENSION_CASE(MIRU_SectionBox, BoxThickness),
    MIRU_DIMENSION_CASE(MIRU_SectionRectangle, BoxWidth),
    MIRU_DIMENSION_CASE(MIRU_SectionRectangle, BoxHeight),
    MIRU_DIMENSION_CASE(MIRU_SectionCirclePipe, Diameter),
    MIRU_DIMENSION_CASE(MIRU_SectionCirclePipe, Thickness),
    MIRU_DIMENSION_CASE(MIRU_SectionCircleSolid, Diameter),
};

using Sections = SectionTest;

// Pins the name, number, parent and concreteness of the section class records, so a changed id or
// a class moved in the hierarchy fails here.
TEST_F(Sections, ClassRecords) {
    struct Row {
        const KX_RTTI* record;
        const char* name;
        std::uint64_t id;
        bool concrete;
    };
    const Row rows[] = {
        {MIRU_SectionBase::RTTI(), "MIRU_SectionBase", 1101, false},
        {MIRU_SectionAngle::RTTI(), "MIRU_SectionAngle", 1102, true},
        {MIRU_SectionBox::RTTI(), "MIRU_SectionBox", 1103, true},
        {MIRU_SectionCirclePipe::RTTI(), "MIRU_SectionCirclePipe", 1104, true},
        {MIRU_SectionCircleSolid::RTTI(), "MIRU_SectionCircleSolid", 1105, true},
        {MIRU_SectionRectangle::RTTI(), "MIRU_SectionRectangle", 1106, true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.record->GetName(), row.name);
        EXPECT_EQ(row.record->GetClassID(), row.id) << row.name;
        EXPECT_EQ(row.record->IsConcrete(), row.concrete) << row.name;
        // The abstract base hangs directly below MIRU_Object, and the five concrete kinds directly
        // below the base, with no level in between.
        EXPECT_EQ(row.record->GetParent(), row.concrete ? MIRU_SectionBase::RTTI() : MIRU_Object::RTTI());
        EXPECT_TRUE(KX_RTTI::Owner_Owned(MIRU_Document::RTTI(), row.record)) << row.name;
    }
    // The base record is not concrete, so asking it for an object gives null rather than a bare
    // section.
    EXPECT_EQ(MIRU_SectionBase::RTTI()->CreateObject(), nullptr);
    // The kinds are siblings: a class test on one is a test of the exact class.
    const KX_ID pipe = MakeId<MIRU_SectionCirclePipe>();
    EXPECT_TRUE(pipe.IsDerived(MIRU_SectionBase::RTTI()));
    for (const Row& row : rows) {
        // The base row is skipped because the pipe does derive from it; the exact-class comparison
        // below would expect false there.
        if (!row.concrete) continue;
        EXPECT_EQ(pipe.IsDerived(row.record), row.record == MIRU_SectionCirclePipe::RTTI()) << row.name;
    }
    // The owner is the document that MakeId handed to MIRU_NewObject.
    EXPECT_EQ(MIRU_ObjPtr<MIRU_SectionBase>(pipe)->GetOwner(), cur_rq_doc()->GetID());
}

// The lists are compared as vectors, so reordering the registrations fails just as a missing or
// renamed member does.
TEST_F(Sections, RegisteredMembersInOrder) {
    // OwnMembers leaves out inherited members: SectionName and BeUser appear for the base and not
    // again for the derived classes.
    const auto names = [](const KX_RTTI* record) {
        std::vector<std::string> list;
        for (const auto& member : record->OwnMembers())
            list.push_back(member.name);
        return list;
    };
    using Names = std::vector<std::string>;
    // The extra parentheses around Names{...} are needed: the preprocessor does not group by
    // braces and would split the macro arguments at the commas.
    EXPECT_EQ(names(MIRU_SectionBase::RTTI()), (Names{"SectionName", "BeUser"}));
    EXPECT_EQ(names(MIRU_SectionAngle::RTTI()),
              (Names{"LegLength", "LegHeight", "LegHThickness", "LegVThickness"}));
    EXPECT_EQ(names(MIRU_SectionBox::RTTI()), (Names{"BoxWidth", "BoxHeight", "BoxThickness"}));
    EXPECT_EQ(names(MIRU_SectionRectangle::RTTI()), (Names{"BoxWidth", "BoxHeight"}));
    EXPECT_EQ(names(MIRU_SectionCirclePipe::RTTI()), (Names{"Diameter", "Thickness"}));
    EXPECT_EQ(names(MIRU_SectionCircleSolid::RTTI()), (Names{"Diameter"}));
}

TEST_F(Sections, EveryDimensionSetterChecksTheSameWay) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Zero of either sign, NaN and magnitudes from 1000000 up are refused. The zero test has no
    // tolerance, since 1e-300 is stored, and the sign is not checked, since -5 is stored.
    const struct {
        double value;
        bool stored;
    } values[] = {{0.0, false}, {999999.9, true}, {1000000.0, false}, {-5.0, true},
                  {nan, false}, {1e-300, true},   {-0.0, false},      {1e300, false}};
    for (const DimensionCase& dimension : kDimensions) {
        const KX_ID id = dimension.make();
        ASSERT_TRUE(id.IsValid()) << dimension.name;
        // A new section reads 0 although 0 cannot be set, so 0 marks a dimension that has not been
        // given yet.
        EXPECT_EQ(dimension.get(id), 0.0) << dimension.name;
        ASSERT_TRUE(dimension.set(id, 42.0)) << dimension.name;
        // Each round starts from 42, which the last statement of the loop puts back. Without that,
        // 999999.9 would still be stored when 1000000 is refused, and the comparison with 42 would
        // fail.
        for (const auto& [value, stored] : values) {
            EXPECT_EQ(dimension.set(id, value), stored) << dimension.name << " " << value;
            EXPECT_EQ(dimension.get(id), stored ? value : 42.0) << dimension.name << " " << value;
            (void)dimension.set(id, 42.0);
        }
    }
}

TEST_F(Sections, StoredTextsRoundTripAndRefusedTextsKeepTheValue) {
    MIRU_SectionCirclePipe& pipe = Make<MIRU_SectionCirclePipe>("D325X16.0", true);
    ASSERT_TRUE(pipe.SetDiameter(325.0));
    ASSERT_TRUE(pipe.SetThickness(0.1));
    // Numbers are written with up to 17 significant digits, enough to read back the identical
    // double: 0.1 becomes 0.10000000000000001. A whole number keeps its decimal point, as in
    // "325.".
    const MemberTexts expected = {{"SectionName", "D325X16.0"},
                                  {"BeUser", "true"},
                                  {"Diameter", "325."},
                                  {"Thickness", "0.10000000000000001"}};
    EXPECT_EQ(miru::SnapshotMembers(pipe), expected);

    // The copy starts with an empty name and zero dimensions, so a matching snapshot can only come
    // from the restore.
    MIRU_SectionCirclePipe& copy = Make<MIRU_SectionCirclePipe>();
    EXPECT_TRUE(miru::RestoreMembers(copy, expected));
    EXPECT_EQ(miru::SnapshotMembers(copy), expected);

    // A stored 0, a number at the bound or a text that is no number is refused: the member keeps its value.
    for (const char* text : {"0", "1000000", "abc", ""}) {
        EXPECT_FALSE(miru::RestoreMembers(copy, {{"Thickness", text}})) << text;
        EXPECT_EQ(copy.GetThickness(), 0.1) << text;
    }
    EXPECT_FALSE(miru::RestoreMembers(copy, {{"BeUser", "False"}}));  // not the written form
    EXPECT_TRUE(copy.GetBeUser());
    // Reading is looser than writing: "-3" is accepted without the trailing point that a snapshot
    // would contain.
    EXPECT_TRUE(miru::RestoreMembers(copy, {{"BeUser", "false"}, {"Thickness", "-3"}}));
    EXPECT_FALSE(copy.GetBeUser());
    EXPECT_EQ(copy.GetThickness(), -3.0);
}

TEST_F(Sections, FreshSectionsMeasureNothing) {
    // Held as base pointers, so area, width and height are reached through the common interface of
    // the five kinds.
    const MIRU_SectionBase* fresh[] = {&Make<MIRU_SectionAngle>(), &Make<MIRU_SectionBox>(),
                                       &Make<MIRU_SectionRectangle>(), &Make<MIRU_SectionCirclePipe>(),
                                       &Make<MIRU_SectionCircleSolid>()};
    for (const MIRU_SectionBase* section : fresh) {
        EXPECT_EQ(section->Area(), 0.0) << section->GetRTTI()->GetName();
        EXPECT_EQ(section->Width(), 0.0);
        EXPECT_EQ(section->Height(), 0.0);
        EXPECT_EQ(section->GetSectionName(), "");
        EXPECT_FALSE(section->GetBeUser());
    }
}

TEST_F(Sections, AreaWidthAndHeight) {
    MIRU_SectionCirclePipe& pipe = Make<MIRU_SectionCirclePipe>();
    ASSERT_TRUE(pipe.SetDiameter(325) && pipe.SetThickness(16));
    // The wall counts on both sides: 325 - 2 * 16 = 293.
    EXPECT_EQ(pipe.GetInnerDiameter(), 293.0);
    // pi / 4 * (325² - 293²) = pi / 4 * 19776, about 15532.03; the tolerance covers the rounding
    // of the literal to two decimals.
    EXPECT_NEAR(pipe.Area(), 15532.03, 0.005);
    EXPECT_EQ(pipe.Width(), 325.0);
    EXPECT_EQ(pipe.Height(), 325.0);

    MIRU_SectionAngle& angle = Make<MIRU_SectionAngle>();
    ASSERT_TRUE(angle.SetLegLength(70) && angle.SetLegHeight(70) && angle.SetLegHThickness(6) &&
                angle.SetLegVThickness(6));
    // 70 * 6 + (70 - 6) * 6 = 420 + 384 = 804; the corner shared by the legs is counted once.
    EXPECT_EQ(angle.Area(), 804.0);
    ASSERT_TRUE(angle.SetLegLength(100) && angle.SetLegHeight(80) && angle.SetLegHThickness(8) &&
                angle.SetLegVThickness(7));
    // Unequal legs and thicknesses show which leg owns the corner: the horizontal one keeps its
    // full length, giving 800 + 504 = 1304. With the thicknesses swapped the result would be 1284.
    EXPECT_EQ(angle.Area(), 100 * 8 + (80 - 8) * 7);
    EXPECT_EQ(angle.Width(), 100.0);
    EXPECT_EQ(angle.Height(), 80.0);

    MIRU_SectionCircleSolid& solid = Make<MIRU_SectionCircleSolid>();
    ASSERT_TRUE(solid.SetDiameter(20));
    EXPECT_NEAR(solid.Area(), 314.159, 0.0005);
    EXPECT_EQ(solid.Width(), 20.0);

    MIRU_SectionBox& box = Make<MIRU_SectionBox>();
    ASSERT_TRUE(box.SetBoxWidth(200) && box.SetBoxHeight(100) && box.SetBoxThickness(6));
    // The hollow is smaller by two walls in each direction: 200 - 12 = 188 and 100 - 12 = 88,
    // which leaves 3456.
    EXPECT_EQ(box.Area(), 200 * 100 - 188 * 88);
    EXPECT_EQ(box.Width(), 200.0);
    EXPECT_EQ(box.Height(), 100.0);
    // No consistency check: a wall of more than half the width still gives the formula's value.
    ASSERT_TRUE(box.SetBoxThickness(150));
    // Both inner sizes turn negative, -100 and -200, and their product is +20000, so the area
    // comes out as 0. An area of 0 therefore does not prove that the dimensions are unset.
    EXPECT_EQ(box.Area(), 200 * 100 - (200 - 300) * (100 - 300));

    MIRU_SectionRectangle& rectangle = Make<MIRU_SectionRectangle>();
    ASSERT_TRUE(rectangle.SetBoxWidth(300) && rectangle.SetBoxHeight(500));
    EXPECT_EQ(rectangle.Area(), 150000.0);
    EXPECT_EQ(rectangle.Width(), 300.0);
    EXPECT_EQ(rectangle.Height(), 500.0);
}

TEST_F(Sections, SamenessComparesDimensionsAndOriginButNotTheName) {
    // Returns the id because IsSame takes an id, not an object.
    const auto pipe = [](const char* name, double d, double t, bool user) {
        MIRU_SectionCirclePipe& p = Make<MIRU_SectionCirclePipe>(name, user);
        EXPECT_TRUE(p.SetDiameter(d) && p.SetThickness(t));
        return p.GetID();
    };
    const KX_ID a = pipe("A", 114, 4, true);
    // The two near misses bracket the tolerance: a difference of 1e-7 still counts as equal, 1e-5
    // does not. The last two rows require IsSame to answer false for an id that leads to no
    // section of its class.
    const struct {
        KX_ID other;
        bool same;
        const char* what;
    } cases[] = {
        {pipe("B", 114, 4, true), true, "other name, same dimensions and origin"},
        {pipe("A", 114, 4, false), false, "other origin"},
        {pipe("A", 114, 4.00001, true), false, "thickness off by 1e-5"},
        {pipe("A", 114.0000001, 4, true), true, "diameter off by 1e-7"},
        {a, true, "itself"},
        {KX_ID(), false, "invalid id"},
        {cur_rq_doc()->GetID(), false, "not a section"},
    };
    const MIRU_SectionCirclePipe& self = *MIRU_ObjPtr<MIRU_SectionCirclePipe>(a).Ptr();
    for (const auto& c : cases)
        EXPECT_EQ(self.IsSame(c.other), c.same) << c.what;

    // Equal numbers in sections of different kinds are not the same.
    MIRU_SectionAngle& angle = Make<MIRU_SectionAngle>("L", true);
    ASSERT_TRUE(angle.SetLegLength(1) && angle.SetLegHeight(1) && angle.SetLegHThickness(1) &&
                angle.SetLegVThickness(1));
    MIRU_SectionBox& box = Make<MIRU_SectionBox>("L", true);
    ASSERT_TRUE(box.SetBoxWidth(1) && box.SetBoxHeight(1) && box.SetBoxThickness(1));
    EXPECT_FALSE(angle.IsSame(box.GetID()));
    EXPECT_FALSE(box.IsSame(angle.GetID()));
    MIRU_SectionRectangle& rectangle = Make<MIRU_SectionRectangle>("R", true);
    ASSERT_TRUE(rectangle.SetBoxWidth(1) && rectangle.SetBoxHeight(1));
    EXPECT_FALSE(rectangle.IsSame(box.GetID()));
    MIRU_SectionCircleSolid& solid = Make<MIRU_SectionCircleSolid>("S", true);
    ASSERT_TRUE(solid.SetDiameter(1));
    EXPECT_FALSE(solid.IsSame(Make<MIRU_SectionCircleSolid>("T", true).GetID())); // its diameter is still 0
    EXPECT_FALSE(solid.IsSame(a));
    // A destroyed section is no longer the same as anything.
    const KX_ID b = pipe("B2", 114, 4, true);
    // Checked before the destruction, so that the false afterwards can only come from Destroy. The
    // id b itself outlives the object it named.
    EXPECT_TRUE(self.IsSame(b));
    b.Destroy();
    EXPECT_FALSE(self.IsSame(b));
}

} // namespace

// --- the document round trip: one row per section class ----------------------------------------------------

namespace {

using miru::testing::RoundTripRegistration;

// Factory for the rows below. It takes no arguments, so a row can store its address, and it
// creates the section in whichever document is current at the time of the call.
template <class T> KX_ID NewSectionInDocument() {
    MIRU_NewObject<T> created(cur_rq_doc().Ptr());
    return created.Ptr() ? created->GetID() : KX_ID();
}

// Constructed before main like the other rows; the factory and the lambda are only handed over at
// that point. The lambda leaves its id parameter unnamed because the texts do not depend on it.
const RoundTripRegistration kSectionAngleRow{{
    MIRU_SectionAngle::RTTI(),
    &NewSectionInDocument<MIRU_SectionAngle>,
    [](const KX_ID&) -> MemberTexts {
        // The four dimensions differ, so two swapped members would show up. The negative thickness
        // is valid input, as the setters refuse zero and large magnitudes but not a sign.
        return {{"SectionName", "L100X80X8X7"}, {"BeUser", "true"},
                {"LegLength", "100."},          {"LegHeight", "80.5"},
                {"LegHThickness", "8."},        {"LegVThickness", "-0.10000000000000001"}};
    },
    {},
}};

const RoundTripRegistration kSectionBoxRow{{
    MIRU_SectionBox::RTTI(),
    &NewSectionInDocument<MIRU_SectionBox>,
    [](const KX_ID&) -> MemberTexts {
        // The name has characters outside ASCII, and the thickness is the double just below 6,
        // which would turn into 6 if it were written with 15 digits.
        return {{"SectionName", "箱型 B200X100X6"},
                {"BeUser", "true"},
                {"BoxWidth", "200."},
                {"BoxHeight", "100."},
                {"BoxThickness", "5.9999999999999991"}};
    },
    {},
}};

const RoundTripRegistration kSectionCirclePipeRow{{
    MIRU_SectionCirclePipe::RTTI(),
    &NewSectionInDocument<MIRU_SectionCirclePipe>,
    [](const KX_ID&) -> MemberTexts {
        return {{"SectionName", "D325X16.0"}, {"BeUser", "true"}, {"Diameter", "325."}, {"Thickness", "16."}};
    },
    {},
}};

const RoundTripRegistration kSectionCircleSolidRow{{
    MIRU_SectionCircleSolid::RTTI(),
    &NewSectionInDocument<MIRU_SectionCircleSolid>,
    [](const KX_ID&) -> MemberTexts {
        // Close below the bound of 1000000, and a value that needs all 17 digits.
        return {{"SectionName", "D20"}, {"BeUser", "true"}, {"Diameter", "999999.90000000002"}};
    },
    {},
}};

const RoundTripRegistration kSectionRectangleRow{{
    MIRU_SectionRectangle::RTTI(),
    &NewSectionInDocument<MIRU_SectionRectangle>,
    [](const KX_ID&) -> MemberTexts {
        // 0.001 is written in exponent form, with a bare point and a three-digit exponent, so this
        // row covers that notation too.
        return {
            {"SectionName", "600X600"}, {"BeUser", "true"}, {"BoxWidth", "600."}, {"BoxHeight", "1.e-003"}};
    },
    {},
}};

} // namespace
