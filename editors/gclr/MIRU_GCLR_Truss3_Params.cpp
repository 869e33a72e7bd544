/*
 * Keeps the working values of a triangular lattice column consistent while its segments are
 * edited. The segments, the webs and four section lists run in parallel with one entry per
 * segment, while the chords group the same segment lengths into runs. Each row edit therefore
 * changes the parallel lists first, then the chord runs, and last moves the hang-line rows to the
 * new lattice top. LoadFromObject or TakeTemplate fills the values, IsAcceptable tests them and
 * SaveToObject writes them to the column.
 */
#include "editors/gclr/MIRU_GCLR_Truss3_Params.h"

#include <algorithm>
#include <cmath>

#include "editors/gclr/MIRU_GCLRLatticeObject.h"
#include "editors/gclr/MIRU_GCLRLatticeWind.h"
#include "model/MIRU_GCLR_Truss3.h"
#include "model/MIRU_GJBase.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

KX_ID DefaultRodSection() {
    return miru::FindOrCreateLibrarySection(MIRU_GCLR_Truss3::kRodSection, SectionType_CirclePipe);
}

bool Finite(double x) {
    return std::isfinite(x);
}

bool AllSections(const std::vector<KX_ID>& list, std::size_t count) {
    // The count must match exactly, so a list that is too long fails as well as one that is too
    // short.
    if (list.size() != count) return false;
    return std::all_of(list.begin(), list.end(), [](const KX_ID& id) { return miru::IsSectionId(id); });
}

// The chord run that holds the length of segment k when the runs cover the segments in order; else the
// last run that holds a length; -1 when there is none.
int ChordRunOf(const std::vector<ChordSectionRecord>& chords, std::size_t k) {
    std::size_t first = 0;
    for (std::size_t r = 0; r < chords.size(); ++r) {
        const std::size_t count = chords[r].lengths.size();
        // With runs of 2 and 3 lengths, segment 3 is not below 2 but is below 2 + 3, so run 1
        // holds it. A run without lengths is never chosen.
        if (k < first + count) return static_cast<int>(r);
        first += count;
    }
    // The index is tested before it is decremented, so the unsigned counter visits run 0 and stops
    // without wrapping, also when there are no runs.
    for (std::size_t r = chords.size(); r-- > 0;)
        if (!chords[r].lengths.empty()) return static_cast<int>(r);
    return -1;
}

// Position of segment k inside run r (the run's end when k lies beyond it).
std::size_t PositionInRun(const std::vector<ChordSectionRecord>& chords, int r, std::size_t k) {
    // The run index must be valid, so callers deal with -1 first. With runs of 2 and 3 lengths,
    // segment 3 in run 1 gives position 1, and segment 7 gives 3, the run's end.
    std::size_t first = 0;
    for (int i = 0; i < r; ++i) first += chords[static_cast<std::size_t>(i)].lengths.size();
    const std::size_t size = chords[static_cast<std::size_t>(r)].lengths.size();
    // The subtraction is unsigned and would wrap to a huge position if k lay before the run.
    return k >= first ? std::min(k - first, size) : 0;
}

} // namespace

void MIRU_GCLR_Truss3Params::LoadFromObject(const MIRU_GCLR_Truss3& column) {
    // The steps below use groundMode, the directions and the segment lengths, so the lattice
    // members have to be loaded first.
    miru::gclrlattice::LoadLatticeMembers(*this, column);
    programs.clear();
    if (groundMode) programs = miru::gclrprograms::FromColumn(column);
    const std::vector<std::string> names = ProgramNames();
    SelectProgram(names.empty() ? std::string() : names.front());
}

