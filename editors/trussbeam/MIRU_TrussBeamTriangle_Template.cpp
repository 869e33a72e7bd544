/*
 * Converts triangular truss-beam parameters to a JSON document and back, with one code path for
 * both kinds: the kind picks the root member, the key prefix and how the two check boxes are
 * stored. Writing builds a single root object, leaving the parts common with the rectangular beam
 * to WriteSharedParts. Reading runs in two phases: members are first type-checked and parsed into
 * locals, then a copy of the caller's values is filled and assigned back near the end. The helpers
 * in the unnamed namespace do the lookups and tests both phases rest on.
 */
#include "editors/trussbeam/MIRU_TrussBeamTriangle_Template.h"

#include <cmath>
#include <string>
#include <vector>

#include "editors/common/MIRU_TemplateJson.h"
#include "editors/trussbeam/MIRU_TrussBeamRectangle_Template.h"

namespace miru::truss {

namespace {

const char* Root(TriangleKind kind) {
    return kind == TriangleKind::Upright ? "MIRU_TrussBeamTriangle" : "MIRU_TrussBeamTriangleUpsideDn";
}

// The root member this project wrote for the inverted kind before it wrote the format's own; such files
// keep opening.
const char* const kEarlierInvertedRoot = "MIRU_TrussBeamTri_UpsideDn";

// The template object of the kind in the file, or null.
const Json::Value* TemplateObject(TriangleKind kind, const Json::Value& document) {
    // The current root name wins when a document holds both names. The earlier name is tried for
    // the inverted kind alone, and its object is then read with the same "TRIUPDNBeam" keys.
    if (tpl::HasObject(document, Root(kind))) return tpl::Member(document, Root(kind));
    if (kind == TriangleKind::Inverted && tpl::HasObject(document, kEarlierInvertedRoot))
        return tpl::Member(document, kEarlierInvertedRoot);
    return nullptr;
}

// Every key of the beam object begins with this text, so writer and reader must both take it from
// here.
std::string Prefix(TriangleKind kind) {
    return kind == TriangleKind::Upright ? "TRIBeam" : "TRIUPDNBeam";
}

// A check box's state as the file holds it: a boolean, or a number (non-zero: checked).
bool HasFlag(const Json::Value& beam, const std::string& key) {
    return tpl::HasBool(beam, key.c_str()) || tpl::HasNumber(beam, key.c_str());
}

// Expects HasFlag to have passed for the key: what is not a boolean is read as a number here
// without a further test.
bool Flag(const Json::Value& beam, const std::string& key) {
    if (tpl::HasBool(beam, key.c_str())) return tpl::Bool(beam, key.c_str());
    return tpl::Number(beam, key.c_str()) != 0.0;
}

// Accepts whole numbers within the closed range. NaN fails because it never equals its own floor,
// and a passing value can be cast to an integer type that holds the range without overflow.
bool IsIntegerIn(const Json::Value& value, const std::string& key, long long low, long long high) {
    if (!tpl::HasNumber(value, key.c_str())) return false;
    const double number = tpl::Number(value, key.c_str());
    return number == std::floor(number) && number >= static_cast<double>(low) &&
           number <= static_cast<double>(high);
}

// The order is shared with the codes arrays in ReadPanels and WriteTriangleTemplate: 0 horizontal,
// 1 front, 2 back. Reordering one without the others would swap the faces' codes.
const char* const kPanelKeys[3] = {"SecInfoHoriWebType", "SecInfoVertFrontWebType", "SecInfoVertBackWebType"};

// The panel records; false when the member or an array is missing or of another type; `read` is empty
// when the arrays differ in length.
bool ReadPanels(const Json::Value& beam, const std::string& p, std::vector<TriSecLengthSectionInfo>& read) {
    const std::string member = p + "SectionInfo";
    if (!tpl::HasObject(beam, member.c_str())) return false;
    const Json::Value& value = *tpl::Member(beam, member.c_str());
    std::vector<double> lengths;
    std::vector<long long> codes[3];
    // The four lists are parsed into locals before `read` is touched, so a false return leaves it
    // as it was.
    if (!tpl::Numbers(value, (p + "SecInfoSecLen").c_str(), lengths)) return false;
    for (int i = 0; i < 3; ++i)
        if (!tpl::Integers(value, (p + kPanelKeys[i]).c_str(), codes[i])) return false;
    read.clear();
    // Unequal lists do not fail the file: with four lengths but three back codes the result is
    // true with no panels at all, rather than a partly filled list.
    for (const std::vector<long long>& c : codes)
        if (c.size() != lengths.size()) return true;
    for (std::size_t i = 0; i < lengths.size(); ++i)
        read.emplace_back(lengths[i], TrussBeamTriSectionInfo(codes[0][i], codes[1][i], codes[2][i]));
    return true;
}

} // namespace

Json::Value WriteTriangleTemplate(TriangleKind kind, const MIRU_TrussBeamTriangleParams& v) {
    const std::string p = Prefix(kind);
    Json::Value beam(Json::objectValue);
    beam[p + "Name"] = v.name;
    // Written as held, -1 included; the reader's range test lets -1 through and maps it to -1
    // again.
    beam[p + "Type"] = v.edgeTypeIndex;
    beam[p + "Width"] = v.width;
    beam[p + "Height"] = v.height;
    beam[p + "LeftOffset"] = v.leftOffset;
    beam[p + "RightOffset"] = v.rightOffset;
    beam[p + "EdgeShrinkNum"] = v.shrinkNum;
    beam[p + "EdgeWidth"] = v.edgeWidth;
    // Derived from the values on writing. The reader hands it out through fileLength and does not
    // store it in a field itself.
    beam[p + "Length"] = v.GetTotalLength();
    if (kind == TriangleKind::Upright) {
        beam[p + "Symmetric"] = v.symmetric;
        beam[p + "FrontBackSame"] = v.frontBackReverse;
    } else {
        // The conditional yields an int, which makes the JSON value a number; assigning the bool
        // itself would store true or false.
        beam[p + "Symmetric"] = v.symmetric ? 1 : 0;
        beam[p + "FrontBackSame"] = v.frontBackReverse ? 1 : 0;
    }
    WriteSharedParts(p, v, beam);
    Json::Value panelLengths(Json::arrayValue);
    Json::Value codes[3] = {Json::Value(Json::arrayValue), Json::Value(Json::arrayValue),
                            Json::Value(Json::arrayValue)};
    // The four arrays grow in step, so index i describes panel i in all of them, which is what
    // ReadPanels needs to pair them again.
    for (const TriSecLengthSectionInfo& panel : v.panels) {
        panelLengths.append(panel.SecLen);
        codes[0].append(static_cast<Json::Int64>(panel.SectionInfo.HoriWebType));
        codes[1].append(static_cast<Json::Int64>(panel.SectionInfo.VertFrontWebType));
        codes[2].append(static_cast<Json::Int64>(panel.SectionInfo.VertBackWebType));
    }
    Json::Value panels(Json::objectValue);
    panels[p + "SecInfoSecLen"] = panelLengths;
    for (int i = 0; i < 3; ++i)
        panels[p + kPanelKeys[i]] = codes[i];
    beam[p + "SectionInfo"] = panels;
    Json::Value document(Json::objectValue);
    document[Root(kind)] = beam;
    return document;
}

bool ReadTriangleTemplate(TriangleKind kind, const Json::Value& document, MIRU_TrussBeamTriangleParams& values,
                          double* fileLength) {
    // Tested before any list is copied out of the document.
    if (!tpl::WithinListBound(document)) return false;
    const std::string p = Prefix(kind);
    const Json::Value* found = TemplateObject(kind, document);
    if (!found) return false;
    const Json::Value& beam = *found;

    // Phase 1: every required member with its type; nothing changes yet.
    const std::string numbers[] = {p + "Width", p + "Height", p + "LeftOffset", p + "RightOffset",
                                   p + "EdgeWidth", p + "Length"};
    // Phase 2 fetches these by index, 0 for the width up to 5 for the length, so a key inserted in
    // the array shifts the later uses.
    for (const std::string& key : numbers)
        if (!tpl::HasNumber(beam, key.c_str())) return false;
    if (!HasFlag(beam, p + "Symmetric") || !HasFlag(beam, p + "FrontBackSame")) return false;
    if (!tpl::HasString(beam, (p + "Name").c_str())) return false;
    // The full int range is let through here; phase 2 narrows it to the three known types.
    if (!IsIntegerIn(beam, p + "Type", -2147483648LL, 2147483647LL)) return false;
    // A shrink count the beam could not keep is no template's.
    if (!IsIntegerIn(beam, p + "EdgeShrinkNum", 0, 99999)) return false;
    // The triangular files need their length list.
    std::vector<double> lengths;
    if (!tpl::Numbers(beam, (p + "SecLength").c_str(), lengths)) return false;
    TrussBeamLoadWind wind;
    if (!ReadWindLoad(beam, p, wind)) return false;
    std::vector<BeamHangLineProgramInfo> programs;
    if (!ReadPrograms(beam, p, programs)) return false;
    std::vector<SecLengthNodeInfo> nodes;
    if (!ReadNodes(beam, p, nodes)) return false;
    std::vector<TriSecLengthSectionInfo> panels;
    if (!ReadPanels(beam, p, panels)) return false;
    // Tested apart from ReadSections so that a file without the member is turned down before that
    // call can have its effect on section objects.
    if (!tpl::HasObject(beam, (p + "Sections").c_str())) return false;
    // The sections last: reading them may find or make section objects.
    TrussSectionLists sections;
    if (!ReadSections(beam, p, sections)) return false;

    // Phase 2: the values.
    MIRU_TrussBeamTriangleParams next = values;
    // `next` began as a copy of the caller's values, so fields the file does not supply keep their
    // present content.
    next.name = tpl::String(beam, (p + "Name").c_str());
    const double type = tpl::Number(beam, (p + "Type").c_str());
    // Types 0 to 2 are kept and any other whole number becomes -1: a file with 7 still opens, with
    // index -1.
    next.edgeTypeIndex = type >= 0 && type <= 2 ? static_cast<int>(type) : -1;
    next.width = tpl::Number(beam, numbers[0].c_str());
    next.height = tpl::Number(beam, numbers[1].c_str());
    next.leftOffset = tpl::Number(beam, numbers[2].c_str());
    next.rightOffset = tpl::Number(beam, numbers[3].c_str());
    next.edgeWidth = tpl::Number(beam, numbers[4].c_str());
    // The earlier test for 0 to 99999 makes this cast exact.
    next.shrinkNum = static_cast<int>(tpl::Number(beam, (p + "EdgeShrinkNum").c_str()));
    next.symmetric = Flag(beam, p + "Symmetric");
    next.frontBackReverse = Flag(beam, p + "FrontBackSame");
    // The call gets both the working copy and the caller's values, so the assignment to `values`
    // has to come after it.
    TakeSharedParts(next, values, wind, sections, lengths, nodes, panels, std::move(programs));
    values = std::move(next);
    // Reached on success alone; after a failed read the caller's variable is untouched.
    if (fileLength) *fileLength = tpl::Number(beam, numbers[5].c_str());
    return true;
}

} // namespace miru::truss
