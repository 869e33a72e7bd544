#include "editors/pipebeam/MIRU_CirclePipeBeam_Template.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/MIRU_Object.h"
#include "editors/common/MIRU_TemplateJson.h"
#include "sections/MIRU_Section.h"
#include "sections/MIRU_SectionMgr.h"

namespace miru::cpb {

namespace {

constexpr const char* kRoot = "MIRU_CirclePipeBeam";
constexpr const char* kName = "CPBeamName";
constexpr const char* kVibration = "CPBeamFengZhen";
constexpr const char* kShape = "CPBeamTiXing";
constexpr const char* kLength = "CPBeamLength";
constexpr const char* kSymmetric = "CPBeamSymmetric";
constexpr const char* kSection = "CPBeamSection";
constexpr const char* kSectionName = "CPBeamSectionName";
constexpr const char* kSectionFromLibrary = "CPBeamSectionFromDLL";
constexpr const char* kSectionType = "CPBeamSectionType";
constexpr const char* kSegments = "CPBeamSecLength";
constexpr const char* kPrograms = "CPBeamHangLinePro";
constexpr const char* kProgramCount = "CPBeamHangLineProNum";
constexpr const char* kProgramName = "CPBeamHangLineProName";
constexpr const char* kProgramLengths = "CPBeamHangLineProSecLen";
constexpr const char* kProgramLeft = "CPBeamHangLineProLeft";
constexpr const char* kProgramRight = "CPBeamHangLineProRight";
constexpr const char* kProgramVertical = "CPBeamHangLineProVertical";

// The largest program count a template may give; the programs read are bounded by those present anyway.
constexpr unsigned kMaxProgramCount = 1000000;

// The first pipe section of that name; the invalid id when none.
KX_ID FindPipeByName(const std::string& name) {
    for (const KX_ID& id : MIRU_SectionMgr::Instance()->GetSectionIDs()) {
        MIRU_ObjPtr<MIRU_SectionCirclePipe> pipe(id);
        if (pipe.Ptr() && pipe->GetSectionName() == name) return id;
    }
    return KX_ID();
}

const tpl::ProgramKeys kProgramKeys{kProgramName, kProgramLengths, kProgramLeft, kProgramRight, kProgramVertical};

// Lengths whose total is a number: a beam of them has a length the editor can show and write.
bool FiniteSum(const std::vector<double>& lengths) {
    double total = 0.0;
    for (double length : lengths) total += length;
    return std::isfinite(2.0 * total);
}

// The section name the editor selects for the file's section reference; nothing when the reference is
// refused. A user-defined section must be a pipe that reads its own fields; it is found among equal pipes
// of that name or made anew (the new one keeps its own, unique name).
std::optional<std::string> ResolveSection(const Json::Value& section) {
    const std::string name = tpl::String(section, kSectionName);
    if (tpl::Bool(section, kSectionFromLibrary)) return name;

    const KX_ID existing = MIRU_SectionMgr::Instance()->FindByName(name);
    const KX_ID created = MIRU_SectionMgr::Instance()->CreateUserSection(SectionType_CirclePipe);
    MIRU_ObjPtr<MIRU_SectionCirclePipe> fresh(created);
    if (!fresh.Ptr()) return std::nullopt;
    if (!fresh->FromJson(section)) {
        MIRU_SectionMgr::Instance()->Delete(created);
        return std::nullopt;
    }
    MIRU_ObjPtr<MIRU_SectionCirclePipe> same(existing);
    if (same.Ptr() && same->IsSame(created)) {
        MIRU_SectionMgr::Instance()->Delete(created);
        return name;
    }
    return fresh->GetSectionName();
}

} // namespace

Json::Value WriteTemplate(const MIRU_CirclePipeBeamParams& params) {
    Json::Value beam(Json::objectValue);
    beam[kName] = params.name;
    beam[kVibration] = params.vibration;
    beam[kShape] = params.shape;
    beam[kLength] = params.GetTotalLength();
    beam[kSymmetric] = params.symmetric;

    Json::Value section(Json::objectValue);
    section[kSectionName] = params.sectionName;
    MIRU_ObjPtr<MIRU_SectionCirclePipe> pipe(FindPipeByName(params.sectionName));
    if (!pipe.Ptr() || !pipe->GetBeUser()) {
        section[kSectionFromLibrary] = true;
    } else {
        section[kSectionFromLibrary] = false;
        section[kSectionType] = MIRU_SectionMgr::TypeOfSection(pipe->GetID());
        (void)pipe->ToJson(section);
    }
    beam[kSection] = section;

    Json::Value segments(Json::arrayValue);
    for (double length : params.segments) segments.append(length);
    beam[kSegments] = segments;

    Json::Value programs(Json::objectValue);
    int written = 0;
    for (const BeamHangLineProgramInfo& entry : params.programs) {
        if (entry.nodes.empty()) continue;
        const std::string name = MIRU_CirclePipeBeamParams::ProgramName(entry);
        if (name.empty()) continue;
        const std::vector<BeamHangLineNode>& nodes = params.programs.size() == 1 ? params.nodes : entry.nodes;
        programs[std::to_string(++written)] = tpl::WriteProgram(kProgramKeys, name, nodes);
    }
    programs[kProgramCount] = written;
    beam[kPrograms] = programs;

    Json::Value document(Json::objectValue);
    document[kRoot] = beam;
    return document;
}

bool ReadTemplate(const Json::Value& document, MIRU_CirclePipeBeamParams& params) {
    if (!tpl::WithinListBound(document)) return false;
    if (!tpl::HasObject(document, kRoot)) return false;
    const Json::Value& beam = *tpl::Member(document, kRoot);
    std::vector<double> segments;
    if (!tpl::HasString(beam, kName) || !tpl::HasNumber(beam, kVibration) || !tpl::HasNumber(beam, kShape) ||
        !tpl::HasNumber(beam, kLength) || !tpl::HasBool(beam, kSymmetric) || !tpl::Numbers(beam, kSegments, segments) ||
        !tpl::HasObject(beam, kSection) || !tpl::HasObject(beam, kPrograms))
        return false;
    // The segments begin with the start node, and add up to a length.
    if (segments.empty() || !FiniteSum(segments)) return false;
    const Json::Value& section = *tpl::Member(beam, kSection);
    if (!tpl::HasString(section, kSectionName) || !tpl::HasBool(section, kSectionFromLibrary)) return false;
    // A user-defined section names its type, and a pipe beam takes only a pipe.
    if (!tpl::Bool(section, kSectionFromLibrary) &&
        tpl::Count(section, kSectionType, SectionType_All, 0) != static_cast<unsigned>(SectionType_CirclePipe))
        return false;
    const Json::Value& programList = *tpl::Member(beam, kPrograms);
    if (!tpl::HasCount(programList, kProgramCount, kMaxProgramCount)) return false;

    // Numbered programs, as far as the file has members to hold them.
    std::vector<BeamHangLineProgramInfo> read;
    const unsigned count = tpl::Count(programList, kProgramCount, kMaxProgramCount);
    for (const auto& [k, program] : tpl::NumberedMembers(programList, "", 1, count))
        if (std::optional<BeamHangLineProgramInfo> one = tpl::ReadProgram(*program, kProgramKeys)) read.push_back(std::move(*one));

    const std::optional<std::string> sectionName = ResolveSection(section);
    if (!sectionName) return false;

    // Programs the beam already has by name keep their objects and take the file's nodes.
    std::vector<BeamHangLineProgramInfo> programs;
    for (BeamHangLineProgramInfo& program : read) {
        const BeamHangLineProgramInfo current = params.FindProgram(program.name);
        if (current.id.IsValid())
            programs.emplace_back(current.id, std::move(program.nodes), std::string());
        else
            programs.push_back(std::move(program));
    }

    params.name = tpl::String(beam, kName);
    params.sectionName = *sectionName;
    params.vibration = tpl::Number(beam, kVibration);
    params.shape = tpl::Number(beam, kShape);
    params.shownLength = tpl::Number(beam, kLength);
    params.symmetric = tpl::Bool(beam, kSymmetric);
    params.segments = segments;
    params.programs = std::move(programs);
    const std::vector<std::string> names = params.GetProgramNames();
    params.nodes = params.GetProgramNodes(names.empty() ? std::string() : names.front());
    return true;
}

} // namespace miru::cpb
