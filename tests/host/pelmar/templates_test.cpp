/*
 * Checks how templates hold their rows and what the host keeps when they are saved. Rows are built
 * on the heap and handed to a PMTemplete; Application::saveTemplete then passes templates to the
 * host, which stores its own copy. The tests read that copy back through combinationsJson,
 * saveCount and savedTemplates. Application::m_Type is shared static state that is recorded with a
 * save, so it has to be set beforehand, and resetHost clears it together with the saved set.
 */
#include "pelmar.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <memory>

#include <string>
#include <vector>

#include "pelmar/pelmar_testing.h"
#include "testing.h"

namespace {

class PelmarTest : public ::testing::Test {
protected:
    void SetUp() override { host::testing::resetHost(); }
    void TearDown() override { host::testing::resetHost(); }

    // Returns a raw pointer that the caller passes to appendBasic, after which the template owns
    // the row. The first and last of the nine factors get values, so a copy that stops short is
    // noticed. The field b is left unset on purpose.
    static PMBasic* NewRow(const char* name, int kind, double first, const char* basic, const char* service) {
        auto* row = new PMBasic;
        row->name = CString(name);
        row->kind = kind;
        row->factors[0] = first;
        row->factors[8] = 9.0;
        row->a = 1.0;
        row->c = 2.5;
        row->getCom(0)->append(CString(basic));
        row->getCom(1)->append(CString(service));
        return row;
    }
};

TEST_F(PelmarTest, ATemplateOwnsItsRowsAndFindsThemByIndex) {
    PMTemplete t;
    t.appendBasic(NewRow("恒载", 0, 1.0, "1.000000", "0.000000"));
    t.appendBasic(nullptr);
    t.appendBasic(NewRow("+X风", 3, 0.0, "1.500000", "0.125000"));
    // The null append is ignored and takes no place, so the third call fills index 1.
    EXPECT_EQ(2, t.getBasicCount());
    ASSERT_NE(nullptr, t.getBasicAt(1));
    EXPECT_EQ(std::wstring(L"+X风"), t.getBasicAt(1)->name.str());
    EXPECT_EQ(nullptr, t.getBasicAt(2));
    EXPECT_EQ(nullptr, t.getBasicAt(-1));
    EXPECT_EQ(nullptr, t.getBasicAt(0)->getCom(2));
    EXPECT_EQ(nullptr, t.getBasicAt(0)->getCom(-1));
    // setCheckBoxValue takes seven values, at indexes 0 to 6, so 7 is one past the end and reads
    // as 0.
    EXPECT_EQ(0, t.getCheckBoxValue(7));
}

TEST_F(PelmarTest, SavingKeepsACopyOfEverythingAfterTheTemplatesAreGone) {
    host::testing::CallLogScope recordCalls;
    EXPECT_EQ("{\n  \"saves\" : 0,\n  \"templates\" : [],\n  \"type\" : 0\n}\n",
              host::testing::combinationsJson());
    {
        auto* t = new PMTemplete;
        t->setName(CString(L"变电构架方案1"));
        t->setCheckBoxValue(1, 1, 0, 0, 0, 1, 0);
        t->appendBasic(NewRow("恒载", 0, 1.0, "1.300000", "1.000000"));
        Application::m_Type = 5;
        Application::saveTemplete({t});
        // The template goes before the result is read, so the values checked below can only come
        // from the host's copy.
        delete t;
    }
    EXPECT_EQ(1, host::pelmar::saveCount());
    EXPECT_EQ(1u, host::testing::countCalls("Application::saveTemplete"));
    EXPECT_EQ("Application::saveTemplete(type=5,templates=1)", host::testing::callLog().back());
    Json::Value root;
    std::string errors;
    const std::string text = host::testing::combinationsJson();
    std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    ASSERT_TRUE(reader->parse(text.data(), text.data() + text.size(), &root, &errors)) << errors;
    EXPECT_EQ(1, root["saves"].asInt());
    EXPECT_EQ(5, root["type"].asInt());
    ASSERT_EQ(1u, root["templates"].size());
    const Json::Value& saved = root["templates"][0];
    EXPECT_EQ("变电构架方案1", saved["name"].asString());
    std::vector<int> boxes;
    for (const Json::Value& v : saved["checkBoxes"])
        boxes.push_back(v.asInt());
    EXPECT_EQ((std::vector<int>{1, 1, 0, 0, 0, 1, 0}), boxes);
    ASSERT_EQ(1u, saved["rows"].size());
    const Json::Value& row = saved["rows"][0];
    EXPECT_EQ("恒载", row["name"].asString());
    EXPECT_EQ(0, row["kind"].asInt());
    ASSERT_EQ(9u, row["factors"].size());
    EXPECT_EQ(1.0, row["factors"][0].asDouble());
    EXPECT_EQ(9.0, row["factors"][8].asDouble());
    EXPECT_EQ(1.0, row["a"].asDouble());
    // NewRow never sets b, so this shows its default of zero being saved.
    EXPECT_EQ(0.0, row["b"].asDouble());
    EXPECT_EQ(2.5, row["c"].asDouble());
    EXPECT_EQ("1.300000", row["basic"][0].asString());
    EXPECT_EQ("1.000000", row["serviceability"][0].asString());
    EXPECT_EQ(2u, row["fields"].size());

    // A later save replaces the set; the reset forgets it.
    Application::saveTemplete({});
    // The count is of calls, not templates: saving an empty set still raises it to 2.
    EXPECT_EQ(2, host::pelmar::saveCount());
    EXPECT_TRUE(host::pelmar::savedTemplates().empty());
    host::testing::resetHost();
    EXPECT_EQ(0, host::pelmar::saveCount());
    EXPECT_EQ(0, Application::m_Type);
}

} // namespace
