/*
 * Moves template data between JSON values and the program's types. The Has functions check
 * presence and kind, and the plain readers rest on them, so that an absent or mistyped member
 * yields the fallback. Sections are stored as a reference of name, origin and type, with a user
 * section's own fields beside it, and reading resolves that reference through the section manager,
 * which may create sections. A caller that must undo such creations constructs SectionsMade before
 * it reads.
 */
#include "editors/common/MIRU_TemplateJson.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>

#include "generation/MIRU_ToolsHelper.h"
#include "platform.h"
#include "sections/MIRU_Section.h"
#include "sections/MIRU_SectionMgr.h"

namespace miru::tpl {

bool CanReadFile(const std::wstring& path) {
    std::ifstream file(WStrToAStr(path), std::ios::binary);
    return file.is_open();
}

const Json::Value* Member(const Json::Value& value, const char* key) {
    // JsonCpp's find raises an error on scalars and arrays, so these are answered here as
    // "absent". The returned pointer points into `value` and holds only while that stays alive and
    // unchanged.
    if (!value.isObject()) return nullptr;
    return value.find(key, key + std::char_traits<char>::length(key));
}

bool HasString(const Json::Value& value, const char* key) {
    const Json::Value* m = Member(value, key);
    return m && m->isString();
}

bool HasBool(const Json::Value& value, const char* key) {
    const Json::Value* m = Member(value, key);
    return m && m->isBool();
}

bool HasNumber(const Json::Value& value, const char* key) {
    const Json::Value* m = Member(value, key);
    return m && m->isNumeric() && std::isfinite(m->asDouble());
}

bool HasObject(const Json::Value& value, const char* key) {
    const Json::Value* m = Member(value, key);
    return m && m->isObject();
}

bool HasArray(const Json::Value& value, const char* key) {
    const Json::Value* m = Member(value, key);
    return m && m->isArray();
}

// Collects members named prefix plus a decimal number within first to last, in numeric order, so
// 10 follows 2. With prefix "J" and range 0 to 3, "J2" is taken, while "J", "Jx", "J02" and "J4"
// are passed over.
std::map<unsigned, const Json::Value*> NumberedMembers(const Json::Value& value, const std::string& prefix,
                                                       unsigned first, unsigned last) {
    std::map<unsigned, const Json::Value*> members;
    if (!value.isObject()) return members;
    for (const std::string& key : value.getMemberNames()) {
        if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string digits = key.substr(prefix.size());
        if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
        // Without leading zeros each number has exactly one spelling, so two members cannot
        // compete for one map key.
        if (digits.size() > 1 && digits[0] == '0') continue;
        // Ten digits are enough for the largest 32-bit value, 4294967295, and keep strtoull from
        // overflowing; a larger ten-digit number fails the range check below.
        if (digits.size() > 10) continue;
        const unsigned long long number = std::strtoull(digits.c_str(), nullptr, 10);
        if (number < first || number > last) continue;
        members[static_cast<unsigned>(number)] = Member(value, key.c_str());
    }
    return members;
}

bool HasCount(const Json::Value& value, const char* key, unsigned limit) {
    const Json::Value* m = Member(value, key);
    if (!m || !m->isNumeric()) return false;
    const double x = m->asDouble();
    // Whole numbers pass even when written as 3.0, while 2.5, negatives and NaN fail. The upper
    // bound keeps the cast to unsigned in Count within range.
    return x >= 0.0 && x <= static_cast<double>(limit) && std::floor(x) == x;
}

std::string String(const Json::Value& value, const char* key, const std::string& fallback) {
    return HasString(value, key) ? Member(value, key)->asString() : fallback;
}

bool Bool(const Json::Value& value, const char* key, bool fallback) {
    return HasBool(value, key) ? Member(value, key)->asBool() : fallback;
}

double Number(const Json::Value& value, const char* key, double fallback) {
    return HasNumber(value, key) ? Member(value, key)->asDouble() : fallback;
}

unsigned Count(const Json::Value& value, const char* key, unsigned limit, unsigned fallback) {
    return HasCount(value, key, limit) ? static_cast<unsigned>(Member(value, key)->asDouble()) : fallback;
}

// Checks the whole tree recursively. The bound applies to arrays only; an object may have more
// members, but each of them is searched for oversized arrays.
bool WithinListBound(const Json::Value& value) {
    if (value.isArray() && value.size() > kMaxListElements) return false;
    if (!value.isArray() && !value.isObject()) return true;
    for (const Json::Value& element : value)
        if (!WithinListBound(element)) return false;
    return true;
}

// All or nothing: one bad element returns false and leaves `out` as it was. An empty array
// succeeds and empties `out`.
bool Numbers(const Json::Value& value, const char* key, std::vector<double>& out) {
    if (!HasArray(value, key)) return false;
    const Json::Value& array = *Member(value, key);
    if (array.size() > kMaxListElements) return false;
    std::vector<double> numbers;
    numbers.reserve(array.size());
    for (const Json::Value& element : array) {
        if (!element.isNumeric() || !std::isfinite(element.asDouble())) return false;
        numbers.push_back(element.asDouble());
    }
    out = std::move(numbers);
    return true;
}

bool WriteSectionRef(Json::Value& target, const SectionKeys& keys, const KX_ID& section,
                     Json::Value* userTarget) {
    MIRU_ObjPtr<MIRU_SectionBase> s(section);
    // An id that resolves to no section leaves the target untouched, so the caller decides what
    // stands in for it.
    if (!s.Ptr()) return false;
    target[keys.name] = s->GetSectionName();
    target[keys.fromLibrary] = !s->GetBeUser();
    target[keys.type] = static_cast<Json::UInt>(MIRU_SectionMgr::TypeOfSection(section));
    if (s->GetBeUser() && userTarget) (void)s->ToJson(*userTarget);
    return true;
}

bool HasSectionRef(const Json::Value& value, const SectionKeys& keys) {
    // The type range includes SectionType_All itself.
    return HasString(value, keys.name) && HasBool(value, keys.fromLibrary) &&
           HasCount(value, keys.type, SectionType_All);
}

KX_ID ReadSectionRef(const Json::Value& value, const SectionKeys& keys, const Json::Value& userData) {
    if (!HasSectionRef(value, keys)) return KX_ID();
    const std::string name = String(value, keys.name);
    const bool fromLibrary = Bool(value, keys.fromLibrary);
    const int type = static_cast<int>(Count(value, keys.type, SectionType_All));
    MIRU_SectionMgr& manager = *MIRU_SectionMgr::Instance();
    // Looked up before the call below, which may create the section. Comparing the two ids
    // afterwards tells a new section from one that already existed, and only a new one may be
    // deleted here.
    const KX_ID before = manager.FindByName(name);
    const KX_ID found = MIRU_ToolsHelper::Instance()->FindOrCreateSection(name, fromLibrary, type, userData);
    if (fromLibrary || !found.IsValid() || found == before) return found;
    // A user section whose fields the file does not carry comes back empty and nameless: such a section
    // describes nothing, so it is taken back and the reference names no section.
    MIRU_ObjPtr<MIRU_SectionBase> made(found);
    if (made.Ptr() && made->GetSectionName().empty()) {
        manager.Delete(found);
        return KX_ID();
    }
    return found;
}

bool NamesMissingSection(const Json::Value& value, const SectionKeys& keys, const KX_ID& read) {
    // An invalid id alone is no error, since WriteRoleSection stores an empty name for a role
    // without a section. Only a reference that gives a name and still found nothing counts as
    // missing.
    return !read.IsValid() && !String(value, keys.name).empty();
}

// Remembers the ids present now; TakeBack measures against this snapshot, so the object must exist
// before the first reference is read.
SectionsMade::SectionsMade() : m_before(MIRU_SectionMgr::Instance()->GetSectionIDs()) {}

// Deletes each section that is absent from the snapshot, whoever created it since. The constant
// false lets a failing reader undo and report failure in one return statement.
bool SectionsMade::TakeBack() const {
    MIRU_SectionMgr& manager = *MIRU_SectionMgr::Instance();
    for (const KX_ID& id : manager.GetSectionIDs())
        if (std::find(m_before.begin(), m_before.end(), id) == m_before.end()) manager.Delete(id);
    return false;
}

void WriteRoleSection(Json::Value& sections, const SectionRole& role, const KX_ID& id) {
    const SectionKeys& keys = role.keys;
    // A user section's fields go straight into `sections` here, where another role's fields of the
    // same name can replace them. The copy under userKey below keeps them apart for each role.
    if (!WriteSectionRef(sections, keys, id, &sections)) {
        // The placeholder still passes HasSectionRef, but its empty name refers to nothing.
        sections[keys.name] = "";
        sections[keys.fromLibrary] = true;
        sections[keys.type] = 0u;
        return;
    }
    Json::Value own;
    if (WriteSectionRef(own, keys, id, &own)) {
        // Dropping the three reference keys leaves only the user section's own fields. For a
        // library section nothing remains, and no userKey member is written.
        for (const char* key : {keys.name, keys.fromLibrary, keys.type})
            own.removeMember(key);
        if (!own.empty()) sections[role.userKey] = own;
    }
}

KX_ID ReadRoleSection(const Json::Value& sections, const SectionRole& role) {
    const Json::Value* own = Member(sections, role.userKey);
    // The role's own object is preferred; without one, the fields lying directly in `sections`
    // serve as the user data.
    return ReadSectionRef(sections, role.keys, own && own->isObject() ? *own : sections);
}

// `lists` needs one valid pointer per role, in the order of keys.roles; index j across these lists
// forms one entry.
void WriteSectionList(Json::Value& sections, const SectionListKeys& keys, std::size_t count,
                      const std::vector<const std::vector<KX_ID>*>& lists) {
    Json::Value& entries = sections[keys.entries];
    entries = Json::Value(Json::objectValue);
    entries[keys.count] = static_cast<Json::UInt>(count);
    for (std::size_t j = 0; j < count; ++j) {
        Json::Value entry;
        std::vector<Json::Value> users(keys.roles.size());
        bool written = true;
        for (std::size_t r = 0; r < keys.roles.size() && written; ++r)
            written =
                j < lists[r]->size() && WriteSectionRef(entry, keys.roles[r].keys, (*lists[r])[j], &users[r]);
        // An entry is written only when every role has a section, and numbers are not closed up:
        // with count 3 and a gap at 1, entries 0 and 2 are stored and the count stays 3.
        if (!written) continue;
        for (std::size_t r = 0; r < keys.roles.size(); ++r)
            if (!users[r].isNull()) entry[keys.roles[r].userKey] = users[r];
        entries[keys.entries + std::to_string(j)] = entry;
    }
}

bool SectionListReadable(const Json::Value& sections, const SectionListKeys& keys) {
    const Json::Value* list = Member(sections, keys.entries);
    // A missing list is acceptable and reads as empty; one that is present must be an object with
    // a valid count.
    return !list || (list->isObject() && HasCount(*list, keys.count, std::numeric_limits<unsigned>::max()));
}

bool ReadSectionList(const Json::Value& sections, const SectionListKeys& keys,
                     std::vector<std::vector<KX_ID>>& out) {
    out.assign(keys.roles.size(), {});
    const Json::Value* list = Member(sections, keys.entries);
    if (!list) return true;
    const unsigned count = Count(*list, keys.count, std::numeric_limits<unsigned>::max());
    // Leaving here also protects count - 1 below, which would wrap round to 4294967295 for zero.
    if (count == 0) return true;
    // Joints 0 to count - 1, as far as the file has them.
    for (const auto& numbered : NumberedMembers(*list, keys.entries, 0, count - 1)) {
        const Json::Value* entry = numbered.second;
        const auto complete = std::all_of(keys.roles.begin(), keys.roles.end(), [&](const SectionRole& role) {
            return HasSectionRef(*entry, role.keys);
        });
        // Incomplete entries are skipped and the results close up: if only 0 and 2 are complete,
        // they land at positions 0 and 1.
        if (!complete) continue;
        std::vector<KX_ID> read;
        for (const SectionRole& role : keys.roles) {
            const Json::Value* user = Member(*entry, role.userKey);
            read.push_back(ReadSectionRef(*entry, role.keys, user ? *user : Json::Value()));
        }
        // One unresolved role fails the whole read. Earlier entries stay in `out`, and sections
        // already created stay in the manager until the caller takes them back.
        if (std::any_of(read.begin(), read.end(), [](const KX_ID& id) { return !id.IsValid(); }))
            return false;
        // Appending only after all roles have resolved keeps the lists equally long, so out[0][k]
        // and out[1][k] belong to the same entry.
        for (std::size_t r = 0; r < read.size(); ++r)
            out[r].push_back(read[r]);
    }
    return true;
}

bool Bools(const Json::Value& value, const char* key, std::vector<bool>& out) {
    // The size is checked before any element is read; as in Numbers, `out` changes only on full
    // success.
    if (!HasArray(value, key) || Member(value, key)->size() > kMaxListElements) return false;
    std::vector<bool> flags;
    for (const Json::Value& element : *Member(value, key)) {
        if (!element.isBool()) return false;
        flags.push_back(element.asBool());
    }
    out = std::move(flags);
    return true;
}

bool Integers(const Json::Value& value, const char* key, std::vector<long long>& out) {
    if (!HasArray(value, key) || Member(value, key)->size() > kMaxListElements) return false;
    std::vector<long long> numbers;
    for (const Json::Value& element : *Member(value, key)) {
        if (!element.isNumeric()) return false;
        const double number = element.asDouble();
        // Accepts whole values in the signed 32-bit range although the result is long long: 3.0
        // passes, 2.5 and 2147483648 fail.
        if (!std::isfinite(number) || number != std::floor(number) || number < -2147483648.0 ||
            number > 2147483647.0)
            return false;
        numbers.push_back(static_cast<long long>(number));
    }
    out = std::move(numbers);
    return true;
}

// Stores the nodes as four parallel arrays, in which index i of each describes node i. ReadProgram
// relies on their equal lengths.
Json::Value WriteProgram(const ProgramKeys& keys, const std::string& name,
                         const std::vector<BeamHangLineNode>& nodes) {
    Json::Value program(Json::objectValue);
    program[keys.name] = name;
    Json::Value lengths(Json::arrayValue), left(Json::arrayValue), right(Json::arrayValue),
        vertical(Json::arrayValue);
    for (const BeamHangLineNode& node : nodes) {
        lengths.append(node.length);
        left.append(node.left);
        right.append(node.right);
        vertical.append(node.vertical);
    }
    program[keys.lengths] = lengths;
    program[keys.left] = left;
    program[keys.right] = right;
    program[keys.vertical] = vertical;
    return program;
}

std::optional<BeamHangLineProgramInfo> ReadProgram(const Json::Value& program, const ProgramKeys& keys) {
    if (!HasString(program, keys.name)) return std::nullopt;
    std::vector<double> lengths;
    std::vector<bool> left, right, vertical;
    if (!Numbers(program, keys.lengths, lengths) || !Bools(program, keys.left, left) ||
        !Bools(program, keys.right, right) || !Bools(program, keys.vertical, vertical))
        return std::nullopt;
    // A program needs at least one node, and unequal arrays could not be matched up by index.
    if (lengths.empty() || left.size() != lengths.size() || right.size() != lengths.size() ||
        vertical.size() != lengths.size())
        return std::nullopt;
    double total = 0.0;
    for (double length : lengths)
        total += length;
    // Twice the total must also be finite: two lengths of 5e307 sum to 1e308, but doubling that
    // exceeds the double range of about 1.8e308, so the program is refused.
    if (!std::isfinite(2.0 * total)) return std::nullopt;
    BeamHangLineProgramInfo read;
    read.name = String(program, keys.name);
    for (std::size_t i = 0; i < lengths.size(); ++i)
        read.nodes.emplace_back(lengths[i], left[i], right[i], vertical[i]);
    return read;
}

} // namespace miru::tpl
