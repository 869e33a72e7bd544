/*
 * Keeps a column's panel lengths divided into consecutive segments and changes only where the cuts
 * lie. The constructor joins the lengths of the given records once; the later operations move
 * lengths between records but leave that joined list and its order alone. Rebuild cuts the joined
 * list anew from the grid's ends, while the add, insert and delete operations work on the records
 * directly. The names run parallel to the records, so an operation that adds or removes a record
 * does the same to its name, and Commit finally turns names into sections.
 */
#include "editors/sections/MIRU_Dlg_TrussColumnChordSectionAssign_Params.h"

#include <algorithm>

#include "editors/sections/MIRU_Dlg_SectionAssign_Params.h"
#include "sections/MIRU_SectionMgr.h"

MIRU_ChordSectionAssignParams::MIRU_ChordSectionAssignParams(std::vector<ChordSectionRecord> given)
    : records(std::move(given)) {
    for (const ChordSectionRecord& r : records) {
        lengths.insert(lengths.end(), r.lengths.begin(), r.lengths.end());
        names.push_back(miru::sectionassign::NameOfSection(r.section));
    }
}

// Segments with 3, 2 and 1 lengths give the ends 3, 5 and 6.
std::vector<int> MIRU_ChordSectionAssignParams::Ends() const {
    std::vector<int> ends;
    int end = 0;
    for (const ChordSectionRecord& r : records) {
        end += static_cast<int>(r.lengths.size());
        ends.push_back(end);
    }
    return ends;
}

void MIRU_ChordSectionAssignParams::Rebuild(const std::vector<std::pair<int, std::string>>& rows) {
    const int count = static_cast<int>(lengths.size());
    std::vector<ChordSectionRecord> rebuilt;
    std::vector<std::string> chosen;
    int start = 0;
    // With six lengths and the ends 2, 2, 9, the first row takes positions 1 and 2, the second
    // gives no segment, and the third is capped at 6 and takes 3 to 6. A dropped row still counts
    // in k, so the third row falls back on the third old record.
    for (std::size_t k = 0; k < rows.size(); ++k) {
        KX_ID section = k < records.size() ? records[k].section : KX_ID();
        std::string name = k < names.size() ? names[k] : std::string();
        if (miru::sectionassign::NamesASection(rows[k].second)) {
            name = rows[k].second;
            const KX_ID listed = MIRU_SectionMgr::Instance()->FindByName(name);
            if (listed.IsValid()) section = listed;
        }
        const int end = std::min(rows[k].first, count);
        if (end <= start) continue;
        rebuilt.emplace_back(section, std::vector<double>(lengths.begin() + start, lengths.begin() + end));
        chosen.push_back(std::move(name));
        start = end;
    }
    // Lengths past the last end stay with the last segment.
    if (start < count && !rebuilt.empty())
        rebuilt.back().lengths.insert(rebuilt.back().lengths.end(), lengths.begin() + start, lengths.end());
    // If no row gave a segment although there are lengths, the old records stay; replacing them
    // would lose the lengths from the segments.
    if (!rebuilt.empty() || lengths.empty()) {
        records = std::move(rebuilt);
        names = std::move(chosen);
    }
}

void MIRU_ChordSectionAssignParams::Commit() {
    for (std::size_t k = 0; k < records.size() && k < names.size(); ++k)
        records[k].section = miru::sectionassign::ResolveSectionName(names[k], records[k].section);
}

bool MIRU_ChordSectionAssignParams::AddSegment() {
    // With fewer segments than lengths, at least one position is not a segment end, so the search
    // below finds a place to cut.
    if (records.empty() || records.size() >= lengths.size()) return false;
    const std::vector<int> ends = Ends();
    int p = 1;
    while (std::find(ends.begin(), ends.end(), p) != ends.end()) ++p;
    std::size_t i = 0;
    while (i < ends.size() && ends[i] < p) ++i;
    if (i >= ends.size()) return false;
    // The cut is relative to the segment's own start. For the ends 1 and 4, p is 2, i is 1 and s
    // is 1, so one length is cut off and the ends become 1, 2 and 4.
    const int s = i == 0 ? 0 : ends[i - 1];
    ChordSectionRecord& segment = records[i];
    const auto cut = segment.lengths.begin() + (p - s);
    ChordSectionRecord front(segment.section, std::vector<double>(segment.lengths.begin(), cut));
    segment.lengths.erase(segment.lengths.begin(), cut);
    SplitAt(i, std::move(front));
    return true;
}

bool MIRU_ChordSectionAssignParams::InsertSegment(int row) {
    if (row < 1 || row > static_cast<int>(records.size())) return false;
    const std::size_t i = static_cast<std::size_t>(row - 1);
    ChordSectionRecord& segment = records[i];
    if (segment.lengths.size() < 2) return false;
    ChordSectionRecord front(segment.section, std::vector<double>(segment.lengths.begin(), segment.lengths.end() - 1));
    // The row keeps only its last length and the new segment before it takes the others: four
    // lengths become three and one. The copy in front must be made before this erase, and SplitAt
    // comes last because its insert may invalidate the reference segment.
    segment.lengths.erase(segment.lengths.begin(), segment.lengths.end() - 1);
    SplitAt(i, std::move(front));
    return true;
}

bool MIRU_ChordSectionAssignParams::DeleteSegment(int row) {
    if (row < 1 || row >= static_cast<int>(records.size())) return false;
    const std::size_t i = static_cast<std::size_t>(row - 1);
    std::vector<double>& next = records[i + 1].lengths;
    // The lengths go in front of the follower's own, which keeps the column order. This must
    // precede the erase below, which moves the records that next refers into. The follower keeps
    // its own section and name.
    next.insert(next.begin(), records[i].lengths.begin(), records[i].lengths.end());
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
    if (i < names.size()) names.erase(names.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
}

void MIRU_ChordSectionAssignParams::SplitAt(std::size_t i, ChordSectionRecord front) {
    records.insert(records.begin() + static_cast<std::ptrdiff_t>(i), std::move(front));
    // The new front segment takes the choice of the segment it was cut from.
    const std::string name = i < names.size() ? names[i] : std::string();
    names.insert(names.begin() + static_cast<std::ptrdiff_t>(std::min(i, names.size())), name);
}
