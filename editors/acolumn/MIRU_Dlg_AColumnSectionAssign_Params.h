// What the A-frame column section dialog holds, without a window: the names of the leg section, the
// end-brace section and, per joint, of the main and the secondary diaphragm section, each beside the id
// it came from.
//
// A value whose id names no section shows an empty name, and a name that names nothing (empty, or neither
// a listed section nor a library entry) gives its original id back. The legs, the end brace and the main
// diaphragms are resolved among pipes only; both diaphragm lists keep one entry per joint, so that no
// choice is dropped and no section is made up.
#pragma once

#include <string>
#include <vector>

#include "kx.h"
#include "editors/sections/MIRU_Dlg_SectionAssign_Params.h"

struct MIRU_AColumnSectionAssignParams {
    std::string columnName;
    std::string braceName;
    KX_ID columnOriginal;
    KX_ID braceOriginal;
    MIRU_SectionNameList mains;
    MIRU_SectionNameList subs;

    // The names of the given sections: a leg or brace section that is no pipe shows no name; the shorter
    // diaphragm list is padded with empty entries to the longer one's length.
    static MIRU_AColumnSectionAssignParams FromIds(const KX_ID& column, const KX_ID& brace,
                                                   const std::vector<KX_ID>& mains,
                                                   const std::vector<KX_ID>& subs);

    // The choices of the two combos and the main diaphragm cells (pipes), and of the secondary cells
    // (angles, then pipes).
    static std::vector<std::string> PipeChoices();
    static std::vector<std::string> SubChoices();

    // The sections of the names shown; the original id where a name names nothing.
    void GetResult(KX_ID& column, KX_ID& brace, std::vector<KX_ID>& mainIds,
                   std::vector<KX_ID>& subIds) const;
};
