// The wind-load reference values of a triangular truss beam of either kind, computed from what its
// editor shows, as for the rectangular kind (MIRU_TrussBeamRectangle_Wind.h) but over the inclined front
// face, from a lower (or upper) chord to the apex chord. Upright and inverted beams give the same values.
#pragma once

#include "editors/trussbeam/MIRU_TrussBeamTriangle_Params.h"
#include "geo.h"

namespace miru::truss {

// The member area of one panel's front face web by its front code (the rectangular table).
double CalcPanelWebArea(const gePoint3d& pa, const gePoint3d& pc, const gePoint3d& pb, const gePoint3d& pd,
                        const TrussBeamTriSectionInfo& codes, double width);

// The five reference values {shield X, shield Y, shape X, shape Y, vibration}.
TrussBeamLoadWind CalcWindLoadReference(const MIRU_TrussBeamTriangleParams& values);

} // namespace miru::truss
