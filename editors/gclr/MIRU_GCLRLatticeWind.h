// The reference values of the wind-load coefficients of a lattice ground-wire column, shared by the
// three- and four-chord editors: the projected member areas of the left face (wind along X) and of the
// front face (wind along Y), segment by segment, give the solidity ratios, and fixed tables give the shape
// coefficients from them. Nothing is changed; inconsistent input gives the defaults.
#pragma once

#include <cstdint>
#include <vector>

#include "geo/point.h"
#include "kx.h"
#include "model/MIRU_TrussColumnRecords.h"

// What the computation reads of an editor.
struct MIRU_GCLRLatticeWindInput {
    // The bottom plan sizes along X and Y (mm).
    double bottomWidth = 0.0;
    double bottomHeight = 0.0;
    // The segments from the bottom with every top size filled in (the column's taper).
    std::vector<TrussSegmentSize> segments;
    std::vector<LatticeWebTypes> webs;
    std::vector<ChordSectionRecord> chords;
    std::vector<KX_ID> frontBackWeb;
    std::vector<KX_ID> leftRightWeb;
    std::vector<KX_ID> horizontal;
};

// The width of the bars of `code` in the face with lower corners P1, P2, P3 above P2 and P4 above P1, times
// `width`; 0 for a code without bars.
double MIRU_GCLRPanelWebArea(const gePoint3d& p1, const gePoint3d& p2, const gePoint3d& p3, const gePoint3d& p4,
                             double width, std::int64_t code);

// The seven coefficients; the defaults {1, 1, 1, 1, 1.5, 1, 1} when there is no segment or the web records
// or section lists do not give one entry per segment. A section id that names no section has width 0.
TrussColumnLoadWind MIRU_GCLRLatticeWindReference(const MIRU_GCLRLatticeWindInput& input);
