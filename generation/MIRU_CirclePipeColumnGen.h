// The circular-pipe column placement: a vertical pipe of stacked segments from the insertion point,
// optionally embedded in the soil, optionally with an inclined end brace in front tied to the column by a
// strut at every segment joint and by a rigid link at the top, and optionally a ground-wire column on top.
#pragma once

#include "generation/MIRU_ColumnGen.h"
#include "geo/point.h"
#include "kx.h"

// The plan of one placement at base with the placing angle (radians). Refused, with the reason, when the
// column or brace section is no circular pipe, a strut section of a needed joint is missing or neither
// an angle nor a circular pipe (with a brace), or the sizes give no finite frame of real members. No plan
// and no reason when the id is no circular-pipe column.
PlanResult<ColumnPlan> PlanCirclePipeColumn(const KX_ID& column, const gePoint3d& base, double angle);
