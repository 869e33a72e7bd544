// Section names, display values, the JSON form and unique names.
#include <json/json.h>

#include <gtest/gtest.h>

#include <vector>

#include "sections/MIRU_Section_fixture.h"

namespace {

using SectionNames = SectionTest;
using Dims = std::vector<double>;

// The dimensions of a section in member order.
Dims DimsOf(const MIRU_SectionBase& section) {
    Dims dims;
    for (const SectionDisplayValue& value : section.GetDisplayValues())
        dims.push_back(value.value);
    return dims;
}

// A library section of class T with the name, its dimensions preset to `preset` (so that "changes
// nothing" is visible), after ParseName.
template <class T> Dims Parsed(const std::string& name, const Dims& preset, bool user = false) {
    T& section = SectionTest::Make<T>(name, user);
    miru::MemberTexts texts;
    // The texts cover only the class's own members, its dimensions, so the name and the user flag
    // given above stay as they are.
    const auto& members = T::RTTI()->OwnMembers();
    // preset needs one value for each dimension; at() throws when it is too short.
    for (std::size_t k = 0; k < members.size(); ++k)
        texts.push_back({members[k].name, DoubleToText(preset.at(k))});
    EXPECT_TRUE(miru::RestoreMembers(section, texts));
    section.ParseName();
    return DimsOf(section);
}

TEST_F(SectionNames, ParseNamePerKind) {
    // The presets differ from each other and from the numbers in the names, so each value in a
    // result tells whether that member was written. A result equal to a4 means that nothing was.
    const Dims a4 = {1, 2, 3, 4};
    // Two numbers serve both legs: 70 becomes length and height, 6 both thicknesses. Four numbers
    // fill the members one by one, and any other count is left alone.
    EXPECT_EQ(Parsed<MIRU_SectionAngle>("L70X6", a4), (Dims{70, 70, 6, 6}));
    EXPECT_EQ(Parsed<MIRU_SectionAngle>("L63X5", a4), (Dims{63, 63, 5, 5}));
    EXPECT_EQ(Parsed<MIRU_SectionAngle>("L100X80X8X7", a4), (Dims{100, 80, 8, 7}));
    EXPECT_EQ(Parsed<MIRU_SectionAngle>("L63X40X5", a4), a4);                  // three pieces
    EXPECT_EQ(Parsed<MIRU_SectionAngle>("L70X6", a4, true), a4);               // a user section
    EXPECT_EQ(Parsed<MIRU_SectionAngle>("Lx70xx6", a4), (Dims{70, 70, 6, 6})); // empty pieces dropped
    EXPECT_EQ(Parsed<MIRU_SectionAngle>("L70X6mm", a4), (Dims{70, 70, 6, 6})); // trailing text ignored
    EXPECT_EQ(Parsed<MIRU_SectionAngle>("L70XA6", a4), a4);                    // a piece without a number
    EXPECT_EQ(Parsed<MIRU_SectionAngle>("L0X6", a4), (Dims{1, 2, 6, 6}));      // 0 refused, the rest set
    EXPECT_EQ(Parsed<MIRU_SectionAngle>("", a4), a4);

    // A box takes exactly three numbers. A wrong count rejects the whole name, while a single
    // refused number keeps only its own member at the preset.
    const Dims b3 = {1, 2, 3};
    EXPECT_EQ(Parsed<MIRU_SectionBox>("B200X100X6", b3), (Dims{200, 100, 6}));
    EXPECT_EQ(Parsed<MIRU_SectionBox>("B200X100", b3), b3);
    EXPECT_EQ(Parsed<MIRU_SectionBox>("B2000000X100X6", b3), (Dims{1, 100, 6})); // too large: refused

    // A rectangle takes exactly two numbers, and the letter in front is optional.
    const Dims r2 = {1, 2};
    EXPECT_EQ(Parsed<MIRU_SectionRectangle>("600X600", r2), (Dims{600, 600}));
    EXPECT_EQ(Parsed<MIRU_SectionRectangle>("B300X500", r2), (Dims{300, 500}));
    EXPECT_EQ(Parsed<MIRU_SectionRectangle>("300X500X8", r2), r2);

    EXPECT_EQ(Parsed<MIRU_SectionCirclePipe>("D325X16.0", r2), (Dims{325, 16}));
    EXPECT_EQ(Parsed<MIRU_SectionCirclePipe>("D63.5X3.5", r2), (Dims{63.5, 3.5}));
    EXPECT_EQ(Parsed<MIRU_SectionCirclePipe>("d219x8", r2), r2); // "d219" does not begin with a number
    EXPECT_EQ(Parsed<MIRU_SectionCirclePipe>("D-325X16", r2), (Dims{-325, 16}));

    // A solid name is cut at D and not at X: "D20X3" stays one piece that starts with 20, while
    // "D20D3" falls into two pieces and changes nothing.
    EXPECT_EQ(Parsed<MIRU_SectionCircleSolid>("D20", {1}), (Dims{20}));
    EXPECT_EQ(Parsed<MIRU_SectionCircleSolid>("D20X3", {1}), (Dims{20}));  // one piece: its leading number
    EXPECT_EQ(Parsed<MIRU_SectionCircleSolid>("D20D3", {1}), (Dims{1}));
}

TEST_F(SectionNames, ParseNameNumbers) {
    // This reader is stricter than ParseName. A piece counts only if all of it is a plain number,
    // and a piece that fails is dropped while the others stay: "D70X6mm" loses "6mm" and "D1e3X5"
    // loses "1e3". "600X600", with no letter in front, gives nothing here, although ParseName
    // reads it for a rectangle.
    const struct {
        const char* name;
        Dims numbers;
    } cases[] = {
        {"D325X16.0", {325, 16}},
        {"600X600", {}},
        {"L70X6", {70, 6}},
        {"L100X80X8X7", {100, 80, 8, 7}},
        {"B200X100X6", {200, 100, 6}},
        {"D20", {20}},
        {"LD70X6", {6}},
        {"D70X6mm", {70}},
        {"", {}},
        {"L", {}},
        {"BL100X-5", {100, -5}},
        {"D1e3X5", {5}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MIRU_SectionMgr::ParseNameNumbers(c.name), c.numbers) << c.name;
}

TEST_F(SectionNames, DisplayValues) {
    // Four different numbers, so that a label paired with the wrong member would show: 100 and 80
    // are the widths of the horizontal and vertical legs, 8 and 7 their thicknesses.
    MIRU_SectionAngle& angle = Make<MIRU_SectionAngle>("L100X80X8X7");
    angle.ParseName();
    EXPECT_EQ(angle.GetDisplayValues(),
              (std::vector<SectionDisplayValue>{
                  {"水平肢宽", 100}, {"垂直肢宽", 80}, {"水平肢厚", 8}, {"垂直肢厚", 7}}));
    MIRU_SectionBox& box = Make<MIRU_SectionBox>("B200X100X6");
    box.ParseName();
    EXPECT_EQ(box.GetDisplayValues(),
              (std::vector<SectionDisplayValue>{{"宽度", 200}, {"高度", 100}, {"厚度", 6}}));
    MIRU_SectionRectangle& rectangle = Make<MIRU_SectionRectangle>("300X500");
    rectangle.ParseName();
    EXPECT_EQ(rectangle.GetDisplayValues(), (std::vector<SectionDisplayValue>{{"宽度", 300}, {"高度", 500}}));
    MIRU_SectionCirclePipe& pipe = Make<MIRU_SectionCirclePipe>("D325X16.0");
    pipe.ParseName();
    EXPECT_EQ(pipe.GetDisplayValues(), (std::vector<SectionDisplayValue>{{"直径", 325}, {"厚度", 16}}));
    // Never parsed or set, the diameter is listed as 0 and not left out.
    EXPECT_EQ(Make<MIRU_SectionCircleSolid>().GetDisplayValues(),
              (std::vector<SectionDisplayValue>{{"直径", 0}}));
}

std::string Compact(const Json::Value& v) {
    Json::StreamWriterBuilder builder;
    // An empty indentation puts the whole value on one line without spaces, so it can be compared
    // with a literal.
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, v);
}

TEST_F(SectionNames, JsonFormPerKind) {
    MIRU_SectionAngle& angle = Make<MIRU_SectionAngle>("L100X80X8X7", true);
    // ParseName leaves user sections alone, so the flag goes off for the parse and on again before
    // writing.
    angle.SetBeUser(false);
    angle.ParseName();
    angle.SetBeUser(true);
    Json::Value v;
    // A key outside the class's own one, to show that ToJson adds to the value and does not
    // replace it.
    v["Other"] = 1;
    ASSERT_TRUE(angle.ToJson(v));
    // JsonCpp keeps object keys sorted, so they appear alphabetically and not in member order.
    EXPECT_EQ(Compact(v), R"({"MIRU_SectionAngle":{"BeUser":true,"LegHThickness":8.0,"LegHeight":80.0,)"
                          R"("LegLength":100.0,"LegVThickness":7.0,"SectionName":"L100X80X8X7"},"Other":1})");

    MIRU_SectionCircleSolid& solid = Make<MIRU_SectionCircleSolid>("圆钢", true);
    ASSERT_TRUE(solid.SetDiameter(20.5));
    Json::Value s;
    ASSERT_TRUE(solid.ToJson(s));
    EXPECT_EQ(Compact(s),
              R"({"MIRU_SectionCircleSolid":{"BeUser":true,"Diameter":20.5,"SectionName":"圆钢"}})");

    // Writing replaces the class's keys and keeps other keys under it.
    Json::Value r;
    // Starts as text, so the write must replace a value of another type as well.
    r["MIRU_SectionRectangle"]["BoxWidth"] = "x";
    r["MIRU_SectionRectangle"]["Note"] = "kept";
    MIRU_SectionRectangle& rectangle = Make<MIRU_SectionRectangle>("600X600");
    rectangle.ParseName();
    ASSERT_TRUE(rectangle.ToJson(r));
    EXPECT_EQ(Compact(r), R"({"MIRU_SectionRectangle":{"BeUser":false,"BoxHeight":600.0,"BoxWidth":600.0,)"
                          R"("Note":"kept","SectionName":"600X600"}})");

    // A value that is no object cannot take the members: refused, unchanged, no exception.
    Json::Value array(Json::arrayValue);
    EXPECT_FALSE(rectangle.ToJson(array));
    EXPECT_EQ(Compact(array), "[]");
}

TEST_F(SectionNames, JsonRoundTripMakesTheNameUnique) {
    MIRU_SectionCirclePipe& pipe = MakeUser<MIRU_SectionCirclePipe>(8, "P1");
    ASSERT_TRUE(pipe.SetDiameter(219) && pipe.SetThickness(8));
    Json::Value v;
    ASSERT_TRUE(pipe.ToJson(v));

    // An empty name and a cleared flag, so that both must come from the JSON for the checks below
    // to hold.
    MIRU_SectionCirclePipe& copy = MakeUser<MIRU_SectionCirclePipe>(8, "");
    copy.SetBeUser(false);
    ASSERT_TRUE(copy.FromJson(v));
    // The original still carries P1, so the copy gets the next free name.
    EXPECT_EQ(copy.GetSectionName(), "P1_1");
    EXPECT_TRUE(copy.GetBeUser());
    EXPECT_EQ(DimsOf(copy), (Dims{219, 8}));
    // The sections count as the same although one is P1 and the other P1_1.
    EXPECT_TRUE(copy.IsSame(pipe.GetID()));

    // A library name is taken too: the library's names are listed.
    v["MIRU_SectionCirclePipe"]["SectionName"] = "D114X4.0";
    // No section object is called D114X4.0 here; the library's name list alone forces the suffix.
    MIRU_SectionCirclePipe& third = MakeUser<MIRU_SectionCirclePipe>(8, "");
    ASSERT_TRUE(third.FromJson(v));
    EXPECT_EQ(third.GetSectionName(), "D114X4.0_1");

    // A dimension the section refuses refuses the read, which changes nothing: the section would
    // otherwise keep a size the JSON does not give.
    MIRU_SectionCirclePipe& fourth = MakeUser<MIRU_SectionCirclePipe>(8, "");
    // 100 and 5 differ from the 219 and 8 in the JSON. If the read stored the diameter before it
    // refused the thickness, the snapshot comparison would show it.
    ASSERT_TRUE(fourth.SetDiameter(100.0) && fourth.SetThickness(5.0));
    const miru::MemberTexts before = miru::SnapshotMembers(fourth);
    for (const double refused : {0.0, 1e6, 1e300}) {
        // A new copy of the good value for each round, so the thickness is its only fault.
        Json::Value bad = v;
        bad["MIRU_SectionCirclePipe"]["Thickness"] = refused;
        EXPECT_FALSE(fourth.FromJson(bad)) << refused;
        EXPECT_EQ(miru::SnapshotMembers(fourth), before) << refused;
    }
}

TEST_F(SectionNames, JsonWithAMissingOrMistypedKeyChangesNothing) {
    MIRU_SectionBox& source = Make<MIRU_SectionBox>("B200X100X6");
    source.ParseName();
    Json::Value good;
    ASSERT_TRUE(source.ToJson(good));

    // Each entry is the good value with one fault, and its label names that fault when a check
    // fails.
    std::vector<std::pair<const char*, Json::Value>> bad;
    // All five keys are required: the name, the flag and the three dimensions.
    for (const char* key : {"SectionName", "BeUser", "BoxWidth", "BoxHeight", "BoxThickness"}) {
        Json::Value missing = good;
        missing["MIRU_SectionBox"].removeMember(key);
        bad.push_back({key, missing});
    }
    Json::Value text = good;
    text["MIRU_SectionBox"]["BoxWidth"] = "200";
    bad.push_back({"number as text", text});
    Json::Value flag = good;
    // The types are strict: 1 does not pass for true, just as "200" does not pass for a number.
    flag["MIRU_SectionBox"]["BeUser"] = 1;
    bad.push_back({"flag as number", flag});
    Json::Value name = good;
    name["MIRU_SectionBox"]["SectionName"] = Json::Value(Json::arrayValue);
    bad.push_back({"name as array", name});
    Json::Value inner = good;
    inner["MIRU_SectionBox"] = Json::Value(Json::arrayValue);
    bad.push_back({"fields as array", inner});
    Json::Value other;
    // The fields are complete, but they stand under another class's key, and a box reads only its
    // own.
    other["MIRU_SectionRectangle"] = good["MIRU_SectionBox"];
    bad.push_back({"another class key", other});
    bad.push_back({"not an object", Json::Value(Json::arrayValue)});
    bad.push_back({"a string", Json::Value("MIRU_SectionBox")});
    bad.push_back({"null", Json::Value()});

    MIRU_SectionBox& target = Make<MIRU_SectionBox>("T", true);
    ASSERT_TRUE(target.SetBoxWidth(1) && target.SetBoxHeight(2) && target.SetBoxThickness(3));
    // One snapshot serves all rounds, because no refused read may change the target.
    const miru::MemberTexts before = miru::SnapshotMembers(target);
    for (const auto& [what, value] : bad) {
        EXPECT_FALSE(target.FromJson(value)) << what;
        EXPECT_EQ(miru::SnapshotMembers(target), before) << what;
    }
    // The same target takes the good value, so the refusals above were due to the faults and not
    // to the target.
    EXPECT_TRUE(target.FromJson(good));
    EXPECT_EQ(DimsOf(target), (Dims{200, 100, 6}));
}

TEST_F(SectionNames, MakeUniqueName) {
    // ABC and ABC_1 are both taken, which forces a second step for "ABC": it has no number, so _1
    // is appended; ABC_1 is taken and ends in 1, so _2 is appended to it, giving ABC_1_2. The
    // counter is added behind the old one and does not replace it.
    MakeUser<MIRU_SectionAngle>(1, "ABC");
    MakeUser<MIRU_SectionAngle>(1, "ABC_1");
    // A name that is a number throughout counts on from itself: 600 gives 600_601. The section is
    // a box, while most others here are angles, since names must differ across kinds.
    MakeUser<MIRU_SectionBox>(2, "600");
    MakeUser<MIRU_SectionCirclePipe>(8, "D114X4.0_1");
    // Leading zeros are not kept: 007 counts as 7, and the next name ends in _8.
    MakeUser<MIRU_SectionCircleSolid>(16, "N_007");
    // Twenty nines do not fit in 64 bits, yet the expected name carries the exact next number, a 1
    // followed by twenty zeros.
    MakeUser<MIRU_SectionRectangle>(4, "R_99999999999999999999");
    // A negative ending is not counted on, so the suffix starts at _1. For the fraction below, 2.5
    // leads to _3.
    MakeUser<MIRU_SectionAngle>(1, "M_-3");
    MakeUser<MIRU_SectionAngle>(1, "F_2.5");
    // Library sections that exist as objects are known by their library name only.
    Mgr().CreateLibrarySection(4, "600X600");

    // Free names come back unchanged. That includes "600X600", whose rectangle object is in no
    // name list, and the empty name, which gets no suffix.
    const struct {
        const char* name;
        const char* unique;
    } cases[] = {
        {"XYZ", "XYZ"},
        {"ABC", "ABC_1_2"},
        {"600", "600_601"},
        {"D114X4.0", "D114X4.0_1_2"},
        {"L70X6", "L70X6_1"},
        {"N_007", "N_007_8"},
        {"R_99999999999999999999", "R_99999999999999999999_100000000000000000000"},
        {"M_-3", "M_-3_1"},
        {"F_2.5", "F_2.5_3"},
        {"600X600", "600X600"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MIRU_SectionBase::MakeUniqueName(c.name), c.unique) << c.name;
}

} // namespace
