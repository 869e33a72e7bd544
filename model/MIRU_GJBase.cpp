#include "model/MIRU_GJBase.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/MIRU_GJMgr.h"
#include "model/MIRU_FireWall.h"
#include "model/MIRU_GCLR_CP.h"
#include "platform.h"
#include "sections/MIRU_Section.h"
#include "sections/MIRU_SectionMgr.h"

namespace miru {

bool IsSectionId(const KX_ID& id) { return MIRU_IsIdOf<MIRU_SectionBase>(id); }

bool IsGroundWireColumnId(const KX_ID& id) { return MIRU_IsIdOf<MIRU_GCLR>(id); }

bool IsFireWallId(const KX_ID& id) { return MIRU_IsIdOf<MIRU_FireWall>(id); }

KX_ID FindOrCreateLibrarySection(const std::string& name, int typeBit) {
    MIRU_SectionMgr* sections = MIRU_SectionMgr::Instance();
    const KX_ID found = sections->FindByName(name);
    return found.IsValid() ? found : sections->CreateLibrarySection(typeBit, name);
}

KX_ID SharedPipeGroundWireColumn() {
    MIRU_GJMgr* components = MIRU_GJMgr::Instance();
    std::vector<KX_ID> listed;
    components->Filter(listed, MIRU_GCLR_CP::RTTI(), false);
    for (const KX_ID& id : listed) {
        MIRU_ObjPtr<MIRU_GCLR> column(id);
        if (column.Ptr() && !column->GetSingle()) return id;
    }
    MIRU_NewObject<MIRU_GCLR_CP> created(cur_rq_doc().Ptr());
    if (!created.Ptr()) return KX_ID();
    created->InitDefault(false, false);
    const KX_ID id = created->GetID();
    components->AddUnique(id);
    return id;
}

} // namespace miru

std::string FrameRecord::ToText() const {
    std::string text = std::to_string(m_GroupId) + ",";
    for (std::size_t i = 0; i < m_ElementIds.size(); ++i) {
        if (i > 0) text += ",";
        text += std::to_string(m_ElementIds[i]);
    }
    return text;
}

bool FrameRecord::FromText(const std::string& text) {
    std::vector<std::string> pieces = miru::SplitFields(text, ',');
    // The group is always followed by ","; a record without elements ends there.
    if (pieces.size() < 2) return false;
    if (pieces.size() == 2 && pieces[1].empty()) pieces.pop_back();
    std::vector<int> numbers(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (!TextToInt(pieces[i], numbers[i])) return false;
    m_GroupId = numbers[0];
    m_ElementIds.assign(numbers.begin() + 1, numbers.end());
    return true;
}

FrameRecord MIRU_GJBase::FindFrame(int groupId) const {
    for (const FrameRecord& record : m_FrameID)
        if (record.GetGroupId() == groupId) return record;
    return FrameRecord();
}

std::vector<int> MIRU_GJBase::GetFrameGroupIDs() const {
    std::vector<int> groups;
    groups.reserve(m_FrameID.size());
    for (const FrameRecord& record : m_FrameID) groups.push_back(record.GetGroupId());
    return groups;
}

void MIRU_GJBase::RemoveFrame(int groupId) {
    const auto it = std::find_if(m_FrameID.begin(), m_FrameID.end(),
                                 [&](const FrameRecord& record) { return record.GetGroupId() == groupId; });
    if (it != m_FrameID.end()) m_FrameID.erase(it);
}

void MIRU_GJBase::RemoveFrames(const std::vector<int>& groupIds) {
    // The records still to remove of each group, in one sorted list rather than a hash of many small
    // blocks, so that the walk over a long list of records stays within little memory.
    std::vector<int> sorted = groupIds;
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::pair<int, std::size_t>> left;
    for (const int group : sorted) {
        if (left.empty() || left.back().first != group)
            left.emplace_back(group, 1);
        else
            ++left.back().second;
    }
    // The records lie mostly in ascending group order, as they were made, the ones made anew after all
    // the others: the group after the one found last, and a group beyond all, are told without a search.
    std::size_t next = 0;
    std::erase_if(m_FrameID, [&](const FrameRecord& record) {
        const int group = record.GetGroupId();
        if (left.empty() || group > left.back().first) return false;
        auto it = next < left.size() && left[next].first == group
                      ? left.begin() + static_cast<std::ptrdiff_t>(next)
                      : std::lower_bound(left.begin(), left.end(), group,
                                         [](const std::pair<int, std::size_t>& g, int wanted) {
                                             return g.first < wanted;
                                         });
        if (it == left.end() || it->first != group || it->second == 0) return false;
        --it->second;
        next = static_cast<std::size_t>(it - left.begin()) + (it->second == 0 ? 1 : 0);
        return true;
    });
}
