/*
 * Keeps a flat list of component ids, filled by Load from the domain and extended by AddUnique,
 * which relies on IndexOf to skip duplicates.
 */
#include "core/MIRU_GJMgr.h"

#include <algorithm>

#include "model/MIRU_GJBase.h"

void MIRU_GJMgr::Load() {
    m_ids.clear();
    for (const auto& [record, objects] : KX_Domain::MIRU.GetObjects())
        for (const auto& [number, id] : objects)
            if (id.IsDerived(MIRU_GJBase::RTTI()))
                m_ids.push_back(id);
}

void MIRU_GJMgr::Filter(std::vector<KX_ID>& out, const KX_RTTI* record, bool derived) const {
    out.clear();
    // Nothing here drops an id once its object is gone, so validity is tested at each query and
    // stale ids stay listed.
    for (const KX_ID& id : m_ids)
        if (id.IsValid() && (derived ? id.IsDerived(record) : id.IsExactly(record)))
            out.push_back(id);
}

void MIRU_GJMgr::AddUnique(const KX_ID& id) {
    std::size_t index = 0;
    if (!IndexOf(id, index))
        m_ids.push_back(id);
}

bool MIRU_GJMgr::IndexOf(const KX_ID& id, std::size_t& index) const {
    const auto found = std::find(m_ids.begin(), m_ids.end(), id);
    if (found == m_ids.end()) {
        // Callers must test the result before using this index.
        index = static_cast<std::size_t>(-1);
        return false;
    }
    index = static_cast<std::size_t>(found - m_ids.begin());
    return true;
}
