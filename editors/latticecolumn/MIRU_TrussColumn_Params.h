// The working values of the two lattice-column editors (rectangular "矩形格构柱", triangular "三角形格构柱"),
// without a window: everything an editor holds unsaved, the rules that change it as the user edits (the
// segment grid, its row buttons, the reversal boxes, the column edit, the ground-wire column and the
// top-connection choice), the load from and the write into the column object.
//
// The two kinds share every value and rule; where they differ (diaphragm codes, which faces a column edit
// reaches, what the ground-wire column choice and the connection type do to the top segment) the kind is
// data. Per-segment lists run from the bottom segment (index 0); the grid shows the top segment first.
//
// The dialog moves texts between its controls and these values: the dimension fields are the numbers
// their texts give (NaN for a text that is no number, refused at OK), the ground-wire column is the one the combo names (invalid for "无"), so that
// the preview and the wind reference values read the dialog as typed.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "editors/common/MIRU_LatticeSegments.h"
#include "kx.h"
#include "model/MIRU_TrussColumnRecords.h"

class MIRU_TrussColumn;
class MIRU_TrussColumnRectangle;
class MIRU_TrussColumnTriangle;

// A segment's web patterns as the editors call them.
using SegmentPatternRecord = LatticeWebTypes;

namespace miru::lattice {

// The plan and the picture tables are the shared lattice segment ones (MIRU_LatticeSegments.h).
using Kind = miru::latticesegments::Plan;
using miru::latticesegments::DiaphragmPictureCount;
using miru::latticesegments::DiaphragmToPicture;
using miru::latticesegments::kFacePictureCount;
using miru::latticesegments::kSingleDiagonal;
using miru::latticesegments::kSingleDiagonalMirrored;
using miru::latticesegments::MirrorPattern;
using miru::latticesegments::PatternToPicture;
using miru::latticesegments::PictureToDiaphragm;
using miru::latticesegments::PictureToPattern;

// A width typed into the grid: a value below 0.001 (negative, zero, text that is no number) means "not
// given" and is stored as -1.
double GridWidth(double typed);

} // namespace miru::lattice

// One body row of the grid as read, the numbers of its text cells and the pictures of its picture cells.
using MIRU_TrussColumnGridRow = miru::latticesegments::GridRow;

struct MIRU_TrussColumn_Params {
    explicit MIRU_TrussColumn_Params(miru::lattice::Kind kind_) : kind(kind_) {}

    miru::lattice::Kind kind;

    // --- the controls -------------------------------------------------------------------------------------
    std::string name;
    double earthingDepth = 0.0;  // "覆土厚度" (mm)
    double baseWidth = 0.0;      // "底部宽度": front/back face width at the ground (mm)
    double baseHeight = 0.0;     // "底部高度": left/right face width, or the triangle's plan depth (mm)
    // The check boxes; the object has no member for them, they start unchecked whenever an editor opens.
    bool sameSides = false;          // "等边"
    bool frontBackReversed = false;  // "前后反向" (rectangular only)
    bool leftRightReversed = false;  // "左右反向"
    // 0 "杆件连接", 1 "钢板连接".
    std::int32_t topLinkType = 0;
    // The pipe ground-wire column chosen for the column top; invalid for "无".
    KX_ID gclr;
    TrussColumnLoadWind loadWind;

    // --- the per-segment lists, bottom first --------------------------------------------------------------
    std::vector<TrussSegmentSize> sizes;
    std::vector<SegmentPatternRecord> patterns;
    std::vector<ChordSectionRecord> chords;
    std::vector<KX_ID> frontBackWebSec;
    std::vector<KX_ID> leftRightWebSec;
    std::vector<KX_ID> horiPoleSec;
    std::vector<KX_ID> insideWebSec;

    bool IsRectangular() const { return kind == miru::lattice::Kind::Rectangle; }
    // Sizes and patterns agree; the grid shows them, and the row buttons and previews work, only then.
    bool SegmentsAligned() const { return sizes.size() == patterns.size(); }
    std::size_t SegmentCount() const { return sizes.size(); }
    // The column's height: the sum of the segment lengths.
    double TotalHeight() const;
    // Every segment's width and height at its top, filled in by the taper from the base sizes; the taper
    // angles of the given widths and heights are set.
    std::vector<TrussSegmentSize> TaperedSizes(TaperAngles& widthTapers, TaperAngles& heightTapers) const;

