// The pipe-beam template file (".miru_cpb.config"): one JSON object with the member
// "MIRU_CirclePipeBeam" holding the editor's name, wind coefficients, length, symmetry, section reference,
// segment lengths and member hang-line programs.
//
// Reading changes only the editor's values; the beam changes at OK. A file that lacks a required member, or
// has one of another JSON type, is refused and changes nothing. Programs that are incomplete, or whose
// four lists differ in length, are left out; the program count is bounded by the programs present.
#pragma once

#include <json/value.h>

#include "editors/pipebeam/MIRU_CirclePipeBeam_Params.h"

namespace miru::cpb {

// The file filter's description and pattern.
inline constexpr const wchar_t* kTemplateFilter = L"(miru_cpb.config)";
inline constexpr const wchar_t* kTemplatePattern = L"*.miru_cpb.config";

// The template of the values. The single program of a one-program list is written with the node list
// (the flags the grid shows); programs deleted in the editor are not written.
Json::Value WriteTemplate(const MIRU_CirclePipeBeamParams& params);

// Takes a template over into the values: name, coefficients, shown length, symmetry, section name,
// segments, programs and the node list of the first program. A user-defined pipe section is found or made
// in the section manager, and the values then name it. False, with nothing changed, when refused.
bool ReadTemplate(const Json::Value& document, MIRU_CirclePipeBeamParams& params);

} // namespace miru::cpb
