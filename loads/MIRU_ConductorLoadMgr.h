// The process-wide conductor-load manager: the ids of the conductor loads of the document, in the order
// found, then added. Created from the current document on first use, when it also makes one beam load
// "导线荷载" and one ground load "地线荷载" for a kind the document has none of; deleted by Release. The
// load objects stay in the document.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/MIRU_Singleton.h"
#include "kx.h"
#include "loads/MIRU_LoadTables.h"

class MIRU_ConductorLoadMgr : public MIRU_Singleton<MIRU_ConductorLoadMgr> {
public:
    // Lists every conductor load of the document in domain order, then makes the missing default loads.
    void Load();

    // The listed ids that are valid and whose class is exactly `record` (or derives from it when `derived`
    // is set), in list order.
    std::vector<KX_ID> GetLoadIds(const KX_RTTI* record, bool derived) const;
    // The name when no listed load of exactly that class bears it; otherwise the name with "1" appended,
    // tried again ("导线荷载", "导线荷载1", "导线荷载11", ...).
    std::string MakeUniqueName(std::string name, const KX_RTTI* record) const;
    // The first listed load of any class with that name; the invalid id when none.
    KX_ID FindByName(const std::string& name) const;
    // Appends the id when it names a conductor load; no duplicate check.
    void Add(const KX_ID& id);
    // Takes a listed id off the list and destroys its load; nothing for an id that is not listed.
    void Delete(const KX_ID& id);

    // The ten condition labels, "附加重量" ... "Y侧向风压".
    static std::vector<std::string> GetConditionNames() { return miru::NameList(ConductorConditionLabels); }
    // The thirteen host load cases of conductor loads, with their kinds and factors.
    std::vector<std::string> GetLoadCaseNames() const { return miru::NameList(ConductorLoadCaseNames); }
    std::map<std::string, ConductorCaseKind> GetLoadCaseKinds() const { return ConductorCaseKindMap(); }
    std::map<std::string, std::vector<double>> GetLoadCaseFactors() const { return ConductorCaseFactorMap(); }

    static constexpr const char* kBeamLoadName = "导线荷载";
    static constexpr const char* kGroundLoadName = "地线荷载";

private:
    friend class MIRU_Singleton<MIRU_ConductorLoadMgr>;
    MIRU_ConductorLoadMgr() { Load(); }
    ~MIRU_ConductorLoadMgr() = default;

    bool IsNameTaken(const std::string& name, const KX_RTTI* record) const;
    // Makes a load of the class with its defaults and the unique name, and lists it, when no listed load
    // is exactly of that class.
    template <class Load>
    void MakeDefaultLoadIfMissing(const std::string& name);

    std::vector<KX_ID> m_ids;
};
