// The records of the lattice columns and the lattice ground-wire columns: one segment's size, the web
// patterns of one segment, one chord section with the segments it covers, and the seven wind-load factors;
// and the straight taper that fills in the sizes of the segments that are not given.
//
// Lattices are described bottom up: segment 0 is the bottom one. "Width" is the size across the front and
// back faces, "height" the size across the left and right faces; a segment's sizes are those at its top.
// Lengths in millimetres, angles in radians.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "kx.h"

// One segment: its length along the column axis and its width and height at its top; a width or height
// of 0 or below is not given and follows the taper.
struct TrussSegmentSize {
    double length = 0.0;
    double width = 0.0;
    double height = 0.0;

    TrussSegmentSize() = default;
    TrussSegmentSize(double length_, double width_, double height_) : length(length_), width(width_), height(height_) {}
    friend bool operator==(const TrussSegmentSize&, const TrussSegmentSize&) = default;
};

// The web pattern codes of one segment: the four faces and the inner cross-section (diaphragm). Face codes
// 272 ... 290, diaphragm codes 10 ... 29 (see the editors); 0 is none. Text "%d,%d,%d,%d,%d" in field
// order; the reader takes exactly five decimal integers.
struct LatticeWebTypes {
    std::int64_t LeftWebMemberType = 0;
    std::int64_t RightWebMemberType = 0;
    std::int64_t FrontWebMemberType = 0;
    std::int64_t BackWebMemberType = 0;
    std::int64_t HoriCrossSectionType = 0;

    LatticeWebTypes() = default;
    // The same code on all four faces.
    LatticeWebTypes(std::int64_t faces, std::int64_t crossSection)
        : LeftWebMemberType(faces), RightWebMemberType(faces), FrontWebMemberType(faces), BackWebMemberType(faces),
          HoriCrossSectionType(crossSection) {}

    std::string ToText() const;
    bool FromText(const std::string& text);
    friend bool operator==(const LatticeWebTypes&, const LatticeWebTypes&) = default;
};

// One chord (leg) section and the lengths of the consecutive segments it covers, bottom first. A default
// record holds the invalid id and no lengths. Text: the id's text, then "," and each length with six
// decimals ("%f"). Reading: the first piece at "," is the id, every further piece one finite length.
struct ChordSectionRecord {
    KX_ID section;
    std::vector<double> lengths;

    ChordSectionRecord() = default;
    ChordSectionRecord(const KX_ID& section_, std::vector<double> lengths_)
        : section(section_), lengths(std::move(lengths_)) {}

    std::string ToText() const;
    bool FromText(const std::string& text);
    bool IsFinite() const {
        for (double length : lengths)
            if (!std::isfinite(length)) return false;
        return true;
    }
    friend bool operator==(const ChordSectionRecord&, const ChordSectionRecord&) = default;
};

// The seven wind-load factors of a lattice, in this order (the generators' property keys in brackets):
// shielding coefficient along X ("TELO_DF_X") and Y ("TELO_DF_Y"), shape coefficient along X ("TELO_TX_X")
// and Y ("TELO_TX_Y"), wind-vibration coefficient ("TELO_FZ"), and the shape coefficients for wind along
// the diagonal on single-angle ("TELO_TX4_Sg") and double-angle members ("TELO_TX4_Db"). No check. Text
// "%f,%f,%f,%f,%f,%f,%f"; the reader takes exactly seven finite numbers.
struct TrussColumnLoadWind {
    double ShieldX = 0.0;
    double ShieldY = 0.0;
    double ShapeX = 0.0;
    double ShapeY = 0.0;
    double Vibration = 0.0;
    double DiagonalSingle = 0.0;
    double DiagonalDouble = 0.0;

    // The defaults of every lattice: 1 everywhere except the wind-vibration coefficient 1.5.
    static TrussColumnLoadWind Defaults() { return {1.0, 1.0, 1.0, 1.0, 1.5, 1.0, 1.0}; }

    std::string ToText() const;
    bool FromText(const std::string& text);
    bool IsFinite() const {
        for (double v : {ShieldX, ShieldY, ShapeX, ShapeY, Vibration, DiagonalSingle, DiagonalDouble})
            if (!std::isfinite(v)) return false;
        return true;
    }
    friend bool operator==(const TrussColumnLoadWind&, const TrussColumnLoadWind&) = default;
};

// Taper angles of one dimension: per given size, the segment index and the inclination of one face
// against the vertical (radians), bottom first.
using TaperAngles = std::vector<std::pair<int, double>>;

namespace miru {

// The segments with every width and height filled in. Per dimension (with its own base size): a size > 0
// is given and is the size at the top of its segment; the sizes between the base and the first given size,
// and between consecutive given sizes, change linearly with height; segments above the topmost given size
// take that size; with no given size every segment takes the base size. `widthTapers` and `heightTapers`
// are set to one (index, angle) pair per given size, angle = atan(half the size change / stretch height);
// a stretch whose height is not positive gets the angle 0, so that no size becomes NaN.
std::vector<TrussSegmentSize> ComputeLatticeTaper(std::vector<TrussSegmentSize> segments, double baseWidth,
                                                  double baseHeight, TaperAngles& widthTapers,
                                                  TaperAngles& heightTapers);

// {lengths[i], widths[i], heights[i]} for every i, when the three lists have the same count; else empty.
std::vector<TrussSegmentSize> ZipSegments(const std::vector<double>& lengths, const std::vector<double>& widths,
                                          const std::vector<double>& heights);
// The three lists of the segments, in order (each replaced).
void UnzipSegments(const std::vector<TrussSegmentSize>& segments, std::vector<double>& lengths,
                   std::vector<double>& widths, std::vector<double>& heights);

// The chord records of a lattice of `count` segments of `length` each: the first covers segments 0 to
// count / 2 with `lower`, the second the rest (none when there is no rest) with `upper`.
std::vector<ChordSectionRecord> SplitChordRecords(int count, double length, const KX_ID& lower, const KX_ID& upper);

// Sum in list order (0 for none).
double SumLengths(const std::vector<double>& lengths);

} // namespace miru
