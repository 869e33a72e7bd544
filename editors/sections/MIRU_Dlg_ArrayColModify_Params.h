// The rules of the column editing dialog, without a window: node lists such as "1,5-3,8～9", their check
// against the other rows and the allowed node range, and the results one OK gives.
//
// A node list is split at ","; a piece of exactly two parts at "-" (else at "～", U+FF5E) is the range
// between the leading integers of its parts, in either order; any other piece gives its leading integer
// (0 when it begins with none). Empty pieces and parts are dropped. Numbers keep the order of the text and
// repeats stay. Every number and range end is tested against the allowed range before a range is expanded,
// so a list can never stand for more nodes than the range holds.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace miru::arraycol {
inline constexpr const wchar_t* kDuplicateNode = L"某节点号已存在别的行，请修改！";
inline constexpr const wchar_t* kNodeOutOfRange = L"填写的节点号超出可修改节点号范围，请修改！";
} // namespace miru::arraycol

// The value modes of the editor.
enum MIRU_ArrayColModifyMode : int { ArrayColModify_Picture = 0, ArrayColModify_Text = 1, ArrayColModify_Choice = 2 };

struct MIRU_ArrayColModifyParams {
    int minNode = 0;
    int maxNode = 0;
    int mode = ArrayColModify_Text;

    // One data row of the grid: its node list, and its value (a picture index in mode 0, a text otherwise).
    struct Row {
        std::wstring nodes;
        int image = -1;
        std::wstring text;
    };

    // The nodes of the list. False, with `nodes` left empty, when some number lies outside
    // [minNode, maxNode].
    bool ParseNodeList(const std::wstring& text, std::vector<int>& nodes) const;

    // The check of row `edited` after its node list changed: the range message when a node lies outside the
    // range, the duplicate message when a node is also in another row, else null.
    const wchar_t* CheckRow(const std::vector<Row>& rows, std::size_t edited) const;

    // What OK leaves in the result maps: every node of every row that has a value (mode 0: an image index
    // other than -1; else a non-empty text) and a valid, non-empty node list; a later row wins.
    void Collect(const std::vector<Row>& rows, std::map<int, int>& images, std::map<int, std::wstring>& texts) const;
};
