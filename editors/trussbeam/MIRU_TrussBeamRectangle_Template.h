// The rectangular truss-beam template file ("*.miru_tb_rec.config"): one JSON object whose member
// "MIRU_TrussBeamRectangle" holds every value the editor edits under keys beginning with "RECBeam".
//
// The parts every truss-beam template holds alike (wind-load values, chord and per-node sections, member
// hang-line programs, node records) are written and read by the helpers below with the kind's key prefix.
// A reader checks the whole template before it changes anything; every member is type-tested, counts are
// bounded, and a part that does not fit the others leaves the editor's own values of that part.
#pragma once

#include <json/value.h>

#include <string>
#include <vector>

#include "editors/trussbeam/MIRU_TrussBeamRectangle_Params.h"

namespace miru::truss {

inline constexpr const wchar_t* kRectangleTemplateFilter = L"(miru_tb_rec.config)";
inline constexpr const wchar_t* kRectangleTemplatePattern = L"*.miru_tb_rec.config";

// The template of the values (the link type written is 1 for 1 and 2 otherwise).
Json::Value WriteRectangleTemplate(const MIRU_TrussBeamRectangleParams& values);
// Takes a template over into the values: false, with the values unchanged, when the file is no template
// of the kind or lacks a member it needs.
bool ReadRectangleTemplate(const Json::Value& document, MIRU_TrussBeamRectangleParams& values);

// --- the parts every truss-beam template shares, by key prefix ("RECBeam", "TRIBeam", …) ----------------

// "<p>WindLoad" with the five values.
Json::Value WriteWindLoad(const std::string& prefix, const TrussBeamLoadWind& wind);
bool ReadWindLoad(const Json::Value& beam, const std::string& prefix, TrussBeamLoadWind& wind);

// "<p>HangLinePro": the count and the numbered entries from 1; with a single program the grid's flags
// `shown` are written for it. Programs without a name are left out.
Json::Value WritePrograms(const std::string& prefix, const std::vector<BeamHangLineProgramInfo>& programs,
                          const std::vector<BeamHangLineNode>& shown);
// The programs of the file that are complete (an incomplete entry is skipped); false when the member or
// its count is missing.
bool ReadPrograms(const Json::Value& beam, const std::string& prefix,
                  std::vector<BeamHangLineProgramInfo>& read);

// "<p>NodeInfo": the seven arrays of the node records.
Json::Value WriteNodes(const std::string& prefix, const std::vector<SecLengthNodeInfo>& nodes);
// False when the member or one of its arrays is missing or of another type; `read` is empty when the
// arrays differ in length.
bool ReadNodes(const Json::Value& beam, const std::string& prefix, std::vector<SecLengthNodeInfo>& read);

// The five per-node section lists in the order HoriPole, VertPole, HoriWeb, VertWeb, InsideWeb.
struct TrussSectionLists {
    KX_ID upChord, downChord;
    std::vector<KX_ID> lists[5];
};
// "<p>Sections": the chords when they name sections, and the numbered per-node entries of the lists when
// they have one length (a count of 0 otherwise).
Json::Value WriteSections(const std::string& prefix, const TrussSectionLists& sections);
// The chords named (invalid when a reference is absent or names no section) and the lists read entry by
// entry; false when a present reference lacks a key or the count is missing.
bool ReadSections(const Json::Value& beam, const std::string& prefix, TrussSectionLists& read);

} // namespace miru::truss
