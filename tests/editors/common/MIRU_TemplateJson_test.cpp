// Typed access to template members and the section references of template files.
#include "editors/common/MIRU_TemplateJson.h"

#include <gtest/gtest.h>
#include <json/reader.h>

#include "sections/MIRU_Section.h"
#include "tests/model/MIRU_Component_fixture.h"

namespace miru::testing {
namespace {

namespace tpl = miru::tpl;

// A parse failure is recorded with EXPECT rather than ASSERT, because ASSERT needs a void
// function. The caller therefore goes on with whatever value was built, and the text is printed to
// show which literal was bad.
Json::Value Parse(const std::string& text) {
    Json::Value value;
    Json::Reader reader;
    EXPECT_TRUE(reader.parse(text, value)) << text;
    return value;
}

class TemplateJson : public ComponentTest {};

TEST_F(TemplateJson, MembersCountOnlyWithTheirType) {
    // Each key stands for one JSON type or one edge of the number type: 1e20 is too large for a
    // count, -1 is negative and 2.5 has a fraction, yet all three are still numbers.
    const Json::Value v = Parse(R"({"s": "x", "b": true, "i": 3, "r": 2.5, "big": 1e20, "neg": -1, "o": {}, "a": [1, 2],
                                    "n": null, "frac": 2.5})");
    // A row sets at most one type flag. The count flag comes on top of number and is set for "i"
    // alone. The null member and the missing one have the same row, so a null member counts as
    // absent.
    const struct {
        const char* key;
        bool string, boolean, number, object, array, count;
    } cases[] = {
        {"s", true, false, false, false, false, false},   {"b", false, true, false, false, false, false},
        {"i", false, false, true, false, false, true},    {"r", false, false, true, false, false, false},
        {"big", false, false, true, false, false, false}, {"neg", false, false, true, false, false, false},
        {"o", false, false, false, true, false, false},   {"a", false, false, false, false, true, false},
        {"n", false, false, false, false, false, false},  {"missing", false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.string, tpl::HasString(v, c.key)) << c.key;
        EXPECT_EQ(c.boolean, tpl::HasBool(v, c.key)) << c.key;
        EXPECT_EQ(c.number, tpl::HasNumber(v, c.key)) << c.key;
        EXPECT_EQ(c.object, tpl::HasObject(v, c.key)) << c.key;
        EXPECT_EQ(c.array, tpl::HasArray(v, c.key)) << c.key;
        // With a bound of 1000 the value 3 is a count.
        EXPECT_EQ(c.count, tpl::HasCount(v, c.key, 1000)) << c.key;
    }
    // The same 3 is refused under a bound of 2, so the last argument limits the value itself.
    EXPECT_FALSE(tpl::HasCount(v, "i", 2));
    // A value that is no object has no members, and wrong types give the fallback.
    EXPECT_EQ(nullptr, tpl::Member(Parse("[1]"), "s"));
    EXPECT_EQ("fb", tpl::String(v, "i", "fb"));
    EXPECT_EQ(7.0, tpl::Number(v, "s", 7.0));
    EXPECT_TRUE(tpl::Bool(v, "i", true));
    // 1e20 lies above the bound of 100 and gives the fallback 9; it is not cut down to 100.
    EXPECT_EQ(9u, tpl::Count(v, "big", 100, 9));
    // The vector starts with a 4 so that the result {1, 2} proves the old content is replaced and
    // not appended to.
    std::vector<double> numbers{4};
    EXPECT_TRUE(tpl::Numbers(v, "a", numbers));
    EXPECT_EQ((std::vector<double>{1, 2}), numbers);
    // The 1 before the text "2" is a good number, so a reader that wrote as it went would leave
    // {1}. The vector must keep its earlier {1, 2}: a refused array changes nothing.
    EXPECT_FALSE(tpl::Numbers(Parse(R"({"a": [1, "2"]})"), "a", numbers));
    EXPECT_EQ((std::vector<double>{1, 2}), numbers);
}

// The bound holds for every array of the file, however deep it lies and whatever it holds.
TEST_F(TemplateJson, NoListAnywhereHoldsMoreThanTheBound) {
    const Json::Value empty(Json::arrayValue);
    auto list = [](unsigned count, const Json::Value& element) {
        Json::Value array(Json::arrayValue);
        for (unsigned i = 0; i < count; ++i) array.append(element);
        return array;
    };
    Json::Value deep(Json::objectValue);
    // Both places hold exactly kMaxListElements, so the bound itself is still allowed. Under "d"
    // three full lists lie side by side, which shows that the bound counts per array and not over
    // the sum.
    deep["a"]["b"]["c"] = list(tpl::kMaxListElements, 1.0);
    deep["d"] = list(3, list(tpl::kMaxListElements, true));
    EXPECT_TRUE(tpl::WithinListBound(deep));
    EXPECT_TRUE(tpl::WithinListBound(Json::Value(5)));
    EXPECT_TRUE(tpl::WithinListBound(empty));

    // The unary plus turns each lambda into a plain function pointer; without it the three would
    // have different types and the braced list could not be deduced. The third one writes only
    // index 1000, which gives an array of size 1001 with a single stored element, so the size has
    // to be judged and not the number of stored elements.
    for (auto spoil : {+[](Json::Value& v) { v["a"]["b"]["c"].append(1.0); },
                       +[](Json::Value& v) { v["d"][2].append(true); },
                       +[](Json::Value& v) { v["e"][1000u]["f"] = "x"; }}) {
        // Every round spoils a new copy, so one oversized list at a time is the sole reason for
        // the refusal.
        Json::Value spoiled = deep;
        spoil(spoiled);
        EXPECT_FALSE(tpl::WithinListBound(spoiled)) << spoiled.toStyledString().substr(0, 200);
    }
}

TEST_F(TemplateJson, SectionReferencesResolveByTheManagersRulesAndMakeNoJunk) {
    const tpl::SectionKeys keys{"N", "L", "T"};
    MIRU_SectionMgr& sections = *MIRU_SectionMgr::Instance();

    Json::Value library;
    const KX_ID pipe = sections.CreateLibrarySection(8, "D219X8.0");
    // The same object is passed for the reference and for the fields. Its size of 3 afterwards
    // shows that a library section writes its name, library flag and kind, and no fields.
    ASSERT_TRUE(tpl::WriteSectionRef(library, keys, pipe, &library));
    EXPECT_EQ(3u, library.size());
    EXPECT_EQ("D219X8.0", library["N"].asString());
    EXPECT_TRUE(library["L"].asBool());
    EXPECT_EQ(8u, library["T"].asUInt());
    // The null fields value is enough here, and the read gives back the id that already exists
    // instead of a second section.
    EXPECT_EQ(pipe, tpl::ReadSectionRef(library, keys, Json::Value()));

    // The count is taken before the refused reads and compared after them, so a section created on
    // the way to a refusal would show up.
    const std::size_t before = sections.GetSectionIDs().size();
    // A library name the host does not know, a user section without fields, a user name taken by another kind.
    EXPECT_FALSE(tpl::ReadSectionRef(Parse(R"({"N": "XYZ", "L": true, "T": 1})"), keys, Json::Value()).IsValid());
    EXPECT_FALSE(tpl::ReadSectionRef(Parse(R"({"N": "自定义", "L": false, "T": 8})"), keys, Json::Value()).IsValid());
    EXPECT_FALSE(tpl::ReadSectionRef(Parse(R"({"N": "D219X8.0", "L": false, "T": 1})"), keys, Json::Value()).IsValid());
    EXPECT_FALSE(tpl::ReadSectionRef(Parse(R"({"N": 5, "L": true, "T": 8})"), keys, Json::Value()).IsValid());
    EXPECT_EQ(before, sections.GetSectionIDs().size());

    // A user section travels with its fields.
    const KX_ID user = sections.CreateUserSection(8);
    auto& own = ObjectOf<MIRU_SectionCirclePipe>(user);
    own.SetSectionName("自定义管");
    own.SetBeUser(true);
    ASSERT_TRUE(own.SetDiameter(300));
    ASSERT_TRUE(own.SetThickness(9));
    Json::Value ref;
    Json::Value fields;
    ASSERT_TRUE(tpl::WriteSectionRef(ref, keys, user, &fields));
    EXPECT_FALSE(ref["L"].asBool());
    // The section is deleted before the read so that the read cannot be answered by the one
    // already there: the diameter of 300 and the name must come from the reference and its fields.
    sections.Delete(user);
    const KX_ID back = tpl::ReadSectionRef(ref, keys, fields);
    ASSERT_TRUE(back.IsValid());
    EXPECT_EQ(300.0, ObjectOf<MIRU_SectionCirclePipe>(back).GetDiameter());
    EXPECT_EQ("自定义管", ObjectOf<MIRU_SectionCirclePipe>(back).GetSectionName());

    // No section: nothing written.
    Json::Value none;
    EXPECT_FALSE(tpl::WriteSectionRef(none, keys, KX_ID(), &none));
    // The value is still null, so a refused write does not even turn it into an empty object.
    EXPECT_TRUE(none.isNull());
}

TEST_F(TemplateJson, SectionListsOfTwoRolesWriteWholeEntriesAndReadOnlyThoseTheyCanHave) {
    // "J" is the member holding the list and "C" the count inside it. Each of the two roles then
    // has its three reference keys and a key for the fields of a user section.
    const tpl::SectionListKeys keys{"J", "C", {{{"AN", "AL", "AT"}, "AU"}, {{"BN", "BL", "BT"}, "BU"}}};
    MIRU_SectionMgr& sections = *MIRU_SectionMgr::Instance();
    const KX_ID pipe = sections.CreateLibrarySection(8, "D219X8.0");
    const KX_ID angle = sections.CreateLibrarySection(1, "L70X6");
    const KX_ID user = sections.CreateUserSection(8);
    auto& own = ObjectOf<MIRU_SectionCirclePipe>(user);
    own.SetSectionName("自定义管");
    own.SetBeUser(true);
    ASSERT_TRUE(own.SetDiameter(300));
    ASSERT_TRUE(own.SetThickness(9));

    // Joint 1 has no second section and joint 2 none at all: only joints 0 and 3 get entries.
    const std::vector<KX_ID> first{pipe, pipe, KX_ID(), user};
    const std::vector<KX_ID> second{angle, KX_ID(), angle, angle};
    Json::Value written(Json::objectValue);
    // The count of 5 is larger than the four ids in each list. It is written as given, and joint
    // 4, for which there are no ids, gets no entry.
    tpl::WriteSectionList(written, keys, 5, {&first, &second});
    EXPECT_EQ(5u, written["J"]["C"].asUInt());
    // Comparing the full list of names also proves that J1, J2 and J4 are absent.
    EXPECT_EQ((std::vector<std::string>{"C", "J0", "J3"}), written["J"].getMemberNames());
    // At joint 3 the first role has the user section and so needs its fields under "AU"; the
    // second role has a library angle and writes none.
    EXPECT_TRUE(written["J"]["J3"].isMember("AU"));
    EXPECT_FALSE(written["J"]["J3"].isMember("BU"));

    ASSERT_TRUE(tpl::SectionListReadable(written, keys));
    std::vector<std::vector<KX_ID>> read;
    ASSERT_TRUE(tpl::ReadSectionList(written, keys, read));
    // The outer index is the role. The inner lists are closed up: joint 3 comes back at index 1,
    // so the joint numbers are not kept.
    ASSERT_EQ(2u, read.size());
    ASSERT_EQ(2u, read[0].size());
    EXPECT_EQ(pipe, read[0][0]);
    EXPECT_EQ(300.0, ObjectOf<MIRU_SectionCirclePipe>(read[0][1]).GetDiameter());
    EXPECT_EQ((std::vector<KX_ID>{angle, angle}), read[1]);

    // A missing list reads as empty lists; one that is no object or has no count is not readable.
    EXPECT_TRUE(tpl::ReadSectionList(Json::Value(Json::objectValue), keys, read));
    // The vector still held the sections of the previous read, so this shows that it is reset and
    // keeps one list per role.
    EXPECT_EQ((std::vector<std::vector<KX_ID>>{{}, {}}), read);
    EXPECT_FALSE(tpl::SectionListReadable(Parse(R"({"J": []})"), keys));
    EXPECT_FALSE(tpl::SectionListReadable(Parse(R"({"J": {"C": -1}})"), keys));
    // An entry whose section nobody can have refuses the list.
    Json::Value unknown = written;
    // Only the second role of joint 0 is spoiled. Its first role still names a known pipe, but one
    // bad reference is enough to refuse the list.
    unknown["J"]["J0"]["BN"] = "XYZ";
    EXPECT_FALSE(tpl::ReadSectionList(unknown, keys, read));
}

} // namespace
} // namespace miru::testing
