#include "editors/common/MIRU_ColumnCopies.h"

#include <algorithm>

#include "editors/common/MIRU_PaneBase.h"
#include "generation/MIRU_ColumnGen.h"
#include "generation/MIRU_FireWallGen.h"
#include "generation/MIRU_ToolsHelper.h"
#include "model/MIRU_HangLineProgramMgr.h"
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

bool WallPoint(const std::vector<gePoint3d>& origin, gePoint3d& at) {
    if (origin.size() != 2) return false;
    at = Midpoint(origin[0], origin[1]);
    return true;
}

// The tables of the open modify: the copies of the ground-wire column and of the wall as they stood before
// the modify, each read when first asked for (again when another component is asked for); and the records
// of the copies it replaced, by component, which leave the components' lists in one pass when the modify
// closes, since removing each from the front of a long list would move every record after it.
struct ModifyTables {
    KX_ID groundWire, wall;
    bool hasTops = false, hasWalls = false;
    CopiesByPoint tops, walls;
    struct Replaced {
        KX_ID component;
        // Each group as often as it was replaced (the lists' removal takes them in any order). In ascending
        // order while `ascending`, as the groups of copies made one after another are; otherwise sorted
        // when next asked for.
        mutable std::vector<int> groups;
        mutable bool ascending = true;

        bool Contains(int group) const {
            if (!ascending) {
                std::sort(groups.begin(), groups.end());
                ascending = true;
            }
            return std::binary_search(groups.begin(), groups.end(), group);
        }
    };
    std::vector<Replaced> replaced; // a few components: the column, its ground-wire column, its wall

    // Notes the record as replaced. The groups are kept in a list rather than a hash of one heap block
    // each: a modify of many copies notes every one, and the blocks lie scattered over the heap.
    void Replace(const KX_ID& component, int group) {
        auto it = std::find_if(replaced.begin(), replaced.end(),
                               [&](const Replaced& r) { return r.component == component; });
        if (it == replaced.end()) {
            replaced.emplace_back().component = component;
            it = replaced.end() - 1;
        }
        if (!it->groups.empty() && group < it->groups.back()) it->ascending = false;
        it->groups.push_back(group);
    }
    // Whether the record was replaced in this modify (its host elements are gone already).
    bool IsReplaced(const KX_ID& component, int group) const {
        for (const Replaced& r : replaced)
            if (r.component == component) return r.Contains(group);
        return false;
    }

    CopiesByPoint& Tops(const KX_ID& id) {
        if (!hasTops || id != groundWire) {
            tops = CopiesByPoint::GroundWire(id, false);
            groundWire = id;
            hasTops = true;
        }
        return tops;
    }
    CopiesByPoint& Walls(const KX_ID& id) {
        if (!hasWalls || id != wall) {
            walls = CopiesByPoint(id, WallPoint);
            wall = id;
            hasWalls = true;
        }
        return walls;
    }
};

ModifyTables* g_modify = nullptr;

void RemoveCopy(const KX_ID& component, const FrameRecord& copy) {
    if (g_modify)
        g_modify->Replace(component, copy.GetGroupId());
    else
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

ColumnModifyScope::ColumnModifyScope() {
    if (g_modify) return;
    g_modify = new ModifyTables();
    m_outermost = true;
}

ColumnModifyScope::~ColumnModifyScope() {
    if (!m_outermost) return;
    for (const ModifyTables::Replaced& r : g_modify->replaced) MIRU_GJMgr::Instance()->RemoveFrames(r.component, r.groups);
    delete g_modify;
    g_modify = nullptr;
}

bool FindWallCopyAt(const KX_ID& wall, const gePoint3d& base, FrameRecord& found) {
    CopiesByPoint walls(wall, WallPoint);
    const FrameRecord* copy = walls.FindAt(base);
    if (copy) found = *copy;
    return copy != nullptr;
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

    // What stood on and under the old copy, found before anything new stands there as well: in the
    // tables of the open modify, where a copy taken by an earlier regeneration is not found again.
    const gePoint3d topPoint = base + geVector3d(0.0, 0.0, before.topHeight);
    FrameRecord oldTop, oldWall;
    bool hadTop = false, hadWall = false;
    const FrameRecord* tableTop = nullptr;
    const FrameRecord* tableWall = nullptr;
    if (g_modify) {
        tableTop = g_modify->Tops(before.groundWire).FindAt(topPoint);
        tableWall = g_modify->Walls(before.wall).FindAt(base);
        if ((hadTop = tableTop != nullptr)) oldTop = *tableTop;
        if ((hadWall = tableWall != nullptr)) oldWall = *tableWall;
    } else {
        hadTop = FindGroundWireCopyAt(before.groundWire, topPoint, false, oldTop);
        hadWall = FindWallCopyAt(before.wall, base, oldWall);
    }

    // The new copy first: when it cannot be generated, the old one and what stands with it stay.
    const std::size_t before_count = object->ViewFrameID().size();
    int newTopGroup = -1;
    GeometryCreateColumn generator(column, base, angle);
    generator.Generate(&newTopGroup);
    if (object->ViewFrameID().size() <= before_count) return false;
    if (g_modify) {
        g_modify->Tops(before.groundWire).Take(tableTop);
        g_modify->Walls(before.wall).Take(tableWall);
    }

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
        for (const FrameRecord& record : object->ViewFrameID()) {
            if (g_modify && g_modify->IsReplaced(id, record.GetGroupId())) continue;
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
