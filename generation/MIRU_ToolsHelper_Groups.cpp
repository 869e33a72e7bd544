// The tools helper's placed copies: removing and highlighting host elements, and the group delete and
// copy commands.
#include <algorithm>
#include <set>

#include "bek.h"
#include "platform.h"
#include "win/cstring.h"
#include "model/MIRU_GJMgr.h"
#include "core/MIRU_Object.h"
#include "core/MIRU_PaneRequests.h"
#include "core/MIRU_Prompt.h"
#include "core/MIRU_ScopedCall.h"
#include "generation/MIRU_ColumnGen.h"
#include "generation/MIRU_FireWallGen.h"
#include "generation/MIRU_GCLRGen.h"
#include "generation/MIRU_GeometryCreate.h"
#include "generation/MIRU_PickCycle.h"
#include "generation/MIRU_ToolsHelper.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "model/MIRU_AColumn.h"
#include "model/MIRU_BeamBase.h"
#include "model/MIRU_CirclePipeColumn.h"
#include "model/MIRU_FireWall.h"
#include "model/MIRU_GCLR.h"
#include "model/MIRU_GJBase.h"
#include "model/MIRU_TrussColumn.h"

namespace {

// The host element kinds that both group commands let the user pick, in this order.
const std::vector<int> kGroupElementKinds{13, 12, 11};

// The picked elements' groups ("TELO_ID"), each once, ascending.
std::set<int> GroupsOf(const std::vector<int>& elements) {
    // The ascending order matters to CopyGroup, which takes the first entry, so the smallest group
    // number wins when elements of several copies were picked.
    std::set<int> groups;
    for (const int element : elements)
        groups.insert(libBEK::GetProperty_INT(element, L"TELO_ID"));
    return groups;
}

// Copies of a beam between newly picked start and end points, until Esc at either prompt.
void CopyBeam(const KX_ID& beam) {
    // Each round makes its own pick cycle and places one copy. Esc at the second prompt also drops
    // the start point already picked, because Generate runs only once both points are there.
    for (;;) {
        MIRU_PickCycle cycle;
        gePoint3d start, end;
        if (!libBEK::PickPoint(start, "按Esc键结束或点取圆管梁起点：")) return;
        if (!libBEK::PickPoint(end, "按Esc键结束或点取圆管梁终点：")) return;
        int group = -1;
        GeometryCreateBeam(beam, start, end).Generate(&group);
    }
}

// Copies of a component placed at one point with a fixed angle, at newly picked points until Esc.
template <class Place> void CopyAtPoints(Place place) {
    // The place callback runs before this function returns, so the lambdas passed in may hold
    // references to the caller's locals.
    for (;;) {
        MIRU_PickCycle cycle;
        gePoint3d point;
        if (!libBEK::PickPoint(point, "请点取插入点或按Esc键结束：")) return;
        place(point);
    }
}

} // namespace

// The kind of each element is found by trial: an id that gives no two nodes as a brace is asked
// for as a beam, then as a column, which has one node. The kind then decides which remove call is
// used and whether a grid line goes too.
void MIRU_ToolsHelper::RemoveHostElements(std::vector<int> elementIds) {
    // The bracket closes when the function is left, by whatever path. When DeleteGroup calls this,
    // it lies inside that function's own bracket.
    ScopedCall bracket([] { libBEK::OpenCADDB(); }, [] { libBEK::CloseCADDB(); });
    enum class Kind { Brace, Beam, Column };
    for (const int id : elementIds) {
        // Declared inside the loop so that every element starts from zeros; node numbers left from
        // the previous element would spoil the tests for 0 below.
        int node1 = 0, node2 = 0, grid = 0;
        Kind kind = Kind::Brace;
        libBEK::GetNodeIdByBraceId(id, node1, node2);
        if (node1 == 0 || node2 == 0) {
            kind = Kind::Beam;
            libBEK::GetNodeIdByBeamId(id, node1, node2);
            if (node1 == 0 || node2 == 0) {
                libBEK::GetNodeIdByColumnId(id, node1);
                if (node1 != 0) kind = Kind::Column;
            }
        }
        // The grid line is looked up through its two nodes, so this has to come before the
        // removals below, which may delete those nodes.
        libBEK::GetGridIdByNodeId(node1, node2, grid);
        if (kind == Kind::Column) {
            libBEK::ColumnRemove(id);
            // The node goes only when nothing else uses it any more, so a node shared with a
            // neighbouring member stays.
            if (libBEK::IsNodeIsolate(node1)) libBEK::NodeRemove(node1);
            continue;
        }
        if (kind == Kind::Brace)
            libBEK::BraceRemove(id);
        else
            libBEK::BeamRemove(id);
        // The element and its grid line go first and the nodes last, so that the isolation test no
        // longer finds the nodes held by what is being removed.
        libBEK::GridRemove(grid);
        for (const int node : {node1, node2})
            if (libBEK::IsNodeIsolate(node)) libBEK::NodeRemove(node);
    }
}

