// The regeneration of a placed column copy that the column panes share: the copy is generated anew at its
// own insertion point and angle, with what stands on it (a ground-wire column on its top) and under it
// (the fire wall an A-frame column stands on), and only when the new copy exists are the old copy and
// its old top and wall copies removed. The hang-line rows of the old ground-wire copy follow the new one
// when the same ground-wire column was built again, and are dropped otherwise.
#pragma once

#include <vector>

#include "geo/point.h"
#include "kx.h"
#include "model/MIRU_GJBase.h"

namespace miru::panes {

// What the regeneration needs of a column as it was placed, taken before its editor ran.
struct ColumnCopyBefore {
    // The top above the insertion point: the column height, plus the wall's under an A-frame column.
    double topHeight = 0.0;
    KX_ID groundWire;
    // The fire wall an A-frame column stood on (invalid: none).
    KX_ID wall;
};

// An A-frame column's state for its regeneration (all empty for an id that names none).
ColumnCopyBefore AColumnBefore(const KX_ID& column);

// The placed copy of the wall that stands under a column copy inserted at `base`: the first record whose
// two stored origin points have `base` as their midpoint.
bool FindWallCopyAt(const KX_ID& wall, const gePoint3d& base, FrameRecord& found);

// While one lives, the regenerations of a modify find what stood on and under each old copy in tables of
// the ground-wire and wall copies read once, so that a modify of N copies stays linear in N; without one,
// each regeneration reads every copy of the ground-wire column and of the wall again. The records of the
// replaced copies (whose host elements are gone at once) leave the components' lists together when the
// outermost scope closes. Scopes nest: the outermost one holds the tables.
class ColumnModifyScope {
public:
    ColumnModifyScope();
    ~ColumnModifyScope();
    ColumnModifyScope(const ColumnModifyScope&) = delete;
    ColumnModifyScope& operator=(const ColumnModifyScope&) = delete;

private:
    bool m_outermost = false;
};

// Regenerates the column copy inserted at `base` with the copy's stored angle; false (and nothing touched)
// when no new copy could be generated.
bool RegenerateColumnCopy(const KX_ID& column, const FrameRecord& copy, const gePoint3d& base,
                          const ColumnCopyBefore& before);

// The placed A-frame copy standing on a copy of the wall: an A-frame column carrying the wall whose
// insertion point is the wall copy's midpoint. False when the wall copy is a free wall.
bool FindAColumnOnWallCopy(const KX_ID& wall, const FrameRecord& wallCopy, KX_ID& column,
                           FrameRecord& columnCopy);

// The insertion point of an A-frame copy: the second of its two stored origin points.
bool AColumnBase(const FrameRecord& copy, gePoint3d& base);

} // namespace miru::panes
