// The values behind the wind-sail column dialog that are written only at OK: the name, the wind
// coefficients, the ground-wire column on the top, the sections and the segment rows (heights and
// diagonal patterns) of the segment grid. The widths, the soil cover and the brace switches are not held
// here: the dialog writes them into the column as they are typed, and the preview reads them from there.
//
// The segment rows run from the bottom segment up: the lower part's segments, then the upper part's. The
// grid shows the top segment in its first row and numbers the segments from 1 at the bottom, and the
// column editor's replies name those numbers, so that every path between grid, replies and column uses
// one mapping (SegmentOfRow, SegmentOfNode). The column's own working lists hold the upper part first;
// FromObject and SaveToObject translate.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kx.h"

class MIRU_WindSailColumn;

struct MIRU_WindSailColumnParams {
    std::string name;
    // Wind: shape coefficient and wind-vibration coefficient.
    double shape = 0.0;
    double vibration = 0.0;
    // The pipe ground-wire column on the top (invalid: none).
    KX_ID gclr;
    KX_ID columnSec;
    KX_ID mainBraceSec;
    KX_ID secBraceSec;
    // One entry per joint: main diaphragms, diagonals, secondary diaphragms.
    std::vector<KX_ID> horSecs;
    std::vector<KX_ID> tilSecs;
    std::vector<KX_ID> subSecs;
    // Segment heights (mm) and diagonal pattern codes, bottom segment first; the first `lowerCount` are
    // the lower part's.
    std::vector<double> heights;
    std::vector<std::uint64_t> patterns;
    std::size_t lowerCount = 0;

    // The values of a column as stored: its segment lists, not working lists of an earlier session.
    static MIRU_WindSailColumnParams FromObject(const MIRU_WindSailColumn& column);

    // --- the segment grid's mapping ----------------------------------------------------------------------
    std::size_t SegmentCount() const { return heights.size(); }
    // Grid row r (1 the top row) shows segment SegmentOfRow(r) and the node number NodeOfRow(r); both
    // -1 outside the rows.
    int SegmentOfRow(int row) const;
    int NodeOfRow(int row) const;
    // Node number k (1 the bottom segment) names segment k - 1; -1 outside the segments.
    int SegmentOfNode(int node) const;

    // Pattern code <-> picture index of the grid's picture cells: the index equals the code for 0 to 3;
    // any other index reads as code 0 and any other code shows picture 0.
    static std::uint64_t PatternOfPicture(int picture);
    static int PictureOfPattern(std::uint64_t code);

    // Both parts have segments and every height is one a column takes.
    bool CanDraw() const;
    // As CanDraw, and one pattern per segment: the rows OK can write (the column's part lists take no
    // empty list, so both parts need segments here too).
    bool HeightsAccepted() const;

    // Writes the name, wind, ground-wire column, sections and segment rows through the column's setters;
    // a refused value keeps the stored one. The caller has checked the heights.
    void SaveToObject(MIRU_WindSailColumn& column) const;

    // Adds the preview of the column into the current preview: widths, soil cover and braces from the
    // column, segments and patterns from these values, the ground-wire column chosen here on the main
    // chord's top. Nothing when the values cannot make a column.
    void DrawPreview(const MIRU_WindSailColumn& column) const;
};
