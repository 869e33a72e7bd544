// What the pipe-column section dialog holds, without a window: the names of the column section, the
// end-brace section and one strut (diaphragm) section per joint, each beside the id it came from.
//
// A value whose id names no section shows an empty name, and a name that names nothing (empty, or neither
// a listed section nor a library entry) gives its original id back. The column and the end brace are
// resolved each on its own, among pipes only, and the strut list keeps one entry per joint, also when it
// is empty, so that no choice is dropped and no section is made up.
#pragma once

#include <string>
#include <vector>

#include "kx.h"
#include "editors/sections/MIRU_Dlg_SectionAssign_Params.h"

struct MIRU_CPCSectionAssignParams {
    std::string columnName;
    std::string braceName;
    KX_ID columnOriginal;
    KX_ID braceOriginal;
    MIRU_SectionNameList struts;

    // The names of the given sections: a column or brace that is no pipe shows no name.
    static MIRU_CPCSectionAssignParams FromIds(const KX_ID& column, const KX_ID& brace,
                                               const std::vector<KX_ID>& struts);

    // The choices of the two combos (pipes) and of the strut cells (angles, then pipes).
    static std::vector<std::string> PipeChoices();
    static std::vector<std::string> StrutChoices();

    // The sections of the names shown: a pipe of the column and brace names (a library pipe is made when
    // the library has it), the listed or library section of each strut name; the original id where a name
    // names nothing.
    void GetResult(KX_ID& column, KX_ID& brace, std::vector<KX_ID>& strutIds) const;
};
