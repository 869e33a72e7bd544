// The triangular truss-beam template files: "*.miru_tb_tri.config" of the upright kind (member
// "MIRU_TrussBeamTriangle", keys beginning with "TRIBeam") and "*.miru_tb_tri_updn.config" of the
// inverted kind (member "MIRU_TrussBeamTriangleUpsideDn", keys beginning with "TRIUPDNBeam"; the reader
// also takes the member "MIRU_TrussBeamTri_UpsideDn" of the files this project wrote earlier). Both hold the
// rectangular file's parts (MIRU_TrussBeamRectangle_Template.h) without the link type, the top/bottom box
// and the mid hang line, with panels of three faces; the length list is required. The inverted kind
// writes its two boxes as 0 and 1; both readers take booleans and numbers (non-zero: checked).
#pragma once

#include <json/value.h>

#include "editors/trussbeam/MIRU_TrussBeamTriangle_Params.h"

namespace miru::truss {

inline constexpr const wchar_t* kTriangleTemplateFilter = L"(miru_tb_tri.config)";
inline constexpr const wchar_t* kTriangleTemplatePattern = L"*.miru_tb_tri.config";
inline constexpr const wchar_t* kInvertedTemplateFilter = L"(miru_tb_tri_updn.config)";
inline constexpr const wchar_t* kInvertedTemplatePattern = L"*.miru_tb_tri_updn.config";

Json::Value WriteTriangleTemplate(TriangleKind kind, const MIRU_TrussBeamTriangleParams& values);
// Takes a template of the kind over into the values: false, with the values unchanged, when the file is
// no template of the kind or lacks a member it needs. `fileLength`, when given, gets the file's total length.
bool ReadTriangleTemplate(TriangleKind kind, const Json::Value& document, MIRU_TrussBeamTriangleParams& values,
                          double* fileLength = nullptr);

} // namespace miru::truss
