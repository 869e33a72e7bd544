/*
 * Turns section ids into names for display and the chosen names back into ids. FromIds keeps each
 * original id beside its name and brings the three joint lists to one length, on which the
 * dialog's grid and GetResult both rely. GetResult then resolves each name with its original as
 * the fallback.
 */
#include "editors/windsail/MIRU_Dlg_WindSailColumnSectionAssign_Params.h"

#include <algorithm>

#include "core/MIRU_Object.h"
#include "editors/pipebeam/MIRU_CirclePipeBeam_Params.h"
#include "sections/MIRU_Section.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

// The id is looked up as a circular pipe, so an angle gives an empty name just as an invalid id
// does.
std::string PipeName(const KX_ID& id) {
    MIRU_ObjPtr<MIRU_SectionCirclePipe> pipe(id);
    return pipe.Ptr() ? pipe->GetSectionName() : std::string();
}

// Takes the ids by value because it resizes them. The caller passes the longest list's length, so
// this only appends default ids and never cuts one off.
MIRU_SectionNameList Padded(std::vector<KX_ID> ids, std::size_t rows) {
    ids.resize(rows);
    return MIRU_SectionNameList::FromIds(ids);
}

} // namespace

MIRU_WindSailColumnSectionAssignParams MIRU_WindSailColumnSectionAssignParams::FromIds(
    const KX_ID& column, const KX_ID& mainBrace, const KX_ID& secBrace, const std::vector<KX_ID>& hors,
    const std::vector<KX_ID>& tils, const std::vector<KX_ID>& subs) {
    MIRU_WindSailColumnSectionAssignParams params;
    params.columnOriginal = column;
    params.mainBraceOriginal = mainBrace;
    params.secBraceOriginal = secBrace;
    params.columnName = PipeName(column);
    params.mainBraceName = PipeName(mainBrace);
    params.secBraceName = PipeName(secBrace);
    // With 3 main diaphragms, 2 diagonals and no secondary diaphragms this gives 3 rows; three
    // empty lists give 0.
    const std::size_t rows = std::max({hors.size(), tils.size(), subs.size()});
    params.hors = Padded(hors, rows);
    params.tils = Padded(tils, rows);
    params.subs = Padded(subs, rows);
    return params;
}

std::vector<std::string> MIRU_WindSailColumnSectionAssignParams::PipeChoices() {
    return MIRU_SectionMgr::Instance()->GetCirclePipeNames();
}

std::vector<std::string> MIRU_WindSailColumnSectionAssignParams::SubChoices() {
    std::vector<std::string> names = MIRU_SectionMgr::Instance()->GetAngleNames();
    const std::vector<std::string> pipes = PipeChoices();
    names.insert(names.end(), pipes.begin(), pipes.end());
    return names;
}

void MIRU_WindSailColumnSectionAssignParams::GetResult(KX_ID& column, KX_ID& mainBrace, KX_ID& secBrace,
                                                       std::vector<KX_ID>& horIds, std::vector<KX_ID>& tilIds,
                                                       std::vector<KX_ID>& subIds) const {
    column = MIRU_CirclePipeBeamParams::ResolvePipeSection(columnName, columnOriginal);
    mainBrace = MIRU_CirclePipeBeamParams::ResolvePipeSection(mainBraceName, mainBraceOriginal);
    secBrace = MIRU_CirclePipeBeamParams::ResolvePipeSection(secBraceName, secBraceOriginal);
    // The caller's vector may already hold ids, and push_back would append to them. These names go
    // one by one through the pipe-only resolver, unlike the two lists below.
    horIds.clear();
    for (std::size_t i = 0; i < hors.size(); ++i)
        horIds.push_back(MIRU_CirclePipeBeamParams::ResolvePipeSection(hors.names[i], hors.originals[i]));
    tilIds = tils.Resolve();
    subIds = subs.Resolve();
}
