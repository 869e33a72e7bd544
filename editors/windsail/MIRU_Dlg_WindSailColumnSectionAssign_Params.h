// What the wind-sail column section dialog holds, without a window: the names of the column section, the
// main and the secondary end-brace section and, per joint, of the main diaphragm, the diagonal and the
// secondary diaphragm, each beside the id it came from.
//
// A value whose id names no section shows an empty name, and a name that names nothing (empty, or neither
// a listed section nor a library entry) gives its original id back. The column, the two braces and the
// main diaphragms are resolved among pipes only; the three lists keep one entry per joint (the shorter
// ones padded with empty entries), so that no choice is dropped and no section is made up.
#pragma once

#include <string>
#include <vector>

#include "kx.h"
#include "editors/sections/MIRU_Dlg_SectionAssign_Params.h"

struct MIRU_WindSailColumnSectionAssignParams {
    std::string columnName;
    std::string mainBraceName;
    std::string secBraceName;
    KX_ID columnOriginal;
    KX_ID mainBraceOriginal;
    KX_ID secBraceOriginal;
    MIRU_SectionNameList hors;
    MIRU_SectionNameList tils;
    MIRU_SectionNameList subs;

    // The names of the given sections: a column or brace section that is no pipe shows no name.
    static MIRU_WindSailColumnSectionAssignParams
    FromIds(const KX_ID& column, const KX_ID& mainBrace, const KX_ID& secBrace,
            const std::vector<KX_ID>& hors, const std::vector<KX_ID>& tils, const std::vector<KX_ID>& subs);

    // The choices of the three combos and of the main-diaphragm and diagonal cells (pipes), and of the
    // secondary-diaphragm cells (angles, then pipes).
    static std::vector<std::string> PipeChoices();
    static std::vector<std::string> SubChoices();

    // The sections of the names shown; the original id where a name names nothing.
    void GetResult(KX_ID& column, KX_ID& mainBrace, KX_ID& secBrace, std::vector<KX_ID>& horIds,
                   std::vector<KX_ID>& tilIds, std::vector<KX_ID>& subIds) const;
};
