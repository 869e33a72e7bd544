// The template file of the rectangular-lattice ground-wire column editor ("*.miru_gclr_rec.config"): root
// member "MIRU_GCLR_Rec", the keys of the lattice values prefixed "GCLR_Rec".
#include <climits>
#include <cmath>
#include <string>

#include "editors/common/MIRU_TemplateJson.h"
#include "editors/gclr/MIRU_GCLR_Truss4_Params.h"
#include "model/MIRU_GJBase.h"

namespace {

namespace tpl = miru::tpl;

constexpr const char* kRoot = "MIRU_GCLR_Rec";
constexpr unsigned kMostEntries = INT_MAX;

std::string K(const char* key) { return std::string("GCLR_Rec") + key; }

// The four keys of one section reference under a slot word ("ChordSec" gives "ChordSecName", ...).
struct Slot {
    std::string name, fromLibrary, type, user;
    explicit Slot(const std::string& word)
        : name(word + "Name"), fromLibrary(word + "FromDLL"), type(word + "Type"), user(word + "User") {}
    tpl::SectionKeys Keys() const { return {name.c_str(), fromLibrary.c_str(), type.c_str()}; }
};

const Slot& ChordSlot() {
    static const Slot slot("ChordSec");
    return slot;
}
const Slot& RodSlot() {
    static const Slot slot("LRSec");
    return slot;
}
// Horizontal members, front/back diagonals, left/right diagonals, inner webs.
const Slot (&PanelSlots())[4] {
    static const Slot slots[4] = {Slot(K("HoriPoleSec")), Slot(K("FBWebSec")), Slot(K("LRWebSec")),
                                  Slot(K("InsideWebSec"))};
    return slots;
}

const std::string kWindKeys[7] = {K("XDFScale"), K("YDFScale"), K("XTXScale"), K("YTXScale"),
                                  K("FZScale"),  K("TX4_ScaleSingle"), K("TX4_ScaleDouble")};
const std::string kPatternKeys[5] = {K("LeftWebMemberType"), K("RightWebMemberType"), K("FrontWebMemberType"),
                                     K("BackWebMemberType"), K("HoriCrossSectionType")};
const std::string kSizeKeys[3] = {K("SecHeight"), K("SecFBWidth"), K("SecLRWidth")};

bool WriteRef(Json::Value& target, const Slot& slot, const KX_ID& section) {
    Json::Value user;
    if (!tpl::WriteSectionRef(target, slot.Keys(), section, &user)) return false;
    if (!user.isNull()) target[slot.user] = user;
    return true;
}

KX_ID ReadRef(const Json::Value& entry, const Slot& slot) {
    const Json::Value* user = tpl::Member(entry, slot.user.c_str());
    return tpl::ReadSectionRef(entry, slot.Keys(), user && user->isObject() ? *user : Json::Value());
}

Json::Value Numbers(const std::vector<double>& values) {
    Json::Value array(Json::arrayValue);
    for (double v : values) array.append(v);
    return array;
}

double* WindField(TrussColumnLoadWind& w, int i) {
    double* fields[7] = {&w.ShieldX, &w.ShieldY, &w.ShapeX, &w.ShapeY, &w.Vibration, &w.DiagonalSingle,
                         &w.DiagonalDouble};
    return fields[i];
}

std::int64_t* PatternField(LatticeWebTypes& p, int i) {
    std::int64_t* fields[5] = {&p.LeftWebMemberType, &p.RightWebMemberType, &p.FrontWebMemberType,
                               &p.BackWebMemberType, &p.HoriCrossSectionType};
    return fields[i];
}

Json::Value WriteProgram(const std::string& name, const std::vector<GCLRHangLineRow>& rows) {
    Json::Value program(Json::objectValue);
    program[K("HangLineProName")] = name;
    Json::Value heights(Json::arrayValue), angles(Json::arrayValue), used(Json::arrayValue);
    for (const GCLRHangLineRow& row : rows) {
        heights.append(row.height);
        angles.append(row.angle);
        used.append(row.used);
    }
    program[K("HangLineProHeight")] = heights;
    program[K("HangLineProRad")] = angles;
    program[K("HangLineProBeHL")] = used;
    return program;
}

} // namespace

