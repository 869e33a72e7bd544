// The model as the host's project file: a lossless round trip that ids go on from, and a strict reader.
#include "bek_fixture.h"

#include <json/json.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

using bek_test::BekFixture;
using BekModelFile = BekFixture;

// A small model holding one of everything, with numbers that 12 digits would round.
void buildModel() {
    int pipe = 0, rect = 0;
    libBEK::AddBraceDef_CirclePipe(89, 80, 5, pipe);
    libBEK::AddColumnDef_Rectangle(400, 400, 6, rect);
    const int g = libBEK::GetId();
    const libBEK::PropertyMap map = {{"TELO", "CreateModel"}, {"TELO_ID", std::to_string(g)}};
    const libBEK::SpBracMap releases = {{"SpBrac", {0, 1, 0, -70104}}};
    const int b1 = libBEK::AddBrace1({0, 0, 0}, {1.0 / 3.0, 2000.123456789012, 0}, pipe, 0.1, map, nullptr);
    libBEK::AddBrace1({0, 2000, 0}, {0, 2000, 1500}, pipe, 90, map, &releases);
    const int c = libBEK::AddColumn1({0, 4000, 0}, rect, 1, 2, 3000, 0, {{"TELO_CT", "列"}}, nullptr).at(0);
    libBEK::SetProperty_DOUBLE(c, L"HNTDJ", -1e-300);
    libBEK::SetProperty_INT(c, L"GANGH", -3);
    libBEK::AddProperty_TELO_Flag(1, "TBSupport", "1");
    libBEK::AddProperty_TELO_Json2(1, "TELO_ID:1", "Config", "GJModel", "Origin", "0,0,0;");
    libBEK::SetPropertyHightLight(b1, true);
    const double f[9] = {1.2, 1.4, 0, 0, 0, 0, 0, 0, 0};
    libBEK::AddPMByName("D11k", f, 1, 0, 0, 0);
    libBEK::AddNodeLoad({0, 2000, 1500}, {"D11k", "附加重量"}, {{0.5, 0, -2, 0}, {0, 0, -0.25, 0}});
    libBEK::AddNodeLoad({9, 9, 9}, {"D11k"}, {{1, 0, 0, 0}});
}

TEST_F(BekModelFile, ReadsBackWhatItSavedAndIdsGoOnAfterTheOnesRead) {
    buildModel();
    const int removed = libBEK::GetId(); // a group number given but holding nothing is not given again
    const std::string saved = host::bek::modelFileText();
    const std::string dump = host::testing::modelJson();

    host::testing::resetHost();
    std::string error;
    ASSERT_TRUE(host::bek::readModelFile(saved, error)) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(host::testing::modelJson(), dump);
    EXPECT_EQ(host::bek::modelFileText(), saved);
    const host::bek::Element& column = model().elements.at(3);
    EXPECT_EQ(column.doubles().at("HNTDJ"), -1e-300);
    EXPECT_EQ(model().nodes.at(2).y, 2000.123456789012);

    // New records take the ids after the ones read; the node index and the element ends are rebuilt, so a
    // point on a node read is that node, and the nodes read are in use.
    libBEK::OpenCADDB();
    EXPECT_EQ(libBEK::GetId(), removed + 1);
    EXPECT_EQ(libBEK::AddNode({1.0 / 3.0, 2000.123456789012, 0}), 2);
    EXPECT_EQ(libBEK::AddNode({7, 7, 7}), 7);
    EXPECT_FALSE(libBEK::IsNodeIsolate(1));
    int grid = 0;
    libBEK::GetGridIdByNodeId(2, 1, grid);
    EXPECT_EQ(grid, 1);
    int section = 0;
    ASSERT_TRUE(libBEK::AddBraceDef_Circle(20, 1, section));
    EXPECT_EQ(section, 3);
    EXPECT_EQ(libBEK::AddBrace1({7, 7, 7}, {8, 8, 8}, section, 0, {}, nullptr), 4);
    EXPECT_TRUE(violations().empty());
}

