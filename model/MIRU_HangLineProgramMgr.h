// The process-wide hang-line program manager: the ids of the document's hang-line programs, in the order
// found, then added. Created from the current document on first use, when it also makes the program
// "方案1" if the document has none; deleted by Release. The program objects stay in the document.
#pragma once

#include <string>
#include <vector>

#include "core/MIRU_Singleton.h"
#include "kx.h"

class MIRU_HangLineProgramMgr : public MIRU_Singleton<MIRU_HangLineProgramMgr> {
public:
    // Lists every program of the document in domain order; makes "方案1" when there is none.
    void Load();

    // The name when no listed program bears it; otherwise "方案" followed by the name's number plus one,
    // tried again ("方案1" with 方案1 and 方案2 taken gives 方案3). A name that does not begin with "方案"
    // counts as number 0.
    std::string MakeUniqueName(const std::string& name) const;
    // The first listed program with that name; the invalid id when none.
    KX_ID FindByName(const std::string& name) const;
    std::vector<KX_ID> GetProgramIds() const { return m_ids; }
    // The names of the valid listed programs, in list order.
    std::vector<std::string> GetProgramNames() const;
    // Appends the id when it names a hang-line program; no duplicate check.
    void Add(const KX_ID& id);
    // Takes a valid listed id off the list and destroys its program; nothing otherwise.
    void Delete(const KX_ID& id);

    // The program operations of the same name on every valid listed program, in list order: a placed copy
    // of the component was deleted, or regenerated under a new group number.
    void RemoveFrame(const KX_ID& component, int frame);
    void RenumberFrame(const KX_ID& component, int old_frame, int new_frame);
    // Whether some listed program has an entry for the component while the component (a beam or a
    // ground-wire column) has a member program of that name. The editors refuse to delete such a member
    // program.
    bool IsMemberProgramUsed(const KX_ID& component, const std::string& member_program_name) const;

private:
    friend class MIRU_Singleton<MIRU_HangLineProgramMgr>;
    MIRU_HangLineProgramMgr() { Load(); }
    ~MIRU_HangLineProgramMgr() = default;

    std::vector<KX_ID> m_ids;
};
