/*
 * Exports the working values of a lattice-column editor to a JSON template and reads them back.
 * Reading goes in two stages: the Parse functions check the file and gather plain values and entry
 * pointers into a Parsed, then ReadTemplate resolves the section references into a copy of the
 * editor's values. That copy replaces the caller's values in the last step, so a refused file
 * changes none of them. The key arrays and PeriodLists are matched by position in both directions,
 * so their orders must change together. The ground-wire column is not part of the template.
 */
#include "editors/latticecolumn/MIRU_TrussColumn_Template.h"

#include <array>
#include <string>
#include <vector>

#include "editors/common/MIRU_TemplateJson.h"
#include "model/MIRU_TrussColumn.h"

namespace miru::lattice {

namespace {

constexpr const char* kRoot = "MIRU_TC_Rec";
constexpr const char* kWind = "TC_RecWindLoad";
constexpr const char* kSections = "TC_RecSections";
// kChords and kPeriods name a container and also start the names of its numbered entries, so the
// first chord is ChordSections0 inside ChordSections.
constexpr const char* kChords = "ChordSections";
constexpr const char* kChordCount = "ChordSecNum";
constexpr const char* kChordLengths = "ChordSecLengths";
constexpr const char* kChordUser = "ChordSecUser";
constexpr const char* kPeriods = "TCRecPeriodSections";
constexpr const char* kPeriodCount = "TCRecPeriodSecNum";
constexpr const char* kNodes = "TCRecNodeInfo";
constexpr const char* kSizes = "TCRecSectionInfo";

// A count from the file only bounds which numbered entries are looked at; only those present are read.
constexpr unsigned kMaxCount = 0xFFFFFFFFu;

// The order is that of v in ParseWind and of values in WriteTemplate: shield X and Y, shape X and
// Y, vibration, single and double diagonal.
constexpr const char* kWindKeys[7] = {"TC_RecXDFScale", "TC_RecYDFScale", "TC_RecXTXScale", "TC_RecYTXScale",
                                      "TC_RecFZScale",  "TC_RecTX4_ScaleSingle", "TC_RecTX4_ScaleDouble"};
constexpr const char* kNodeKeys[5] = {"TCRecLeftWebMemberType", "TCRecRightWebMemberType",
                                      "TCRecFrontWebMemberType", "TCRecBackWebMemberType",
                                      "TCRecHoriCrossSectionType"};
// Length, width and height of a segment, in this order: the file's SecHeight is the length along
// the column, FBWidth the front and back width, LRWidth the left and right one.
constexpr const char* kSizeKeys[3] = {"TCRecSecHeight", "TCRecSecFBWidth", "TCRecSecLRWidth"};

const tpl::SectionKeys kChordKeys{"ChordSecName", "ChordSecFromDLL", "ChordSecType"};

// The four per-segment lists of a period entry, in the file's order, with their user keys.
struct PeriodKeys {
    tpl::SectionKeys keys;
    const char* user;
};
const PeriodKeys kPeriodKeys[4] = {
    {{"TCRecHoriPoleSecName", "TCRecHoriPoleSecFromDLL", "TCRecHoriPoleSecType"}, "TCRecHoriPoleSecUser"},
    {{"TCRecFBWebSecName", "TCRecFBWebSecFromDLL", "TCRecFBWebSecType"}, "CRecFBWebSecUser"},
    {{"TCRecLRWebSecName", "TCRecLRWebSecFromDLL", "TCRecLRWebSecType"}, "CRecLRWebSecUser"},
    {{"TCRecInsideWebSecName", "TCRecInsideWebSecFromDLL", "TCRecInsideWebSecType"}, "TCRecInsideWebSecUser"},
};

// The order must be that of kPeriodKeys, since both directions pair list l with keys l; a swap
// would put web sections among the horizontal poles. The pointers reach into v and hold only as
// long as it does.
std::array<std::vector<KX_ID>*, 4> PeriodLists(MIRU_TrussColumn_Params& v) {
    return {&v.horiPoleSec, &v.frontBackWebSec, &v.leftRightWebSec, &v.insideWebSec};
}
std::array<const std::vector<KX_ID>*, 4> PeriodLists(const MIRU_TrussColumn_Params& v) {
    return {&v.horiPoleSec, &v.frontBackWebSec, &v.leftRightWebSec, &v.insideWebSec};
}

// One null value that lives until the program ends, so UserOf can return a reference even when the
// key is absent.
const Json::Value& Null() {
    static const Json::Value null;
    return null;
}

// The user object of an entry (null when absent).
const Json::Value& UserOf(const Json::Value& entry, const char* key) {
    const Json::Value* user = tpl::Member(entry, key);
    return user ? *user : Null();
}

// What a checked file holds, before any section is looked up.
struct Parsed {
    // The entry pointers in chords and periods reach into the Json::Value being read, so a Parsed
    // must not outlive it.
    std::string name;
    double depth = 0.0, width = 0.0, height = 0.0;
    bool same = false, fbReverse = false, lrReverse = false;
    std::int32_t topLink = 0;
    TrussColumnLoadWind wind;
    // The complete chord entries with their lengths, in number order.
    std::vector<std::pair<const Json::Value*, std::vector<double>>> chords;
    // The complete period entries; when there are any they replace the editor's section lists.
    std::vector<const Json::Value*> periods;
    // Both lists are filled together or both stay empty; empty tells ReadTemplate to keep the
    // editor's segments.
    std::vector<SegmentPatternRecord> patterns;
    std::vector<TrussSegmentSize> sizes;
};

bool ParseHeader(const Json::Value& root, bool rectangular, Parsed& p) {
    if (!tpl::HasString(root, "TC_RecName") || !tpl::HasNumber(root, "TC_RecDepthSoil") ||
        !tpl::HasNumber(root, "TC_RecWidthBtm") || !tpl::HasNumber(root, "TC_RecHeightBtm") ||
        !tpl::HasBool(root, "TC_RecSameWidth") || !tpl::HasBool(root, "TC_RecFBReverse"))
        return false;
    // The left/right key is asked of a rectangular file only; a triangular one keeps its single
    // reversal box under the front/back key.
    if (rectangular && !tpl::HasBool(root, "TC_RecLRReverse")) return false;
    p.name = tpl::String(root, "TC_RecName");
    p.depth = tpl::Number(root, "TC_RecDepthSoil");
    p.width = tpl::Number(root, "TC_RecWidthBtm");
    p.height = tpl::Number(root, "TC_RecHeightBtm");
    p.same = tpl::Bool(root, "TC_RecSameWidth");
    p.fbReverse = tpl::Bool(root, "TC_RecFBReverse");
    p.lrReverse = rectangular && tpl::Bool(root, "TC_RecLRReverse");
    // A missing connection type is the member connection; anything but 0 or 1 is no connection type.
    if (tpl::Member(root, "TC_RecTopLinkType")) {
        if (!tpl::HasCount(root, "TC_RecTopLinkType", 1)) return false;
        p.topLink = static_cast<std::int32_t>(tpl::Count(root, "TC_RecTopLinkType", 1));
    }
    return true;
}

bool ParseWind(const Json::Value& root, Parsed& p) {
    if (!tpl::HasObject(root, kWind)) return false;
    const Json::Value& wind = *tpl::Member(root, kWind);
    double v[7];
    for (int i = 0; i < 7; ++i) {
        if (!tpl::HasNumber(wind, kWindKeys[i])) return false;
        v[i] = tpl::Number(wind, kWindKeys[i]);
    }
    p.wind = {v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
    return true;
}

bool ParseSections(const Json::Value& root, Parsed& p) {
    if (!tpl::HasObject(root, kSections)) return false;
    const Json::Value& sections = *tpl::Member(root, kSections);
    // Chords and period entries are each optional, but a block that is there must carry its count.
    if (tpl::Member(sections, kChords)) {
        const Json::Value& chords = *tpl::Member(sections, kChords);
        if (!tpl::HasCount(chords, kChordCount, kMaxCount)) return false;
        const unsigned count = tpl::Count(chords, kChordCount, kMaxCount);
        // Without this test a count of 0 would make count - 1 wrap round to 4294967295 and admit
        // entries the file says it does not have.
        if (count > 0)
            for (const auto& [number, entry] : tpl::NumberedMembers(chords, kChords, 0, count - 1)) {
                // An incomplete entry is passed over and does not refuse the file: with a count of
                // 3 and no section reference in entry 1, entries 0 and 2 become the first two
                // chords.
                if (!tpl::HasSectionRef(*entry, kChordKeys)) continue;
                std::vector<double> lengths;
                // Lengths that are there must be numbers; a record may have none.
                if (tpl::Member(*entry, kChordLengths) && !tpl::Numbers(*entry, kChordLengths, lengths)) continue;
                p.chords.emplace_back(entry, std::move(lengths));
            }
    }
    if (tpl::Member(sections, kPeriods)) {
        const Json::Value& periods = *tpl::Member(sections, kPeriods);
        if (!tpl::HasCount(periods, kPeriodCount, kMaxCount)) return false;
        const unsigned count = tpl::Count(periods, kPeriodCount, kMaxCount);
        if (count > 0)
            for (const auto& [number, entry] : tpl::NumberedMembers(periods, kPeriods, 0, count - 1)) {
                bool complete = true;
                // A period entry stands for one segment and needs all four references; taking only
                // some of them would shift the four lists against each other.
                for (const PeriodKeys& keys : kPeriodKeys) complete = complete && tpl::HasSectionRef(*entry, keys.keys);
                if (complete) p.periods.push_back(entry);
            }
    }
    return true;
}

bool ParseSegments(const Json::Value& root, Parsed& p) {
    if (!tpl::HasObject(root, kNodes) || !tpl::HasObject(root, kSizes)) return false;
    const Json::Value& nodes = *tpl::Member(root, kNodes);
    const Json::Value& sizes = *tpl::Member(root, kSizes);
    // An array that fails to read refuses the file; arrays that read well but differ in length do
    // not.
    std::vector<long long> codes[5];
    for (int i = 0; i < 5; ++i)
        if (!tpl::Integers(nodes, kNodeKeys[i], codes[i])) return false;
    std::vector<double> values[3];
    for (int i = 0; i < 3; ++i)
        if (!tpl::Numbers(sizes, kSizeKeys[i], values[i])) return false;
    const std::size_t n = codes[0].size();
    bool equal = n > 0;
    for (const auto& list : codes) equal = equal && list.size() == n;
    for (const auto& list : values) equal = equal && list.size() == n;
    // Arrays that disagree (or hold no segment) leave the editor's segments as they are.
    if (!equal) return true;
    for (std::size_t k = 0; k < n; ++k) {
        SegmentPatternRecord pattern;
        pattern.LeftWebMemberType = codes[0][k];
        pattern.RightWebMemberType = codes[1][k];
        pattern.FrontWebMemberType = codes[2][k];
        pattern.BackWebMemberType = codes[3][k];
        pattern.HoriCrossSectionType = codes[4][k];
        p.patterns.push_back(pattern);
        p.sizes.emplace_back(values[0][k], values[1][k], values[2][k]);
    }
    return true;
}

} // namespace

void WriteTemplate(const MIRU_TrussColumn_Params& v, Json::Value& file) {
    file = Json::Value(Json::objectValue);
    Json::Value& root = file[kRoot];
    root["TC_RecName"] = v.name;
    root["TC_RecDepthSoil"] = v.earthingDepth;
    root["TC_RecWidthBtm"] = v.baseWidth;
    root["TC_RecHeightBtm"] = v.baseHeight;
    root["TC_RecSameWidth"] = v.sameSides;
    if (v.IsRectangular()) {
        root["TC_RecFBReverse"] = v.frontBackReversed;
        root["TC_RecLRReverse"] = v.leftRightReversed;
    } else {
        // The triangular column's left/right box goes under the front/back key, and ReadTemplate
        // maps it back the same way.
        root["TC_RecFBReverse"] = v.leftRightReversed;
    }
    root["TC_RecTopLinkType"] = v.topLinkType;

    Json::Value& wind = root[kWind];
    const TrussColumnLoadWind& w = v.loadWind;
    const double values[7] = {w.ShieldX, w.ShieldY, w.ShapeX, w.ShapeY, w.Vibration, w.DiagonalSingle, w.DiagonalDouble};
    for (int i = 0; i < 7; ++i) wind[kWindKeys[i]] = values[i];

    Json::Value& sections = root[kSections];
    Json::Value& chords = sections[kChords];
    chords[kChordCount] = static_cast<Json::UInt>(v.chords.size());
    for (std::size_t i = 0; i < v.chords.size(); ++i) {
        Json::Value entry(Json::objectValue);
        // A record whose section is gone is left out; the count still counts it.
        if (!tpl::WriteSectionRef(entry, kChordKeys, v.chords[i].section, &entry[kChordUser])) continue;
        // Passing the address of entry[kChordUser] has already created that member as null, so it
        // is removed again when nothing was written into it.
        if (entry[kChordUser].isNull()) entry.removeMember(kChordUser);
        for (double length : v.chords[i].lengths) entry[kChordLengths].append(length);
        // The number is the record's own index, so a left-out record shows as a gap that the
        // reader steps over: entries 0 and 2 are read back as two chords.
        chords[kChords + std::to_string(i)] = entry;
    }
    const auto lists = PeriodLists(v);
    const std::size_t n = lists[0]->size();
    // Lists of different lengths share no segment count, so no period block is written; reading
    // such a file keeps the section lists the editor already has.
    if (lists[1]->size() == n && lists[2]->size() == n && lists[3]->size() == n) {
        Json::Value& periods = sections[kPeriods];
        periods[kPeriodCount] = static_cast<Json::UInt>(n);
        for (std::size_t k = 0; k < n; ++k) {
            Json::Value entry(Json::objectValue);
            bool all = true;
            for (int l = 0; l < 4; ++l) {
                Json::Value user;
                all = tpl::WriteSectionRef(entry, kPeriodKeys[l].keys, (*lists[l])[k], &user) && all;
                if (!user.isNull()) entry[kPeriodKeys[l].user] = user;
            }
            // A segment with a section that is gone gets no entry; the count still counts it.
            if (all) periods[kPeriods + std::to_string(k)] = entry;
        }
    }

    Json::Value& nodes = root[kNodes];
    for (const char* key : kNodeKeys) nodes[key] = Json::Value(Json::arrayValue);
    for (const SegmentPatternRecord& p : v.patterns) {
        nodes[kNodeKeys[0]].append(static_cast<Json::Int64>(p.LeftWebMemberType));
        nodes[kNodeKeys[1]].append(static_cast<Json::Int64>(p.RightWebMemberType));
        nodes[kNodeKeys[2]].append(static_cast<Json::Int64>(p.FrontWebMemberType));
        nodes[kNodeKeys[3]].append(static_cast<Json::Int64>(p.BackWebMemberType));
        nodes[kNodeKeys[4]].append(static_cast<Json::Int64>(p.HoriCrossSectionType));
    }
    Json::Value& sizes = root[kSizes];
    for (const char* key : kSizeKeys) sizes[key] = Json::Value(Json::arrayValue);
    for (const TrussSegmentSize& s : v.sizes) {
        sizes[kSizeKeys[0]].append(s.length);
        sizes[kSizeKeys[1]].append(s.width);
        sizes[kSizeKeys[2]].append(s.height);
    }
}

bool ReadTemplate(const Json::Value& file, MIRU_TrussColumn_Params& values) {
    if (!tpl::WithinListBound(file)) return false;
    if (!tpl::HasObject(file, kRoot)) return false;
    const Json::Value& root = *tpl::Member(file, kRoot);
    Parsed p;
    if (!ParseHeader(root, values.IsRectangular(), p) || !ParseWind(root, p) || !ParseSections(root, p) ||
        !ParseSegments(root, p))
        return false;

    // The file is sound: only now are sections looked up or made.
    MIRU_TrussColumn_Params next = values;
    // next starts as a copy of values, so what the file does not carry, such as the chosen
    // ground-wire column, stays.
    next.name = p.name;
    next.earthingDepth = p.depth;
    next.baseWidth = p.width;
    // Equal sides override the stored height: with the box set, a width of 3000 and a height of
    // 2500 load as 3000 by 3000.
    next.baseHeight = p.same ? p.width : p.height;
    next.sameSides = p.same;
    if (next.IsRectangular()) {
        next.frontBackReversed = p.fbReverse;
        next.leftRightReversed = p.lrReverse;
    } else {
        next.leftRightReversed = p.fbReverse;
    }
    next.topLinkType = p.topLink;
    next.loadWind = p.wind;
    // A reference that names a section nobody can find or make refuses the file: taken, its chord or panel
    // would be left without a section, and an export would write another file than the one read.
    const tpl::SectionsMade made;
    // The chords are replaced in any case, so a file without a usable chord entry leaves the list
    // empty. Segments and period sections differ: they are kept when the file brings none.
    next.chords.clear();
    for (const auto& [entry, lengths] : p.chords) {
        const KX_ID chord = tpl::ReadSectionRef(*entry, kChordKeys, UserOf(*entry, kChordUser));
        // values has not been assigned yet, so returning here drops the chords gathered in next
        // and the editor keeps what it had.
        if (!chord.IsValid()) return made.TakeBack();
        next.chords.emplace_back(chord, lengths);
    }
    if (!p.sizes.empty()) {
        next.sizes = p.sizes;
        next.patterns = p.patterns;
    }
    if (!p.periods.empty()) {
        // Collected apart from next, so the four lists are replaced together, after the last
        // reference has proved valid.
        std::array<std::vector<KX_ID>, 4> read;
        for (const Json::Value* entry : p.periods)
            for (int l = 0; l < 4; ++l) {
                const KX_ID id = tpl::ReadSectionRef(*entry, kPeriodKeys[l].keys, UserOf(*entry, kPeriodKeys[l].user));
                if (!id.IsValid()) return made.TakeBack();
                read[l].push_back(id);
            }
        const auto lists = PeriodLists(next);
        for (int l = 0; l < 4; ++l) *lists[l] = read[l];
    }
    // Has to come after both the sizes and the section lists are in place, as the file's two
    // counts may differ: 5 segments with 3 period entries get the third entry repeated for
    // segments 4 and 5, while 7 entries are cut to 5.
    next.FitSectionLists();
    values = next;
    return true;
}

} // namespace miru::lattice
