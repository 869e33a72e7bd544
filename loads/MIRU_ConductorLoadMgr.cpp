#include "loads/MIRU_ConductorLoadMgr.h"

#include <algorithm>

#include "core/MIRU_Object.h"
#include "loads/MIRU_ConductorLoad.h"

void MIRU_ConductorLoadMgr::Load() {
    m_ids.clear();
    for (const auto& [record, objects] : KX_Domain::MIRU.GetObjects())
        for (const auto& [number, id] : objects)
            if (id.IsDerived(MIRU_ConductorLoad::RTTI())) m_ids.push_back(id);
    MakeDefaultLoadIfMissing<MIRU_BeamConductorLoad>(kBeamLoadName);
    MakeDefaultLoadIfMissing<MIRU_GroundConductorLoad>(kGroundLoadName);
}

template <class Load>
void MIRU_ConductorLoadMgr::MakeDefaultLoadIfMissing(const std::string& name) {
    if (!GetLoadIds(Load::RTTI(), false).empty()) return;
    MIRU_NewObject<Load> load(cur_rq_doc().Ptr());
    if (!load.Ptr()) return;
    // Without the flag: the manager is still being built, so the name is made here and not through
    // Instance().
    load->InitDefault(false);
    load->SetLoadName(MakeUniqueName(name, Load::RTTI()));
    m_ids.push_back(load->GetID());
}

std::vector<KX_ID> MIRU_ConductorLoadMgr::GetLoadIds(const KX_RTTI* record, bool derived) const {
    std::vector<KX_ID> ids;
    if (!record) return ids;
    for (const KX_ID& id : m_ids)
        if (derived ? id.IsDerived(record) : id.IsExactly(record)) ids.push_back(id);
    return ids;
}

bool MIRU_ConductorLoadMgr::IsNameTaken(const std::string& name, const KX_RTTI* record) const {
    for (const KX_ID& id : GetLoadIds(record, false)) {
        MIRU_ObjPtr<MIRU_ConductorLoad> load(id);
        if (load.Ptr() && load->GetLoadName() == name) return true;
    }
    return false;
}

std::string MIRU_ConductorLoadMgr::MakeUniqueName(std::string name, const KX_RTTI* record) const {
    // Each taken candidate is the name of a distinct listed load, so this ends within the list size.
    while (IsNameTaken(name, record)) name += "1";
    return name;
}

KX_ID MIRU_ConductorLoadMgr::FindByName(const std::string& name) const {
    for (const KX_ID& id : m_ids) {
        MIRU_ObjPtr<MIRU_ConductorLoad> load(id);
        if (load.Ptr() && load->GetLoadName() == name) return id;
    }
    return KX_ID();
}

void MIRU_ConductorLoadMgr::Add(const KX_ID& id) {
    if (id.IsDerived(MIRU_ConductorLoad::RTTI())) m_ids.push_back(id);
}

void MIRU_ConductorLoadMgr::Delete(const KX_ID& id) {
    if (std::find(m_ids.begin(), m_ids.end(), id) == m_ids.end()) return;
    // Every listing goes, so that no stale id is left behind when the id was added twice.
    std::erase(m_ids, id);
    if (id.IsDerived(MIRU_ConductorLoad::RTTI())) id.Destroy();
}
