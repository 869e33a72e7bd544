// The compact text properties of a host element: what a std::map of the same texts gives.
#include "bek/property_texts.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using host::bek::PropertyTexts;
using Map = PropertyTexts::Map;

Map Sample() {
    return {{"TELO_ID", "12"}, {"TELO", "CreateModel"}, {"A", ""}, {"TELO_AxisX", "1.000000,0.000000,0.000000"},
            {"名称", "构件-1"}, {"z", std::string("nul\0inside", 10)}};
}

TEST(PropertyTexts, HoldWhatTheMapHoldsInItsOrder) {
    const Map map = Sample();
    const PropertyTexts texts(map);
    EXPECT_EQ(texts.size(), map.size());
    EXPECT_TRUE(texts == map);
    EXPECT_EQ(texts.toMap(), map);
    auto it = map.begin();
    for (const auto& [key, value] : texts) {
        ASSERT_NE(it, map.end());
        EXPECT_EQ(key, it->first);
        EXPECT_EQ(value, it->second);
        ++it;
    }
    EXPECT_EQ(it, map.end());
}

TEST(PropertyTexts, FindAtAndCount) {
    const PropertyTexts texts(Sample());
    ASSERT_NE(texts.find("TELO_ID"), texts.end());
    EXPECT_EQ(texts.find("TELO_ID")->second, "12");
    EXPECT_EQ(texts.at("A"), "");
    EXPECT_EQ(texts.at("z"), std::string("nul\0inside", 10));
    EXPECT_EQ(texts.count("TELO"), 1u);
    // A key another element has, and a key no element has ever had.
    const PropertyTexts other(Map{{"KOVA_QA", "8"}});
    EXPECT_EQ(texts.find("KOVA_QA"), texts.end());
    EXPECT_FALSE(texts.contains("never-a-property-name"));
    EXPECT_THROW((void)texts.at("KOVA_QA"), std::out_of_range);
    EXPECT_TRUE(other.contains("KOVA_QA"));
}

// The keys come with their JSON texts, quoted as the document writer quotes them.
TEST(PropertyTexts, KeysComeQuoted) {
    const PropertyTexts texts(Map{{"plain", "1"}, {"say \"hi\"\n", "2"}, {"名称", "3"}});
    std::vector<std::string> quoted;
    for (auto it = texts.begin(); it != texts.end(); ++it) quoted.push_back(it.quotedKey());
    EXPECT_EQ(quoted, (std::vector<std::string>{"\"plain\"", "\"say \\\"hi\\\"\\n\"", "\"名称\""}));
}

TEST(PropertyTexts, CompareAndReplace) {
    PropertyTexts texts(Sample());
    Map changed = Sample();
    changed["TELO_ID"] = "13";
    EXPECT_FALSE(texts == changed);
    changed.erase("A");
    EXPECT_FALSE(texts == changed);
    texts = changed;
    EXPECT_TRUE(texts == changed);
    EXPECT_TRUE(texts == PropertyTexts(changed));
    texts = Map{};
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(texts.begin(), texts.end());
    EXPECT_TRUE(texts == Map{});
}

// Equal texts given apart lie in blocks of their own and still compare equal, by their contents.
TEST(PropertyTexts, TextsGivenApartCompareByWhatTheyHold) {
    const PropertyTexts first(Sample());
    const PropertyTexts between(Map{{"TELO_ID", "12"}});
    const PropertyTexts again(Sample());
    EXPECT_TRUE(first == again);
    EXPECT_FALSE(first == between);
    Map longer = Sample();
    longer["z"] += "!";
    EXPECT_FALSE(first == PropertyTexts(longer));
    Map sameLengths = Sample();
    sameLengths["TELO_ID"] = "13";
    EXPECT_FALSE(first == PropertyTexts(sameLengths));
    EXPECT_TRUE(PropertyTexts(Map{{"A", ""}}) == PropertyTexts(Map{{"A", ""}}));
    EXPECT_FALSE(PropertyTexts(Map{{"A", ""}}) == PropertyTexts(Map{{"B", ""}}));
}

} // namespace
