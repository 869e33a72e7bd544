#include "editors/common/MIRU_LatticeSegments.h"

#include <iterator>

namespace miru::latticesegments {

namespace {

// Codes in picture order from picture 1.
constexpr std::int64_t kFaceCodes[kFacePictureCount - 1] = {272, 273, 274, 275, 276, 277,
                                                            278, 279, 281, 288, 289, 290};
constexpr std::int64_t kRectDiaphragms[] = {10, 11, 12, 13, 14, 15, 26, 27};
constexpr std::int64_t kTriDiaphragms[] = {28, 29};

template <std::size_t N>
int PictureOf(const std::int64_t (&codes)[N], std::int64_t code) {
    for (std::size_t i = 0; i < N; ++i)
        if (codes[i] == code) return static_cast<int>(i) + 1;
    return 0;
}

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

int DiaphragmPictureCount(Plan plan) {
    return plan == Plan::Rectangle ? static_cast<int>(std::size(kRectDiaphragms)) + 1
                                   : static_cast<int>(std::size(kTriDiaphragms)) + 1;
}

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
    if (ChordLengthCount(chords) != segments.size()) return;
    std::size_t next = 0;
    for (ChordSectionRecord& record : chords)
        for (double& length : record.lengths) length = segments[next++].length;
}

} // namespace miru::latticesegments
