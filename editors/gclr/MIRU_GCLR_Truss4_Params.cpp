/*
 * Carries a column's values through an edit: FromObject fills the working copy, the edit methods
 * change it, Refusal judges it and SaveToObject writes it back. The work on rows, chords and
 * programs is done by shared helpers, and the methods here mainly fix the order of the calls.
 * Adding, inserting or deleting a segment fits the section lists first, then changes the rows, the
 * chord lengths and last the program heights. SaveToObject makes no checks of its own, so Refusal
 * has to come back empty before it is called.
 */
#include "editors/gclr/MIRU_GCLR_Truss4_Params.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/MIRU_TypedNumber.h"
#include "editors/gclr/MIRU_GCLRLatticeObject.h"
#include "model/MIRU_GCLR_Truss4.h"
#include "model/MIRU_GJBase.h"
#include "sections/MIRU_SectionMgr.h"

MIRU_GCLR_Truss4Params MIRU_GCLR_Truss4Params::FromObject(const MIRU_GCLR_Truss4& column) {
    MIRU_GCLR_Truss4Params p;
    miru::gclrlattice::LoadLatticeMembers(p, column);
    if (p.groundMode) p.programs = miru::gclrprograms::FromColumn(column);
    const std::vector<std::string> names = p.ProgramNames();
    // Comes last because RowsOf reads the programs, the segment lengths and the directions.
    // Without programs it is asked for the empty name.
    p.rows = p.RowsOf(names.empty() ? std::string() : names.front());
    return p;
}

double MIRU_GCLR_Truss4Params::SumSegmentHeights() const {
    return miru::latticesegments::SumLengths(segments);
}

void MIRU_GCLR_Truss4Params::FollowLatticeHeight() {
    miru::gclrprograms::SetHeights(programs, rows, SumSegmentHeights());
}

std::vector<GCLRHangLineRow> MIRU_GCLR_Truss4Params::RowsOf(const std::string& programName) const {
    return miru::gclrprograms::RowsFor(programs, programName, SumSegmentHeights(), directions);
}

// --- segment grid ---------------------------------------------------------------------------------------

void MIRU_GCLR_Truss4Params::SetGrid(const std::vector<TrussSegmentSize>& newSizes,
                                     const std::vector<LatticeWebTypes>& newPatterns) {
    segments = newSizes;
    webs = newPatterns;
    // Runs after the new segments are in place, since it reads their lengths. Program rows keep
    // their heights here; FollowLatticeHeight is what moves them.
    miru::latticesegments::FollowSegmentLengths(chords, segments);
}

void MIRU_GCLR_Truss4Params::FitSectionLists() {
    const std::size_t n = segments.size();
    // The default web section is found or made even when no list needs it.
    (void)miru::FindOrCreateLibrarySection(miru::gclr4::kDefaultWebSection, SectionType_Angle);
    for (std::vector<KX_ID>* list : {&frontBackWeb, &leftRightWeb, &horizontal, &insideWeb})
        miru::latticesegments::FitSectionList(*list, n, miru::gclr4::kDefaultWebSection);
}

namespace {

// Bundles everything that holds one entry per segment, so that a row is copied or erased in all of
// it at once. The result points into p's lists, so it is built afresh for each call and must not
// outlive p.
miru::latticesegments::SegmentRows SegmentRowsOf(MIRU_GCLR_Truss4Params& p) {
    return {p.segments, p.webs, {&p.frontBackWeb, &p.leftRightWeb, &p.horizontal, &p.insideWeb}};
}

} // namespace

bool MIRU_GCLR_Truss4Params::AppendSegment() {
    if (!SegmentsConsistent()) return false;
    // Fitted before the copy, so that each list has an entry for the top segment to copy.
    FitSectionLists();
    miru::latticesegments::CopyTopRow(SegmentRowsOf(*this));
    // The back of the list is already the new segment, whose length equals that of the one it
    // copies.
    miru::latticesegments::AppendChordLength(chords, segments.back().length);
    FollowLatticeHeight();
    return true;
}

bool MIRU_GCLR_Truss4Params::InsertSegment(int i) {
    // The sign is tested before the cast, because a negative i would turn into a huge index.
    if (!SegmentsConsistent() || i < 0 || static_cast<std::size_t>(i) >= segments.size()) return false;
    FitSectionLists();
    const std::size_t at = static_cast<std::size_t>(i);
    // With lengths 2000, 3000, 4000 and i = 1 the rows become 2000, 3000, 3000, 4000. Index 1 is
    // still the original, and the chord length goes in at index 2.
    miru::latticesegments::CopyRowAbove(SegmentRowsOf(*this), at);
    // The copy joins the stretch of the segment it copies, right above it.
    miru::latticesegments::InsertChordLength(chords, at + 1, segments[at].length);
    FollowLatticeHeight();
    return true;
}

bool MIRU_GCLR_Truss4Params::DeleteSegment(int i) {
    // The only segment stays: a lattice without segments could not be given one again.
    if (!SegmentsConsistent() || segments.size() < 2 || i < 0 || static_cast<std::size_t>(i) >= segments.size())
        return false;
    FitSectionLists();
    const std::size_t at = static_cast<std::size_t>(i);
    miru::latticesegments::EraseRow(SegmentRowsOf(*this), at);
    // The chords still hold the deleted segment's length at this point, so the same index finds
    // it.
    miru::latticesegments::EraseChordLength(chords, at);
    FollowLatticeHeight();
    return true;
}

