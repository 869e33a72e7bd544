// The component manager: the process-wide list of the ids of the document's components, first in the
// order in which they were loaded, then in the order in which they were added. The list is not stored;
// it is rebuilt from the document whenever the manager is created.
#pragma once

#include <cstddef>
#include <vector>

#include "core/MIRU_Singleton.h"
#include "kx.h"

class MIRU_GJMgr : public MIRU_Singleton<MIRU_GJMgr> {
public:
    // Rebuilds the list from the document: classes in domain order, objects by ascending number.
    void Load();
    // The listed ids, in list order, that are valid and whose class is exactly `record` (or derives from
    // it when `derived` is set).
    void Filter(std::vector<KX_ID>& out, const KX_RTTI* record, bool derived) const;
    std::vector<KX_ID> GetAll() const { return m_ids; }
    // Appends the id unless an equal id is listed.
    void AddUnique(const KX_ID& id);
    // Position of the first equal listed id; false, and the index all ones, when there is none.
    bool IndexOf(const KX_ID& id, std::size_t& index) const;

private:
    friend class MIRU_Singleton<MIRU_GJMgr>;
    MIRU_GJMgr() { Load(); }
    ~MIRU_GJMgr() = default;

    std::vector<KX_ID> m_ids;
};
