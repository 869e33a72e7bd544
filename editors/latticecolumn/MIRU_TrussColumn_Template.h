// The lattice-column template files (".miru_tc_rec.config" of the rectangular editor, ".miru_tc_tri.config"
// of the triangular one): one JSON object whose member "MIRU_TC_Rec" holds every value the open editor
// holds, in one key set for both kinds. The triangular editor carries its single reversal box under the
// rectangular front/back key and writes no left/right key. The ground-wire column choice does not travel.
//
// Writing always succeeds and writes every part, also an empty one, so that a written file reads back. A
// reader checks the whole file first: every member is type-tested, counts are bounded by the entries
// present, and a file that lacks a required member or holds a bad value is refused with the values
// unchanged (no section is looked up or made either). Entries that are incomplete inside a list are
// skipped; segment arrays of unequal length leave the editor's segments; the section lists follow the
// segment count afterwards.
#pragma once

#include <json/value.h>

#include "editors/latticecolumn/MIRU_TrussColumn_Params.h"

namespace miru::lattice {

inline constexpr const wchar_t* kRectTemplateFilter = L"(miru_tc_rec.config)";
inline constexpr const wchar_t* kRectTemplatePattern = L"*.miru_tc_rec.config";
inline constexpr const wchar_t* kTriTemplateFilter = L"(miru_tc_tri.config)";
inline constexpr const wchar_t* kTriTemplatePattern = L"*.miru_tc_tri.config";

// Fills `file` (replaced) with the template of the values.
void WriteTemplate(const MIRU_TrussColumn_Params& values, Json::Value& file);
// Takes a template over into the values; false, with the values unchanged, when the file is refused.
[[nodiscard]] bool ReadTemplate(const Json::Value& file, MIRU_TrussColumn_Params& values);

} // namespace miru::lattice
