// The rectangular truss-beam template file ("*.miru_tb_rec.config"): one JSON object whose member
// "MIRU_TrussBeamRectangle" holds every value the editor edits under keys beginning with "RECBeam".
//
// The parts every truss-beam template holds alike (wind-load values, chord and per-node sections, member
// hang-line programs, node records) are written and read by the helpers below with the kind's key prefix.
// A reader checks the whole template before it changes anything; every member is type-tested, counts are
// bounded, and a part that does not fit the others leaves the editor's own values of that part.
#pragma once

#include <json/value.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "editors/common/MIRU_MemberPrograms.h"
#include "editors/trussbeam/MIRU_TrussBeamRectangle_Params.h"
#include "model/MIRU_GJBase.h"

namespace miru::truss {

inline constexpr const wchar_t* kRectangleTemplateFilter = L"(miru_tb_rec.config)";
inline constexpr const wchar_t* kRectangleTemplatePattern = L"*.miru_tb_rec.config";

// The template of the values (the link type written is 1 for 1 and 2 otherwise).
Json::Value WriteRectangleTemplate(const MIRU_TrussBeamRectangleParams& values);
// Takes a template over into the values: false, with the values unchanged, when the file is no template
// of the kind or lacks a member it needs. `fileLength`, when given, gets the file's total length
// ("RECBeamLength"), which the editor shows as its computed length.
bool ReadRectangleTemplate(const Json::Value& document, MIRU_TrussBeamRectangleParams& values,
                           double* fileLength = nullptr);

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

// The parts of every kind's template after its scalar members: the length list, the wind block, the
// sections, the programs and the node records (the panel records are the kind's own).
template <class Params>
void WriteSharedParts(const std::string& p, const Params& v, Json::Value& beam) {
    Json::Value lengths(Json::arrayValue);
    for (double length : v.Lengths())
        lengths.append(length);
    beam[p + "SecLength"] = lengths;
    beam[p + "WindLoad"] = WriteWindLoad(p, v.loadWind);
    TrussSectionLists sections;
    sections.upChord = v.upChordSec;
    sections.downChord = v.downChordSec;
    sections.lists[0] = v.horiPoleSec;
    sections.lists[1] = v.vertPoleSec;
    sections.lists[2] = v.horiWebSec;
    sections.lists[3] = v.vertWebSec;
    sections.lists[4] = v.insideWebSec;
    beam[p + "Sections"] = WriteSections(p, sections);
    beam[p + "HangLinePro"] = WritePrograms(p, v.programs, v.BuildNodesFromGrid());
    beam[p + "NodeInfo"] = WriteNodes(p, v.nodes);
}

// What a checked template gives besides its scalar members, into `next` (a copy of the editor's values
// `values`): the wind values and chords; the node and panel records only together with the length list,
// one panel fewer than nodes and one length per node, with lengths that add up to a number; the section
// lists only with one section per node (else the editor's own follow the node count); the file's
// programs only when each has one node per node (else the editor's own follow the node list). The first
// program's flags are laid onto the editor's nodes before the file's nodes, with their own flags, replace
// them.
template <class Params, class Panel>
void TakeSharedParts(Params& next, const Params& values, const TrussBeamLoadWind& wind,
                     const TrussSectionLists& sections, const std::vector<double>& lengths,
                     const std::vector<SecLengthNodeInfo>& nodes, const std::vector<Panel>& panels,
                     std::vector<BeamHangLineProgramInfo> programs) {
    next.loadWind = wind;
    if (sections.upChord.IsValid()) next.upChordSec = sections.upChord;
    if (sections.downChord.IsValid()) next.downChordSec = sections.downChord;
    double sum = 0.0;
    for (const SecLengthNodeInfo& node : nodes)
        sum += node.SecLen;
    const bool nodesFit = nodes.size() >= 1 && panels.size() + 1 == nodes.size() &&
                          lengths.size() == nodes.size() && std::isfinite(2.0 * sum);
    const std::size_t n = nodesFit ? nodes.size() : next.nodes.size();
    bool fits = true;
    for (const std::vector<KX_ID>& list : sections.lists) {
        fits = fits && list.size() == n;
        for (const KX_ID& id : list)
            fits = fits && IsSectionId(id);
    }
    if (fits) {
        next.horiPoleSec = sections.lists[0];
        next.vertPoleSec = sections.lists[1];
        next.horiWebSec = sections.lists[2];
        next.vertWebSec = sections.lists[3];
        next.insideWebSec = sections.lists[4];
    } else {
        for (std::vector<KX_ID>* list :
             {&next.horiPoleSec, &next.vertPoleSec, &next.horiWebSec, &next.vertWebSec, &next.insideWebSec}) {
            if (list->empty()) continue;
            list->resize(n, list->back());
        }
    }
    const bool programsFit =
        std::all_of(programs.begin(), programs.end(),
                    [n](const BeamHangLineProgramInfo& program) { return program.nodes.size() == n; });
    if (programsFit) next.programs = programs::Relink(values.programs, std::move(programs));
    const std::vector<std::string> names = next.ProgramNames();
    next.SelectProgram(names.empty() ? std::string() : names.front());
    if (nodesFit) {
        next.nodes = nodes;
        next.panels = panels;
    }
    next.SyncLengths();
}

} // namespace miru::truss