// A file whose records come in another order than the ids' (as another tool may write it) reads as the
// same model, and an id given twice is still refused at its second record.
TEST_F(BekModelFile, RecordsInAnyOrderReadAsTheSameModel) {
    buildModel();
    const std::string saved = host::bek::modelFileText();
    const std::string dump = host::testing::modelJson();
    Json::Value root;
    ASSERT_TRUE(Json::Reader().parse(saved, root));
    for (const char* list : {"nodes", "elements", "sections", "grids"}) {
        Json::Value reversed(Json::arrayValue);
        for (Json::ArrayIndex i = root[list].size(); i > 0; --i)
            reversed.append(root[list][i - 1]);
        root[list] = reversed;
    }
    host::testing::resetHost();
    std::string error;
    ASSERT_TRUE(host::bek::readModelFile(Json::FastWriter().write(root), error)) << error;
    EXPECT_EQ(host::testing::modelJson(), dump);
    EXPECT_EQ(host::bek::modelFileText(), saved);

    root["nodes"].append(root["nodes"][0]);
    host::testing::resetHost();
    EXPECT_FALSE(host::bek::readModelFile(Json::FastWriter().write(root), error));
    EXPECT_EQ(error, "nodes entry " + std::to_string(root["nodes"].size()) + ": id " +
                         std::to_string(root["nodes"][0]["id"].asInt()) + " is given twice");
    EXPECT_TRUE(model().nodes.empty());
}