    // --- the segment grid -----------------------------------------------------------------------------------
    // The grid's rows, bottom segment first, replace sizes and patterns: widths below 0.001 become -1, the
    // back face takes the front's code and the right face the left's. When the chords hold one length per
    // read row, their lengths follow the new heights stretch by stretch.
    void ReadGrid(const std::vector<MIRU_TrussColumnGridRow>& bottomFirst);
    // The row of a segment as the grid shows it.
    MIRU_TrussColumnGridRow GridRow(std::size_t segment) const;
    // The rectangular column's top row cannot change its face pictures under a plate connection.
    bool TopFacesLocked() const { return IsRectangular() && topLinkType == 1; }

    // The row buttons, each false (nothing changed) unless sizes and patterns agree and hold a segment.
    // "添加": a copy of the top segment on top. "插入": a copy of segment i above it. "删除": segment i goes,
    // refused while it is the only one. The chords keep one length per segment and the four section
    // lists one entry per segment (padded with their last entry, or the default section, first).
    bool AppendSegment();
    bool InsertSegment(int segment);
    bool DeleteSegment(int segment);
    // The chord bookkeeping of the row buttons: a length joins the last stretch, or the stretch that holds
    // the segment below the new one (the first stretch for a new bottom segment); a segment's length leaves
    // the stretch that holds it.
    void AppendChordLength(double length);
    void InsertChordLength(int segment, double length);
    void EraseChordLength(int segment);
    // One section entry per segment in each of the four lists: a short list is padded with its last entry
    // (the kind's default section when it is empty), a long one trimmed.
    void FitSectionLists();

    // "前后反向" / "左右反向": every segment's pair of faces restarts with the rising diagonal, and the
    // falling one on the back (right) face when checked.
    void SetFrontBackReversed(bool reversed);
    void SetLeftRightReversed(bool reversed);

    // The column-edit dialog's results for grid column 1 (heights, by node number from 1), 4 (front faces),
    // 5 (left faces) or 6 (diaphragms); nodes outside the segments are skipped. A rectangular front edit
    // also sets the back face, a left edit the right face (mirrored 272/273 while the box is checked); a
    // triangular front edit sets only the front face. False for another column.
    bool ApplyColumnHeights(const std::map<int, double>& heights);
    bool ApplyColumnPictures(int column, const std::map<int, int>& pictures);

    // --- the column top -----------------------------------------------------------------------------------
    // A ground-wire column chosen (valid id): the top segment's four faces lose their web members and the
    // connection becomes the plate connection. "无" (invalid id): the triangular column's top faces get the
    // single diagonal again; the rectangular column's stay.
    void ChooseGCLR(const KX_ID& chosen);
    // A connection type chosen in the combo: refused (false, type unchanged) while a ground-wire column is
    // chosen. The rectangular column then gives its top faces the single diagonal for a member connection
    // and none for a plate connection (a refusal shows the plate connection); the triangular one only
    // stores the type.
    bool ChooseTopLink(std::int32_t type);

    // --- object <-> values -------------------------------------------------------------------------------
    // What the column's setters would refuse: a name that is empty or absurd, sizes or values that are no
    // numbers, a base size of 0 or beyond the limit, a depth beyond the limit, sizes and patterns that
    // disagree or hold no segment, chord lengths that are no numbers, a section list without one section
    // per segment. OK keeps the dialog open on it instead of saving half. The column's own checks decide
    // the values; chord stretches that do not cover the segments exactly are taken, as the column takes
    // them.
    bool IsAcceptable(const MIRU_TrussColumn& column) const;

protected:
    // The per-segment lists the row buttons change together.
    miru::latticesegments::SegmentRows Rows();
    void LoadCommon(const MIRU_TrussColumn& column);
    void SaveCommon(MIRU_TrussColumn& column) const;
};

struct MIRU_TrussColumnRect_Params : MIRU_TrussColumn_Params {
    MIRU_TrussColumnRect_Params() : MIRU_TrussColumn_Params(miru::lattice::Kind::Rectangle) {}
    // Every value from the column; the check boxes are unchecked.
    void LoadFromObject(const MIRU_TrussColumnRectangle& column);
    // Every value through the column's setters, in the editor's order; the ground-wire column last.
    void SaveToObject(MIRU_TrussColumnRectangle& column) const;
};

struct MIRU_TrussColumnTri_Params : MIRU_TrussColumn_Params {
    MIRU_TrussColumnTri_Params() : MIRU_TrussColumn_Params(miru::lattice::Kind::Triangle) {}
    void LoadFromObject(const MIRU_TrussColumnTriangle& column);
    void SaveToObject(MIRU_TrussColumnTriangle& column) const;
};
