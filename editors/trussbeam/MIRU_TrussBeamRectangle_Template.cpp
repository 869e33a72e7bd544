/*
 * Turns the values of a truss beam into a JSON template and takes such a template back. Member
 * names below the root are the key prefix plus a suffix, spelled out separately in writer and
 * reader, so a suffix has to change in both. Reading runs in two phases: the Read helpers fill
 * locals, and a false from one of them ends the read with the caller's values untouched; then a
 * copy of the values takes the locals over and replaces the original in one step. Node, panel and
 * section lists may come back empty or short, and TakeSharedParts decides whether they fit.
 */
#include "editors/trussbeam/MIRU_TrussBeamRectangle_Template.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "editors/common/MIRU_MemberPrograms.h"
#include "editors/common/MIRU_TemplateJson.h"
#include "model/MIRU_GJBase.h"
#include "model/MIRU_TrussBeam.h"
#include "sections/MIRU_Section.h"

namespace miru::truss {

namespace {

constexpr const char* kRoot = "MIRU_TrussBeamRectangle";
const std::string kPrefix = "RECBeam";

// Bounds of the counts a template may give; what is read is bounded by the members present anyway.
constexpr unsigned kMaxCount = 1000000;

// Joins prefix and suffix: "RECBeam" and "Width" give "RECBeamWidth". The result is a temporary,
// so a c_str() taken from it inside a call is good until the end of that full expression and must
// not be stored.
std::string Key(const std::string& prefix, const char* suffix) {
    return prefix + suffix;
}

// The suffixes of the five per-node section lists.
const char* const kListStems[5] = {"HoriPoleSec", "VertPoleSec", "HoriWebSec", "VertWebSec", "InsideWebeSec"};

// Owns the three key strings of one section reference. Keys() hands out pointers into them, so the
// owner has to live while the pointers are in use; a temporary such as ListKeys(p, l).Keys()
// inside a call lasts until that call has returned.
struct OwnedSectionKeys {
    std::string name, fromLibrary, type;
    tpl::SectionKeys Keys() const { return {name.c_str(), fromLibrary.c_str(), type.c_str()}; }
};

// For "RECBeam" and "Up" the keys are "RECBeamUpChordSec", "RECBeamUpChordSecFromDLL" and
// "RECBeamUpChordSecType". The name key is the bare stem here, while ListKeys appends "Name" to
// it.
OwnedSectionKeys ChordKeys(const std::string& prefix, const char* chord) {
    const std::string stem = prefix + chord + "ChordSec";
    return {stem, stem + "FromDLL", stem + "Type"};
}

// The list index runs 0 to 4 in the order of kListStems, which is also the order of
// TrussSectionLists::lists. Index 0 gives "RECBeamHoriPoleSecName" and its two companions.
OwnedSectionKeys ListKeys(const std::string& prefix, int list) {
    const std::string stem = prefix + kListStems[list];
    return {stem + "Name", stem + "FromDLL", stem + "Type"};
}

// The key of the nested object with the extra data of one list section, for example
// "RECBeamVertWebSecUser". Chords have no such key, because their data lies in the reference
// object itself.
std::string UserKey(const std::string& prefix, int list) {
    return prefix + kListStems[list] + "User";
}

// Accepts a number stored as a double as long as it is whole: 3.0 passes, 3.5 does not, and a NaN
// fails the comparison. The range test comes before any cast, which is what makes Integer() usable
// on the same member afterwards.
bool IsIntegerIn(const Json::Value& value, const char* key, long long low, long long high) {
    if (!tpl::HasNumber(value, key)) return false;
    const double number = tpl::Number(value, key);
    return number == std::floor(number) && number >= static_cast<double>(low) &&
           number <= static_cast<double>(high);
}

// Call it after IsIntegerIn has accepted the member: casting a double that long long cannot hold
// is undefined behaviour.
long long Integer(const Json::Value& value, const char* key) {
    return static_cast<long long>(tpl::Number(value, key));
}

} // namespace

// --- shared parts
// ---------------------------------------------------------------------------------------------

Json::Value WriteWindLoad(const std::string& p, const TrussBeamLoadWind& wind) {
    Json::Value value(Json::objectValue);
    value[Key(p, "XDFScale")] = wind.ShieldX;
    value[Key(p, "YDFScale")] = wind.ShieldY;
    value[Key(p, "XTXScale")] = wind.ShapeX;
    value[Key(p, "YTXScale")] = wind.ShapeY;
    value[Key(p, "FZScale")] = wind.Vibration;
    return value;
}

// All five numbers are tested before `wind` is assigned, so a false return leaves it as it was.
bool ReadWindLoad(const Json::Value& beam, const std::string& p, TrussBeamLoadWind& wind) {
    const std::string member = Key(p, "WindLoad");
    if (!tpl::HasObject(beam, member.c_str())) return false;
    const Json::Value& value = *tpl::Member(beam, member.c_str());
    // The order is that of the constructor arguments below; the keys are matched to them by index,
    // so swapping two would exchange two factors without any error.
    const std::string keys[5] = {Key(p, "XDFScale"), Key(p, "YDFScale"), Key(p, "XTXScale"),
                                 Key(p, "YTXScale"), Key(p, "FZScale")};
    for (const std::string& key : keys)
        if (!tpl::HasNumber(value, key.c_str())) return false;
    wind = TrussBeamLoadWind(tpl::Number(value, keys[0].c_str()), tpl::Number(value, keys[1].c_str()),
                             tpl::Number(value, keys[2].c_str()), tpl::Number(value, keys[3].c_str()),
                             tpl::Number(value, keys[4].c_str()));
    return true;
}

namespace {

// Owns the five key strings of a program entry in the way OwnedSectionKeys does for sections. Both
// users keep it in a named local, since its pointers are needed through a whole loop.
struct OwnedProgramKeys {
    std::string name, lengths, left, right, vertical;
    explicit OwnedProgramKeys(const std::string& p)
        : name(Key(p, "HangLineProName")), lengths(Key(p, "HangLineProSecLen")),
          left(Key(p, "HangLineProLeft")), right(Key(p, "HangLineProRight")),
          vertical(Key(p, "HangLineProVertical")) {}
    tpl::ProgramKeys Keys() const {
        return {name.c_str(), lengths.c_str(), left.c_str(), right.c_str(), vertical.c_str()};
    }
};

} // namespace

Json::Value WritePrograms(const std::string& p, const std::vector<BeamHangLineProgramInfo>& programs,
                          const std::vector<BeamHangLineNode>& shown) {
    const OwnedProgramKeys keys(p);
    const std::string entry = Key(p, "HangLinePro");
    Json::Value value(Json::objectValue);
    int written = 0;
    for (const BeamHangLineProgramInfo& program : programs) {
        // The qualifier finds the namespace although the parameter has the same name, because
        // lookup before :: passes over variables.
        const std::string name = programs::Name(program);
        // Among several programs one without nodes is dropped as well; a single program is written
        // even when its node list is empty.
        if (name.empty() || (programs.size() > 1 && program.nodes.empty())) continue;
        // A single program that has nodes takes its flags from the grid, as the grid may hold
        // newer ones than the program. Both choices are const vectors, so the reference binds
        // directly and nothing is copied.
        const std::vector<BeamHangLineNode>& nodes =
            programs.size() == 1 && !program.nodes.empty() ? shown : program.nodes;
        // The number goes up for written entries alone, which keeps them without gaps from 1. Of
        // three programs with a nameless second one, the first and third become entries 1 and 2
        // and the count is 2.
        value[entry + std::to_string(++written)] = tpl::WriteProgram(keys.Keys(), name, nodes);
    }
    value[Key(p, "HangLineProNum")] = written;
    return value;
}

// Member and count are tested before `read` is cleared, so on false the caller's list is
// unchanged. An entry that ReadProgram cannot complete yields an empty optional and is left out
// without failing the read.
bool ReadPrograms(const Json::Value& beam, const std::string& p, std::vector<BeamHangLineProgramInfo>& read) {
    const std::string member = Key(p, "HangLinePro");
    const std::string count = Key(p, "HangLineProNum");
    if (!tpl::HasObject(beam, member.c_str())) return false;
    const Json::Value& value = *tpl::Member(beam, member.c_str());
    if (!tpl::HasCount(value, count.c_str(), kMaxCount)) return false;
    const OwnedProgramKeys keys(p);
    read.clear();
    for (const auto& [k, entry] :
         tpl::NumberedMembers(value, member, 1, tpl::Count(value, count.c_str(), kMaxCount)))
        if (std::optional<BeamHangLineProgramInfo> one = tpl::ReadProgram(*entry, keys.Keys()))
            read.push_back(*one);
    return true;
}

// Writes one array per field instead of one object per node: index i in all seven arrays describes
// node i. Every pass therefore has to append to each array exactly once, or ReadNodes finds
// unequal lengths and returns no nodes.
Json::Value WriteNodes(const std::string& p, const std::vector<SecLengthNodeInfo>& nodes) {
    Json::Value lengths(Json::arrayValue), left(Json::arrayValue), right(Json::arrayValue),
        vertical(Json::arrayValue), hori(Json::arrayValue), vert(Json::arrayValue), inside(Json::arrayValue);
    for (const SecLengthNodeInfo& node : nodes) {
        lengths.append(node.SecLen);
        left.append(node.NodeInfo.LeftHang);
        right.append(node.NodeInfo.RightHang);
        vertical.append(node.NodeInfo.VerticalHang);
        hori.append(node.NodeInfo.BeHoriPole);
        vert.append(node.NodeInfo.BeVertPole);
        inside.append(static_cast<Json::Int64>(node.NodeInfo.InsideWebType));
    }
    Json::Value value(Json::objectValue);
    value[Key(p, "NodeInfoSecLen")] = lengths;
    value[Key(p, "NodeInfoLeftHang")] = left;
    value[Key(p, "NodeInfoRightHang")] = right;
    value[Key(p, "NodeInfoVerticalHang")] = vertical;
    value[Key(p, "NodeInfoBeHoriPole")] = hori;
    value[Key(p, "NodeInfoBeVertPole")] = vert;
    value[Key(p, "NodeInfoInsideWebType")] = inside;
    return value;
}

bool ReadNodes(const Json::Value& beam, const std::string& p, std::vector<SecLengthNodeInfo>& read) {
    const std::string member = Key(p, "NodeInfo");
    if (!tpl::HasObject(beam, member.c_str())) return false;
    const Json::Value& value = *tpl::Member(beam, member.c_str());
    std::vector<double> lengths;
    std::vector<bool> flags[5];
    std::vector<long long> inside;
    // The position in this table is the argument position in TrussBeamNodeInfo below: left, right,
    // vertical, horizontal pole, vertical pole.
    const char* flagKeys[5] = {"NodeInfoLeftHang", "NodeInfoRightHang", "NodeInfoVerticalHang",
                               "NodeInfoBeHoriPole", "NodeInfoBeVertPole"};
    if (!tpl::Numbers(value, Key(p, "NodeInfoSecLen").c_str(), lengths)) return false;
    for (int i = 0; i < 5; ++i)
        if (!tpl::Bools(value, Key(p, flagKeys[i]).c_str(), flags[i])) return false;
    if (!tpl::Integers(value, Key(p, "NodeInfoInsideWebType").c_str(), inside)) return false;
    read.clear();
    const std::size_t n = lengths.size();
    // Unequal lengths are no failure of the file. The list stays empty, TakeSharedParts then finds
    // that the nodes do not fit, and the editor keeps its own nodes and panels while the rest of
    // the template is still taken.
    for (const std::vector<bool>& f : flags)
        if (f.size() != n) return true;
    if (inside.size() != n) return true;
    for (std::size_t i = 0; i < n; ++i)
        read.emplace_back(lengths[i], TrussBeamNodeInfo(flags[0][i], flags[1][i], flags[2][i], flags[3][i],
                                                        flags[4][i], inside[i]));
    return true;
}

Json::Value WriteSections(const std::string& p, const TrussSectionLists& sections) {
    Json::Value value(Json::objectValue);
    for (const auto& [chord, id] :
         {std::pair{"Up", sections.upChord}, std::pair{"Down", sections.downChord}}) {
        // For a chord the reference object is also passed as the place for its extra data, so both
        // share one level. ReadSections passes the same object twice to match.
        Json::Value reference(Json::objectValue);
        const OwnedSectionKeys keys = ChordKeys(p, chord);
        if (tpl::WriteSectionRef(reference, keys.Keys(), id, &reference))
            value[p + chord + "ChordSections"] = reference;
    }
    const std::string period = Key(p, "PeriodSections");
    Json::Value lists(Json::objectValue);
    const std::size_t m = sections.lists[0].size();
    bool same = true;
    // An entry holds one section from each list, so lists of unequal length cannot be paired up
    // and a count of 0 is written instead.
    for (const std::vector<KX_ID>& list : sections.lists)
        same = same && list.size() == m;
    const std::size_t count = same ? m : 0;
    lists[Key(p, "PeriodSecNum")] = static_cast<Json::UInt>(count);
    for (std::size_t i = 0; i < count; ++i) {
        bool all = true;
        for (const std::vector<KX_ID>& list : sections.lists)
            all = all && IsSectionId(list[i]);
        // A node with an invalid id in any list is left out, but the numbering and the count keep
        // its place. With four nodes and a bad id at index 2, entries 0, 1 and 3 are written under
        // a count of 4; read back, the lists hold fewer than four ids and TakeSharedParts keeps
        // the editor's own.
        if (!all) continue;
        Json::Value entry(Json::objectValue);
        for (int l = 0; l < 5; ++l) {
            Json::Value user(Json::objectValue);
            (void)tpl::WriteSectionRef(entry, ListKeys(p, l).Keys(), sections.lists[l][i], &user);
            // The nested object is stored when it received something; the reader passes a null
            // value for an entry that has none.
            if (!user.empty()) entry[UserKey(p, l)] = user;
        }
        lists[period + std::to_string(i)] = entry;
    }
    value[period] = lists;
    return value;
}

// Works in two passes. The first tests the shape of the chord references and the count without
// touching a section; the second resolves the references into a local result. `read` is assigned
// at the successful ends, so a refused file leaves it alone.
bool ReadSections(const Json::Value& beam, const std::string& p, TrussSectionLists& read) {
    const std::string member = Key(p, "Sections");
    if (!tpl::HasObject(beam, member.c_str())) return false;
    const Json::Value& value = *tpl::Member(beam, member.c_str());
    // Check every present part before a section is found or made.
    const std::string chordMembers[2] = {p + "UpChordSections", p + "DownChordSections"};
    const char* chords[2] = {"Up", "Down"};
    for (int c = 0; c < 2; ++c) {
        const Json::Value* reference = tpl::Member(value, chordMembers[c].c_str());
        if (reference && !tpl::HasSectionRef(*reference, ChordKeys(p, chords[c]).Keys())) return false;
    }
    const std::string period = Key(p, "PeriodSections");
    const Json::Value* lists = tpl::Member(value, period.c_str());
    if (lists && (!lists->isObject() || !tpl::HasCount(*lists, Key(p, "PeriodSecNum").c_str(), kMaxCount)))
        return false;

    // A reference that names a section nobody can find or make refuses the file: taken, its chord or panel
    // would be left without a section, and an export would write another file than the one read.
    const tpl::SectionsMade made;
    TrussSectionLists file;
    for (int c = 0; c < 2; ++c) {
        const Json::Value* reference = tpl::Member(value, chordMembers[c].c_str());
        if (!reference) continue;
        const KX_ID id = tpl::ReadSectionRef(*reference, ChordKeys(p, chords[c]).Keys(), *reference);
        if (!id.IsValid()) return made.TakeBack();
        (c == 0 ? file.upChord : file.downChord) = id;
    }
    // A file without per-node lists is accepted with its chords alone; the empty lists then fail
    // the length test in TakeSharedParts for a beam with nodes.
    if (!lists) {
        read = std::move(file);
        return true;
    }
    const unsigned count = tpl::Count(*lists, Key(p, "PeriodSecNum").c_str(), kMaxCount);
    // The count is unsigned, so count - 1 would wrap to a huge bound for a count of 0. The range
    // then falls back to entry 0, and the break below drops that entry should the file hold one.
    for (const auto& [i, entry] : tpl::NumberedMembers(*lists, period, 0, count == 0 ? 0 : count - 1)) {
        if (count == 0) break;
        bool complete = true;
        // All five references are tested before the first id is appended, which keeps the five
        // lists equally long. A skipped entry leaves no hole: later ids move up one place.
        for (int l = 0; l < 5; ++l)
            complete = complete && tpl::HasSectionRef(*entry, ListKeys(p, l).Keys());
        if (!complete) continue;
        for (int l = 0; l < 5; ++l) {
            const Json::Value* user = tpl::Member(*entry, UserKey(p, l).c_str());
            const KX_ID id =
                tpl::ReadSectionRef(*entry, ListKeys(p, l).Keys(), user ? *user : Json::Value::nullSingleton());
            if (!id.IsValid()) return made.TakeBack();
            file.lists[l].push_back(id);
        }
    }
    read = std::move(file);
    return true;
}

// --- the rectangular kind
// ------------------------------------------------------------------------------------

Json::Value WriteRectangleTemplate(const MIRU_TrussBeamRectangleParams& v) {
    const std::string& p = kPrefix;
    Json::Value beam(Json::objectValue);
    beam[Key(p, "LinkType")] = v.linkType == 1 ? 1 : 2;
    beam[Key(p, "Name")] = v.name;
    // Written as it stands, -1 included; the reader accepts any int here and turns values outside
    // 0 to 2 back into -1.
    beam[Key(p, "Type")] = v.edgeTypeIndex;
    beam[Key(p, "Width")] = v.width;
    beam[Key(p, "Height")] = v.height;
    beam[Key(p, "LeftOffset")] = v.leftOffset;
    beam[Key(p, "RightOffset")] = v.rightOffset;
    beam[Key(p, "EdgeShrinkNum")] = v.shrinkNum;
    beam[Key(p, "EdgeWidth")] = v.edgeWidth;
    // A computed value for the file. The reader requires it but hands it out through `fileLength`
    // and does not store it in the values.
    beam[Key(p, "Length")] = v.GetTotalLength();
    beam[Key(p, "Symmetric")] = v.symmetric;
    beam[Key(p, "FrontBackSame")] = v.frontBackReverse;
    beam[Key(p, "TopBtmSame")] = v.topBottomReverse;
    beam[Key(p, "HangLineMid")] = v.hangLineMid;
    WriteSharedParts(p, v, beam);
    Json::Value panelLengths(Json::arrayValue), up(Json::arrayValue), down(Json::arrayValue),
        front(Json::arrayValue), back(Json::arrayValue);
    for (const SecLengthSectionInfo& panel : v.panels) {
        panelLengths.append(panel.SecLen);
        up.append(static_cast<Json::Int64>(panel.SectionInfo.HoriUpWebType));
        down.append(static_cast<Json::Int64>(panel.SectionInfo.HoriDownWebType));
        front.append(static_cast<Json::Int64>(panel.SectionInfo.VertFrontWebType));
        back.append(static_cast<Json::Int64>(panel.SectionInfo.VertBackWebType));
    }
    Json::Value panels(Json::objectValue);
    panels[Key(p, "SecInfoSecLen")] = panelLengths;
    panels[Key(p, "SecInfoHoriUpWebType")] = up;
    panels[Key(p, "SecInfoHoriDownWebType")] = down;
    panels[Key(p, "SecInfoVertFrontWebType")] = front;
    panels[Key(p, "SecInfoVertBackWebType")] = back;
    beam[Key(p, "SectionInfo")] = panels;
    Json::Value document(Json::objectValue);
    document[kRoot] = beam;
    return document;
}

namespace {

// The panel records; false when the member or an array is missing or of another type; `read` is empty
// when the arrays differ in length.
bool ReadPanels(const Json::Value& beam, const std::string& p, std::vector<SecLengthSectionInfo>& read) {
    const std::string member = Key(p, "SectionInfo");
    if (!tpl::HasObject(beam, member.c_str())) return false;
    const Json::Value& value = *tpl::Member(beam, member.c_str());
    std::vector<double> lengths;
    std::vector<long long> codes[4];
    // The order matches the arguments of TrussBeamRectSectionInfo below: up, down, front, back.
    const char* keys[4] = {"SecInfoHoriUpWebType", "SecInfoHoriDownWebType", "SecInfoVertFrontWebType",
                           "SecInfoVertBackWebType"};
    if (!tpl::Numbers(value, Key(p, "SecInfoSecLen").c_str(), lengths)) return false;
    for (int i = 0; i < 4; ++i)
        if (!tpl::Integers(value, Key(p, keys[i]).c_str(), codes[i])) return false;
    read.clear();
    for (const std::vector<long long>& c : codes)
        if (c.size() != lengths.size()) return true;
    for (std::size_t i = 0; i < lengths.size(); ++i)
        read.emplace_back(lengths[i],
                          TrussBeamRectSectionInfo(codes[0][i], codes[1][i], codes[2][i], codes[3][i]));
    return true;
}

} // namespace

bool ReadRectangleTemplate(const Json::Value& document, MIRU_TrussBeamRectangleParams& values,
                           double* fileLength) {
    if (!tpl::WithinListBound(document)) return false;
    const std::string& p = kPrefix;
    if (!tpl::HasObject(document, kRoot)) return false;
    const Json::Value& beam = *tpl::Member(document, kRoot);

    // Phase 1: every required member with its type; nothing changes yet.
    const std::string numbers[] = {Key(p, "Width"),       Key(p, "Height"),    Key(p, "LeftOffset"),
                                   Key(p, "RightOffset"), Key(p, "EdgeWidth"), Key(p, "Length")};
    for (const std::string& key : numbers)
        if (!tpl::HasNumber(beam, key.c_str())) return false;
    const std::string flags[] = {Key(p, "Symmetric"), Key(p, "FrontBackSame"), Key(p, "TopBtmSame"),
                                 Key(p, "HangLineMid")};
    for (const std::string& key : flags)
        if (!tpl::HasBool(beam, key.c_str())) return false;
    if (!tpl::HasString(beam, Key(p, "Name").c_str())) return false;
    if (!IsIntegerIn(beam, Key(p, "LinkType").c_str(), -2147483648LL, 2147483647LL) ||
        !IsIntegerIn(beam, Key(p, "Type").c_str(), -2147483648LL, 2147483647LL))
        return false;
    // A shrink count the beam could not keep is no template's.
    if (!IsIntegerIn(beam, Key(p, "EdgeShrinkNum").c_str(), 0, 99999)) return false;
    // The length list may be absent. It is then empty, cannot match the node count, and the
    // editor's nodes and panels stay in place.
    std::vector<double> lengths;
    if (tpl::Member(beam, Key(p, "SecLength").c_str()) &&
        !tpl::Numbers(beam, Key(p, "SecLength").c_str(), lengths))
        return false;
    TrussBeamLoadWind wind;
    if (!ReadWindLoad(beam, p, wind)) return false;
    std::vector<BeamHangLineProgramInfo> programs;
    if (!ReadPrograms(beam, p, programs)) return false;
    std::vector<SecLengthNodeInfo> nodes;
    if (!ReadNodes(beam, p, nodes)) return false;
    std::vector<SecLengthSectionInfo> panels;
    if (!ReadPanels(beam, p, panels)) return false;
    if (!tpl::HasObject(beam, Key(p, "Sections").c_str())) return false;
    // The sections last: reading them may find or make section objects.
    TrussSectionLists sections;
    if (!ReadSections(beam, p, sections)) return false;

    // Phase 2: the values.
    MIRU_TrussBeamRectangleParams next = values;
    const long long link = Integer(beam, Key(p, "LinkType").c_str());
    // A whole number other than 1 or 2 does not refuse the file but becomes 0: a 7 is read as 0
    // and would be exported as 2.
    next.linkType = link == 1 || link == 2 ? static_cast<std::uint64_t>(link) : 0;
    next.name = tpl::String(beam, Key(p, "Name").c_str());
    const long long type = Integer(beam, Key(p, "Type").c_str());
    next.edgeTypeIndex = type >= 0 && type <= 2 ? static_cast<int>(type) : -1;
    next.width = tpl::Number(beam, numbers[0].c_str());
    next.height = tpl::Number(beam, numbers[1].c_str());
    next.leftOffset = tpl::Number(beam, numbers[2].c_str());
    next.rightOffset = tpl::Number(beam, numbers[3].c_str());
    next.edgeWidth = tpl::Number(beam, numbers[4].c_str());
    // The cast to int cannot overflow, as phase 1 limited the count to 0 to 99999.
    next.shrinkNum = static_cast<int>(Integer(beam, Key(p, "EdgeShrinkNum").c_str()));
    next.symmetric = tpl::Bool(beam, flags[0].c_str());
    next.frontBackReverse = tpl::Bool(beam, flags[1].c_str());
    next.topBottomReverse = tpl::Bool(beam, flags[2].c_str());
    next.hangLineMid = tpl::Bool(beam, flags[3].c_str());
    TakeSharedParts(next, values, wind, sections, lengths, nodes, panels, std::move(programs));
    values = std::move(next);
    // Reached on success alone, so after a refused file the caller's length still has its earlier
    // content.
    if (fileLength) *fileLength = tpl::Number(beam, numbers[5].c_str());
    return true;
}

} // namespace miru::truss