void MIRU_ToolsHelper::ReportRecordsWithoutElements() {
    for (const auto& [number, id] : MIRU_GJBase::RTTI()->GetObjects()) {
        MIRU_ObjPtr<MIRU_GJBase> component(id);
        if (!component.Ptr()) continue;
        std::wstring groups;
        for (const FrameRecord& record : component->ViewFrameID()) {
            // A record without elements keeps this start value and is therefore not reported.
            // After the first mismatch the && stops further host reads for the record.
            bool held = true;
            for (const int element : record.GetElementIds())
                held = held && libBEK::GetProperty_INT(element, L"TELO_ID") == record.GetGroupId();
            if (held) continue;
            // Numbers are joined with commas, so records 12 and 15 give "12,15" and the component
            // gets a single message.
            groups += (groups.empty() ? L"" : L",") + std::to_wstring(record.GetGroupId());
        }
        if (groups.empty()) continue;
        const std::wstring name = AStrToWStr(component->GetFrameName());
        libPlatform::SetCommandPrompt(
            CString(L"\n构件 " + name + L" 的布置（群组 " + groups + L"）在模型中没有对应的构件！"));
    }
}

void MIRU_ToolsHelper::HighlightElements(const std::vector<int>& elementIds, bool on) {
    for (const int id : elementIds)
        libBEK::SetPropertyHightLight(id, on);
}

void MIRU_ToolsHelper::DeleteGroup() {
    CommandPromptScope scope(L"群组删除");
    for (;;) {
        // One picked element is enough to name its whole copy. An empty selection ends the
        // command.
        const std::set<int> groups = GroupsOf(libBEK::SelectByKindEx(kGroupElementKinds, L"请选择要删除的群组中的构件："));
        if (groups.empty()) break;
        // Opened only after the selection, so the user's picking is not inside the database
        // bracket. It closes at the end of each round.
        ScopedCall bracket([] { libBEK::OpenCADDB(); }, [] { libBEK::CloseCADDB(); });
        for (const KX_ID& id : MIRU_GJMgr::Instance()->GetAll()) {
            MIRU_ObjPtr<MIRU_GJBase> component(id);
            if (!component.Ptr()) continue;
            for (const int group : groups) {
                for (const FrameRecord& record : component->GetFrameID()) {
                    if (record.GetGroupId() != group) continue;
                    // The host elements go first, while the record still lists them; then the
                    // component and the hang-line programs drop the group.
                    RemoveHostElements(record.GetElementIds());
                    component->RemoveFrame(group);
                    MIRU_HangLineProgramMgr::Instance()->RemoveFrame(id, group);
                    // Leaves the record loop at once: RemoveFrame changes the component's records,
                    // so the walk must not go on after it.
                    break;
                }
            }
        }
    }
    // Done once after the last round, not per deleted group.
    MIRU_RefreshPanes();
}

void MIRU_ToolsHelper::CopyGroup() {
    CommandPromptScope scope(L"复制群组");
    for (;;) {
        const std::vector<int> picked = libBEK::SelectByKindEx(kGroupElementKinds, L"请选择要复制的群组中的构件：");
        const std::set<int> groups = GroupsOf(picked);
        if (groups.empty() || picked.empty()) break;
        // Only one group is copied per selection, the one with the smallest number.
        const int group = *groups.begin();

        KX_ID found;
        for (const KX_ID& id : MIRU_GJMgr::Instance()->GetAll()) {
            MIRU_ObjPtr<MIRU_GJBase> component(id);
            if (!component.Ptr()) continue;
            const std::vector<int> own = component->GetFrameGroupIDs();
            if (std::find(own.begin(), own.end(), group) != own.end()) {
                found = id;
                break;
            }
        }
        // Picked elements whose group belongs to no component lead back to the selection prompt
        // instead of ending the command.
        if (!found.IsValid()) continue;

        // The placing angle of the chosen group's own copy (not of whichever picked element has the
        // smallest id, which may belong to another group).
        MIRU_ObjPtr<MIRU_GJBase> component(found);
        const double angle = component.Ptr() ? GetElementAngle(component->FindFrame(group).GetElementIds()) : 0.0;
        int out = -1;
        // The component's class decides how it is placed: a beam needs two points, the others one
        // point and the angle read above. Esc while placing returns to the group selection, and an
        // empty selection there ends the command. A class matching no branch places nothing.
        if (found.IsDerived(MIRU_BeamBase::RTTI())) {
            CopyBeam(found);
        } else if (found.IsExactly(MIRU_AColumn::RTTI()) || found.IsExactly(MIRU_CirclePipeColumn::RTTI()) ||
                   found.IsDerived(MIRU_TrussColumn::RTTI())) {
            CopyAtPoints([&](const gePoint3d& p) { GeometryCreateColumn(found, p, angle).Generate(&out); });
        } else if (found.IsDerived(MIRU_GCLR::RTTI())) {
            CopyAtPoints([&](const gePoint3d& p) { GeometryCreateGCLR(found, p, angle, true, false).Generate(&out); });
        } else if (found.IsDerived(MIRU_FireWall::RTTI())) {
            CopyAtPoints([&](const gePoint3d& p) { GeometryCreateFireWall(found, p, angle).Generate(&out); });
        }
    }
    MIRU_RefreshPanes();
}