void MIRU_GCLR_Truss4Params::WriteTemplate(Json::Value& value) const {
    Json::Value root(Json::objectValue);
    root[K("Name")] = name;
    root[K("WidthBtm")] = bottomWidth;
    root[K("HeightBtm")] = bottomHeight;
    root[K("SameWidth")] = equalSides;
    root[K("FBReverse")] = frontBackReverse;
    root[K("LRReverse")] = leftRightReverse;
    root["GCLR_HasGC"] = groundColumn;
    root["GCLR_Single"] = single;
    root["GCLR_TopCP"] = !tipDirect;
    if (!pipeLengths.empty()) root["CPLengths"] = Numbers(pipeLengths);

    Json::Value wind(Json::objectValue);
    TrussColumnLoadWind w = this->wind;
    for (int i = 0; i < 7; ++i) wind[kWindKeys[i]] = *WindField(w, i);
    root[K("WindLoad")] = wind;

    Json::Value sections(Json::objectValue);
    Json::Value chordGroup(Json::objectValue);
    chordGroup["ChordSecNum"] = static_cast<Json::UInt>(chords.size());
    for (std::size_t i = 0; i < chords.size(); ++i) {
        Json::Value entry(Json::objectValue);
        (void)WriteRef(entry, ChordSlot(), chords[i].section);
        if (!chords[i].lengths.empty()) entry["ChordSecLengths"] = Numbers(chords[i].lengths);
        chordGroup["ChordSections" + std::to_string(i)] = entry;
    }
    sections["ChordSections"] = chordGroup;
    const std::size_t n = frontBackWebs.size();
    if (leftRightWebs.size() == n && horizontals.size() == n && innerWebs.size() == n) {
        Json::Value panelGroup(Json::objectValue);
        panelGroup[K("PeriodSecNum")] = static_cast<Json::UInt>(n);
        for (std::size_t i = 0; i < n; ++i) {
            const KX_ID ids[4] = {horizontals[i], frontBackWebs[i], leftRightWebs[i], innerWebs[i]};
            bool all = true;
            for (const KX_ID& id : ids) all = all && miru::IsSectionId(id);
            if (!all) continue;
            Json::Value entry(Json::objectValue);
            for (int k = 0; k < 4; ++k) (void)WriteRef(entry, PanelSlots()[k], ids[k]);
            panelGroup[K("PeriodSections") + std::to_string(i)] = entry;
        }
        sections[K("PeriodSections")] = panelGroup;
    }
    root[K("Sections")] = sections;

    // The segment arrays are always written: a template without them would not read back.
    Json::Value nodeInfo(Json::objectValue);
    for (int k = 0; k < 5; ++k) {
        Json::Value array(Json::arrayValue);
        for (LatticeWebTypes p : patterns) array.append(static_cast<Json::Int64>(*PatternField(p, k)));
        nodeInfo[kPatternKeys[k]] = array;
    }
    root[K("NodeInfo")] = nodeInfo;
    Json::Value sectionInfo(Json::objectValue);
    Json::Value lengths(Json::arrayValue), widths(Json::arrayValue), heights(Json::arrayValue);
    for (const TrussSegmentSize& size : sizes) {
        lengths.append(size.length);
        widths.append(size.width);
        heights.append(size.height);
    }
    sectionInfo[kSizeKeys[0]] = lengths;
    sectionInfo[kSizeKeys[1]] = widths;
    sectionInfo[kSizeKeys[2]] = heights;
    root[K("SectionInfo")] = sectionInfo;

    Json::Value rodGroup(Json::objectValue);
    rodGroup["LRSecNum"] = static_cast<Json::Int>(pipeLengths.size());
    for (std::size_t i = 0; i < pipeLengths.size() && i < pipeSections.size(); ++i) {
        Json::Value entry(Json::objectValue);
        if (WriteRef(entry, RodSlot(), pipeSections[i])) rodGroup["LRSections" + std::to_string(i)] = entry;
    }
    Json::Value top(Json::objectValue);
    top["LRSections"] = rodGroup;
    root["GCLR_TopCPSection"] = top;

    if (groundColumn) {
        Json::Value group(Json::objectValue);
        int number = 1;
        if (programs.size() == 1) {
            // The single program's rows are those of the grid, stored or not.
            const std::string programName = miru::gclrprograms::Name(programs.front());
            if (!programName.empty()) {
                group[K("HangLinePro") + std::to_string(number++)] =
                    WriteProgram(programName, programs.front().rows.empty() ? std::vector<GCLRHangLineRow>()
                                                                            : currentRows);
            }
        } else {
            for (const GCLRHangLineProgramInfo& record : programs) {
                const std::string programName = miru::gclrprograms::Name(record);
                if (record.rows.empty() || programName.empty()) continue;
                group[K("HangLinePro") + std::to_string(number++)] = WriteProgram(programName, record.rows);
            }
        }
        group[K("HangLineProNum")] = number - 1;
        root[K("HangLinePro")] = group;
    }
    value[kRoot] = root;
}

