// The A-frame column template file ".miru_ac.config": {"MIRU_AColumn": {...}}.
//
// Sections travel as references (name, library flag, type bit). A user-defined leg or end-brace section
// also writes its own fields into "AColumnSection" itself, as older files have them; since a leg and a
// brace section of the same kind would share that member there, each also goes under its own member
// ("AColSecUser", "AColSupportSecUser"), which the reader prefers.
#include <json/value.h>

#include <limits>
#include <map>

#include "editors/acolumn/MIRU_AColumn_Params.h"
#include "editors/common/MIRU_TemplateJson.h"

namespace {

namespace tpl = miru::tpl;

constexpr const char* kRoot = "MIRU_AColumn";
constexpr const char* kSections = "AColumnSection";
constexpr const char* kJoints = "AColumnBeamSections";
constexpr const char* kJointCount = "AColumnBeamSecNum";
constexpr const char* kLegUser = "AColSecUser";
constexpr const char* kBraceUser = "AColSupportSecUser";
constexpr const char* kMainUser = "AColumnBeamSecMainUser";
constexpr const char* kSubUser = "AColumnBeamSecSubUser";
constexpr unsigned kCountLimit = std::numeric_limits<unsigned>::max();

const tpl::SectionKeys kLegKeys{"AColSecName", "AColSecFromDLL", "AColSecSecType"};
const tpl::SectionKeys kBraceKeys{"AColSupportSecName", "AColSupportSecFromDLL", "AColSupportSecSecType"};
const tpl::SectionKeys kMainKeys{"AColumnBeamSecMainName", "AColumnBeamSecMainFromDLL",
                                 "AColumnBeamSecMainType"};
const tpl::SectionKeys kSubKeys{"AColumnBeamSecSubName", "AColumnBeamSecSubFromDLL", "AColumnBeamSecSubType"};

const char* const kNumberKeys[] = {"AColumnFengZhen", "AColumnTiXing",   "ACWidthTop",     "ACWidthBtm",
                                   "ACDepthSoil",     "ACBraceWidthTop", "ACBraceWidthBtm"};

// Writes a leg or brace section: the reference, and for a user section its fields both into the shared
// "AColumnSection" and under the role's own member. No section writes a reference that names none, so
// that the file is still read back (and the member is then left as it is).
void WriteRoleSection(Json::Value& sections, const tpl::SectionKeys& keys, const KX_ID& id,
                      const char* userKey) {
    if (!tpl::WriteSectionRef(sections, keys, id, &sections)) {
        sections[keys.name] = "";
        sections[keys.fromLibrary] = true;
        sections[keys.type] = 0u;
        return;
    }
    Json::Value own;
    if (tpl::WriteSectionRef(own, keys, id, &own)) {
        for (const char* key : {keys.name, keys.fromLibrary, keys.type})
            own.removeMember(key);
        if (!own.empty()) sections[userKey] = own;
    }
}

const Json::Value& RoleUserData(const Json::Value& sections, const char* userKey) {
    const Json::Value* own = tpl::Member(sections, userKey);
    return own && own->isObject() ? *own : sections;
}

KX_ID ReadJointSection(const Json::Value& entry, const tpl::SectionKeys& keys, const char* userKey) {
    const Json::Value* user = tpl::Member(entry, userKey);
    return tpl::ReadSectionRef(entry, keys, user ? *user : Json::Value());
}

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
    WriteRoleSection(sections, kLegKeys, columnSec, kLegUser);
    WriteRoleSection(sections, kBraceKeys, braceSec, kBraceUser);

    const std::size_t joints = JointCount(heights.size());
    Json::Value& entries = sections[kJoints];
    entries = Json::Value(Json::objectValue);
    entries[kJointCount] = static_cast<Json::UInt>(joints);
    for (std::size_t j = 0; j < joints && j < mainSecs.size() && j < subSecs.size(); ++j) {
        // A joint gets an entry only when both of its sections exist.
        Json::Value entry;
        Json::Value mainUser;
        Json::Value subUser;
        if (!tpl::WriteSectionRef(entry, kMainKeys, mainSecs[j], &mainUser)) continue;
        if (!tpl::WriteSectionRef(entry, kSubKeys, subSecs[j], &subUser)) continue;
        if (!mainUser.isNull()) entry[kMainUser] = mainUser;
        if (!subUser.isNull()) entry[kSubUser] = subUser;
        entries[kJoints + std::to_string(j)] = entry;
    }
}

bool MIRU_AColumnParams::ReadTemplate(const Json::Value& value) {
    // Every check first: nothing is looked up or made for a file that is refused.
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
    if (!tpl::HasSectionRef(*sections, kLegKeys) || !tpl::HasSectionRef(*sections, kBraceKeys)) return false;
    const Json::Value* joints = tpl::Member(*sections, kJoints);
    if (joints && !(joints->isObject() && tpl::HasCount(*joints, kJointCount, kCountLimit))) return false;

    // The sections the file names, found or made; one that cannot be had refuses the file, for its member
    // would be left without a section and an export would write another file than the one read.
    const tpl::SectionsMade made;
    const KX_ID fileLegSec = tpl::ReadSectionRef(*sections, kLegKeys, RoleUserData(*sections, kLegUser));
    const KX_ID fileBraceSec = tpl::ReadSectionRef(*sections, kBraceKeys, RoleUserData(*sections, kBraceUser));
    // A reference with no name stands for no section, as the export writes it.
    if (tpl::NamesMissingSection(*sections, kLegKeys, fileLegSec) || tpl::NamesMissingSection(*sections, kBraceKeys, fileBraceSec))
        return made.TakeBack();
    std::vector<KX_ID> fileMainSecs, fileSubSecs;
    if (joints) {
        const unsigned count = tpl::Count(*joints, kJointCount, kCountLimit);
        // Joints 0 to count - 1, as far as the file has them.
        const auto entries = count == 0 ? std::map<unsigned, const Json::Value*>()
                                        : tpl::NumberedMembers(*joints, kJoints, 0, count - 1);
        for (const auto& [joint, entry] : entries) {
            if (!tpl::HasSectionRef(*entry, kMainKeys) || !tpl::HasSectionRef(*entry, kSubKeys)) continue;
            const KX_ID main = ReadJointSection(*entry, kMainKeys, kMainUser);
            const KX_ID sub = ReadJointSection(*entry, kSubKeys, kSubUser);
            if (!main.IsValid() || !sub.IsValid()) return made.TakeBack();
            fileMainSecs.push_back(main);
            fileSubSecs.push_back(sub);
        }
    }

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
    mainSecs = std::move(fileMainSecs);
    subSecs = std::move(fileSubSecs);
    FitDiaphragmSections();
    return true;
}
