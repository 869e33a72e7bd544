/*
 * Converts the values of a lattice column editor to a JSON template and back, for the three- and
 * four-chord kinds alike. Write and Parse share the key stems and the two field accessors below,
 * so the spelling and order of the keys stand in one place and a change there moves both
 * directions together. Parse collects everything in a local result: it first checks the structure
 * while keeping pointers to the numbered section entries, then resolves those entries, and hands
 * the result over as its last step. Sections can be created during that second phase, so every
 * structural check has to come before it.
 */
#include "editors/gclr/MIRU_GCLRLatticeTemplate.h"

#include <cmath>
#include <limits>

#include "editors/common/MIRU_TemplateJson.h"

namespace miru::gclrtpl {

namespace {

namespace tpl = miru::tpl;

// Counts are read as signed 32-bit numbers; only the entries present are looked at.
constexpr unsigned kCountLimit = static_cast<unsigned>(std::numeric_limits<int>::max());

// Owns the four key strings of one section reference. Keys() hands out bare pointers into them, so
// its result may be used only while this object lives; a temporary lasts to the end of the full
// expression, which is enough for passing Keys() straight to a call.
struct RefKeys {
    std::string name, fromLibrary, type, user;
    tpl::SectionKeys Keys() const { return {name.c_str(), fromLibrary.c_str(), type.c_str()}; }
};

// The slot is the common stem of the four keys: "LRSec" gives "LRSecName", "LRSecFromDLL",
// "LRSecType" and "LRSecUser". Panel slots come in with the kind's prefix already applied, chord
// and rod slots have none.
RefKeys Ref(const std::string& slot) {
    return {slot + "Name", slot + "FromDLL", slot + "Type", slot + "User"};
}

// The user data goes under a key of its own, beside the three that WriteSectionRef handles, and
// only when there is some. The result is ignored here: where a missing section must suppress the
// entry, the caller asks ResolvesToSection first.
void WriteRef(Json::Value& entry, const RefKeys& keys, const KX_ID& section) {
    Json::Value user;
    (void)tpl::WriteSectionRef(entry, keys.Keys(), section, &user);
    if (!user.empty()) entry[keys.user] = user;
}

// The counterpart of WriteRef. An absent user member is passed on as a JSON null. Callers test the
// returned id and give up the whole file when it is invalid.
KX_ID ReadRef(const Json::Value& entry, const RefKeys& keys) {
    const Json::Value* user = tpl::Member(entry, keys.user.c_str());
    return tpl::ReadSectionRef(entry, keys.Keys(), user ? *user : Json::Value());
}

// A trial write into a throwaway value with dummy keys; only its success counts. Write uses it to
// decide about a panel or rod entry before any part of that entry is put into the file.
bool ResolvesToSection(const KX_ID& id) {
    Json::Value probe;
    return tpl::WriteSectionRef(probe, {"n", "f", "t"}, id, nullptr);
}

// The keys of one kind, prefix applied.
struct Keys {
    // With the prefix "GCLR_Tri" the stem "Name" becomes "GCLR_TriName". Some keys, such as
    // "GCLR_HasGC", "CPLengths" and "ChordSections", are the same in both kinds and must not go
    // through K.
    std::string p;
    std::string K(const char* stem) const { return p + stem; }
};

// Entry i belongs to the field that WindField returns for i; the two orders must be changed
// together, or coefficients land under each other's keys.
const char* const kWindStems[7] = {"XDFScale", "YDFScale", "XTXScale", "YTXScale",
                                   "FZScale",  "TX4_ScaleSingle", "TX4_ScaleDouble"};
// The panel lists in file order: horizontal members, front/back diagonals, left/right diagonals, inner webs.
const char* const kPanelStems[4] = {"HoriPoleSec", "FBWebSec", "LRWebSec", "InsideWebSec"};
// Same order as the fields in WebField.
const char* const kWebStems[5] = {"LeftWebMemberType", "RightWebMemberType", "FrontWebMemberType",
                                  "BackWebMemberType", "HoriCrossSectionType"};

// Gives Write and Parse one loop over the seven coefficients. The pointer leads into `w`, and i
// must be 0 to 6, as nothing checks it.
double* WindField(TrussColumnLoadWind& w, int i) {
    double* fields[7] = {&w.ShieldX, &w.ShieldY, &w.ShapeX, &w.ShapeY, &w.Vibration, &w.DiagonalSingle,
                         &w.DiagonalDouble};
    return fields[i];
}

// i must be 0 to 4. As `w` is taken by mutable reference, Write has to pass copies of its const
// records.
std::int64_t* WebField(LatticeWebTypes& w, int i) {
    std::int64_t* fields[5] = {&w.LeftWebMemberType, &w.RightWebMemberType, &w.FrontWebMemberType,
                               &w.BackWebMemberType, &w.HoriCrossSectionType};
    return fields[i];
}

// Stores the rows as three parallel arrays, entry r of each describing row r. Parse passes over a
// program whose arrays differ in length or are empty.
Json::Value ProgramEntry(const Keys& k, const std::string& name, const std::vector<GCLRHangLineRow>& rows) {
    Json::Value entry;
    entry[k.K("HangLineProName")] = name;
    Json::Value heights(Json::arrayValue), angles(Json::arrayValue), used(Json::arrayValue);
    for (const GCLRHangLineRow& row : rows) {
        heights.append(row.height);
        angles.append(row.angle);
        used.append(row.used);
    }
    entry[k.K("HangLineProHeight")] = heights;
    entry[k.K("HangLineProRad")] = angles;
    entry[k.K("HangLineProBeHL")] = used;
    return entry;
}

// True for an empty list.
bool Finite(const std::vector<double>& list) {
    for (double x : list)
        if (!std::isfinite(x)) return false;
    return true;
}

} // namespace

// Returns an object with a single member, the kind's root, which holds the whole template. Parse
// finds the kind by that member, so a three-chord file is refused by the four-chord editor and the
// other way round.
Json::Value Write(const MIRU_GCLRLatticeValues& v, const Kind& kind) {
    const Keys k{kind.prefix};
    Json::Value t(Json::objectValue);
    t[k.K("Name")] = v.name;
    t[k.K("WidthBtm")] = v.bottomWidth;
    t[k.K("HeightBtm")] = v.bottomHeight;
    t[k.K("SameWidth")] = v.sameWidth;
    if (kind.frontBackReverse) t[k.K("FBReverse")] = v.frontBackReverse;
    t[k.K("LRReverse")] = v.leftRightReverse;
    t["GCLR_HasGC"] = v.groundMode;
    t["GCLR_Single"] = v.single;
    // The file says whether the rod is made of pipes, the editor whether it is a plain tip, so the
    // flag is inverted here and again in Parse.
    t["GCLR_TopCP"] = !v.tipDirect;
    Json::Value rod(Json::arrayValue);
    for (double length : v.rodLengths) rod.append(length);
    t["CPLengths"] = rod;

    Json::Value& wind = t[k.K("WindLoad")];
    // A copy, because WindField needs an object it may point into for writing.
    TrussColumnLoadWind coefficients = v.wind;
    for (int i = 0; i < 7; ++i) wind[k.K(kWindStems[i])] = *WindField(coefficients, i);

    Json::Value& sections = t[k.K("Sections")];
    sections = Json::Value(Json::objectValue);
    Json::Value& chords = sections["ChordSections"];
    // The count is that of the records, and the entries are numbered from 0: two records give
    // "ChordSections0" and "ChordSections1" with the count 2.
    chords["ChordSecNum"] = static_cast<Json::UInt>(v.chords.size());
    for (std::size_t i = 0; i < v.chords.size(); ++i) {
        Json::Value entry(Json::objectValue);
        WriteRef(entry, Ref("ChordSec"), v.chords[i].section);
        Json::Value lengths(Json::arrayValue);
        for (double length : v.chords[i].lengths) lengths.append(length);
        entry["ChordSecLengths"] = lengths;
        chords["ChordSections" + std::to_string(i)] = entry;
    }
    // In the order of kPanelStems; Parse has the same array for reading.
    const std::vector<KX_ID>* panels[4] = {&v.horizontal, &v.frontBackWeb, &v.leftRightWeb, &v.insideWeb};
    const std::size_t n = v.horizontal.size();
    // Lists of different lengths cannot be paired by segment, so the group is then left out
    // altogether. Parse accepts a file without it and reports that it has no panel sections.
    if (v.frontBackWeb.size() == n && v.leftRightWeb.size() == n && v.insideWeb.size() == n) {
        Json::Value& group = sections[k.K("PeriodSections")];
        group[k.K("PeriodSecNum")] = static_cast<Json::UInt>(n);
        for (std::size_t i = 0; i < n; ++i) {
            bool all = true;
            // One unresolved section drops the entry of its whole panel, because Parse takes a
            // panel only with all four references. The numbers of the others stay: of three panels
            // with the middle one dropped, entries 0 and 2 remain and the count is 3.
            for (const std::vector<KX_ID>* list : panels) all = all && ResolvesToSection((*list)[i]);
            if (!all) continue;
            Json::Value entry(Json::objectValue);
            for (int l = 0; l < 4; ++l) WriteRef(entry, Ref(k.K(kPanelStems[l])), (*panels[l])[i]);
            group[k.K("PeriodSections") + std::to_string(i)] = entry;
        }
    }

    Json::Value& nodes = t[k.K("NodeInfo")];
    for (int f = 0; f < 5; ++f) {
        Json::Value list(Json::arrayValue);
        // The five codes of a segment are spread over five lists, one per field, with the
        // segment's index as position. The loop variable is a copy for WebField's sake.
        for (LatticeWebTypes web : v.webs) list.append(static_cast<Json::Int64>(*WebField(web, f)));
        nodes[k.K(kWebStems[f])] = list;
    }
    Json::Value& sizes = t[k.K("SectionInfo")];
    Json::Value heights(Json::arrayValue), fb(Json::arrayValue), lr(Json::arrayValue);
    // Mind the names: "SecHeight" is the length of the segment, "SecFBWidth" its width and
    // "SecLRWidth" its plan height. Parse maps them back the same way.
    for (const TrussSegmentSize& s : v.segments) {
        heights.append(s.length);
        fb.append(s.width);
        lr.append(s.height);
    }
    sizes[k.K("SecHeight")] = heights;
    sizes[k.K("SecFBWidth")] = fb;
    sizes[k.K("SecLRWidth")] = lr;

    Json::Value& rodGroup = t["GCLR_TopCPSection"]["LRSections"];
    // Counts the rod lengths, not the entries written below, so it can exceed their number when a
    // section is missing or does not resolve.
    rodGroup["LRSecNum"] = static_cast<Json::Int>(v.rodLengths.size());
    for (std::size_t i = 0; i < v.rodLengths.size() && i < v.rodSections.size(); ++i) {
        if (!ResolvesToSection(v.rodSections[i])) continue;
        Json::Value entry(Json::objectValue);
        WriteRef(entry, Ref("LRSec"), v.rodSections[i]);
        rodGroup["LRSections" + std::to_string(i)] = entry;
    }

    if (v.groundMode) {
        Json::Value& group = t[k.K("HangLinePro")];
        group = Json::Value(Json::objectValue);
        int number = 1;
        // A lone program takes the rows shown in the grid, which may hold edits not yet stored in
        // its record. If the record was emptied by a deletion, it gets empty arrays instead, and
        // Parse will pass over it.
        if (v.programs.size() == 1) {
            const GCLRHangLineProgramInfo& only = v.programs.front();
            const std::string name = miru::gclrprograms::Name(only);
            if (!name.empty()) {
                group[k.K("HangLinePro") + std::to_string(number++)] =
                    ProgramEntry(k, name, only.rows.empty() ? std::vector<GCLRHangLineRow>() : v.rows);
            }
        } else {
            // With several programs the grid's rows are not used, as they may belong to any of
            // them.
            for (const GCLRHangLineProgramInfo& record : v.programs) {
                if (record.rows.empty()) continue;
                const std::string name = miru::gclrprograms::Name(record);
                if (name.empty()) continue;
                // The number advances only when an entry is written, so the numbering from 1 has
                // no gaps: three records of which one is deleted give entries 1 and 2.
                group[k.K("HangLinePro") + std::to_string(number++)] = ProgramEntry(k, name, record.rows);
            }
        }
        // `number` is the next free one, hence the count is one less; 0 when nothing was written.
        group[k.K("HangLineProNum")] = number - 1;
    }

    Json::Value root(Json::objectValue);
    root[kind.root] = t;
    return root;
}

// Works on a local Read, so a return at any point leaves `out` as it was. The entry maps below
// point into `value`, which therefore has to stay unchanged until the end.
bool Parse(const Json::Value& value, const Kind& kind, Read& out) {
    if (!tpl::WithinListBound(value)) return false;
    const Keys k{kind.prefix};
    const Json::Value* t = tpl::Member(value, kind.root);
    if (!t || !t->isObject()) return false;
    Read read;
    MIRU_GCLRLatticeValues& v = read.values;

    // The switches and sizes.
    if (!tpl::HasString(*t, k.K("Name").c_str()) || !tpl::HasNumber(*t, k.K("WidthBtm").c_str()) ||
        !tpl::HasNumber(*t, k.K("HeightBtm").c_str()) || !tpl::HasBool(*t, k.K("SameWidth").c_str()) ||
        (kind.frontBackReverse && !tpl::HasBool(*t, k.K("FBReverse").c_str())) ||
        !tpl::HasBool(*t, k.K("LRReverse").c_str()) || !tpl::HasBool(*t, "GCLR_HasGC") ||
        !tpl::HasBool(*t, "GCLR_Single"))
        return false;
    v.name = tpl::String(*t, k.K("Name").c_str());
    v.bottomWidth = tpl::Number(*t, k.K("WidthBtm").c_str());
    v.bottomHeight = tpl::Number(*t, k.K("HeightBtm").c_str());
    if (!std::isfinite(v.bottomWidth) || !std::isfinite(v.bottomHeight)) return false;
    v.sameWidth = tpl::Bool(*t, k.K("SameWidth").c_str());
    // The three-chord file lacks this key, so the flag keeps its default there.
    if (kind.frontBackReverse) v.frontBackReverse = tpl::Bool(*t, k.K("FBReverse").c_str());
    v.leftRightReverse = tpl::Bool(*t, k.K("LRReverse").c_str());
    v.groundMode = tpl::Bool(*t, "GCLR_HasGC");
    v.single = tpl::Bool(*t, "GCLR_Single");
    // A missing or mistyped "GCLR_TopCP" counts as false: a plain tip.
    v.tipDirect = !tpl::Bool(*t, "GCLR_TopCP", false);
    // The lengths may be absent, which leaves the rod without segments; if present, they must be a
    // list of numbers.
    if (tpl::Member(*t, "CPLengths") && !tpl::Numbers(*t, "CPLengths", v.rodLengths)) return false;
    // The negated comparison also refuses NaN, for which every ordering test is false.
    for (double length : v.rodLengths)
        if (!(length >= 0.000001)) return false;

    // The coefficients.
    const Json::Value* wind = tpl::Member(*t, k.K("WindLoad").c_str());
    if (!wind || !wind->isObject()) return false;
    // All seven coefficients are required; a single missing or non-finite one refuses the file.
    for (int i = 0; i < 7; ++i) {
        const std::string key = k.K(kWindStems[i]);
        if (!tpl::HasNumber(*wind, key.c_str())) return false;
        *WindField(v.wind, i) = tpl::Number(*wind, key.c_str());
        if (!std::isfinite(*WindField(v.wind, i))) return false;
    }

    // The section groups, checked now and resolved at the end.
    const Json::Value* sections = tpl::Member(*t, k.K("Sections").c_str());
    if (!sections || !sections->isObject()) return false;
    std::map<unsigned, const Json::Value*> chordEntries;
    // The group may be absent, but when it is there its count is required. The map keeps the
    // entries in order of their numbers, which is the order of the chord runs from the bottom up.
    if (const Json::Value* chords = tpl::Member(*sections, "ChordSections")) {
        if (!chords->isObject() || !tpl::HasCount(*chords, "ChordSecNum", kCountLimit)) return false;
        const unsigned count = tpl::Count(*chords, "ChordSecNum", kCountLimit);
        // The count is unsigned, so without this test a count of 0 would make the last number wrap
        // round to 4294967295.
        if (count > 0) chordEntries = tpl::NumberedMembers(*chords, "ChordSections", 0, count - 1);
    }
    std::map<unsigned, const Json::Value*> panelEntries;
    if (const Json::Value* group = tpl::Member(*sections, k.K("PeriodSections").c_str())) {
        const std::string num = k.K("PeriodSecNum");
        if (!group->isObject() || !tpl::HasCount(*group, num.c_str(), kCountLimit)) return false;
        const unsigned count = tpl::Count(*group, num.c_str(), kCountLimit);
        if (count > 0) panelEntries = tpl::NumberedMembers(*group, k.K("PeriodSections"), 0, count - 1);
    }

    // Web records and segment sizes: one of each per segment, at least one segment.
    const Json::Value* nodes = tpl::Member(*t, k.K("NodeInfo").c_str());
    if (!nodes || !nodes->isObject()) return false;
    std::vector<long long> fields[5];
    for (int f = 0; f < 5; ++f)
        if (!tpl::Integers(*nodes, k.K(kWebStems[f]).c_str(), fields[f])) return false;
    const Json::Value* sizes = tpl::Member(*t, k.K("SectionInfo").c_str());
    if (!sizes || !sizes->isObject()) return false;
    std::vector<double> lengths, widths, heights;
    if (!tpl::Numbers(*sizes, k.K("SecHeight").c_str(), lengths) ||
        !tpl::Numbers(*sizes, k.K("SecFBWidth").c_str(), widths) ||
        !tpl::Numbers(*sizes, k.K("SecLRWidth").c_str(), heights))
        return false;
    const std::size_t n = lengths.size();
    // Everything per segment is indexed by the same i below, so all eight lists must have the
    // length n before the loop starts.
    if (n == 0 || widths.size() != n || heights.size() != n) return false;
    for (const std::vector<long long>& field : fields)
        if (field.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        // Only the length has to be positive: a width or height of -1 is legal and stands for an
        // interpolated size.
        if (!(lengths[i] >= 0.000001)) return false;
        v.segments.emplace_back(lengths[i], widths[i], heights[i]);
        LatticeWebTypes web;
        for (int f = 0; f < 5; ++f) *WebField(web, f) = fields[f][i];
        v.webs.push_back(web);
    }

    // The rod's sections.
    std::map<unsigned, const Json::Value*> rodEntries;
    if (const Json::Value* top = tpl::Member(*t, "GCLR_TopCPSection")) {
        if (const Json::Value* group = tpl::Member(*top, "LRSections")) {
            if (!group->isObject() || !tpl::HasCount(*group, "LRSecNum", kCountLimit)) return false;
            const unsigned count = tpl::Count(*group, "LRSecNum", kCountLimit);
            if (count > 0) rodEntries = tpl::NumberedMembers(*group, "LRSections", 0, count - 1);
        }
    }

    // The programs of a ground-wire column.
    if (v.groundMode) {
        // In this mode the group and its count are required, even if the count is 0. Without the
        // mode the group is not looked at.
        const Json::Value* group = tpl::Member(*t, k.K("HangLinePro").c_str());
        const std::string num = k.K("HangLineProNum");
        if (!group || !group->isObject() || !tpl::HasCount(*group, num.c_str(), kCountLimit)) return false;
        const unsigned count = tpl::Count(*group, num.c_str(), kCountLimit);
        if (count > 0) {
            // Programs are numbered from 1 to the count inclusive, unlike the section entries,
            // which start at 0.
            for (const auto& [number, entry] : tpl::NumberedMembers(*group, k.K("HangLinePro"), 1, count)) {
                std::vector<double> hs, as;
                std::vector<bool> used;
                // An incomplete program is passed over and the others are still taken; it does not
                // refuse the file as a bad segment list does.
                if (!tpl::HasString(*entry, k.K("HangLineProName").c_str()) ||
                    !tpl::Numbers(*entry, k.K("HangLineProHeight").c_str(), hs) ||
                    !tpl::Numbers(*entry, k.K("HangLineProRad").c_str(), as) ||
                    !tpl::Bools(*entry, k.K("HangLineProBeHL").c_str(), used))
                    continue;
                const std::string name = tpl::String(*entry, k.K("HangLineProName").c_str());
                if (name.empty() || hs.empty() || as.size() != hs.size() || used.size() != hs.size()) continue;
                std::vector<GCLRHangLineRow> rows;
                for (std::size_t r = 0; r < hs.size(); ++r) rows.emplace_back(hs[r], as[r], used[r]);
                // The invalid id marks the record as an added program; Relink can later tie it to
                // a listed program of the same name.
                v.programs.emplace_back(KX_ID(), std::move(rows), name);
            }
        }
    }

    // The file holds; now its sections are found or made. A reference that names a section nobody can
    // find or make (a library name the library lacks, a user section without its fields) refuses the
    // file: taken, it would leave its panel, chord or rod piece without a section, and an export would
    // write another file than the one read. What was made for the file up to then is taken back.
    const tpl::SectionsMade made;
    for (const auto& [number, entry] : chordEntries) {
        const RefKeys keys = Ref("ChordSec");
        // An entry without a reference is passed over, while one whose reference cannot be
        // resolved ends the reading.
        if (!tpl::HasSectionRef(*entry, keys.Keys())) continue;
        ChordSectionRecord record;
        record.section = ReadRef(*entry, keys);
        if (!record.section.IsValid()) return made.TakeBack();
        std::vector<double> covered;
        // The covered lengths are optional: if they are unreadable or not finite, the chord keeps
        // its section and the record's default lengths.
        if (tpl::Numbers(*entry, "ChordSecLengths", covered) && Finite(covered)) record.lengths = covered;
        v.chords.push_back(record);
    }
    std::vector<KX_ID>* panels[4] = {&v.horizontal, &v.frontBackWeb, &v.leftRightWeb, &v.insideWeb};
    for (const auto& [number, entry] : panelEntries) {
        bool all = true;
        // All four references are looked for before the first is resolved, so a panel adds one
        // section to each list or none to any, and the four lists stay equally long.
        for (const char* stem : kPanelStems) all = all && tpl::HasSectionRef(*entry, Ref(k.K(stem)).Keys());
        if (!all) continue;
        for (int l = 0; l < 4; ++l) {
            const KX_ID id = ReadRef(*entry, Ref(k.K(kPanelStems[l])));
            if (!id.IsValid()) return made.TakeBack();
            panels[l]->push_back(id);
        }
    }
    // Testing one list is enough, since the four are filled together.
    read.panelSections = !v.horizontal.empty();
    for (const auto& [number, entry] : rodEntries) {
        const RefKeys keys = Ref("LRSec");
        if (!tpl::HasSectionRef(*entry, keys.Keys())) continue;
        const KX_ID id = ReadRef(*entry, keys);
        if (!id.IsValid()) return made.TakeBack();
        v.rodSections.push_back(id);
    }
    // The first and only write to `out`. The shown rows and the directions have no keys in the
    // file and are left empty.
    out = std::move(read);
    return true;
}

} // namespace miru::gclrtpl
