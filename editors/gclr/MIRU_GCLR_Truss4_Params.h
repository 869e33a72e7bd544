// The values behind the rectangular-lattice ground-wire column editor ("矩形格构地线柱避雷针"): a working
// copy of one MIRU_GCLR_Truss4, the rules that change it as the user edits the segment grid, the steel-pipe
// top and the hang-line programs, the write through the column's setters, the template file form and the
// preview drawing. The dialog only moves texts between its controls and this struct; tests drive the struct
// without a window.
//
// Segment lists run from the bottom segment (index 0); the grid shows the top segment in its first row.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "editors/common/MIRU_LatticeSegments.h"
#include "editors/gclr/MIRU_GCLRLatticeObject.h"
#include "editors/gclr/MIRU_GCLRLatticePrograms.h"
#include "editors/gclr/MIRU_GCLRLatticeTemplate.h"
#include "kx.h"
#include "model/MIRU_GCLR.h"
#include "model/MIRU_TrussColumnRecords.h"

class MIRU_GCLR_Truss4;

// The grid's pictures of the face and diaphragm codes: picture 0 stands for every code not listed.
namespace miru::gclr4 {

// They are the shared lattice pictures (MIRU_LatticeSegments.h) with the rectangle's diaphragms.
using latticesegments::PatternToPicture;
using latticesegments::PictureToPattern;
inline int DiaphragmToPicture(std::int64_t code) {
    return latticesegments::DiaphragmToPicture(latticesegments::Plan::Rectangle, code);
}
inline std::int64_t PictureToDiaphragm(int picture) {
    return latticesegments::PictureToDiaphragm(latticesegments::Plan::Rectangle, picture);
}
// The bitmap ids of the pictures, in picture order (faces 13, diaphragms 9).
using latticesegments::FaceBitmapIds;
inline const std::vector<int>& DiaphragmBitmapIds() {
    return latticesegments::DiaphragmBitmapIds(latticesegments::Plan::Rectangle);
}

// The default section of a per-segment web list and of a steel-pipe piece.
inline constexpr const char* kDefaultWebSection = "L45X5";
inline constexpr const char* kDefaultPipeSection = gclrlattice::kPipeSection;
inline constexpr double kDefaultPipeLength = gclrlattice::kPipeLength;
// The piece counts the "段数：" combo offers.
inline constexpr int kMostPipePieces = gclrlattice::kMostPipePieces;

} // namespace miru::gclr4

// The working values are those both lattice kinds hold (MIRU_GCLRLatticeValues: name, bottom sizes, the
// three boxes, the kind, the standalone choice, segments, webs, chords, the four per-segment section lists,
// wind, the rod, the programs, the shown rows and the directions); this struct adds the rules of the
// four-chord editor.
struct MIRU_GCLR_Truss4Params : MIRU_GCLRLatticeValues {
    // The working copy of a column; the programs as the column gives them, the first one shown.
    static MIRU_GCLR_Truss4Params FromObject(const MIRU_GCLR_Truss4& column);

    // The lattice height: the sum of the segment lengths.
    double SumSegmentHeights() const;
    // The shown rows, and every program's rows, stand at the lattice height, where the hang points are.
    void FollowLatticeHeight();

    // --- segment grid ---
    // The grid read back (bottom first): the segments and webs replaced; when the chord records hold as
    // many lengths as there are segments, they take the new lengths in stretch order, each its count.
    void SetGrid(const std::vector<TrussSegmentSize>& newSizes, const std::vector<LatticeWebTypes>& newPatterns);
    // "添加": a copy of the top segment on top. "插入": a copy of segment i above it. "删除": segment i
    // goes, unless it is the only one. Each keeps the chord records and the four section lists at one
    // entry per segment (a list that is short or long is first fitted). False when nothing changed.
    bool AppendSegment();
    bool InsertSegment(int i);
    bool DeleteSegment(int i);
    // "前后反向" / "左右反向": every segment's front (left) code becomes 272, its back (right) code 273
    // when reversed, else 272.
    void SetFrontBackReversed(bool reversed);
    void SetLeftRightReversed(bool reversed);
    // The column edit's results for grid column `column` (1 heights, 4 front/back, 5 left/right, 6
    // diaphragms), node n being segment n - 1; nodes outside the segments are skipped. False for another
    // column, and false with nothing changed when a height text is no number.
    bool ApplyColumnTexts(const std::map<int, std::string>& texts);
    bool ApplyColumnPictures(int column, const std::map<int, int>& pictures);
    // The four section lists at one entry per segment: padded with their last entry (else "L45X5"),
    // trimmed from the top.
    void FitSectionLists();

    // --- steel-pipe top ---
    // "段数": n pieces of 3000 in "D70X5.0" (found, else made a library pipe).
    void SetPipeCount(int n);
    // "钢管": one piece of 3000 in "D70X5.0". "避雷针尖": no pieces.
    void UsePipeTop();
    void UseRodTip();
    // One pipe section per piece: short lists padded with "D70X5.0", long ones trimmed.
    void FitPipeSections();

    // --- hang-line programs ---
    std::vector<std::string> ProgramNames() const { return miru::gclrprograms::Names(programs); }
    // The rows a list selection shows (see miru::gclrprograms::RowsFor) at the lattice height.
    std::vector<GCLRHangLineRow> RowsOf(const std::string& programName) const;

    // The reference values of the wind-load coefficients from the lattice geometry and sections.
    TrussColumnLoadWind WindReference() const;

    // The values OK would write that the column refuses: an empty text, or a warning text.
    std::wstring Refusal(const MIRU_GCLR_Truss4& column) const;
    // Writes every value through the column's setters (the name, segments, segments, sections, wind, the pipe
    // top, the kind and the programs); `Single` is left alone. A ground-wire column's programs become
    // program objects (new ones made in the document); a lightning rod ends with none.
    void SaveToObject(MIRU_GCLR_Truss4& column) const;

    // The template file form: {"MIRU_GCLR_Rec": {...}}, the codec both lattice kinds share.
    void WriteTemplate(Json::Value& value) const;
    // A template read whole (see miru::gclrtpl::Parse) replaces the values: the panel lists only when the
    // file gives them (then fitted to one section per segment), the rod sections fitted to one per piece,
    // the programs taking the identity of the listed programs of their names, the hang rows at the
    // lattice height. The standalone choice stays the editor's.
    void TakeTemplate(const miru::gclrtpl::Read& read);

    // Adds the preview entities of these values into the current preview.
    void DrawPreview() const;
};
