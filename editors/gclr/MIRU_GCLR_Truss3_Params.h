// The values of the triangular lattice ground-wire column editor, without a window: what the dialog
// shows and edits, loaded from the column, checked and written back through its setters, and the row,
// chord, rod and program operations of its buttons. The dialog is a thin shell over this struct.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "editors/common/MIRU_LatticeSegments.h"
#include "editors/gclr/MIRU_GCLRLatticeTemplate.h"
#include "kx.h"
#include "model/MIRU_GCLR.h"
#include "model/MIRU_TrussColumnRecords.h"

class MIRU_GCLR_Truss3;

namespace miru::gclr3 {

// The three-chord lattice's pictures are the shared ones (MIRU_LatticeSegments.h): the web patterns, and
// the top cross-sections 0, 28 and 29 against the triangle diaphragm pictures 0, 1 and 2.
inline int WebPatternToPicture(std::int64_t code) { return latticesegments::PatternToPicture(code); }
inline std::int64_t PictureToWebPattern(int picture) { return latticesegments::PictureToPattern(picture); }
inline int CrossSectionToPicture(std::int64_t code) {
    return latticesegments::DiaphragmToPicture(latticesegments::Plan::Triangle, code);
}
inline std::int64_t PictureToCrossSection(int picture) {
    return latticesegments::PictureToDiaphragm(latticesegments::Plan::Triangle, picture);
}

// The bitmaps of the web pictures and of the cross-section pictures, in picture order.
inline const std::vector<int>& WebBitmapIds() { return latticesegments::FaceBitmapIds(); }
inline const std::vector<int>& CrossSectionBitmapIds() {
    return latticesegments::DiaphragmBitmapIds(latticesegments::Plan::Triangle);
}

} // namespace miru::gclr3

struct MIRU_GCLR_Truss3Params : MIRU_GCLRLatticeValues {
    // Every value from the column; programs only for a column with a ground-wire part.
    void LoadFromObject(const MIRU_GCLR_Truss3& column);
    // The values the column would take whole: positive finite sizes, at least one segment with a positive
    // length, one web record and one section of every list per segment, rod segments of positive length
    // for a lightning rod of pipes, finite coefficients and rows.
    bool IsAcceptable() const;
    // Every value through the column's setters (after IsAcceptable). The rod gets one section per length
    // (the default rod pipe for any missing); the programs are created, changed and unlisted as shown.
    void SaveToObject(MIRU_GCLR_Truss3& column) const;

    // A template read whole: its values replace the dialog's (the panel lists only when the file gives
    // them, then every panel list fitted to one section per segment); its programs take the identity of
    // the dialog's programs of the same name. The standalone choice stays the dialog's.
    void TakeTemplate(const miru::gclrtpl::Read& read);
    // Every panel list one section per segment (padded with its last id, else the default web; trimmed).
    void FitSectionLists();

    // The segments with every top size filled in by the column's taper from the bottom sizes.
    std::vector<TrussSegmentSize> TaperedSegments() const;
    // The reference values of the wind-load coefficients of the lattice as it stands.
    TrussColumnLoadWind WindReference() const;

    // The lattice height.
    double SumSegmentLengths() const;

    // The row buttons. Add copies the top segment, Insert copies segment i directly above it, Delete
    // removes segment i; each keeps the web records, chord runs and section lists in step (a list one short
    // is padded first with its last id). Delete refuses to remove the only segment. False: nothing done.
    bool AddSegment();
    bool InsertSegment(std::size_t i);
    bool DeleteSegment(std::size_t i);
    // Chord bookkeeping: the run that takes or loses segment k (the first run with a section and lengths).
    void AppendChordLength(double length);
    void InsertChordLength(std::size_t k, double length);
    void RemoveChordLength(std::size_t k);
    // The chord runs take the segment lengths again, bottom up, when they cover exactly the segments.
    void RealignChords();
    // After any change of the segment lengths: every program row stands at the new lattice height.
    void FollowLatticeHeight();

    // "左右反向": every side pattern becomes 272 / 273 (checked) or 272 / 272.
    void SetLeftRightReverse(bool reverse);
    // The column editor's results for grid column `tag` (1 heights, 4 front, 5 sides, 6 cross-sections),
    // keyed by node number; false for another tag.
    bool ApplyColumnResults(int tag, const std::map<int, int>& pictures, const std::map<int, double>& lengths);

    // "钢管": one pipe segment of 3000 in the default rod pipe. "避雷针尖": no rod segments. "段数": n
    // segments of 3000 in the default rod pipe.
    void UsePipeTop();
    void UseRodTip();
    void SetRodCount(int n);

    // The program panel.
    std::vector<std::string> ProgramNames() const;
    // The rows of the named program (default rows for "" and "无") become the shown rows.
    void SelectProgram(const std::string& name);
};
