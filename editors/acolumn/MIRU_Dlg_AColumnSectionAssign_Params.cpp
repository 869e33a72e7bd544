/*
 * Translates the sections of an A-frame column from ids to names for the dialog, and back. FromIds
 * keeps the original ids beside the names, and GetResult passes both on when it resolves a choice.
 * In between, the dialog changes only the names.
 */
#include "editors/acolumn/MIRU_Dlg_AColumnSectionAssign_Params.h"

#include <algorithm>

#include "core/MIRU_Object.h"
#include "editors/pipebeam/MIRU_CirclePipeBeam_Params.h"
#include "sections/MIRU_Section.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

// Gives an empty name when the id does not open as a circular pipe section, be it invalid or of
// another kind.
std::string PipeName(const KX_ID& id) {
    MIRU_ObjPtr<MIRU_SectionCirclePipe> pipe(id);
    return pipe.Ptr() ? pipe->GetSectionName() : std::string();
}

} // namespace

MIRU_AColumnSectionAssignParams MIRU_AColumnSectionAssignParams::FromIds(const KX_ID& column,
                                                                         const KX_ID& brace,
                                                                         const std::vector<KX_ID>& mains,
                                                                         const std::vector<KX_ID>& subs) {
    MIRU_AColumnSectionAssignParams params;
    params.columnOriginal = column;
    params.braceOriginal = brace;
    params.columnName = PipeName(column);
    params.braceName = PipeName(brace);
    // The shorter list is filled up with default ids, so that each joint has an entry in both:
    // four mains and two subs give four rows, the last two without a secondary section.
    const std::size_t rows = std::max(mains.size(), subs.size());
    std::vector<KX_ID> m = mains;
    std::vector<KX_ID> s = subs;
    m.resize(rows);
    s.resize(rows);
    params.mains = MIRU_SectionNameList::FromIds(m);
    params.subs = MIRU_SectionNameList::FromIds(s);
    return params;
}

std::vector<std::string> MIRU_AColumnSectionAssignParams::PipeChoices() {
    return MIRU_SectionMgr::Instance()->GetCirclePipeNames();
}

// Angles come first, then the pipes, in one list; a secondary diaphragm may be either.
std::vector<std::string> MIRU_AColumnSectionAssignParams::SubChoices() {
    std::vector<std::string> names = MIRU_SectionMgr::Instance()->GetAngleNames();
    const std::vector<std::string> pipes = PipeChoices();
    names.insert(names.end(), pipes.begin(), pipes.end());
    return names;
}

void MIRU_AColumnSectionAssignParams::GetResult(KX_ID& column, KX_ID& brace, std::vector<KX_ID>& mainIds,
                                                std::vector<KX_ID>& subIds) const {
    column = MIRU_CirclePipeBeamParams::ResolvePipeSection(columnName, columnOriginal);
    brace = MIRU_CirclePipeBeamParams::ResolvePipeSection(braceName, braceOriginal);
    // Cleared first, so that the output has exactly one id per joint whatever the caller passed
    // in.
    mainIds.clear();
    for (std::size_t i = 0; i < mains.size(); ++i)
        mainIds.push_back(MIRU_CirclePipeBeamParams::ResolvePipeSection(mains.names[i], mains.originals[i]));
    // The mains above are resolved as pipes because only pipe names are offered for them. A
    // secondary name may also be an angle, so the list's own Resolve is used.
    subIds = subs.Resolve();
}