// Each file is refused with its reason, and the model stays as it was.
TEST_F(BekModelFile, RefusesABadFileAndKeepsTheModel) {
    buildModel();
    const std::string good = host::bek::modelFileText();
    const std::string before = host::testing::modelJson();
    // The file with one text replaced: the first after `after`.
    const auto edit = [](std::string text, const std::string& from, const std::string& to,
                         const std::string& after = "") {
        const auto at = text.find(from, text.find(after));
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    const auto replaced = [&](const std::string& from, const std::string& to, const std::string& after = "") {
        return edit(good, from, to, after);
    };
    const std::string nodes = "\"nodes\" :";
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {"", "it is not valid JSON"},
        {"{\"format\": ", "it is not valid JSON"},
        {"[1, 2]", "it is not a JSON object"},
        {"{\"format\": \"kx-domain\", \"version\": 1}", "it is not a miru-host model file"},
        {replaced("\"version\" : 1", "\"version\" : 2"), "its version is not 1"},
        {replaced("\"version\" : 1", "\"version\" : \"1\""), "its version is not 1"},
        {replaced("\"nodes\" :", "\"nodez\" :"), "the model has no \"nodes\""},
        {replaced("\"x\" : 0.0", "\"x\" : \"0\"", nodes), "nodes entry 1: \"x\" is not a number"},
        {replaced("\"x\" : 0.0", "\"x\" : NaN", nodes), "nodes entry 1: \"x\" is not a finite number"},
        {replaced("\"x\" : 0.0", "\"x\" : 1e13", nodes), "lies beyond 1e12 mm"},
        {replaced("\"id\" : 2,", "\"id\" : 1,", nodes), "nodes entry 2: id 1 is given twice"},
        {replaced("\"id\" : 2,", "\"id\" : -2,", nodes), "nodes entry 2: \"id\" is not positive"},
        {replaced("\"id\" : 2,", "\"id\" : 2.5,", nodes), "nodes entry 2: \"id\" is not a whole number"},
        {replaced("\"id\" : 2,", "\"id\" : 3000000000,", nodes),
         "nodes entry 2: \"id\" is not a whole number"},
        {replaced("\"kind\" : \"brace\"", "\"kind\" : \"rope\""), "elements entry 1: \"kind\" is not brace"},
        {replaced("\"node1\" : 1", "\"node1\" : 99"), "elements entry 1: an end names a node"},
        {replaced("\"node1\" : 1", "\"node1\" : 2"), "elements entry 1: both ends are one node"},
        {replaced("\"TELO\" : \"CreateModel\"", "\"TELO\" : 5"),
         "\"properties\" entry \"TELO\" is not a text"},
        {replaced("\"GANGH\" : -3", "\"GANGH\" : true"), "int \"GANGH\" is not a whole number"},
        {replaced("\"groups\" : [", "\"groups\" : [ 1,"), "\"groups\" holds an id twice"},
        {replaced("\"highlighted\" : [", "\"highlighted\" : [ 77,"), "\"highlighted\" names an element"},
        {replaced("\"repeated\" : false", "\"repeated\" : 0"), "\"repeated\" is not true or false"},
        {replaced("\"cases\" : [", "\"cases\" : [ \"extra\","), "do not pair up"},
        {replaced("\"last\" :", "\"least\" :"), "the model has no \"last\""},
        {replaced("\"node\" : 6", "\"node\" : -1", "\"last\" :"), "\"last\": \"node\" is negative"},
        {edit(replaced("\"x\" : 0.33333333333333331", "\"x\" : 0.0", nodes), "\"y\" : 2000.1234567890119",
              "\"y\" : 0.0001"),
         "nodes 1 and 2 lie on one point"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(host::bek::readModelFile(c.text, error)) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.reason << ": " << error;
        EXPECT_EQ(host::testing::modelJson(), before) << c.reason;
    }
    // Still usable afterwards: the node index was kept.
    EXPECT_EQ(libBEK::AddNode({0, 0, 0}), 1);
    EXPECT_EQ(libBEK::AddNode({9, 9, 9}), 7);
}

// NaN and infinity are refused wherever the file holds a number, as a value of another type is, and so is
// a number beyond the double range (which this JsonCpp refuses as no JSON number, and another might read
// as infinity); the model stays as it was.
TEST_F(BekModelFile, RefusesNumbersThatAreNotFinite) {
    buildModel();
    const std::string good = host::bek::modelFileText();
    const std::string before = host::testing::modelJson();
    Json::Value root;
    {
        std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
        ASSERT_TRUE(reader->parse(good.data(), good.data() + good.size(), &root, nullptr));
    }
    const std::string dimension = root["sections"][0]["dimensions"].getMemberNames().at(0);
    const struct {
        std::function<Json::Value&(Json::Value&)> at;
        std::string reason;
    } places[] = {
        {[](Json::Value& r) -> Json::Value& { return r["nodes"][0]["x"]; }, "nodes entry 1: \"x\""},
        {[](Json::Value& r) -> Json::Value& { return r["elements"][0]["angle"]; }, "elements entry 1: \"angle\""},
        {[](Json::Value& r) -> Json::Value& { return r["elements"][1]["releases"]["SpBrac"][3]; },
         "elements entry 2: release \"SpBrac\" holds an entry that"},
        {[](Json::Value& r) -> Json::Value& { return r["elements"][2]["doubles"]["HNTDJ"]; },
         "elements entry 3: double \"HNTDJ\""},
        {[&](Json::Value& r) -> Json::Value& { return r["sections"][0]["dimensions"][dimension]; },
         "sections entry 1: dimension \"" + dimension + "\""},
        {[](Json::Value& r) -> Json::Value& { return r["loadCases"][0]["factors"][1]; },
         "loadCases entry 1: \"factors\" holds an entry that"},
        {[](Json::Value& r) -> Json::Value& { return r["loadCases"][0]["b"]; }, "loadCases entry 1: \"b\""},
        {[](Json::Value& r) -> Json::Value& { return r["nodeLoads"][0]["z"]; }, "nodeLoads entry 1: \"z\""},
        {[](Json::Value& r) -> Json::Value& { return r["nodeLoads"][0]["vectors"][1][2]; },
         "nodeLoads entry 1: a load vector holds an entry that"},
    };
    Json::StreamWriterBuilder writer;
    writer["useSpecialFloats"] = true;
    for (const auto& place : places) {
        for (const char* number : {"NaN", "Infinity", "-Infinity", "1e9999", "-1e400"}) {
            Json::Value edited = root;
            place.at(edited) = std::numeric_limits<double>::quiet_NaN();
            std::string text = Json::writeString(writer, edited);
            const auto at = text.find("NaN");
            ASSERT_NE(at, std::string::npos);
            text.replace(at, 3, number);
            std::string error;
            EXPECT_FALSE(host::bek::readModelFile(text, error)) << place.reason << " " << number;
            const bool outOfRange = number[0] == '1' || number[1] == '1';
            if (!outOfRange || error.find("not valid JSON") == std::string::npos) {
                EXPECT_EQ(error, place.reason + " is not a finite number") << number;
            }
            EXPECT_EQ(host::testing::modelJson(), before) << place.reason << " " << number;
        }
    }
}

// A model that holds a number that is not finite would give a file that does not read back: the check
// names the number, so that the project does not save it.
TEST_F(BekModelFile, TheCheckNamesANumberOfTheModelThatIsNotFinite) {
    buildModel();
    std::string error;
    EXPECT_TRUE(host::bek::modelNumbersFinite(error)) << error;
    const double inf = std::numeric_limits<double>::infinity();
    libBEK::SetProperty_DOUBLE(3, L"HNTDJ", inf);
    EXPECT_FALSE(host::bek::modelNumbersFinite(error));
    EXPECT_EQ(error, "element 3: double \"HNTDJ\" is not finite");
    std::string reason;
    EXPECT_FALSE(host::bek::readModelFile(host::bek::modelFileText(), reason));
    libBEK::SetProperty_DOUBLE(3, L"HNTDJ", 0.5);
    EXPECT_TRUE(host::bek::modelNumbersFinite(error));
    const double factors[9] = {1, std::nan(""), 0, 0, 0, 0, 0, 0, 0};
    libBEK::AddPMByName("D12k", factors, 1, 0, 0, 0);
    EXPECT_FALSE(host::bek::modelNumbersFinite(error));
    EXPECT_EQ(error, "load case 2: a factor is not finite");
}

// The document a model file was saved with is kept as its "document" text and read back as it was given.
TEST_F(BekModelFile, KeepsTheDocumentItWasSavedWith) {
    buildModel();
    const std::string saved = host::bek::modelFileText("1234:00ff00ff00ff00ff");
    EXPECT_EQ(host::bek::modelFileDocument(saved), "1234:00ff00ff00ff00ff");
    // It is the file's first key (in the sorted order of the others), on a line of its own.
    const std::string unmarked = host::bek::modelFileText();
    ASSERT_EQ(unmarked.rfind("{\n", 0), 0u);
    EXPECT_EQ(saved, "{\n \"document\" : \"1234:00ff00ff00ff00ff\",\n" + unmarked.substr(2));
    EXPECT_EQ(host::bek::modelFileDocument(host::bek::modelFileText()), "");
    EXPECT_EQ(host::bek::modelFileDocument("not json"), "");
    std::string error;
    ASSERT_TRUE(host::bek::readModelFile(saved, error)) << error;
    EXPECT_EQ(host::bek::modelFileText(), host::bek::modelFileText(std::string()));
    // Read for a given document: a file that names another one is refused, one that names none is taken.
    const std::string other = "1234:00ff00ff00ff00fe";
    const std::string before = host::testing::modelJson();
    EXPECT_FALSE(host::bek::readModelFile(saved, error, &other));
    EXPECT_EQ(error.rfind("it was saved with another document", 0), 0u) << error;
    EXPECT_EQ(host::testing::modelJson(), before);
    const std::string same = "1234:00ff00ff00ff00ff";
    EXPECT_TRUE(host::bek::readModelFile(saved, error, &same)) << error;
    EXPECT_TRUE(host::bek::readModelFile(host::bek::modelFileText(), error, &other)) << error;
    std::string numbered = saved;
    numbered.replace(numbered.find("\"1234:00ff00ff00ff00ff\""), 23, "1234");
    EXPECT_FALSE(host::bek::readModelFile(numbered, error));
    EXPECT_EQ(error, "\"document\" is not a text");
}

} // namespace
