/*
 * Turns the editor's typed rows into node lists, a warning or result maps, with no window
 * involved. ParseNodeList is the base of the rest: CheckRow uses it to compare one row with the
 * others, and Collect uses it to spread each row's value over its nodes. Both skip a row whose
 * list does not parse, except that CheckRow reports the edited row itself. The methods are const
 * and keep no state between calls.
 */
#include "editors/sections/MIRU_Dlg_ArrayColModify_Params.h"

#include <cwchar>
#include <cwctype>
#include <set>

namespace {

// The non-empty pieces of the text between the separator.
std::vector<std::wstring> Split(const std::wstring& text, wchar_t separator) {
    std::vector<std::wstring> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::wstring::npos) end = text.size();
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// The integer at the start of the text (after blanks, with a sign), 0 when there is none. Values beyond the
// range of long long are clamped, which is still outside every node range.
long long LeadingInteger(const std::wstring& text) {
    // Relies on the terminating zero of c_str(): each loop stops there, so an empty or blank text
    // gives 0.
    const wchar_t* p = text.c_str();
    while (*p == L' ' || *p == L'\t') ++p;
    bool negative = false;
    if (*p == L'+' || *p == L'-') negative = *p++ == L'-';
    long long value = 0;
    constexpr long long kCap = 1LL << 40;
    for (; *p >= L'0' && *p <= L'9'; ++p) {
        // The cap is tested before the multiplication, so the value stays below 10 * 2^40 + 10 and
        // cannot overflow; further digits are read but ignored.
        if (value < kCap) value = value * 10 + (*p - L'0');
    }
    return negative ? -value : value;
}

} // namespace

bool MIRU_ArrayColModifyParams::ParseNodeList(const std::wstring& text, std::vector<int>& nodes) const {
    nodes.clear();
    std::vector<int> parsed;
    auto inRange = [this](long long n) { return n >= minNode && n <= maxNode; };
    for (const std::wstring& piece : Split(text, L',')) {
        std::vector<std::wstring> parts = Split(piece, L'-');
        // Anything but two parts at "-" is tried again at "～". "1-2-3" has three parts, then one,
        // so it falls to the single-number branch and gives 1.
        if (parts.size() != 2) parts = Split(piece, L'～');
        if (parts.size() == 2) {
            long long a = LeadingInteger(parts[0]);
            long long b = LeadingInteger(parts[1]);
            if (b < a) std::swap(a, b);
            if (!inRange(a) || !inRange(b)) return false;
            // For "5-3" the ends were swapped to 3 and 5, giving 3, 4, 5. Counting in long long
            // lets the loop end even when b is the largest int.
            for (long long n = a; n <= b; ++n) parsed.push_back(static_cast<int>(n));
        } else {
            const long long n = LeadingInteger(piece);
            if (!inRange(n)) return false;
            parsed.push_back(static_cast<int>(n));
        }
    }
    // Handed over only after the whole text passed, so a bad last piece leaves no partial list.
    nodes = std::move(parsed);
    return true;
}

const wchar_t* MIRU_ArrayColModifyParams::CheckRow(const std::vector<Row>& rows, std::size_t edited) const {
    if (edited >= rows.size()) return nullptr;
    std::vector<int> mine;
    if (!ParseNodeList(rows[edited].nodes, mine)) return miru::arraycol::kNodeOutOfRange;
    std::set<int> others;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::vector<int> nodes;
        // A row with an invalid list blocks no nodes, so its numbers never cause a duplicate
        // message elsewhere. Repeats inside the edited row are not reported either.
        if (i == edited || !ParseNodeList(rows[i].nodes, nodes)) continue;
        others.insert(nodes.begin(), nodes.end());
    }
    for (int n : mine)
        if (others.count(n)) return miru::arraycol::kDuplicateNode;
    return nullptr;
}

void MIRU_ArrayColModifyParams::Collect(const std::vector<Row>& rows, std::map<int, int>& images,
                                        std::map<int, std::wstring>& texts) const {
    images.clear();
    texts.clear();
    for (const Row& row : rows) {
        std::vector<int> nodes;
        if (!ParseNodeList(row.nodes, nodes) || nodes.empty()) continue;
        const bool picture = mode == ArrayColModify_Picture;
        if (picture ? row.image == -1 : row.text.empty()) continue;
        // With "1-3" = A above "3" = B, node 3 is written twice and ends as B.
        for (int n : nodes) {
            if (picture)
                images[n] = row.image;
            else
                texts[n] = row.text;
        }
    }
}
