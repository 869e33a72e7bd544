/*
 * Keeps the editor's working values of a lattice column apart from the document object. LoadCommon
 * fills them, the grid and combo methods change them, IsAcceptable tests them, and SaveCommon
 * writes them back. The lists run from the bottom segment to the top one, and index i means the
 * same segment in the sizes, the patterns and the four section lists. Methods that add or remove a
 * segment first bring the section lists to the segment count, then change all rows together and
 * adjust the chord lengths last.
 */
#include "editors/latticecolumn/MIRU_TrussColumn_Params.h"

#include <algorithm>
#include <cmath>

#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_GJBase.h"
#include "model/MIRU_TrussColumn.h"
#include "sections/MIRU_SectionMgr.h"

namespace miru::lattice {

// Turns a typed width into a stored one: 0.5 stays 0.5, while 0, 0.0005 and negative numbers all
// become -1, the single mark for no usable width. NaN has to be tested first, because its
// comparison with 0.001 is false and it would turn into -1 as well.
double GridWidth(double typed) {
    // NaN stands for a text that is no number and stays, so that OK refuses it.
    if (std::isnan(typed)) return typed;
    return typed >= 0.001 ? typed : -1.0;
}

} // namespace miru::lattice

using namespace miru::lattice;

namespace {

// The class defaults of the web, horizontal and inner web sections, which pad a list that is empty.
constexpr const char* kDefaultWebSection = "L90X8";
constexpr const char* kDefaultHorizontalSection = "L100X8";
constexpr const char* kDefaultInnerSection = "L70X6";

// The last pattern is the top segment, because the lists run upwards. All four faces get the same
// code and the diaphragm is left alone. An empty list is ignored, which also keeps back() valid.
void SetTopFaces(std::vector<SegmentPatternRecord>& patterns, std::int64_t code) {
    if (patterns.empty()) return;
    SegmentPatternRecord& top = patterns.back();
    top.LeftWebMemberType = top.RightWebMemberType = top.FrontWebMemberType = top.BackWebMemberType = code;
}

} // namespace

double MIRU_TrussColumn_Params::TotalHeight() const {
    return miru::latticesegments::SumLengths(sizes);
}

// Returns a new list and fills both taper arguments. The stored sizes keep their -1 marks, so the
// grid can still tell typed widths from computed ones.
std::vector<TrussSegmentSize> MIRU_TrussColumn_Params::TaperedSizes(TaperAngles& widthTapers,
                                                                    TaperAngles& heightTapers) const {
    return MIRU_TrussColumn::ComputeColTaper(sizes, baseWidth, baseHeight, widthTapers, heightTapers);
}

// --- the grid -------------------------------------------------------------------------------------------

void MIRU_TrussColumn_Params::ReadGrid(const std::vector<MIRU_TrussColumnGridRow>& bottomFirst) {
    // Both lists are rebuilt together, one entry per row, so they always end up the same length.
    // The section lists are not touched here and can differ in length until FitSectionLists runs.
    sizes.clear();
    patterns.clear();
    for (const MIRU_TrussColumnGridRow& row : bottomFirst) {
        sizes.emplace_back(row.length, GridWidth(row.width), GridWidth(row.height));
        SegmentPatternRecord pattern;
        // The grid has one picture for each pair of opposite faces, so both faces of a pair
        // receive the same code.
        pattern.FrontWebMemberType = pattern.BackWebMemberType = PictureToPattern(row.frontPicture);
        pattern.LeftWebMemberType = pattern.RightWebMemberType = PictureToPattern(row.leftPicture);
        // Diaphragm pictures are translated by kind, unlike the face pictures, which use one table
        // for both kinds.
        pattern.HoriCrossSectionType = PictureToDiaphragm(kind, row.diaphragmPicture);
        patterns.push_back(pattern);
    }
    // The chords follow the new heights only when they hold one length per segment.
    miru::latticesegments::FollowSegmentLengths(chords, sizes);
}

// The reverse of ReadGrid for one segment. Sizes and patterns are bounds-checked separately, so an
// index past either list leaves that part of the row at its defaults. The front and left faces
// stand for their pairs.
MIRU_TrussColumnGridRow MIRU_TrussColumn_Params::GridRow(std::size_t segment) const {
    MIRU_TrussColumnGridRow row;
    if (segment < sizes.size()) {
        row.length = sizes[segment].length;
        row.width = sizes[segment].width;
        row.height = sizes[segment].height;
    }
    if (segment < patterns.size()) {
        row.frontPicture = PatternToPicture(patterns[segment].FrontWebMemberType);
        row.leftPicture = PatternToPicture(patterns[segment].LeftWebMemberType);
        row.diaphragmPicture = DiaphragmToPicture(kind, patterns[segment].HoriCrossSectionType);
    }
    return row;
}

