// Node lists of the column editor: parsing, the checks of an edited row and the results of OK.
#include "editors/sections/MIRU_Dlg_ArrayColModify_Params.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

namespace text = miru::arraycol;

// The mode defaults to text, since the parsing and checking tests depend on the range alone; the
// Collect test passes a mode.
MIRU_ArrayColModifyParams Range(int min, int max, int mode = ArrayColModify_Text) {
    MIRU_ArrayColModifyParams p;
    p.minNode = min;
    p.maxNode = max;
    p.mode = mode;
    return p;
}

TEST(ArrayColModifyParams, ParsesNodeLists) {
    struct Case {
        std::wstring text;
        std::vector<int> nodes;
    };
    // A range may run either way and comes out ascending, so 5-3 gives 3, 4, 5. Text without
    // digits reads as node 0, which passes here because the range starts at 0. Repeats inside one
    // list are kept: 2,2 stays two entries.
    const std::vector<Case> cases = {
        {L"1,5-3,8～9", {1, 3, 4, 5, 8, 9}},
        {L"5-2", {2, 3, 4, 5}},
        {L"3～3", {3}},
        {L"7", {7}},
        {L"abc", {0}},
        {L"2,2", {2, 2}},
        {L"1,,2", {1, 2}},
        {L"4-", {4}},
        {L"1-2-3", {1}},
        {L" 6 - 8", {6, 7, 8}},
        {L"", {}},
    };
    const MIRU_ArrayColModifyParams p = Range(0, 100);
    for (const Case& c : cases) {
        // The stale 42 proves that parsing replaces the contents of the vector instead of
        // appending.
        std::vector<int> nodes{42};
        EXPECT_TRUE(p.ParseNodeList(c.text, nodes));
        EXPECT_EQ(nodes, c.nodes) << std::string(c.text.begin(), c.text.end());
    }
}

TEST(ArrayColModifyParams, RefusesNumbersOutsideTheRangeBeforeExpanding) {
    const MIRU_ArrayColModifyParams p = Range(1, 10);
    // With 1 as the lowest node, abc now fails because it reads as 0, and it takes the valid 2
    // before it down as well.
    for (const wchar_t* text : {L"0", L"11", L"1-100000000", L"100000000～1", L"99999999999999999999999", L"-3",
                                L"2,abc"}) {
        std::vector<int> nodes{1};
        EXPECT_FALSE(p.ParseNodeList(text, nodes)) << static_cast<const void*>(text);
        EXPECT_TRUE(nodes.empty());
    }
}

TEST(ArrayColModifyParams, AnEditedRowIsCheckedForRangeThenForNodesOfOtherRows) {
    const MIRU_ArrayColModifyParams p = Range(1, 10);
    std::vector<MIRU_ArrayColModifyParams::Row> rows(3);
    rows[0].nodes = L"4,6";
    rows[1].nodes = L"2-4";
    // Row 1 expands to 2, 3, 4 and meets the 4 of row 0.
    EXPECT_EQ(p.CheckRow(rows, 1), std::wstring(text::kDuplicateNode));
    rows[1].nodes = L"0";
    EXPECT_EQ(p.CheckRow(rows, 1), std::wstring(text::kNodeOutOfRange));
    rows[1].nodes = L"1-100000000";
    EXPECT_EQ(p.CheckRow(rows, 1), std::wstring(text::kNodeOutOfRange));
    rows[1].nodes = L"7-10";
    // Null means the row is accepted; 10 shows that the upper bound belongs to the range.
    EXPECT_EQ(p.CheckRow(rows, 1), nullptr);
    rows[2].nodes = L"";
    EXPECT_EQ(p.CheckRow(rows, 2), nullptr);
}

TEST(ArrayColModifyParams, CollectsEveryNodeOfRowsWithAValueLaterRowsWinning) {
    std::vector<MIRU_ArrayColModifyParams::Row> rows(4);
    rows[0] = {L"1-3", -1, L"L70X6"};
    rows[1] = {L"3", -1, L"D20"};
    rows[2] = {L"5", -1, L""};
    rows[3] = {L"", -1, L"L63X5"};
    // The stale entry shows that Collect also empties the map its mode does not fill.
    std::map<int, int> images{{9, 9}};
    std::map<int, std::wstring> texts;
    Range(0, 10, ArrayColModify_Choice).Collect(rows, images, texts);
    EXPECT_TRUE(images.empty());
    // Node 3 is in rows 0 and 1, and the later D20 wins. Node 5 has an empty value and the last
    // row has no node, so neither leaves an entry.
    EXPECT_EQ(texts, (std::map<int, std::wstring>{{1, L"L70X6"}, {2, L"L70X6"}, {3, L"D20"}}));

    // In picture mode the second field decides: 0 is a real picture, while -1 means no value and
    // drops node 4.
    rows = {{L"0,2", 0, L""}, {L"4", -1, L""}, {L"7", 3, L""}};
    Range(0, 10, ArrayColModify_Picture).Collect(rows, images, texts);
    EXPECT_EQ(images, (std::map<int, int>{{0, 0}, {2, 0}, {7, 3}}));
    EXPECT_TRUE(texts.empty());
}

} // namespace
