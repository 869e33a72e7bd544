/*
 * Converts between stored pattern codes and grid picture numbers, and keeps the parallel
 * per-segment lists in step when segments are added, copied, removed or edited. Code tables drive
 * both directions of the conversion, with 0 standing for no match. Chord lengths are grouped into
 * stretches, so a segment index is first resolved to a stretch and a position by walking the
 * counts. Sizes, web records and sections change through the row functions, while the chord
 * functions must be called separately for the same segment.
 */
#include "editors/common/MIRU_LatticeSegments.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "model/MIRU_GJBase.h"
#include "sections/MIRU_SectionMgr.h"

namespace miru::latticesegments {

namespace {

// Codes in picture order from picture 1.
constexpr std::int64_t kFaceCodes[kFacePictureCount - 1] = {272, 273, 274, 275, 276, 277,
                                                            278, 279, 281, 288, 289, 290};
constexpr std::int64_t kRectDiaphragms[] = {10, 11, 12, 13, 14, 15, 26, 27};
constexpr std::int64_t kTriDiaphragms[] = {28, 29};

// Returns the table position plus 1, which leaves 0 free for a code that is not in the table. Face
// code 281 sits at index 8 and gives picture 9.
template <std::size_t N>
int PictureOf(const std::int64_t (&codes)[N], std::int64_t code) {
    for (std::size_t i = 0; i < N; ++i)
        if (codes[i] == code) return static_cast<int>(i) + 1;
    return 0;
}

// The inverse of PictureOf. The range check keeps the index inside the table: picture 9 reads
// index 8, while 0, a negative number or a picture past the end gives code 0.
template <std::size_t N>
std::int64_t CodeOf(const std::int64_t (&codes)[N], int picture) {
    return picture >= 1 && picture <= static_cast<int>(N) ? codes[picture - 1] : 0;
}

} // namespace

int PatternToPicture(std::int64_t code) { return PictureOf(kFaceCodes, code); }
std::int64_t PictureToPattern(int picture) { return CodeOf(kFaceCodes, picture); }

int DiaphragmToPicture(Plan plan, std::int64_t code) {
    return plan == Plan::Rectangle ? PictureOf(kRectDiaphragms, code) : PictureOf(kTriDiaphragms, code);
}

std::int64_t PictureToDiaphragm(Plan plan, int picture) {
    return plan == Plan::Rectangle ? CodeOf(kRectDiaphragms, picture) : CodeOf(kTriDiaphragms, picture);
}

// The extra one is picture 0, which has no code. It makes the count equal the length of the bitmap
// list: 8 codes + 1 = 9 for the rectangle, 2 + 1 = 3 for the triangle. A new code needs a new
// bitmap id as well.
int DiaphragmPictureCount(Plan plan) {
    return plan == Plan::Rectangle ? static_cast<int>(std::size(kRectDiaphragms)) + 1
                                   : static_cast<int>(std::size(kTriDiaphragms)) + 1;
}

// The list is a static, so the returned reference stays valid after the call and can be held in a
// GridPictures.
const std::vector<int>& FaceBitmapIds() {
    static const std::vector<int> ids = {116, 117, 118, 119, 120, 121, 145, 146, 147, 148, 149, 150, 151};
    return ids;
}

const std::vector<int>& DiaphragmBitmapIds(Plan plan) {
    static const std::vector<int> rectangle = {152, 153, 154, 155, 156, 157, 158, 159, 160};
    static const std::vector<int> triangle = {161, 162, 163};
    return plan == Plan::Rectangle ? rectangle : triangle;
}

std::int64_t MirrorPattern(std::int64_t code) {
    if (code == kSingleDiagonal) return kSingleDiagonalMirrored;
    if (code == kSingleDiagonalMirrored) return kSingleDiagonal;
    return code;
}

// Stops at the shorter of the two lists, so a segment without a web record gets no row.
std::vector<GridRow> GridRows(Plan plan, const std::vector<TrussSegmentSize>& segments,
                              const std::vector<LatticeWebTypes>& webs) {
    std::vector<GridRow> rows;
    for (std::size_t i = 0; i < segments.size() && i < webs.size(); ++i)
        rows.push_back({segments[i].length, segments[i].width, segments[i].height,
                        PatternToPicture(webs[i].FrontWebMemberType), PatternToPicture(webs[i].LeftWebMemberType),
                        DiaphragmToPicture(plan, webs[i].HoriCrossSectionType)});
    return rows;
}

double SumLengths(const std::vector<TrussSegmentSize>& segments) {
    double sum = 0.0;
    for (const TrussSegmentSize& size : segments) sum += size.length;
    return sum;
}

std::size_t ChordLengthCount(const std::vector<ChordSectionRecord>& chords) {
    std::size_t n = 0;
    for (const ChordSectionRecord& record : chords) n += record.lengths.size();
    return n;
}

// Keeps `first` as the index of the stretch's first segment. With stretches of 2 and 3 lengths,
// segment 3 fails 3 < 2, then passes 3 < 5 and gives stretch 1, position 1. An empty stretch can
// never match. On false the two outputs keep their old values.
bool FindStretch(const std::vector<ChordSectionRecord>& chords, std::size_t segment, std::size_t& stretch,
                 std::size_t& position) {
    std::size_t first = 0;
    for (std::size_t r = 0; r < chords.size(); ++r) {
        const std::size_t count = chords[r].lengths.size();
        if (segment < first + count) {
            stretch = r;
            position = segment - first;
            return true;
        }
        first += count;
    }
    return false;
}

void FollowSegmentLengths(std::vector<ChordSectionRecord>& chords, const std::vector<TrussSegmentSize>& segments) {
    // Equal totals guarantee that `next` stays inside `segments` and that every segment is used
    // exactly once.
    if (ChordLengthCount(chords) != segments.size()) return;
    std::size_t next = 0;
    for (ChordSectionRecord& record : chords)
        for (double& length : record.lengths) length = segments[next++].length;
}

namespace {

template <class T>
void EraseAt(std::vector<T>& list, std::size_t at) {
    if (at < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
}

template <class T>
void InsertCopyAt(std::vector<T>& list, std::size_t from, std::size_t at) {
    if (from < list.size() && at <= list.size()) {
        // The local copy keeps the inserted value independent of the list's storage, which the
        // insert may shift or reallocate.
        const T copied = list[from];
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), copied);
    }
}

} // namespace

