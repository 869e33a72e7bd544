/*
 * Translates between a column's separate lower and upper segment lists and one list of rows from
 * the bottom up, and maps grid rows, node numbers and pattern pictures onto those rows. FromObject
 * joins the two parts and records the split in lowerCount; SaveToObject uses the same split to put
 * the upper part first again. Heights and patterns are parallel lists, and the checks before
 * saving confirm that they still match.
 */
#include "editors/windsail/MIRU_WindSailColumn_Params.h"

#include <algorithm>

#include "model/MIRU_WindSailColumn.h"

namespace {

// One past the highest pattern code, so codes 0 to 3 are valid.
constexpr std::uint64_t kPatternCodes = 4;

// The column's working-list order (upper part first, each part from its bottom) from rows bottom first.
template <class T> std::vector<T> UpperFirst(const std::vector<T>& rows, std::size_t lowerCount) {
    // Rows 1000, 2000, 3000 with a lowerCount of 2 become 3000, 1000, 2000. The min keeps the
    // iterator inside the list; a count beyond the rows leaves the order unchanged.
    const auto split = rows.begin() + static_cast<std::ptrdiff_t>(std::min(lowerCount, rows.size()));
    std::vector<T> work(split, rows.end());
    work.insert(work.end(), rows.begin(), split);
    return work;
}

} // namespace

MIRU_WindSailColumnParams MIRU_WindSailColumnParams::FromObject(const MIRU_WindSailColumn& column) {
    MIRU_WindSailColumnParams p;
    p.name = column.GetFrameName();
    column.GetLoadWind(p.shape, p.vibration);
    p.gclr = column.GetGCLR();
    p.columnSec = column.GetColumnSec();
    p.mainBraceSec = column.GetMainBraceSec();
    p.secBraceSec = column.GetSecBraceSec();
    p.horSecs = column.GetBeamSecHor();
    p.tilSecs = column.GetBeamSecTil();
    p.subSecs = column.GetBeamSecSub();
    const std::vector<double> lower = column.GetBotLengthZs();
    const std::vector<double> upper = column.GetTopLengthZs();
    // One pattern per segment of each part; a missing one is "none", as the preview draws it.
    std::vector<std::uint64_t> lowerPatterns = column.GetSecInfo();
    std::vector<std::uint64_t> upperPatterns = column.GetSecInfo2();
    // Each part is sized before the two are joined. With 2 lower heights but 1 lower pattern, the
    // first upper pattern would otherwise land on the second lower segment. Surplus patterns are
    // cut for the same reason.
    lowerPatterns.resize(lower.size(), 0);
    upperPatterns.resize(upper.size(), 0);
    p.lowerCount = lower.size();
    p.heights = lower;
    p.heights.insert(p.heights.end(), upper.begin(), upper.end());
    p.patterns = lowerPatterns;
    p.patterns.insert(p.patterns.end(), upperPatterns.begin(), upperPatterns.end());
    return p;
}

// With 5 segments, row 1 gives segment 4 and row 5 gives segment 0. The heading row 0 gives -1, so
// callers have to test the result before indexing.
int MIRU_WindSailColumnParams::SegmentOfRow(int row) const {
    const int n = static_cast<int>(SegmentCount());
    return row >= 1 && row <= n ? n - row : -1;
}

int MIRU_WindSailColumnParams::NodeOfRow(int row) const {
    const int segment = SegmentOfRow(row);
    return segment < 0 ? -1 : segment + 1;
}

// Undoes the + 1 of NodeOfRow: with 5 segments, row 1 shows node 5, and node 5 leads back to
// segment 4.
int MIRU_WindSailColumnParams::SegmentOfNode(int node) const {
    return node >= 1 && node <= static_cast<int>(SegmentCount()) ? node - 1 : -1;
}

std::uint64_t MIRU_WindSailColumnParams::PatternOfPicture(int picture) {
    return picture >= 0 && static_cast<std::uint64_t>(picture) < kPatternCodes
               ? static_cast<std::uint64_t>(picture)
               : 0;
}

// Codes 0 to 3 survive the way to a picture and back; a code such as 7 shows picture 0 and would
// come back as 0.
int MIRU_WindSailColumnParams::PictureOfPattern(std::uint64_t code) {
    return code < kPatternCodes ? static_cast<int>(code) : 0;
}

// A lowerCount equal to the number of heights means that the upper part is empty, so it is refused
// along with larger counts. An empty list fails at the first test.
bool MIRU_WindSailColumnParams::CanDraw() const {
    if (lowerCount == 0 || lowerCount >= heights.size()) return false;
    for (double h : heights)
        if (!miru::IsSegmentLength(h)) return false;
    return true;
}

// SaveToObject splits both lists at the same lowerCount, which pairs heights with patterns only if
// their lengths agree.
bool MIRU_WindSailColumnParams::HeightsAccepted() const {
    return CanDraw() && patterns.size() == heights.size();
}

void MIRU_WindSailColumnParams::SaveToObject(MIRU_WindSailColumn& column) const {
    column.SetFrameName(name);
    column.SetLoadWind(shape, vibration);
    // "无" leaves the column without a ground-wire column (the setter refuses the invalid id).
    column.ClearGCLR();
    (void)column.SetGCLR(gclr);
    (void)column.SetColumnSec(columnSec);
    (void)column.SetMainBraceSec(mainBraceSec);
    (void)column.SetSecBraceSec(secBraceSec);
    (void)column.SetBeamSecHor(horSecs);
    (void)column.SetBeamSecTil(tilSecs);
    (void)column.SetBeamSecSub(subSecs);
    // These two calls only fill the working lists, so ApplyWorkingLists has to follow both of them
    // for the new segments to take effect.
    column.SetAllLengthZs(UpperFirst(heights, lowerCount));
    column.SetAllSecInfo(UpperFirst(patterns, lowerCount));
    (void)column.ApplyWorkingLists();
}
