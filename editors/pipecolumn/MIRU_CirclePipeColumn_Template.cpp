// The pipe-column template file ".miru_cpc.config": {"MIRU_CPC": {...}}.
//
// Sections travel as references (name, library flag, type bit). A user-defined column or brace section
// also writes its own fields into "CPCSection" itself, as older files have them; since a column and a
// brace section of the same kind would share that member there, each also goes under its own member
// ("CPCSecUser", "CPCSupportSecUser"), which the reader prefers.
#include <json/value.h>

#include <limits>
#include <map>

#include "editors/common/MIRU_TemplateJson.h"
#include "editors/pipecolumn/MIRU_CirclePipeColumn_Params.h"

namespace {

namespace tpl = miru::tpl;

constexpr const char* kRoot = "MIRU_CPC";
constexpr const char* kSections = "CPCSection";
constexpr const char* kStruts = "CPCBeamSections";
constexpr const char* kStrutCount = "CPCBeamSecNum";
constexpr const char* kColumnUser = "CPCSecUser";
constexpr const char* kBraceUser = "CPCSupportSecUser";
constexpr const char* kStrutUser = "CPCBeamSecSubUser";
constexpr unsigned kCountLimit = std::numeric_limits<unsigned>::max();

const tpl::SectionKeys kColumnKeys{"CPCSecName", "CPCSecFromDLL", "CPCSecSecType"};
const tpl::SectionKeys kBraceKeys{"CPCSupportSecName", "CPCSupportSecFromDLL", "CPCSupportSecSecType"};
const tpl::SectionKeys kStrutKeys{"CPCBeamSecSubName", "CPCBeamSecSubFromDLL", "CPCBeamSecSubType"};

// Writes a column or brace section: the reference, and for a user section its fields both into the
// shared "CPCSection" and under the role's own member.
void WriteRoleSection(Json::Value& sections, const tpl::SectionKeys& keys, const KX_ID& id, const char* userKey) {
    if (!tpl::WriteSectionRef(sections, keys, id, &sections)) {
        // No section: a reference that names none, so that the file is still read back (and the member is
        // then left as it is).
        sections[keys.name] = "";
        sections[keys.fromLibrary] = true;
        sections[keys.type] = 0u;
        return;
    }
    Json::Value own;
    if (tpl::WriteSectionRef(own, keys, id, &own)) {
        for (const char* key : {keys.name, keys.fromLibrary, keys.type}) own.removeMember(key);
        if (!own.empty()) sections[userKey] = own;
    }
}

// The fields of a role's user section: its own member when the file has one, else the shared object.
const Json::Value& RoleUserData(const Json::Value& sections, const char* userKey) {
    const Json::Value* own = tpl::Member(sections, userKey);
    return own && own->isObject() ? *own : sections;
}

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
    WriteRoleSection(sections, kColumnKeys, columnSec, kColumnUser);
    WriteRoleSection(sections, kBraceKeys, braceSec, kBraceUser);

    const std::size_t joints = JointCount(heights.size());
    Json::Value& struts = sections[kStruts];
    struts = Json::Value(Json::objectValue);
    struts[kStrutCount] = static_cast<Json::UInt>(joints);
    for (std::size_t j = 0; j < joints && j < strutSecs.size(); ++j) {
        Json::Value entry;
        Json::Value user;
        if (!tpl::WriteSectionRef(entry, kStrutKeys, strutSecs[j], &user)) continue;
        if (!user.isNull()) entry[kStrutUser] = user;
        struts[kStruts + std::to_string(j)] = entry;
    }
}

bool MIRU_CirclePipeColumnParams::ReadTemplate(const Json::Value& value) {
    // Every check first: nothing is looked up or made for a file that is refused.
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
    if (!tpl::HasSectionRef(*sections, kColumnKeys) || !tpl::HasSectionRef(*sections, kBraceKeys)) return false;
    const Json::Value* struts = tpl::Member(*sections, kStruts);
    if (struts && !(struts->isObject() && tpl::HasCount(*struts, kStrutCount, kCountLimit))) return false;

    // The sections the file names, found or made; one that cannot be had refuses the file, for its member
    // would be left without a section and an export would write another file than the one read.
    const tpl::SectionsMade made;
    const KX_ID fileColumnSec = tpl::ReadSectionRef(*sections, kColumnKeys, RoleUserData(*sections, kColumnUser));
    const KX_ID fileBraceSec = tpl::ReadSectionRef(*sections, kBraceKeys, RoleUserData(*sections, kBraceUser));
    // A reference with no name stands for no section, as the export writes it.
    if (tpl::NamesMissingSection(*sections, kColumnKeys, fileColumnSec) || tpl::NamesMissingSection(*sections, kBraceKeys, fileBraceSec))
        return made.TakeBack();
    std::vector<KX_ID> fileStrutSecs;
    if (struts) {
        const unsigned count = tpl::Count(*struts, kStrutCount, kCountLimit);
        // Joints 0 to count - 1, as far as the file has them.
        const auto entries = count == 0 ? std::map<unsigned, const Json::Value*>()
                                        : tpl::NumberedMembers(*struts, kStruts, 0, count - 1);
        for (const auto& [joint, entry] : entries) {
            if (!tpl::HasSectionRef(*entry, kStrutKeys)) continue;
            const Json::Value* user = tpl::Member(*entry, kStrutUser);
            const KX_ID strut = tpl::ReadSectionRef(*entry, kStrutKeys, user ? *user : Json::Value());
            if (!strut.IsValid()) return made.TakeBack();
            fileStrutSecs.push_back(strut);
        }
    }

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
    strutSecs = std::move(fileStrutSecs);
    FitStrutSections();
    return true;
}