void MIRU_GCLR_Truss4Params::SetFrontBackReversed(bool reversed) {
    // The flag is kept because ApplyColumnPictures passes it on when face pictures are chosen
    // later.
    frontBackReverse = reversed;
    miru::latticesegments::ResetFacePair(webs, miru::latticesegments::FacePair::FrontBack, reversed);
}

void MIRU_GCLR_Truss4Params::SetLeftRightReversed(bool reversed) {
    leftRightReverse = reversed;
    miru::latticesegments::ResetFacePair(webs, miru::latticesegments::FacePair::LeftRight, reversed);
}

bool MIRU_GCLR_Truss4Params::ApplyColumnTexts(const std::map<int, std::string>& texts) {
    // All texts are read into a local map first, so a bad one returns before any segment has
    // changed. Only the number format is tested here; a zero or negative length is left for
    // Refusal to catch.
    std::map<int, double> lengths;
    for (const auto& [node, text] : texts)
        if (!ReadTypedNumber(text, lengths[node])) return false;
    miru::latticesegments::ApplyColumnLengths(segments, segments.size(), lengths);
    FollowLatticeHeight();
    return true;
}

bool MIRU_GCLR_Truss4Params::ApplyColumnPictures(int column, const std::map<int, int>& pictures) {
    return miru::latticesegments::ApplyColumnPictures(webs, webs.size(), miru::latticesegments::Plan::Rectangle,
                                                      column, pictures, frontBackReverse, leftRightReverse);
}

// --- steel-pipe top -------------------------------------------------------------------------------------

void MIRU_GCLR_Truss4Params::SetPipeCount(int n) { miru::gclrlattice::SetPipePieces(*this, n); }
void MIRU_GCLR_Truss4Params::UsePipeTop() { miru::gclrlattice::UsePipeTop(*this); }
void MIRU_GCLR_Truss4Params::UseRodTip() { miru::gclrlattice::UseRodTip(*this); }

void MIRU_GCLR_Truss4Params::FitPipeSections() {
    if (rodSections.size() > rodLengths.size()) rodSections.resize(rodLengths.size());
    // Returns before the library lookup, which can create a section, when nothing is short. Three
    // lengths with one section keep that section and gain two default ones.
    if (rodSections.size() == rodLengths.size()) return;
    rodSections.resize(rodLengths.size(),
                        miru::FindOrCreateLibrarySection(miru::gclr4::kDefaultPipeSection, SectionType_CirclePipe));
}

// --- OK -------------------------------------------------------------------------------------------------

namespace {

// True for an empty list, so a column without rod sections passes; the per-segment lists have
// their size compared first.
bool AllSections(const std::vector<KX_ID>& ids) {
    return std::all_of(ids.begin(), ids.end(), [](const KX_ID& id) { return miru::IsSectionId(id); });
}

} // namespace

std::wstring MIRU_GCLR_Truss4Params::Refusal(const MIRU_GCLR_Truss4& column) const {
    const std::wstring wrong = L"参数不正确，请更改！";
    if (!std::isfinite(bottomWidth) || !std::isfinite(bottomHeight) || !column.CheckGC_BtmWidth(bottomWidth) ||
        !column.CheckGC_BtmHeight(bottomHeight))
        return wrong;
    if (!SegmentsConsistent()) return L"段高度不正确，请更改！";
    // Only the length has to be positive; width and height need just be finite, so 0 passes for
    // them.
    for (const TrussSegmentSize& size : segments)
        if (!std::isfinite(size.length) || !(size.length > 0.0) || !std::isfinite(size.width) ||
            !std::isfinite(size.height))
            return L"段高度不正确，请更改！";
    // Finite lengths can still add up to infinity: two of 1e308 exceed the range of a double.
    if (!std::isfinite(SumSegmentHeights())) return L"段高度不正确，请更改！";
    for (double length : rodLengths)
        if (!std::isfinite(length) || !(length > 0.0)) return L"段高度不正确，请更改！";
    if (!wind.IsFinite()) return wrong;
    for (const std::vector<KX_ID>* list : {&frontBackWeb, &leftRightWeb, &horizontal, &insideWeb})
        if (list->size() != segments.size() || !AllSections(*list)) return wrong;
    for (const ChordSectionRecord& record : chords)
        if (!record.IsFinite() || !miru::IsSectionId(record.section)) return wrong;
    // The count is not compared with the rod lengths, because SaveToObject fits the sections to
    // them.
    if (!AllSections(rodSections)) return wrong;
    // The empty text means that the values are accepted.
    return {};
}

void MIRU_GCLR_Truss4Params::SaveToObject(MIRU_GCLR_Truss4& column) const {
    miru::gclrlattice::SaveLatticeMembers(*this, column);

    // One section per piece, so that the generator finds the rod whole.
    MIRU_GCLR_Truss4Params fitted = *this;
    // Works on a copy, since this method is const: the editor's own list keeps its length while
    // the column gets the padded or trimmed one.
    fitted.FitPipeSections();
    // Cleared before the test for empty, so that a rod without pieces also removes the sections
    // the column held; the lengths below follow the same pattern.
    column.ClearLightningRodsSec();
    if (!fitted.rodSections.empty()) (void)column.SetLightningRodsSec(fitted.rodSections);
    column.ClearLengthZs();
    if (!rodLengths.empty()) (void)column.SetLengthZs(rodLengths);

    column.SetGroundColumnExist(groundMode);
    if (groundMode) {
        column.ClearGJHangLineProgram();
        column.SetHangLinePrograms(miru::gclrprograms::ToStore(programs, rows));
    } else {
        // A lightning rod has no programs; the objects it listed are the editor's to destroy.
        column.ClearGJHangLineProgram();
    }
}
