// The segment values every lattice editor shares, without a window: the web-pattern and diaphragm codes
// against the pictures of the segment grid and their bitmaps, the mirrored diagonal of a reversed face,
// and the chord stretches that carry one length per segment. The lattice-column editors and the two
// lattice ground-wire column editors all read and write their segment lists through these.
//
// Segment lists run from the bottom segment (index 0). A chord stretch is one ChordSectionRecord; its
// lengths are the lengths of consecutive segments, the stretches in order from the bottom.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "kx.h"
#include "model/MIRU_TrussColumnRecords.h"

namespace miru::latticesegments {

// The plan of a lattice: four chords (rectangle) or three (triangle). The diaphragms differ by plan.
enum class Plan { Rectangle, Triangle };

// Face pattern codes and grid pictures: 272 -> 1, 273 -> 2, 274 ... 279 -> 3 ... 8, 281 -> 9, 288 -> 10,
// 289 -> 11, 290 -> 12; every other code shows picture 0 and every other picture gives code 0 (none).
int PatternToPicture(std::int64_t code);
std::int64_t PictureToPattern(int picture);
// Diaphragm codes and pictures. Rectangle: 10 ... 15 -> 1 ... 6, 26 -> 7, 27 -> 8; triangle: 28 -> 1,
// 29 -> 2; everything else picture 0 and code 0.
int DiaphragmToPicture(Plan plan, std::int64_t code);
std::int64_t PictureToDiaphragm(Plan plan, int picture);
// The number of pictures of each list: 13 face pictures, 9 rectangle and 3 triangle diaphragm ones.
inline constexpr int kFacePictureCount = 13;
int DiaphragmPictureCount(Plan plan);

// The bitmaps of the pictures in picture order: faces 116 ... 121 (the truss beam's) and 145 ... 151,
// rectangle diaphragms 152 ... 160, triangle diaphragms 161 ... 163.
const std::vector<int>& FaceBitmapIds();
const std::vector<int>& DiaphragmBitmapIds(Plan plan);

// The single rising diagonal and its mirror, which a reversed face pair puts on the opposite face.
inline constexpr std::int64_t kSingleDiagonal = 272;
inline constexpr std::int64_t kSingleDiagonalMirrored = 273;
// The mirrored diagonal of a reversed face: 272 and 273 swap, other codes stay.
std::int64_t MirrorPattern(std::int64_t code);

// One body row of a segment grid as shown or read: the numbers of its text cells and the pictures of its
// picture cells.
struct GridRow {
    double length = 0.0;
    double width = 0.0;
    double height = 0.0;
    int frontPicture = 0;
    int leftPicture = 0;
    int diaphragmPicture = 0;
};

// The grid rows of segments and their web records (lists of one count), bottom first: the sizes, the
// front and left face pictures and the diaphragm picture of the plan.
std::vector<GridRow> GridRows(Plan plan, const std::vector<TrussSegmentSize>& segments,
                              const std::vector<LatticeWebTypes>& webs);

// The sum of the segment lengths: the lattice height.
double SumLengths(const std::vector<TrussSegmentSize>& segments);

// The number of segment lengths the chord stretches hold.
std::size_t ChordLengthCount(const std::vector<ChordSectionRecord>& chords);
// The stretch that holds segment `segment` and the segment's position in it; false when the stretches
// hold fewer lengths.
bool FindStretch(const std::vector<ChordSectionRecord>& chords, std::size_t segment, std::size_t& stretch,
                 std::size_t& position);
// When the stretches hold one length per segment, they take the segments' lengths again, bottom up,
// each stretch keeping its count; otherwise nothing changes.
void FollowSegmentLengths(std::vector<ChordSectionRecord>& chords, const std::vector<TrussSegmentSize>& segments);

// The chord bookkeeping of the row buttons. A new top segment's length joins the last stretch; a new
// segment `segment` joins the stretch that holds the segment below it, right above that one (a new bottom
// segment the first stretch; the last stretch when the stretches do not reach that far); a removed
// segment's length leaves the stretch that holds it, and a stretch left without lengths goes. Nothing
// changes without stretches.
void AppendChordLength(std::vector<ChordSectionRecord>& chords, double length);
void InsertChordLength(std::vector<ChordSectionRecord>& chords, std::size_t segment, double length);
void EraseChordLength(std::vector<ChordSectionRecord>& chords, std::size_t segment);

// The per-segment lists a row button changes together: sizes, web records and the four section lists
// (front/back webs, left/right webs, horizontals, inner webs). The chords are left to the bookkeeping.
struct SegmentRows {
    std::vector<TrussSegmentSize>& sizes;
    std::vector<LatticeWebTypes>& webs;
    std::vector<KX_ID>* sections[4];
};
// The row copies, for lists that all hold one entry per segment and at least one segment: a copy of the
// top segment on top; a copy of segment i right above it; segment i removed.
void CopyTopRow(SegmentRows rows);
void CopyRowAbove(SegmentRows rows, std::size_t i);
void EraseRow(SegmentRows rows, std::size_t i);

// One section entry per segment: a long list is trimmed from the top, a short one padded with its last
// entry, or with the angle section `fallback` (found, else made a library section) when it is empty.
// Nothing is found or made while the list needs no padding entry of its own.
void FitSectionList(std::vector<KX_ID>& list, std::size_t count, const char* fallback);

// The pairs of opposite faces a reversal box sets: front and back, left and right.
enum class FacePair { FrontBack, LeftRight };
// A reversal box: every segment's first face of the pair restarts with the single diagonal, the opposite
// face with the mirrored one when reversed, else the same.
void ResetFacePair(std::vector<LatticeWebTypes>& webs, FacePair pair, bool reversed);

// The column edit's pictures for grid column 4 (front faces), 5 (left faces) or 6 (diaphragms), keyed by
// node number from 1, node n being segment n - 1; nodes beyond `count` segments or the web records are
// skipped. A front edit also sets the back face on a rectangle, a left edit the right face, each mirrored
// while its pair is reversed. False, nothing changed, for another column.
bool ApplyColumnPictures(std::vector<LatticeWebTypes>& webs, std::size_t count, Plan plan, int column,
                         const std::map<int, int>& pictures, bool frontBackReversed, bool leftRightReversed);
// The column edit's heights, keyed by node number as above: each segment in range takes its length.
void ApplyColumnLengths(std::vector<TrussSegmentSize>& sizes, std::size_t count,
                        const std::map<int, double>& lengths);

} // namespace miru::latticesegments