bool MIRU_GCLR_Truss3Params::IsAcceptable() const {
    if (!Finite(bottomWidth) || !Finite(bottomHeight)) return false;
    if (!miru::IsComponentWidth(bottomWidth) || !miru::IsComponentWidth(bottomHeight)) return false;
    // Every list that runs parallel to the segments is held to this count; a column without
    // segments is refused.
    const std::size_t n = segments.size();
    if (n == 0 || webs.size() != n) return false;
    // Only the length has a lower limit here; a segment's width and height just have to be finite.
    for (const TrussSegmentSize& s : segments)
        if (!Finite(s.length) || !(s.length >= 0.000001) || !Finite(s.width) || !Finite(s.height)) return false;
    for (const std::vector<KX_ID>* list : {&frontBackWeb, &leftRightWeb, &horizontal, &insideWeb})
        if (!AllSections(*list, n)) return false;
    for (const ChordSectionRecord& record : chords)
        for (double length : record.lengths)
            if (!Finite(length)) return false;
    for (double value : {wind.ShieldX, wind.ShieldY, wind.ShapeX, wind.ShapeY, wind.Vibration, wind.DiagonalSingle,
                         wind.DiagonalDouble})
        if (!Finite(value)) return false;
    // A ground-wire column has no rod; a lightning rod of pipes needs its segments.
    if (!groundMode && !tipDirect) {
        if (rodLengths.empty()) return false;
        for (double length : rodLengths)
            if (!Finite(length) || !(length >= 0.000001)) return false;
    }
    if (groundMode) {
        // Both the shown rows and the records are tested because ToStore can take either: the
        // shown rows for a single program, the records' own rows otherwise.
        for (const GCLRHangLineRow& row : rows)
            if (!Finite(row.height) || !Finite(row.angle)) return false;
        for (const GCLRHangLineProgramInfo& record : programs)
            for (const GCLRHangLineRow& row : record.rows)
                if (!Finite(row.height) || !Finite(row.angle)) return false;
    }
    return true;
}

void MIRU_GCLR_Truss3Params::SaveToObject(MIRU_GCLR_Truss3& column) const {
    miru::gclrlattice::SaveLatticeMembers(*this, column);
    // Both rod lists are emptied first, so a column with a direct tip keeps no segments or
    // sections from an earlier state.
    column.ClearLightningRodsSec();
    column.ClearLengthZs();
    if (!tipDirect) {
        // One section per rod segment: the generator drops a rod whose lists differ.
        std::vector<KX_ID> sections;
        for (std::size_t i = 0; i < rodLengths.size(); ++i) {
            // With three lengths and two valid sections the third segment gets the default
            // section. Sections beyond the lengths are not written, and rodSections itself is left
            // unchanged.
            const bool given = i < rodSections.size() && miru::IsSectionId(rodSections[i]);
            sections.push_back(given ? rodSections[i] : DefaultRodSection());
        }
        (void)column.SetLightningRodsSec(sections);
        (void)column.SetLengthZs(rodLengths);
    }
    column.SetGroundColumnExist(groundMode);
    if (groundMode) {
        column.ClearGJHangLineProgram();
        column.SetHangLinePrograms(miru::gclrprograms::ToStore(programs, rows));
    } else {
        // ToStore is not called here, so programs added in the editor get no objects when the
        // ground-wire part is off.
        column.SetHangLinePrograms({});
        column.ClearGJHangLineProgram();
    }
}

void MIRU_GCLR_Truss3Params::TakeTemplate(const miru::gclrtpl::Read& read) {
    miru::gclrlattice::TakeFileValues(*this, read, false);
    // The file may bring another number of segments, so the section lists are fitted before
    // anything relies on them. The program is selected last because unused rows take the lattice
    // height.
    FitSectionLists();
    if (groundMode) {
        programs = miru::gclrprograms::Relink(programs, read.values.programs);
        const std::vector<std::string> names = ProgramNames();
        SelectProgram(names.empty() ? std::string() : names.front());
    }
}

