// A node's flags and blocks of texts in one block: every change is held against maps of the same texts.
#include "bek/node_texts.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using host::bek::NodeTexts;
using Map = std::map<std::string, std::string>;

// The reference the tested texts are held against. Flags and blocks are separate maps, so one key
// may name both a flag and a block.
struct Oracle {
    Map flags;
    std::map<std::string, Map> blocks;
};

// The texts as the oracle prints them: flags, then each block with its texts, in ascending order.
std::string Text(const NodeTexts& t) {
    std::string out;
    // Keys and values are turned into std::string explicitly, so the concatenation does not depend
    // on which string type the iterator yields.
    for (const auto& [key, value] : t.flags()) out += "flag " + std::string(key) + "=" + std::string(value) + "\n";
    for (const auto& [key, block] : t.blocks()) {
        out += "block " + std::string(key) + ":";
        for (const auto& [name, value] : block) out += " " + std::string(name) + "=" + std::string(value);
        out += "\n";
    }
    return out;
}

// Must print exactly as the overload above, character for character, or the comparison fails on
// layout alone. The order here comes from std::map, so equal strings also prove that NodeTexts
// iterates in ascending text order: TELO_ID:12 before TELO_ID:3 before TELO_ID:7.
std::string Text(const Oracle& o) {
    std::string out;
    for (const auto& [key, value] : o.flags) out += "flag " + key + "=" + value + "\n";
    for (const auto& [key, block] : o.blocks) {
        out += "block " + key + ":";
        for (const auto& [name, value] : block) out += " " + name + "=" + value;
        out += "\n";
    }
    return out;
}

TEST(NodeTexts, EveryChangeLeavesTheTextsAMapOfThemWouldHold) {
    struct Step {
        enum Kind { Flag, Flags, Block, Erase } kind;
        std::string key;
        std::vector<std::pair<std::string, std::string>> pairs; // Flag: one (key, value); Flags, Block: all
        bool erased = false;                                    // Erase: whether there was a block
    };
    // The steps build on one another: erasing TELO_ID:12 expects true because the third step made
    // it. Moving or dropping a step can change the erased value that later ones need.
    const std::vector<Step> steps = {
        {Step::Block, "TELO_ID:7", {{"Origin", "0,0,0;"}, {"Config", "GJModel"}}},
        {Step::Flag, "TBSupport", {{"TBSupport", "1"}}},
        {Step::Block, "TELO_ID:12", {{"Config", "GJModel"}, {"Origin", "5000,0,0;"}}},
        {Step::Block, "TELO_ID:3", {{"Origin", ""}, {"Origin", "later wins"}}},
        {Step::Flag, "A", {{"A", "first"}}},
        {Step::Flag, "A", {{"A", "replaced"}}},
        {Step::Block, "TELO_ID:7", {{"Extra", "x"}, {"Origin", "4,5,6;"}}}, // replaced whole
        {Step::Erase, "TELO_ID:99", {}, false},
        {Step::Erase, "TELO_ID:12", {}, true},
        {Step::Flags, "", {{"B", "2"}, {"", "empty key"}}},
        {Step::Block, "", {}},
        {Step::Erase, "TELO_ID:7", {}, true},
        {Step::Erase, "TELO_ID:3", {}, true},
        {Step::Erase, "", {}, true},
        {Step::Flags, "", {}},
    };
    NodeTexts texts;
    Oracle oracle;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        switch (s.kind) {
        case Step::Flag:
            // A Flag step takes its key from s.key; the first half of its pair is not read.
            texts.setFlag(s.key, s.pairs[0].second);
            oracle.flags[s.key] = s.pairs[0].second;
            break;
        case Step::Flags:
            // setFlags replaces the whole set. Step 9 therefore drops TBSupport and A and leaves B
            // and the flag with the empty key.
            texts.setFlags(Map(s.pairs.begin(), s.pairs.end()));
            oracle.flags = Map(s.pairs.begin(), s.pairs.end());
            break;
        case Step::Block:
            // Two pairs go in as a braced list, so both Origin entries of step 3 reach setBlock. A
            // Map built from them beforehand would already hold a single Origin.
            if (s.pairs.size() == 2) {
                texts.setBlock(s.key, {{s.pairs[0].first, s.pairs[0].second}, {s.pairs[1].first, s.pairs[1].second}});
            } else {
                texts.setBlock(s.key, Map(s.pairs.begin(), s.pairs.end()));
            }
            // Clearing first makes the block replaced, not merged: step 6 leaves TELO_ID:7 with
            // Extra and the new Origin, without Config. The [] also creates the block when there
            // are no pairs, so step 10 leaves an existing, empty block under the empty key.
            oracle.blocks[s.key].clear();
            // Assignment lets the later of two equal names win, so step 3 ends with Origin holding
            // "later wins".
            for (const auto& [name, value] : s.pairs) oracle.blocks[s.key][name] = value;
            break;
        case Step::Erase:
            EXPECT_EQ(texts.eraseBlock(s.key), s.erased) << "step " << i;
            oracle.blocks.erase(s.key);
            break;
        }
        EXPECT_EQ(Text(texts), Text(oracle)) << "step " << i;
        // Besides the printed text, this checks the flags' own comparison with a map, and the next
        // line checks lookup by key for each block.
        EXPECT_EQ(texts.flags(), oracle.flags) << "step " << i;
        for (const auto& [key, block] : oracle.blocks) EXPECT_EQ(texts.blocks().at(key), block) << "step " << i;
        // Flags alone keep the texts from being empty: after step 13 no block is left but B is, so
        // the result is false until step 14 clears the flags.
        EXPECT_EQ(texts.empty(), oracle.flags.empty() && oracle.blocks.empty()) << "step " << i;
    }
}

