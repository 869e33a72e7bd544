// The pipe-column template file ".miru_cpc.config": {"MIRU_CPC": {...}}.
//
// Sections travel as references (name, library flag, type bit). A user-defined column or brace section
// also writes its own fields into "CPCSection" itself, as older files have them; since a column and a
// brace section of the same kind would share that member there, each also goes under its own member
// ("CPCSecUser", "CPCSupportSecUser"), which the reader prefers.
#include <json/value.h>

#include "editors/common/MIRU_TemplateJson.h"
#include "editors/pipecolumn/MIRU_CirclePipeColumn_Params.h"

namespace {

namespace tpl = miru::tpl;

constexpr const char* kRoot = "MIRU_CPC";
constexpr const char* kSections = "CPCSection";

const tpl::SectionRole kColumn{{"CPCSecName", "CPCSecFromDLL", "CPCSecSecType"}, "CPCSecUser"};
const tpl::SectionRole kBrace{{"CPCSupportSecName", "CPCSupportSecFromDLL", "CPCSupportSecSecType"},
                              "CPCSupportSecUser"};
const tpl::SectionListKeys kStruts{
    "CPCBeamSections",
    "CPCBeamSecNum",
    {{{"CPCBeamSecSubName", "CPCBeamSecSubFromDLL", "CPCBeamSecSubType"}, "CPCBeamSecSubUser"}}};

} // namespace

void MIRU_CirclePipeColumnParams::WriteTemplate(Json::Value& value) const {
    Json::Value& root = value[kRoot];
    root["CPCName"] = name;
    root["CPCFengZhen"] = vibration;
    root["CPCTiXing"] = shape;
    root["CPCDepthSoil"] = soil;
    root["CPCBraceWidthTop"] = braceTop;
    root["CPCBraceWidthBtm"] = braceBottom;
    root["HasBrace"] = hasBrace;
    root["HasGCLR"] = hasExtra;
    Json::Value lengths(Json::arrayValue);
    for (double h : heights) lengths.append(h);
    root["CPCLengths"] = lengths;

    Json::Value& sections = root[kSections];
    sections = Json::Value(Json::objectValue);
    tpl::WriteRoleSection(sections, kColumn, columnSec);
    tpl::WriteRoleSection(sections, kBrace, braceSec);
    tpl::WriteSectionList(sections, kStruts, JointCount(heights.size()), {&strutSecs});
}

bool MIRU_CirclePipeColumnParams::ReadTemplate(const Json::Value& value) {
    // Every check first: nothing is looked up or made for a file that is refused.
    if (!tpl::WithinListBound(value)) return false;
    const Json::Value* root = tpl::Member(value, kRoot);
    if (!root || !root->isObject()) return false;
    if (!tpl::HasString(*root, "CPCName")) return false;
    for (const char* key : {"CPCFengZhen", "CPCTiXing", "CPCDepthSoil", "CPCBraceWidthTop", "CPCBraceWidthBtm"})
        if (!tpl::HasNumber(*root, key)) return false;
    if (!tpl::HasBool(*root, "HasBrace")) return false;
    std::vector<double> lengths;
    if (!tpl::Numbers(*root, "CPCLengths", lengths)) return false;
    // A column needs a segment; a template without one would leave the editor with nothing to save.
    if (lengths.empty()) return false;
    const Json::Value* sections = tpl::Member(*root, kSections);
    if (!sections || !sections->isObject()) return false;
    if (!tpl::HasSectionRef(*sections, kColumn.keys) || !tpl::HasSectionRef(*sections, kBrace.keys))
        return false;
    if (!tpl::SectionListReadable(*sections, kStruts)) return false;

    // The sections the file names, found or made; one that cannot be had refuses the file, for its member
    // would be left without a section and an export would write another file than the one read.
    const tpl::SectionsMade made;
    const KX_ID fileColumnSec = tpl::ReadRoleSection(*sections, kColumn);
    const KX_ID fileBraceSec = tpl::ReadRoleSection(*sections, kBrace);
    // A reference with no name stands for no section, as the export writes it.
    if (tpl::NamesMissingSection(*sections, kColumn.keys, fileColumnSec) ||
        tpl::NamesMissingSection(*sections, kBrace.keys, fileBraceSec))
        return made.TakeBack();
    std::vector<std::vector<KX_ID>> fileStrutSecs;
    if (!tpl::ReadSectionList(*sections, kStruts, fileStrutSecs)) return made.TakeBack();

    name = tpl::String(*root, "CPCName");
    vibration = tpl::Number(*root, "CPCFengZhen");
    shape = tpl::Number(*root, "CPCTiXing");
    soil = tpl::Number(*root, "CPCDepthSoil");
    braceTop = tpl::Number(*root, "CPCBraceWidthTop");
    braceBottom = tpl::Number(*root, "CPCBraceWidthBtm");
    hasBrace = tpl::Bool(*root, "HasBrace");
    hasExtra = tpl::Bool(*root, "HasGCLR", false);
    heights = lengths;

    columnSec = fileColumnSec;
    braceSec = fileBraceSec;
    strutSecs = std::move(fileStrutSecs[0]);
    FitStrutSections();
    return true;
}
