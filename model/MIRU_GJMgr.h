// The component manager: the process-wide list of the ids of the document's components, first in the
// order in which they were loaded, then in the order in which they were added. The list is not stored;
// it is rebuilt from the document whenever the manager is created. Deleting the manager leaves the
// components in the document.
#pragma once

#include <cstddef>
#include <string>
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

    void Clear() { m_ids.clear(); }
    // Takes every id of exactly that class off the list; the objects stay.
    void RemoveAllOfClass(const KX_RTTI* record);
    // Appends every id, listed or not.
    void AppendAll(const std::vector<KX_ID>& ids);
    // Appends the id unless an equal id is listed.
    void AddUnique(const KX_ID& id);
    // Takes a listed component off the list and destroys it, with the hang-line programs of a beam or a
    // ground-wire column; the columns that carried a removed ground-wire column or fire wall let go of
    // it, and the document's hang-line programs drop their rows of it. Nothing for an id that is not
    // listed.
    void Remove(const KX_ID& id);
    // Clears "GCLR" and sets "HasExtra" false on every listed A-frame and pipe column that carries the
    // ground-wire column, and clears "GCLR" on every listed lattice column that carries it.
    void DetachGCLR(const KX_ID& gclr);

    // A placed instance of a listed component: appended to, or the first record of the group removed
    // from, its "FrameID". Nothing for an id that is not listed or not a component.
    void AddFrame(const KX_ID& id, int group, const std::vector<int>& elementIds);
    void RemoveFrame(const KX_ID& id, int group);
    // The first record of each group given removed, in one pass (MIRU_GJBase::RemoveFrames).
    void RemoveFrames(const KX_ID& id, const std::vector<int>& groups);

    // A "FrameName" that no listed component of the class (or of a class derived from it) has: the name
    // itself, else the name's stem with its trailing decimal number counted on ("GZ_1" -> "GZ_2",
    // "A" -> "A_1").
    std::string MakeUniqueName(const std::string& name, const KX_RTTI* record) const;
    // Whether a listed component reports the section among the sections it uses.
    bool IsSectionUsed(const KX_ID& section) const;

    // Position of the first equal listed id; false, and the index all ones, when there is none.
    bool IndexOf(const KX_ID& id, std::size_t& index) const;

private:
    friend class MIRU_Singleton<MIRU_GJMgr>;
    MIRU_GJMgr() { Load(); }
    ~MIRU_GJMgr() = default;

    bool IsNameTaken(const std::string& name, const KX_RTTI* record) const;
    // Clears "GCLR" on every listed wind-sail column that carries the ground-wire column (which
    // DetachGCLR leaves alone).
    void DetachFromWindSailColumns(const KX_ID& gclr);
    // Clears "FireWall_RC" on every listed A-frame column that refers to the wall.
    void DetachFireWall(const KX_ID& wall);
    // Erases the component's entries from every hang-line program of the document.
    static void ForgetInHangLinePrograms(const KX_ID& component);

    std::vector<KX_ID> m_ids;
};
