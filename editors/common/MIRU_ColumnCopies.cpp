#include "editors/common/MIRU_ColumnCopies.h"

#include "editors/common/MIRU_PaneBase.h"
#include "generation/MIRU_ColumnGen.h"
#include "generation/MIRU_FireWallGen.h"
#include "generation/MIRU_ToolsHelper.h"
#include "loads/MIRU_HangLineProgramMgr.h"
#include "model/MIRU_AColumn.h"
#include "model/MIRU_FireWall.h"
#include "model/MIRU_GJMgr.h"
#include "model/MIRU_TrussColumn.h"
#include "platform.h"

namespace miru::panes {

namespace {

gePoint3d Midpoint(const gePoint3d& a, const gePoint3d& b) {
    return gePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
}

void RemoveCopy(const KX_ID& component, const FrameRecord& copy) {
    MIRU_GJMgr::Instance()->RemoveFrame(component, copy.GetGroupId());
    MIRU_ToolsHelper::Instance()->RemoveHostElements(copy.GetElementIds());
}

} // namespace

ColumnCopyBefore AColumnBefore(const KX_ID& column) {
    ColumnCopyBefore before;
    MIRU_ObjPtr<MIRU_AColumn> object(column);
    if (!object.Ptr()) return before;
    before.groundWire = object->GetGCLR();
    before.wall = object->GetFireWall_RC();
    before.topHeight = f64VectorSum(object->GetLengthZs()) + FireWallTopLevel(before.wall);
    return before;
}

bool FindWallCopyAt(const KX_ID& wall, const gePoint3d& base, FrameRecord& found) {
    MIRU_ObjPtr<MIRU_GJBase> object(wall);
    if (!object.Ptr()) return false;
    for (const FrameRecord& record : object->GetFrameID()) {
        const std::vector<gePoint3d> origin = OriginOf(record);
        if (origin.size() == 2 && Midpoint(origin[0], origin[1]).IsEqualTo(base)) {
            found = record;
            return true;
        }
    }
    return false;
}

bool AColumnBase(const FrameRecord& copy, gePoint3d& base) {
    const std::vector<gePoint3d> origin = OriginOf(copy);
    if (origin.size() != 2) return false;
    base = origin[1];
    return true;
}

bool RegenerateColumnCopy(const KX_ID& column, const FrameRecord& copy, const gePoint3d& base,
                          const ColumnCopyBefore& before) {
    MIRU_ObjPtr<MIRU_GJBase> object(column);
    if (!object.Ptr()) return false;
    MIRU_ToolsHelper* tools = MIRU_ToolsHelper::Instance();
    const double angle = tools->GetElementAngle(copy.GetElementIds());

    // What stood on and under the old copy, found before anything new stands there as well.
    FrameRecord oldTop;
    const bool hadTop =
        FindGroundWireCopyAt(before.groundWire, base + geVector3d(0.0, 0.0, before.topHeight), false, oldTop);
    FrameRecord oldWall;
    const bool hadWall = FindWallCopyAt(before.wall, base, oldWall);

    // The new copy first: when it cannot be generated, the old one and what stands with it stay.
    const std::size_t before_count = object->GetFrameID().size();
    int newTopGroup = -1;
    GeometryCreateColumn generator(column, base, angle);
    generator.Generate(&newTopGroup);
    if (object->GetFrameID().size() <= before_count) return false;

    KX_ID newGroundWire;
    if (MIRU_ObjPtr<MIRU_AColumn> acolumn(column); acolumn.Ptr()) newGroundWire = acolumn->GetGCLR();
    if (MIRU_ObjPtr<MIRU_CirclePipeColumn> pipe(column); pipe.Ptr()) newGroundWire = pipe->GetGCLR();
    if (MIRU_ObjPtr<MIRU_TrussColumn> lattice(column); lattice.Ptr()) newGroundWire = lattice->GetGCLR();
    if (hadTop) {
        RemoveCopy(before.groundWire, oldTop);
        if (newGroundWire.IsValid() && newGroundWire == before.groundWire && newTopGroup != -1)
            MIRU_HangLineProgramMgr::Instance()->RenumberFrame(before.groundWire, oldTop.GetGroupId(),
                                                               newTopGroup);
        else
            MIRU_HangLineProgramMgr::Instance()->RemoveFrame(before.groundWire, oldTop.GetGroupId());
    }
    if (hadWall) RemoveCopy(before.wall, oldWall);
    RemoveCopy(column, copy);
    return true;
}

bool FindAColumnOnWallCopy(const KX_ID& wall, const FrameRecord& wallCopy, KX_ID& column,
                           FrameRecord& columnCopy) {
    const std::vector<gePoint3d> origin = OriginOf(wallCopy);
    if (origin.size() != 2) return false;
    const gePoint3d mid = Midpoint(origin[0], origin[1]);
    std::vector<KX_ID> columns;
    MIRU_GJMgr::Instance()->Filter(columns, MIRU_AColumn::RTTI(), true);
    for (const KX_ID& id : columns) {
        MIRU_ObjPtr<MIRU_AColumn> object(id);
        if (!object.Ptr() || object->GetFireWall_RC() != wall) continue;
        for (const FrameRecord& record : object->GetFrameID()) {
            gePoint3d base;
            if (AColumnBase(record, base) && base.IsEqualTo(mid)) {
                column = id;
                columnCopy = record;
                return true;
            }
        }
    }
    return false;
}

} // namespace miru::panes