// TELO_ID:1 is a prefix of TELO_ID:10, so a lookup that compared just the beginning of a key would
// return the wrong block or find one for TELO_ID:.
TEST(NodeTexts, FindsByTheWholeNameAndRefusesAMissingOne) {
    NodeTexts texts;
    texts.setBlock("TELO_ID:1", {{"Origin", "1,2,3;"}, {"Config", "GJModel"}});
    texts.setBlock("TELO_ID:10", {{"Origin", "4,5,6;"}, {"Config", "GJModel"}});
    texts.setFlag("TELO_ID:1", "a flag, apart from the block");
    // Kept in a variable so that find and end below are called on the same object.
    const NodeTexts::Blocks blocks = texts.blocks();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks.at("TELO_ID:10").at("Origin"), "4,5,6;");
    EXPECT_EQ(blocks.at("TELO_ID:1").at("Origin"), "1,2,3;");
    EXPECT_FALSE(blocks.contains("TELO_ID:"));
    EXPECT_FALSE(blocks.contains("TELO_ID:100"));
    EXPECT_EQ(blocks.find("TELO_ID:2"), blocks.end());
    EXPECT_EQ(blocks.at("TELO_ID:1").count("Origi"), 0u);
    EXPECT_EQ(texts.flags().at("TELO_ID:1"), "a flag, apart from the block");
    EXPECT_THROW((void)blocks.at("TELO_ID:2"), std::out_of_range);
    // Origin is a name inside both blocks but not a flag, so looking it up among the flags must
    // throw.
    EXPECT_THROW((void)texts.flags().at("Origin"), std::out_of_range);
    // An iterator keeps what it points at for as long as it lives.
    const auto it = blocks.find("TELO_ID:10");
    const NodeTexts::Texts& inner = it->second;
    EXPECT_EQ(inner.at("Config"), "GJModel");
}

// Changing a copy must leave its source alone, in case the two share storage until one is written.
TEST(NodeTexts, ACopyIsItsOwn) {
    NodeTexts a;
    a.setBlock("K", {{"n", "1"}, {"m", "2"}});
    NodeTexts b = a;
    b.setFlag("F", "x");
    EXPECT_TRUE(b.eraseBlock("K"));
    // The names print as m, n although they were given as n, m, because a block keeps its texts
    // sorted.
    EXPECT_EQ(Text(a), "block K: m=2 n=1\n");
    EXPECT_EQ(Text(b), "flag F=x\n");
    // Assignment replaces what was there: block K of a is gone, not merged with b's flag.
    a = b;
    EXPECT_EQ(Text(a), "flag F=x\n");
    NodeTexts none;
    b = none;
    EXPECT_TRUE(b.empty());
    EXPECT_TRUE(b.flags().empty());
    EXPECT_TRUE(b.blocks().empty());
}

} // namespace
