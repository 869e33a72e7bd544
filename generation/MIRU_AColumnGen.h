// The A-frame column placement: two inclined pipe legs standing apart across the placing direction and
// meeting near the top, a cross member at every segment joint, rigid links from the leg tops to the top
// point on the axis; optionally an inclined end brace in front tied to both legs at every joint, an
// attached fire wall that the legs stand on, and a ground-wire column on top.
#pragma once

#include "generation/MIRU_ColumnGen.h"
#include "geo/point.h"
#include "kx.h"

// The plan of one placement at base with the placing angle (radians), the attached wall included (its own
// group and record, written first). Refused as a whole, with the reason, when a leg, brace or cross-member
// section is no circular pipe, a joint lacks a usable section, the attached wall is refused, legs or brace
// would cross the column's own plane, or the sizes give no finite frame of real members. No plan and no
// reason when the id is no A-frame column.
PlanResult<ColumnPlan> PlanAColumn(const KX_ID& column, const gePoint3d& base, double angle);
