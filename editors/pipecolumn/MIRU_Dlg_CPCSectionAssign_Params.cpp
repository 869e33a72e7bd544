/*
 * Translates section ids into names for display and the chosen names back into ids. FromIds keeps
 * the original column and brace ids beside their names, and GetResult hands both to the resolver,
 * so that an original can stand in for a name that leads nowhere.
 */
#include "editors/pipecolumn/MIRU_Dlg_CPCSectionAssign_Params.h"

#include "core/MIRU_Object.h"
#include "editors/pipebeam/MIRU_CirclePipeBeam_Params.h"
#include "sections/MIRU_Section.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

// The lookup is for pipes only, so the id of an angle gives an empty name, just as an id without
// an object does.
std::string PipeName(const KX_ID& id) {
    MIRU_ObjPtr<MIRU_SectionCirclePipe> pipe(id);
    return pipe.Ptr() ? pipe->GetSectionName() : std::string();
}

} // namespace

MIRU_CPCSectionAssignParams MIRU_CPCSectionAssignParams::FromIds(const KX_ID& column, const KX_ID& brace,
                                                                 const std::vector<KX_ID>& struts) {
    MIRU_CPCSectionAssignParams params;
    params.columnOriginal = column;
    params.braceOriginal = brace;
    params.columnName = PipeName(column);
    params.braceName = PipeName(brace);
    params.struts = MIRU_SectionNameList::FromIds(struts);
    return params;
}

std::vector<std::string> MIRU_CPCSectionAssignParams::PipeChoices() {
    return MIRU_SectionMgr::Instance()->GetCirclePipeNames();
}

std::vector<std::string> MIRU_CPCSectionAssignParams::StrutChoices() {
    std::vector<std::string> names = MIRU_SectionMgr::Instance()->GetAngleNames();
    const std::vector<std::string> pipes = PipeChoices();
    // Angles come first: with two angles and three pipes the list has five names, and the pipes
    // start at index 2.
    names.insert(names.end(), pipes.begin(), pipes.end());
    return names;
}

void MIRU_CPCSectionAssignParams::GetResult(KX_ID& column, KX_ID& brace, std::vector<KX_ID>& strutIds) const {
    // Column and brace are resolved separately, each with its own original, so a failed name in
    // one does not affect the other.
    column = MIRU_CirclePipeBeamParams::ResolvePipeSection(columnName, columnOriginal);
    brace = MIRU_CirclePipeBeamParams::ResolvePipeSection(braceName, braceOriginal);
    strutIds = struts.Resolve();
}
