// The fire-wall generator: one placement of a reinforced-concrete fire wall, a plane frame of concrete
// columns storey by storey (the lowest storey embedded in the soil) and rows of beams at the storey
// levels, centred on the insertion point. The same plan, turned the other way, is the wall that an
// A-frame column stands on.
//
//     GeometryCreateFireWall generator(wallId, point, angle);
//     int group = -1;
//     generator.Generate(&group);   // the wall's new group; unchanged when nothing was generated
#pragma once

#include <string>

#include "generation/MIRU_ColumnGen.h"
#include "generation/MIRU_GeometryCreate.h"
#include "generation/MIRU_MemberPlan.h"
#include "geo/point.h"
#include "kx.h"

class GeometryCreateFireWall : public GeometryCreateBase {
public:
    // Start and end point are both the base point; the angle is in radians.
    GeometryCreateFireWall(KX_ID wall, gePoint3d base, double angle)
        : GeometryCreateBase(wall, base, base), m_angle(angle) {}
    ~GeometryCreateFireWall() override = default;

    // Generates the wall when the id names a reinforced-concrete fire wall; *out receives its group.
    void Generate(int* out) override;

protected:
    double m_angle = 0.0;
};

// The plan of one wall placement at base with the placing angle (radians). A free wall runs along the
// direction of angle + 90°, its columns turned by that angle, "TELO_ANGLE" in six decimals; the wall under
// an A-frame column (`underColumn`) runs along angle - 90°, its columns turned so, "TELO_ANGLE" in 17
// digits. Refused, with the reason, when a section is no rectangle, the concrete grade is not one that
// exists, or the sizes give no finite frame of real members; no plan and no reason when the id is no
// reinforced-concrete fire wall.
PlanResult<MemberPlan> PlanFireWall(const KX_ID& wall, const gePoint3d& base, double angle, bool underColumn);

// The level of the wall top above the insertion point: the storey heights summed, as the whole millimetres
// that the host gives the column tops (0 for no wall). The top beams lie there and an A-frame column on
// the wall stands there.
int FireWallTopLevel(const KX_ID& wall);
