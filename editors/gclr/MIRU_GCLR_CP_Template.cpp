// The pipe ground-wire column template file ".miru_gclr_cp.config": {"MIRU_GCLR_CP": {...}}.
//
// Sections travel as references (name, library flag, type bit). A user-defined ground-wire part section
// writes its own fields into "GCLR_CPSection" itself; a user-defined rod section under "LRSecUser" of its
// entry. Programs travel by name with their rows; on reading, a program named like one the editor holds
// keeps that program's object.
#include <json/value.h>

#include <limits>
#include <map>
#include <optional>

#include "editors/common/MIRU_TemplateJson.h"
#include "editors/gclr/MIRU_GCLR_CP_Params.h"

namespace {

namespace tpl = miru::tpl;
namespace programs = miru::gclrprograms;

constexpr const char* kRoot = "MIRU_GCLR_CP";
constexpr const char* kName = "MIRU_GCLR_CPName";
constexpr const char* kVibration = "MIRU_GCLR_CPFengZhen";
constexpr const char* kShape = "MIRU_GCLR_CPTiXing";
constexpr const char* kHeight = "MIRU_GCLR_CPGCHeight";
constexpr const char* kHasGC = "MIRU_GCLR_CPHasGC";
constexpr const char* kSingle = "MIRU_GCLR_CPSingle";
constexpr const char* kLengths = "MIRU_GCLR_CPLengths";
constexpr const char* kSections = "GCLR_CPSection";
constexpr const char* kRods = "LRSections";
constexpr const char* kRodCount = "LRSecNum";
constexpr const char* kRodUser = "LRSecUser";
constexpr const char* kPrograms = "GCLR_CPHangLinePro";
constexpr const char* kProgramCount = "GCLR_CPHangLineProNum";
constexpr const char* kProgramName = "GCLR_CPHangLineProName";
constexpr const char* kProgramHeights = "GCLR_CPHangLineProHeight";
constexpr const char* kProgramAngles = "GCLR_CPHangLineProRad";
constexpr const char* kProgramUsed = "GCLR_CPHangLineProBeHL";
constexpr unsigned kCountLimit = std::numeric_limits<unsigned>::max();

const tpl::SectionKeys kColumnKeys{"GCSecName", "GCSecFromDLL", "GCSecType"};
const tpl::SectionKeys kRodKeys{"LRSecName", "LRSecFromDLL", "LRSecType"};

void WriteProgram(Json::Value& target, const std::string& name, const std::vector<GCLRHangLineRow>& rows) {
    target[kProgramName] = name;
    if (rows.empty()) return;
    Json::Value heights(Json::arrayValue);
    Json::Value angles(Json::arrayValue);
    Json::Value used(Json::arrayValue);
    for (const GCLRHangLineRow& row : rows) {
        heights.append(row.height);
        angles.append(row.angle);
        used.append(row.used);
    }
    target[kProgramHeights] = heights;
    target[kProgramAngles] = angles;
    target[kProgramUsed] = used;
}

// The rows of one program entry: one per height, the angle and flag of the same index (0 and false past
// the end of their arrays), when the heights and angles, or the angles and flags, agree in count. Nothing
// when a key is missing or of another type, when neither pair agrees, or when there are no rows or no
// name.
std::optional<GCLRHangLineProgramInfo> ReadProgram(const Json::Value& entry) {
    std::vector<double> heights;
    std::vector<double> angles;
    std::vector<bool> used;
    if (!tpl::HasString(entry, kProgramName) || !tpl::Numbers(entry, kProgramHeights, heights) ||
        !tpl::Numbers(entry, kProgramAngles, angles) || !tpl::Bools(entry, kProgramUsed, used))
        return std::nullopt;
    if (heights.size() != angles.size() && angles.size() != used.size()) return std::nullopt;
    // A program without rows or without a name could never be listed in the editor.
    if (heights.empty() || tpl::String(entry, kProgramName).empty()) return std::nullopt;
    GCLRHangLineProgramInfo program(KX_ID(), {}, tpl::String(entry, kProgramName));
    for (std::size_t i = 0; i < heights.size(); ++i)
        program.rows.emplace_back(heights[i], i < angles.size() ? angles[i] : 0.0, i < used.size() && used[i]);
    return program;
}

} // namespace