void AppendChordLength(std::vector<ChordSectionRecord>& chords, double length) {
    if (!chords.empty()) chords.back().lengths.push_back(length);
}

// Looks up the segment below the new one, so at a border between stretches the new length joins
// the lower stretch. With stretches of 2 and 3 lengths, new segment 2 looks up segment 1, finds
// stretch 0, position 1, and goes in at position 2, the end of stretch 0.
void InsertChordLength(std::vector<ChordSectionRecord>& chords, std::size_t segment, double length) {
    if (chords.empty()) return;
    std::size_t stretch = 0, position = 0;
    if (segment == 0) {
        chords.front().lengths.insert(chords.front().lengths.begin(), length);
    } else if (FindStretch(chords, segment - 1, stretch, position)) {
        std::vector<double>& lengths = chords[stretch].lengths;
        lengths.insert(lengths.begin() + static_cast<std::ptrdiff_t>(position) + 1, length);
    } else {
        chords.back().lengths.push_back(length);
    }
}

// When a stretch loses its last length its whole record goes too, and the indices of the stretches
// above it drop by one.
void EraseChordLength(std::vector<ChordSectionRecord>& chords, std::size_t segment) {
    std::size_t stretch = 0, position = 0;
    if (!FindStretch(chords, segment, stretch, position)) return;
    EraseAt(chords[stretch].lengths, position);
    // A stretch that covers no segment any more has nothing to carry.
    if (chords[stretch].lengths.empty()) EraseAt(chords, stretch);
}