namespace {

// The program entries of the group: name and three arrays of one length; others are passed over, and so
// is a program without rows (it would be invisible in the editor).
bool ParsePrograms(const Json::Value& group, miru::gclrprograms::List& programs) {
    if (!tpl::HasCount(group, K("HangLineProNum").c_str(), kMostEntries)) return false;
    const unsigned count = tpl::Count(group, K("HangLineProNum").c_str(), kMostEntries);
    if (count == 0) return true;
    for (const auto& [number, entry] : tpl::NumberedMembers(group, K("HangLinePro"), 1, count)) {
        std::vector<double> heights, angles;
        std::vector<bool> used;
        if (!tpl::HasString(*entry, K("HangLineProName").c_str()) ||
            !tpl::Numbers(*entry, K("HangLineProHeight").c_str(), heights) ||
            !tpl::Numbers(*entry, K("HangLineProRad").c_str(), angles) ||
            !tpl::Bools(*entry, K("HangLineProBeHL").c_str(), used))
            continue;
        if (heights.empty() || angles.size() != heights.size() || used.size() != heights.size()) continue;
        GCLRHangLineProgramInfo program;
        program.name = tpl::String(*entry, K("HangLineProName").c_str());
        for (std::size_t i = 0; i < heights.size(); ++i) program.rows.emplace_back(heights[i], angles[i], used[i]);
        programs.push_back(std::move(program));
    }
    return true;
}

} // namespace

bool MIRU_GCLR_Truss4Params::ParseTemplate(const Json::Value& value, MIRU_GCLR_Truss4Template& parsed) {
    if (!tpl::HasObject(value, kRoot)) return false;
    const Json::Value& root = *tpl::Member(value, kRoot);
    MIRU_GCLR_Truss4Template t;
    if (!tpl::HasString(root, K("Name").c_str()) || !tpl::HasNumber(root, K("WidthBtm").c_str()) ||
        !tpl::HasNumber(root, K("HeightBtm").c_str()))
        return false;
    for (const char* key : {"SameWidth", "FBReverse", "LRReverse"})
        if (!tpl::HasBool(root, K(key).c_str())) return false;
    if (!tpl::HasBool(root, "GCLR_HasGC") || !tpl::HasBool(root, "GCLR_Single")) return false;
    t.name = tpl::String(root, K("Name").c_str());
    t.bottomWidth = tpl::Number(root, K("WidthBtm").c_str());
    t.bottomHeight = tpl::Number(root, K("HeightBtm").c_str());
    t.equalSides = tpl::Bool(root, K("SameWidth").c_str());
    t.frontBackReverse = tpl::Bool(root, K("FBReverse").c_str());
    t.leftRightReverse = tpl::Bool(root, K("LRReverse").c_str());
    t.groundColumn = tpl::Bool(root, "GCLR_HasGC");
    t.single = tpl::Bool(root, "GCLR_Single");
    t.pipeTop = tpl::Bool(root, "GCLR_TopCP", false);
    // Rod lengths that are there but no list of numbers make the file unreadable, not an empty rod.
    if (tpl::Member(root, "CPLengths") && !tpl::Numbers(root, "CPLengths", t.pipeLengths)) return false;

    if (!tpl::HasObject(root, K("WindLoad").c_str())) return false;
    const Json::Value& wind = *tpl::Member(root, K("WindLoad").c_str());
    for (int i = 0; i < 7; ++i) {
        if (!tpl::HasNumber(wind, kWindKeys[i].c_str())) return false;
        *WindField(t.wind, i) = tpl::Number(wind, kWindKeys[i].c_str());
    }

    if (!tpl::HasObject(root, K("Sections").c_str())) return false;
    const Json::Value& sections = *tpl::Member(root, K("Sections").c_str());
    if (const Json::Value* chords = tpl::Member(sections, "ChordSections")) {
        if (!tpl::HasCount(*chords, "ChordSecNum", kMostEntries)) return false;
        const unsigned count = tpl::Count(*chords, "ChordSecNum", kMostEntries);
        if (count > 0) {
            for (const auto& [number, entry] : tpl::NumberedMembers(*chords, "ChordSections", 0, count - 1)) {
                if (!tpl::HasSectionRef(*entry, ChordSlot().Keys())) continue;
                std::vector<double> lengths;
                if (tpl::Member(*entry, "ChordSecLengths") && !tpl::Numbers(*entry, "ChordSecLengths", lengths))
                    continue;
                t.chords.emplace_back(*entry, lengths);
            }
        }
    }
    if (const Json::Value* panels = tpl::Member(sections, K("PeriodSections").c_str())) {
        if (!tpl::HasCount(*panels, K("PeriodSecNum").c_str(), kMostEntries)) return false;
        const unsigned count = tpl::Count(*panels, K("PeriodSecNum").c_str(), kMostEntries);
        if (count > 0) {
            for (const auto& [number, entry] : tpl::NumberedMembers(*panels, K("PeriodSections"), 0, count - 1)) {
                bool all = true;
                for (const Slot& slot : PanelSlots()) all = all && tpl::HasSectionRef(*entry, slot.Keys());
                if (all) t.panels.push_back(*entry);
            }
        }
    }

    if (!tpl::HasObject(root, K("NodeInfo").c_str())) return false;
    const Json::Value& nodeInfo = *tpl::Member(root, K("NodeInfo").c_str());
    std::vector<long long> codes[5];
    for (int k = 0; k < 5; ++k)
        if (!tpl::Integers(nodeInfo, kPatternKeys[k].c_str(), codes[k])) return false;
    if (!tpl::HasObject(root, K("SectionInfo").c_str())) return false;
    const Json::Value& sectionInfo = *tpl::Member(root, K("SectionInfo").c_str());
    std::vector<double> sizes[3];
    for (int k = 0; k < 3; ++k)
        if (!tpl::Numbers(sectionInfo, kSizeKeys[k].c_str(), sizes[k])) return false;
    // Arrays of different lengths describe no lattice; they are refused rather than read as none.
    const std::size_t n = sizes[0].size();
    if (n == 0) return false;
    for (int k = 0; k < 5; ++k)
        if (codes[k].size() != n) return false;
    for (int k = 1; k < 3; ++k)
        if (sizes[k].size() != n) return false;
    double total = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        if (!(sizes[0][i] > 0.0)) return false;
        total += sizes[0][i];
        LatticeWebTypes p;
        for (int k = 0; k < 5; ++k) *PatternField(p, k) = codes[k][i];
        t.patterns.push_back(p);
        t.sizes.emplace_back(sizes[0][i], sizes[1][i], sizes[2][i]);
    }
    if (!std::isfinite(total)) return false;
    for (double length : t.pipeLengths)
        if (!(length > 0.0)) return false;

    if (const Json::Value* top = tpl::Member(root, "GCLR_TopCPSection")) {
        if (const Json::Value* rods = tpl::Member(*top, "LRSections")) {
            if (!tpl::HasCount(*rods, "LRSecNum", kMostEntries)) return false;
            const unsigned count = tpl::Count(*rods, "LRSecNum", kMostEntries);
            if (count > 0)
                for (const auto& [number, entry] : tpl::NumberedMembers(*rods, "LRSections", 0, count - 1))
                    if (tpl::HasSectionRef(*entry, RodSlot().Keys())) t.rods.push_back(*entry);
        }
    }

    if (t.groundColumn) {
        if (!tpl::HasObject(root, K("HangLinePro").c_str())) return false;
        if (!ParsePrograms(*tpl::Member(root, K("HangLinePro").c_str()), t.programs)) return false;
    }
    parsed = std::move(t);
    return true;
}