// The row edits call this before they touch a row, because they change the four lists together
// with the segments, and IsAcceptable refuses a list of another length.
void MIRU_GCLR_Truss3Params::FitSectionLists() {
    for (std::vector<KX_ID>* list : {&frontBackWeb, &leftRightWeb, &horizontal, &insideWeb})
        miru::latticesegments::FitSectionList(*list, segments.size(), "L45X5");
}

// The result is computed afresh and the stored segments stay as entered. The two sets of taper
// angles are needed only for the call and are dropped.
std::vector<TrussSegmentSize> MIRU_GCLR_Truss3Params::TaperedSegments() const {
    TaperAngles widthTapers;
    TaperAngles heightTapers;
    return MIRU_GCLR_Truss3::ComputeLRTaper(segments, bottomWidth, bottomHeight, widthTapers, heightTapers);
}

TrussColumnLoadWind MIRU_GCLR_Truss3Params::WindReference() const {
    return miru::gclrlattice::WindReference<MIRU_GCLR_Truss3>(*this);
}

double MIRU_GCLR_Truss3Params::SumSegmentLengths() const { return miru::latticesegments::SumLengths(segments); }

namespace {

// Missing entries repeat the last one: two webs for four segments give entries 3 and 4 equal to
// entry 2. Only an empty list starts from the default type.
void FitWebs(std::vector<LatticeWebTypes>& webs, std::size_t count) {
    if (webs.size() > count) webs.resize(count);
    while (webs.size() < count)
        webs.push_back(webs.empty() ? LatticeWebTypes(272, MIRU_GCLR_Truss3::kDefaultCrossSection) : webs.back());
}

// Bundles the lists that have one entry per segment so that a row operation changes them in step.
// The section lists go in by address, so the bundle must not outlive p. The chords are not part of
// it, so each caller updates them itself.
miru::latticesegments::SegmentRows SegmentRowsOf(MIRU_GCLR_Truss3Params& p) {
    return {p.segments, p.webs, {&p.frontBackWeb, &p.leftRightWeb, &p.horizontal, &p.insideWeb}};
}

} // namespace

bool MIRU_GCLR_Truss3Params::AddSegment() {
    if (segments.empty()) return false;
    // Unlike the other lattice editors, a web list that disagrees with the segments is fitted, not refused.
    FitWebs(webs, segments.size());
    // This must precede the copy, which works on all the parallel lists at once. Afterwards the
    // last segment is the new one, and its length goes to the chords.
    FitSectionLists();
    miru::latticesegments::CopyTopRow(SegmentRowsOf(*this));
    AppendChordLength(segments.back().length);
    FollowLatticeHeight();
    return true;
}

// The copy of segment i lands at i + 1, so the chord length is inserted at that index. An index
// out of range or a web list of another length changes nothing.
bool MIRU_GCLR_Truss3Params::InsertSegment(std::size_t i) {
    const std::size_t n = segments.size();
    if (i >= n || webs.size() != n) return false;
    FitSectionLists();
    miru::latticesegments::CopyRowAbove(SegmentRowsOf(*this), i);
    InsertChordLength(i + 1, segments[i].length);
    FollowLatticeHeight();
    return true;
}

bool MIRU_GCLR_Truss3Params::DeleteSegment(std::size_t i) {
    const std::size_t n = segments.size();
    // The only segment stays: a column without a lattice could not be repaired by the row buttons.
    if (n < 2 || i >= n || webs.size() != n) return false;
    FitSectionLists();
    miru::latticesegments::EraseRow(SegmentRowsOf(*this), i);
    // The chords still have their old layout here, so the index from before the deletion finds the
    // right length.
    RemoveChordLength(i);
    FollowLatticeHeight();
    return true;
}

void MIRU_GCLR_Truss3Params::AppendChordLength(double length) {
    miru::latticesegments::AppendChordLength(chords, length);
}