// SegmentRows is passed by value but holds references and pointers, so the caller's own lists
// change. Each list must have an entry, since back() is undefined on an empty vector.
void CopyTopRow(SegmentRows rows) {
    rows.sizes.push_back(rows.sizes.back());
    rows.webs.push_back(rows.webs.back());
    for (std::vector<KX_ID>* list : rows.sections) list->push_back(list->back());
}

// Each list is checked on its own: one too short to hold entry i stays as it is while the others
// grow.
void CopyRowAbove(SegmentRows rows, std::size_t i) {
    InsertCopyAt(rows.sizes, i, i + 1);
    InsertCopyAt(rows.webs, i, i + 1);
    for (std::vector<KX_ID>* list : rows.sections) InsertCopyAt(*list, i, i + 1);
}

void EraseRow(SegmentRows rows, std::size_t i) {
    EraseAt(rows.sizes, i);
    EraseAt(rows.webs, i);
    for (std::vector<KX_ID>* list : rows.sections) EraseAt(*list, i);
}

void FitSectionList(std::vector<KX_ID>& list, std::size_t count, const char* fallback) {
    if (list.size() >= count) {
        list.resize(count);
        return;
    }
    // Reached only when entries are missing, so a section is looked up or created just for an
    // empty list. A list of A, B fitted to 4 becomes A, B, B, B.
    const KX_ID pad = list.empty() ? FindOrCreateLibrarySection(fallback, SectionType_Angle) : list.back();
    list.resize(count, pad);
}

// Overwrites whatever patterns the pair had in all records: 272 on both faces, or 272 and 273 when
// reversed. The other pair is left alone.
void ResetFacePair(std::vector<LatticeWebTypes>& webs, FacePair pair, bool reversed) {
    const std::int64_t opposite = reversed ? kSingleDiagonalMirrored : kSingleDiagonal;
    for (LatticeWebTypes& web : webs) {
        if (pair == FacePair::FrontBack) {
            web.FrontWebMemberType = kSingleDiagonal;
            web.BackWebMemberType = opposite;
        } else {
            web.LeftWebMemberType = kSingleDiagonal;
            web.RightWebMemberType = opposite;
        }
    }
}

bool ApplyColumnPictures(std::vector<LatticeWebTypes>& webs, std::size_t count, Plan plan, int column,
                         const std::map<int, int>& pictures, bool frontBackReversed, bool leftRightReversed) {
    if (column != 4 && column != 5 && column != 6) return false;
    const std::size_t reach = std::min(count, webs.size());
    for (const auto& [node, picture] : pictures) {
        // Testing for node < 1 first keeps a zero or negative number from turning into a huge
        // unsigned index.
        if (node < 1 || static_cast<std::size_t>(node) > reach) continue;
        LatticeWebTypes& web = webs[static_cast<std::size_t>(node - 1)];
        if (column == 6) {
            web.HoriCrossSectionType = PictureToDiaphragm(plan, picture);
            continue;
        }
        const std::int64_t code = PictureToPattern(picture);
        if (column == 4) {
            web.FrontWebMemberType = code;
            // The triangle has no back face of its own.
            if (plan == Plan::Rectangle) web.BackWebMemberType = frontBackReversed ? MirrorPattern(code) : code;
        } else {
            web.LeftWebMemberType = code;
            // Unlike the back face, the right face is written for either plan. Picture 1 gives 272
            // on the left and, when reversed, 273 on the right; picture 3 gives 274 on both,
            // because only the single diagonals swap.
            web.RightWebMemberType = leftRightReversed ? MirrorPattern(code) : code;
        }
    }
    // True means the column is a picture column, even if every node was skipped.
    return true;
}

void ApplyColumnLengths(std::vector<TrussSegmentSize>& sizes, std::size_t count,
                        const std::map<int, double>& lengths) {
    const std::size_t reach = std::min(count, sizes.size());
    for (const auto& [node, length] : lengths)
        if (node >= 1 && static_cast<std::size_t>(node) <= reach) sizes[static_cast<std::size_t>(node - 1)].length = length;
}

} // namespace miru::latticesegments