void MIRU_GCLR_CP_Params::WriteTemplate(Json::Value& value) const {
    Json::Value& root = value[kRoot];
    root[kName] = name;
    root[kVibration] = vibration;
    root[kShape] = shape;
    root[kHeight] = height;
    root[kHasGC] = groundColumn;
    root[kSingle] = single;
    // Written also without rod segments, so that such a column's file reads back.
    Json::Value lengthList(Json::arrayValue);
    for (double length : lengths) lengthList.append(length);
    root[kLengths] = lengthList;

    Json::Value& sections = root[kSections];
    sections = Json::Value(Json::objectValue);
    (void)tpl::WriteSectionRef(sections, kColumnKeys, columnSec, &sections);
    Json::Value& rods = sections[kRods];
    rods = Json::Value(Json::objectValue);
    rods[kRodCount] = static_cast<Json::Int>(lengths.size());
    for (std::size_t j = 0; j < lengths.size() && j < rodSecs.size(); ++j) {
        Json::Value entry;
        Json::Value user;
        if (!tpl::WriteSectionRef(entry, kRodKeys, rodSecs[j], &user)) continue;
        if (!user.isNull()) entry[kRodUser] = user;
        rods[kRods + std::to_string(j)] = entry;
    }

    Json::Value& programList = root[kPrograms];
    programList = Json::Value(Json::objectValue);
    int written = 0;
    if (programs.size() == 1) {
        // A single program is saved with the rows the grid shows.
        const GCLRHangLineProgramInfo& only = programs.front();
        const std::string programName = programs::Name(only);
        if (!programName.empty())
            WriteProgram(programList[kPrograms + std::to_string(++written)], programName,
                         only.rows.empty() ? only.rows : rows);
    } else {
        for (const GCLRHangLineProgramInfo& record : programs) {
            const std::string programName = programs::Name(record);
            if (record.rows.empty() || programName.empty()) continue;
            WriteProgram(programList[kPrograms + std::to_string(++written)], programName, record.rows);
        }
    }
    programList[kProgramCount] = written;
}

bool MIRU_GCLR_CP_Params::ReadTemplate(const Json::Value& value) {
    // Every check first: nothing is looked up or made for a file whose form is wrong.
    if (!tpl::WithinListBound(value)) return false;
    const Json::Value* root = tpl::Member(value, kRoot);
    if (!root || !root->isObject()) return false;
    if (!tpl::HasString(*root, kName)) return false;
    for (const char* key : {kVibration, kShape, kHeight})
        if (!tpl::HasNumber(*root, key)) return false;
    if (!tpl::HasBool(*root, kHasGC) || !tpl::HasBool(*root, kSingle)) return false;
    std::vector<double> fileLengths;
    if (!tpl::Numbers(*root, kLengths, fileLengths)) return false;
    const Json::Value* sections = tpl::Member(*root, kSections);
    if (!sections || !sections->isObject() || !tpl::HasSectionRef(*sections, kColumnKeys)) return false;
    const Json::Value* rods = tpl::Member(*sections, kRods);
    if (rods && !(rods->isObject() && tpl::HasCount(*rods, kRodCount, kCountLimit))) return false;
    const Json::Value* programList = tpl::Member(*root, kPrograms);
    if (!programList || !programList->isObject() || !tpl::HasCount(*programList, kProgramCount, kCountLimit))
        return false;

    // The sections the file names, found or made; one that cannot be had refuses the file, for the column
    // or a rod piece would be left without a section and an export would write another file.
    const tpl::SectionsMade made;
    const KX_ID fileColumnSec = tpl::ReadSectionRef(*sections, kColumnKeys, *sections);
    if (!fileColumnSec.IsValid()) return made.TakeBack();
    std::vector<KX_ID> fileRodSecs;
    if (rods) {
        const unsigned count = tpl::Count(*rods, kRodCount, kCountLimit);
        // Rows 0 to count - 1, as far as the file has them.
        const auto entries =
            count == 0 ? std::map<unsigned, const Json::Value*>() : tpl::NumberedMembers(*rods, kRods, 0, count - 1);
        for (const auto& [row, entry] : entries) {
            if (!tpl::HasSectionRef(*entry, kRodKeys)) continue;
            const Json::Value* user = tpl::Member(*entry, kRodUser);
            const KX_ID rod = tpl::ReadSectionRef(*entry, kRodKeys, user ? *user : Json::Value());
            if (!rod.IsValid()) return made.TakeBack();
            fileRodSecs.push_back(rod);
        }
    }

    name = tpl::String(*root, kName);
    vibration = tpl::Number(*root, kVibration);
    shape = tpl::Number(*root, kShape);
    single = tpl::Bool(*root, kSingle);
    lengths = fileLengths;
    segmentCount = static_cast<int>(lengths.size());
    columnSec = fileColumnSec;
    rodSecs = std::move(fileRodSecs);
    FitRodSections();

    // The ground-wire switch as a click applies it, then the file's height.
    SwitchGroundColumn(tpl::Bool(*root, kHasGC));
    if (groundColumn) SetHeight(tpl::Number(*root, kHeight));

    const unsigned count = tpl::Count(*programList, kProgramCount, kCountLimit);
    const auto entries = count == 0 ? std::map<unsigned, const Json::Value*>()
                                    : tpl::NumberedMembers(*programList, kPrograms, 1, count);
    programs::List read;
    for (const auto& [n, entry] : entries) {
        std::optional<GCLRHangLineProgramInfo> program = ReadProgram(*entry);
        if (!program) continue;
        const GCLRHangLineProgramInfo existing = programs::Find(programs, program->name);
        if (existing.program.IsValid())
            read.emplace_back(existing.program, std::move(program->rows), std::string());
        else
            read.push_back(std::move(*program));
    }
    programs = std::move(read);
    const std::vector<std::string> names = ProgramNames();
    rows = RowsFor(names.empty() ? std::string() : names.front());
    return true;
}
