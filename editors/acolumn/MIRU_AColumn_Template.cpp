// The A-frame column template file ".miru_ac.config": {"MIRU_AColumn": {...}}.
//
// Sections travel as references (name, library flag, type bit). A user-defined leg or end-brace section
// also writes its own fields into "AColumnSection" itself, as older files have them; since a leg and a
// brace section of the same kind would share that member there, each also goes under its own member
// ("AColSecUser", "AColSupportSecUser"), which the reader prefers.
#include <json/value.h>

#include "editors/acolumn/MIRU_AColumn_Params.h"
#include "editors/common/MIRU_TemplateJson.h"

namespace {

namespace tpl = miru::tpl;

constexpr const char* kRoot = "MIRU_AColumn";
constexpr const char* kSections = "AColumnSection";

const tpl::SectionRole kLeg{{"AColSecName", "AColSecFromDLL", "AColSecSecType"}, "AColSecUser"};
const tpl::SectionRole kBrace{{"AColSupportSecName", "AColSupportSecFromDLL", "AColSupportSecSecType"},
                              "AColSupportSecUser"};
const tpl::SectionListKeys kJoints{
    "AColumnBeamSections",
    "AColumnBeamSecNum",
    {{{"AColumnBeamSecMainName", "AColumnBeamSecMainFromDLL", "AColumnBeamSecMainType"},
      "AColumnBeamSecMainUser"},
     {{"AColumnBeamSecSubName", "AColumnBeamSecSubFromDLL", "AColumnBeamSecSubType"},
      "AColumnBeamSecSubUser"}}};

const char* const kNumberKeys[] = {"AColumnFengZhen", "AColumnTiXing",   "ACWidthTop",     "ACWidthBtm",
                                   "ACDepthSoil",     "ACBraceWidthTop", "ACBraceWidthBtm"};

} // namespace

void MIRU_AColumnParams::WriteTemplate(Json::Value& value) const {
    Json::Value& root = value[kRoot];
    root["AColumnName"] = name;
    root["AColumnFengZhen"] = vibration;
    root["AColumnTiXing"] = shape;
    root["ACWidthTop"] = topWidth;
    root["ACWidthBtm"] = rootOpening;
    root["ACDepthSoil"] = soil;
    root["ACBraceWidthTop"] = braceTop;
    root["ACBraceWidthBtm"] = braceBottom;
    root["HasBrace"] = hasBrace;
    root["HasGCLR"] = hasExtra;
    Json::Value lengths(Json::arrayValue);
    for (double h : heights)
        lengths.append(h);
    root["AColumnLengths"] = lengths;

    Json::Value& sections = root[kSections];
    sections = Json::Value(Json::objectValue);
    tpl::WriteRoleSection(sections, kLeg, columnSec);
    tpl::WriteRoleSection(sections, kBrace, braceSec);
    // A joint gets an entry only when both of its sections exist.
    tpl::WriteSectionList(sections, kJoints, JointCount(heights.size()), {&mainSecs, &subSecs});
}

bool MIRU_AColumnParams::ReadTemplate(const Json::Value& value) {
    // Every check first: nothing is looked up or made for a file that is refused.
    if (!tpl::WithinListBound(value)) return false;
    const Json::Value* root = tpl::Member(value, kRoot);
    if (!root || !root->isObject()) return false;
    if (!tpl::HasString(*root, "AColumnName")) return false;
    for (const char* key : kNumberKeys)
        if (!tpl::HasNumber(*root, key)) return false;
    if (!tpl::HasBool(*root, "HasBrace") || !tpl::HasBool(*root, "HasGCLR")) return false;
    std::vector<double> lengths;
    if (!tpl::Numbers(*root, "AColumnLengths", lengths)) return false;
    // A column needs a segment; a template without one would leave the editor with nothing to save.
    if (lengths.empty()) return false;
    const Json::Value* sections = tpl::Member(*root, kSections);
    if (!sections || !sections->isObject()) return false;
    if (!tpl::HasSectionRef(*sections, kLeg.keys) || !tpl::HasSectionRef(*sections, kBrace.keys))
        return false;
    if (!tpl::SectionListReadable(*sections, kJoints)) return false;

    // The sections the file names, found or made; one that cannot be had refuses the file, for its member
    // would be left without a section and an export would write another file than the one read.
    const tpl::SectionsMade made;
    const KX_ID fileLegSec = tpl::ReadRoleSection(*sections, kLeg);
    const KX_ID fileBraceSec = tpl::ReadRoleSection(*sections, kBrace);
    // A reference with no name stands for no section, as the export writes it.
    if (tpl::NamesMissingSection(*sections, kLeg.keys, fileLegSec) ||
        tpl::NamesMissingSection(*sections, kBrace.keys, fileBraceSec))
        return made.TakeBack();
    std::vector<std::vector<KX_ID>> fileJointSecs;
    if (!tpl::ReadSectionList(*sections, kJoints, fileJointSecs)) return made.TakeBack();

    name = tpl::String(*root, "AColumnName");
    vibration = tpl::Number(*root, "AColumnFengZhen");
    shape = tpl::Number(*root, "AColumnTiXing");
    topWidth = tpl::Number(*root, "ACWidthTop");
    rootOpening = tpl::Number(*root, "ACWidthBtm");
    soil = tpl::Number(*root, "ACDepthSoil");
    braceTop = tpl::Number(*root, "ACBraceWidthTop");
    braceBottom = tpl::Number(*root, "ACBraceWidthBtm");
    hasBrace = tpl::Bool(*root, "HasBrace");
    hasExtra = tpl::Bool(*root, "HasGCLR");
    heights = lengths;

    columnSec = fileLegSec;
    braceSec = fileBraceSec;
    mainSecs = std::move(fileJointSecs[0]);
    subSecs = std::move(fileJointSecs[1]);
    FitDiaphragmSections();
    return true;
}