// Brings the four section lists to one entry per segment. It has to run before Rows() is used to
// copy or erase, because those steps work on the same index in every list.
void MIRU_TrussColumn_Params::FitSectionLists() {
    const std::size_t n = sizes.size();
    const struct {
        std::vector<KX_ID>* list;
        const char* fallback;
    } lists[] = {{&frontBackWebSec, kDefaultWebSection},
                 {&leftRightWebSec, kDefaultWebSection},
                 {&horiPoleSec, kDefaultHorizontalSection},
                 {&insideWebSec, kDefaultInnerSection}};
    for (const auto& [list, fallback] : lists) miru::latticesegments::FitSectionList(*list, n, fallback);
}

// Holds pointers to this object's own section lists, so the helpers change the members directly.
// Build it anew for each operation and do not keep it.
miru::latticesegments::SegmentRows MIRU_TrussColumn_Params::Rows() {
    return {sizes, patterns, {&frontBackWebSec, &leftRightWebSec, &horiPoleSec, &insideWebSec}};
}

// Repeats the top segment: heights 3, 2 become 3, 2, 2, and a chord length of 2 is added. Returns
// false without any change when the lists are not aligned or there is no segment to copy.
bool MIRU_TrussColumn_Params::AppendSegment() {
    if (!SegmentsAligned() || sizes.empty()) return false;
    FitSectionLists();
    miru::latticesegments::CopyTopRow(Rows());
    AppendChordLength(sizes.back().length);
    return true;
}

bool MIRU_TrussColumn_Params::InsertSegment(int segment) {
    if (!SegmentsAligned() || sizes.empty() || segment < 0 || segment >= static_cast<int>(sizes.size()))
        return false;
    FitSectionLists();
    // The checks above have excluded negative numbers, so the cast is exact.
    const std::size_t i = static_cast<std::size_t>(segment);
    miru::latticesegments::CopyRowAbove(Rows(), i);
    // The copy lies directly above its source, hence segment + 1. With heights 3, 2, 4 and segment
    // 1 the result is 3, 2, 2, 4, and the chord length 2 goes in at index 2.
    InsertChordLength(segment + 1, sizes[i].length);
    return true;
}

bool MIRU_TrussColumn_Params::DeleteSegment(int segment) {
    // The last segment stays: a column without segments could not get one back.
    if (!SegmentsAligned() || sizes.size() < 2 || segment < 0 || segment >= static_cast<int>(sizes.size()))
        return false;
    // Lists of unequal length are fitted before the row is removed, so the index exists in each of
    // them.
    FitSectionLists();
    miru::latticesegments::EraseRow(Rows(), static_cast<std::size_t>(segment));
    EraseChordLength(segment);
    return true;
}

void MIRU_TrussColumn_Params::AppendChordLength(double length) { miru::latticesegments::AppendChordLength(chords, length); }

void MIRU_TrussColumn_Params::InsertChordLength(int segment, double length) {
    // A negative index is ignored; cast to size_t it would become a huge position.
    if (segment >= 0) miru::latticesegments::InsertChordLength(chords, static_cast<std::size_t>(segment), length);
}

void MIRU_TrussColumn_Params::EraseChordLength(int segment) {
    if (segment >= 0) miru::latticesegments::EraseChordLength(chords, static_cast<std::size_t>(segment));
}

// The flag is stored as well as applied, because ApplyColumnPictures passes it on when pictures
// are set later.
void MIRU_TrussColumn_Params::SetFrontBackReversed(bool reversed) {
    frontBackReversed = reversed;
    miru::latticesegments::ResetFacePair(patterns, miru::latticesegments::FacePair::FrontBack, reversed);
}

void MIRU_TrussColumn_Params::SetLeftRightReversed(bool reversed) {
    leftRightReversed = reversed;
    miru::latticesegments::ResetFacePair(patterns, miru::latticesegments::FacePair::LeftRight, reversed);
}

// Changes only the sizes and reports success in every case.
bool MIRU_TrussColumn_Params::ApplyColumnHeights(const std::map<int, double>& heights) {
    miru::latticesegments::ApplyColumnLengths(sizes, sizes.size(), heights);
    return true;
}

// The kind is passed because diaphragm pictures are translated differently for each kind, and the
// two flags because they affect how a face pair is filled.
bool MIRU_TrussColumn_Params::ApplyColumnPictures(int column, const std::map<int, int>& pictures) {
    return miru::latticesegments::ApplyColumnPictures(patterns, patterns.size(), kind, column, pictures,
                                                      frontBackReversed, leftRightReversed);
}

// --- the column top -------------------------------------------------------------------------------------

void MIRU_TrussColumn_Params::ChooseGCLR(const KX_ID& chosen) {
    gclr = chosen;
    if (chosen.IsValid()) {
        // A ground-wire column on top sets the top segment's faces to code 0 and forces the plate
        // connection, for both kinds.
        SetTopFaces(patterns, 0);
        topLinkType = MIRU_TrussColumn::kPlateConnection;
    } else if (!IsRectangular()) {
        // Without a ground-wire column the triangle's top faces return to the single diagonal. The
        // rectangle's are left as they are, because they follow the top link in ChooseTopLink.
        SetTopFaces(patterns, kSingleDiagonal);
    }
}

