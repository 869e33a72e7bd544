// The wind-load reference values of a rectangular truss beam (the triangular kinds' are defined beside
// them, MIRU_TrussBeamTriangle_Wind.h), computed from what its editor shows: the
// members of the front elevation face (chords, verticals and face diagonals with their section widths)
// give the solidity ratio, looked up with the cross-section's aspect ratio in the table of shape
// coefficients.
#pragma once

#include <cstdint>

#include "editors/trussbeam/MIRU_TrussBeamRectangle_Params.h"
#include "geo.h"

namespace miru::truss {

// The member area of one panel's front face web by its front code: Pa bottom start, Pc top start, Pb
// bottom end, Pd top end; `width` is the diagonal's section width.
double CalcPanelWebArea(const gePoint3d& pa, const gePoint3d& pc, const gePoint3d& pb, const gePoint3d& pd,
                        const TrussBeamRectSectionInfo& codes, double width);

// The five reference values {shield X, shield Y, shape X, shape Y, vibration}. A section id that names no
// section counts with width 0; the shrink count is taken within 0 .. node count - 1.
TrussBeamLoadWind CalcWindLoadReference(const MIRU_TrussBeamRectangleParams& values);

} // namespace miru::truss