void MIRU_GCLR_Truss4Params::ApplyTemplate(const MIRU_GCLR_Truss4Template& t) {
    name = t.name;
    bottomWidth = t.bottomWidth;
    bottomHeight = t.bottomHeight;
    equalSides = t.equalSides;
    frontBackReverse = t.frontBackReverse;
    leftRightReverse = t.leftRightReverse;
    groundColumn = t.groundColumn;
    tipDirect = !t.pipeTop;
    pipeLengths = t.pipeLengths;
    wind = t.wind;

    chords.clear();
    for (const auto& [entry, lengths] : t.chords) chords.emplace_back(ReadRef(entry, ChordSlot()), lengths);

    std::vector<KX_ID> lists[4];
    for (const Json::Value& entry : t.panels)
        for (int k = 0; k < 4; ++k) lists[k].push_back(ReadRef(entry, PanelSlots()[k]));
    if (!lists[0].empty()) {
        horizontals = lists[0];
        frontBackWebs = lists[1];
        leftRightWebs = lists[2];
        innerWebs = lists[3];
    }
    patterns = t.patterns;
    sizes = t.sizes;
    FitSectionLists();

    pipeSections.clear();
    for (const Json::Value& entry : t.rods) {
        const KX_ID section = ReadRef(entry, RodSlot());
        if (section.IsValid()) pipeSections.push_back(section);
    }
    FitPipeSections();

    if (groundColumn) {
        programs = miru::gclrprograms::Relink(programs, t.programs);
        const std::vector<std::string> names = ProgramNames();
        currentRows = RowsOf(names.empty() ? std::string() : names.front());
    }
    // The hang points sit at the top of the lattice the template brings.
    FollowLatticeHeight();
}