// Refuses any type while a ground-wire column is chosen and then returns false with topLinkType
// unchanged. For example, asking for the member connection in that state gives shown = plate
// connection, so a rectangle's top faces become 0. Without a ground-wire column the same request
// is stored and the faces become the single diagonal.
bool MIRU_TrussColumn_Params::ChooseTopLink(std::int32_t type) {
    const bool taken = !gclr.IsValid();
    if (taken) topLinkType = type;
    // After a refusal the combo shows the plate connection again, and the faces follow what it shows.
    const std::int32_t shown = taken ? type : MIRU_TrussColumn::kPlateConnection;
    if (IsRectangular())
        SetTopFaces(patterns, shown == MIRU_TrussColumn::kMemberConnection ? kSingleDiagonal : 0);
    return taken;
}

// --- object <-> values ----------------------------------------------------------------------------------

bool MIRU_TrussColumn_Params::IsAcceptable(const MIRU_TrussColumn& column) const {
    // The column serves only for its range checks; nothing is written to it.
    if (name.empty() || !column.CheckBaseWidth(baseWidth) || !column.CheckBaseHeight(baseHeight) ||
        !column.CheckEarthingDepth(earthingDepth) || !loadWind.IsFinite())
        return false;
    const std::size_t n = sizes.size();
    if (n == 0 || !SegmentsAligned()) return false;
    // Catches the NaN that GridWidth lets through for text that is no number. The -1 mark is
    // finite and passes.
    for (const TrussSegmentSize& size : sizes)
        if (!std::isfinite(size.length) || !std::isfinite(size.width) || !std::isfinite(size.height)) return false;
    // Chord stretches that hold more or fewer lengths than there are segments are taken as they are (the
    // column keeps any list; its generation builds the segments the stretches cover and reports a list
    // that reaches past the top).
    for (const ChordSectionRecord& record : chords)
        if (!record.IsFinite()) return false;
    // Each list must hold exactly one section per segment before its contents are checked, so a
    // list that was never fitted is refused.
    return frontBackWebSec.size() == n && column.CheckFrontBackWebSec(frontBackWebSec) &&
           leftRightWebSec.size() == n && column.CheckLeftRightWebSec(leftRightWebSec) &&
           horiPoleSec.size() == n && column.CheckHoriPoleSec(horiPoleSec) && insideWebSec.size() == n &&
           column.CheckInsideWebSec(insideWebSec);
}

void MIRU_TrussColumn_Params::LoadCommon(const MIRU_TrussColumn& column) {
    name = column.GetFrameName();
    topLinkType = column.GetTopLinkType();
    earthingDepth = column.GetEarthingDepth();
    baseWidth = column.GetBaseWidth();
    baseHeight = column.GetBaseHeight();
    // Only a ground-wire column the combo can offer counts as chosen.
    const KX_ID top = column.GetGCLR();
    gclr = top.IsExactly(MIRU_GCLR_CP::RTTI()) ? top : KX_ID();
    // These three are editor settings that SaveCommon does not write, so every load starts with
    // them off.
    sameSides = frontBackReversed = leftRightReversed = false;
    loadWind = column.GetLoadWind();
    patterns = column.GetSecInfo();
    sizes = column.GetColSegments();
    chords = column.GetChordSecInfo();
    frontBackWebSec = column.GetFrontBackWebSec();
    leftRightWebSec = column.GetLeftRightWebSec();
    horiPoleSec = column.GetHoriPoleSec();
    insideWebSec = column.GetInsideWebSec();
}

// The results of the checking setters are discarded, so a refused value would go unnoticed. Call
// this only after IsAcceptable has returned true for the same column.
void MIRU_TrussColumn_Params::SaveCommon(MIRU_TrussColumn& column) const {
    column.SetFrameName(name);
    (void)column.SetEarthingDepth(earthingDepth);
    column.SetTopLinkType(topLinkType);
    (void)column.SetBaseWidth(baseWidth);
    (void)column.SetBaseHeight(baseHeight);
    column.SetColSegments(sizes);
    column.SetLoadWind(loadWind);
    column.SetSecInfo(patterns);
    column.SetChordSecInfo(chords);
    (void)column.SetFrontBackWebSec(frontBackWebSec);
    (void)column.SetLeftRightWebSec(leftRightWebSec);
    (void)column.SetHoriPoleSec(horiPoleSec);
    (void)column.SetInsideWebSec(insideWebSec);
    // Cleared first so that an empty choice really removes the previous ground-wire column; a
    // valid choice is then set again.
    column.ClearGCLR();
    if (gclr.IsValid()) (void)column.SetGCLR(gclr);
}

// The typed signatures keep each kind's values with its own column class. Neither kind has fields
// of its own to transfer, so all four methods only forward to the common code.
void MIRU_TrussColumnRect_Params::LoadFromObject(const MIRU_TrussColumnRectangle& column) { LoadCommon(column); }
void MIRU_TrussColumnRect_Params::SaveToObject(MIRU_TrussColumnRectangle& column) const { SaveCommon(column); }
void MIRU_TrussColumnTri_Params::LoadFromObject(const MIRU_TrussColumnTriangle& column) { LoadCommon(column); }
void MIRU_TrussColumnTri_Params::SaveToObject(MIRU_TrussColumnTriangle& column) const { SaveCommon(column); }
