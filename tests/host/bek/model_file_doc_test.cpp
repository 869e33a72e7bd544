// docs/model-file.md names every key that model.json and combinations.json can hold: a model with one of
// everything and a saved template, every key of their dumps looked up in the page.
#include "bek_fixture.h"

#include "pelmar/pelmar_testing.h"
#include "pelmar/templates.h"

#include <json/json.h>

#include <fstream>
#include <set>
#include <sstream>

namespace {

using bek_test::BekFixture;
using ModelFileDoc = BekFixture;

// A page that can't be opened gives an empty string and no error here, so the failure only shows
// in the tests that search the text.
std::string page() {
    std::ifstream in(std::string(MIRU_TEST_DATA) + "/../docs/model-file.md");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every key of the value, at every depth. A node block's key "TELO_ID:<group>" counts as "TELO_ID:G".
void collectKeys(const Json::Value& v, std::set<std::string>& keys) {
    // An array has no keys of its own, so only its items are searched; it then leaves at the
    // object check below, as texts and numbers do, which ends the recursion.
    if (v.isArray())
        for (const Json::Value& item : v)
            collectKeys(item, keys);
    if (!v.isObject()) return;
    for (const std::string& key : v.getMemberNames()) {
        // rfind with position 0 matches only at the start: "TELO_ID:1" and "TELO_ID:27" both
        // become "TELO_ID:G", one entry for the page to document, while plain "TELO_ID" has no
        // colon and stays as it is.
        keys.insert(key.rfind("TELO_ID:", 0) == 0 ? "TELO_ID:G" : key);
        collectKeys(v[key], keys);
    }
}

// The parse check is an EXPECT because a fatal ASSERT can't be used in a function that returns a
// value; after a failed parse the callers' lower bounds on the key count guard against a pass on
// too few keys.
std::set<std::string> keysOf(const std::string& json) {
    Json::Value root;
    std::istringstream in(json);
    Json::CharReaderBuilder builder;
    std::string errors;
    EXPECT_TRUE(Json::parseFromStream(builder, in, &root, &errors)) << errors;
    std::set<std::string> keys;
    collectKeys(root, keys);
    return keys;
}

// A key is checked only if some record in the dump holds it, so a new optional key needs a record
// here that sets it.
TEST_F(ModelFileDoc, EveryKeyOfTheModelFileIsDocumented) {
    int pipe = 0, rect = 0;
    libBEK::AddBraceDef_CirclePipe(89, 80, 5, pipe);
    libBEK::AddColumnDef_Rectangle(400, 400, 6, rect);
    const int g = libBEK::GetId();
    const libBEK::PropertyMap map = {
        {"TELO", "CreateModel"}, {"TELO_ID", std::to_string(g)}, {"TELO_CT", "AColumn"}};
    const libBEK::SpBracMap releases = {{"SpBrac", {0, 1, 0, -70104}}};
    const int b = libBEK::AddBrace1({0, 0, 0}, {0, 2000, 0}, pipe, 0, map, &releases);
    const int c = libBEK::AddColumn1({0, 4000, 0}, rect, 0, 0, 3000, 0, map, nullptr).at(0);
    libBEK::AddBeam1({0, 0, 3000}, {0, 4000, 3000}, rect, 0, 0, 0, 0, map, nullptr);
    libBEK::SetProperty_DOUBLE(c, L"HNTDJ", 30);
    libBEK::SetProperty_INT(c, L"GANGH", 0);
    libBEK::AddProperty_TELO_Flag(1, "TBSupport", "1");
    libBEK::AddProperty_TELO_Json2(1, "TELO_ID:1", "Config", "GJModel", "Origin", "0,0,0;");
    libBEK::SetPropertyHightLight(b, true);
    const double f[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    libBEK::AddPMByName("D11k", f, 1, 0, 0, 0);
    libBEK::AddPMByName("D11k", f, 1, 0, 0, 0); // repeated
    // This point is the second end of the brace above, so the load has a node of an element to act
    // on, unlike the next one.
    libBEK::AddNodeLoad({0, 2000, 0}, {"D11k"}, {{0.5, 0, -2, 1}});
    libBEK::AddNodeLoad({9, 9, 9}, {"D11k"}, {{1, 0, 0, 0}}); // unattached
    libBEK::CloseCADDB();

    const std::string doc = page();
    ASSERT_FALSE(doc.empty());
    const std::set<std::string> keys = keysOf(host::testing::modelJson());
    EXPECT_GT(keys.size(), 40u);
    // The backticks are part of the search, so a key such as "id" isn't found merely inside a word
    // like "grid".
    for (const std::string& key : keys)
        EXPECT_NE(doc.find("`" + key + "`"), std::string::npos)
            << "model.json key " << key << " is not documented";
    // The dimensions of the section kinds not made above.
    for (const char* key : {"diameter", "width", "height", "name", "outer", "inner"})
        EXPECT_NE(doc.find("`" + std::string(key) + "`"), std::string::npos) << key;
}

TEST_F(ModelFileDoc, EveryKeyOfTheCombinationsFileIsDocumented) {
    auto* t = new PMTemplete;
    t->setName(L"变电构架方案1");
    t->setCheckBoxValue(1, 1, 0, 0, 0, 1, 0);
    // The row gives the dump a nested record; without one, the keys inside rows would go
    // unchecked.
    auto* row = new PMBasic;
    row->name = L"恒载";
    row->getCom(0)->append(L"1.000000");
    row->getCom(1)->append(L"1.000000");
    t->appendBasic(row);
    Application::m_Type = 5;
    // The template is passed by pointer, so it must be saved before the delete.
    Application::saveTemplete({t});
    delete t;

    const std::string doc = page();
    const std::set<std::string> keys = keysOf(host::testing::combinationsJson());
    EXPECT_GT(keys.size(), 12u);
    for (const std::string& key : keys)
        EXPECT_NE(doc.find("`" + key + "`"), std::string::npos)
            << "combinations.json key " << key << " is not documented";
}

} // namespace