void MIRU_GCLR_Truss3Params::InsertChordLength(std::size_t k, double length) {
    // The new segment joins the run of the segment below it.
    const int r = ChordRunOf(chords, k == 0 ? 0 : k - 1);
    // No run holds a length yet, so there is no neighbour to join.
    if (r < 0) {
        AppendChordLength(length);
        return;
    }
    std::vector<double>& lengths = chords[static_cast<std::size_t>(r)].lengths;
    const std::size_t at = std::min(PositionInRun(chords, r, k), lengths.size());
    lengths.insert(lengths.begin() + static_cast<std::ptrdiff_t>(at), length);
}

void MIRU_GCLR_Truss3Params::RemoveChordLength(std::size_t k) {
    const int r = ChordRunOf(chords, k);
    if (r < 0) return;
    std::vector<double>& lengths = chords[static_cast<std::size_t>(r)].lengths;
    if (lengths.empty()) return;
    // The position can be the run's end when k lies beyond the runs, and erasing there is not
    // allowed, so it is held to the last length. A run that loses its only length stays in the
    // list, empty.
    const std::size_t at = std::min(PositionInRun(chords, r, k), lengths.size() - 1);
    lengths.erase(lengths.begin() + static_cast<std::ptrdiff_t>(at));
}

void MIRU_GCLR_Truss3Params::RealignChords() { miru::latticesegments::FollowSegmentLengths(chords, segments); }

// Has to run after every change of the segment lengths, as the hang points sit at the lattice top:
// lengths of 3000 and 2000 put every row at 5000.
void MIRU_GCLR_Truss3Params::FollowLatticeHeight() {
    const double top = SumSegmentLengths();
    miru::gclrprograms::SetHeights(programs, rows, top);
}

void MIRU_GCLR_Truss3Params::SetLeftRightReverse(bool reverse) {
    // The flag is also kept for later, when ApplyColumnResults passes it on with the picture
    // edits.
    leftRightReverse = reverse;
    miru::latticesegments::ResetFacePair(webs, miru::latticesegments::FacePair::LeftRight, reverse);
}

bool MIRU_GCLR_Truss3Params::ApplyColumnResults(int tag, const std::map<int, int>& pictures,
                                                const std::map<int, double>& lengths) {
    // Tag 1 brings lengths and the other three bring pictures; the map that does not belong to the
    // tag is not read. Any other tag is refused with nothing changed.
    if (tag != 1 && tag != 4 && tag != 5 && tag != 6) return false;
    // Only nodes within both the segments and the web records count.
    const std::size_t count = std::min(segments.size(), webs.size());
    if (tag == 1) {
        // The order matters: the chords are realigned to the new segment lengths, and the
        // hang-line height is their sum.
        miru::latticesegments::ApplyColumnLengths(segments, count, lengths);
        RealignChords();
        FollowLatticeHeight();
        return true;
    }
    // The triangle's front edit sets the front face alone; its left edit the right face too.
    return miru::latticesegments::ApplyColumnPictures(webs, count, miru::latticesegments::Plan::Triangle, tag,
                                                      pictures, false, leftRightReverse);
}

void MIRU_GCLR_Truss3Params::UsePipeTop() { miru::gclrlattice::UsePipeTop(*this); }
void MIRU_GCLR_Truss3Params::UseRodTip() { miru::gclrlattice::UseRodTip(*this); }
void MIRU_GCLR_Truss3Params::SetRodCount(int n) { miru::gclrlattice::SetPipePieces(*this, n); }

std::vector<std::string> MIRU_GCLR_Truss3Params::ProgramNames() const {
    return miru::gclrprograms::Names(programs);
}

// The grid's rows are replaced, so edits not yet stored in a record are lost; the records are not
// touched. An unknown name leaves the grid empty, while an empty name gives unused rows at the
// lattice top.
void MIRU_GCLR_Truss3Params::SelectProgram(const std::string& programName) {
    rows = miru::gclrprograms::RowsFor(programs, programName, SumSegmentLengths(), directions);
}
