// Reading and writing the component template files: typed access to JSON members and the section
// reference that templates carry.
//
// A template is a user's file: every member is type-tested before it is converted, and a member of the
// wrong type counts as missing, so a reader takes its "missing member" road instead of throwing. Counts
// read from a file are bounded by the caller.
#pragma once

#include <json/value.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kx.h"
#include "model/MIRU_BeamBase.h"

namespace miru::tpl {

// The most elements a template's number or flag list may have (segments, heights, program nodes): far
// above what an editor makes; a longer list makes the template unreadable. (Numbered entries need no such
// bound: only the entries present are read, whatever count the file gives.)
inline constexpr unsigned kMaxListElements = 1000;

// No array anywhere in the value (at any depth) has more than kMaxListElements elements. Every template
// reader asks this first, so that a file with a longer list is refused as a whole, before anything is
// read or made, also where a reader would otherwise only leave out the entry that holds the list.
bool WithinListBound(const Json::Value& value);
// The warning of an import whose file cannot be read at all (missing, or not readable by the user), beside
// the one of a file whose content is no template.
inline constexpr const wchar_t* kUnreadableTemplateFile = L"模板文件读取失败，文件不存在或无法读取！";
inline constexpr const wchar_t* kBadTemplateFile = L"模板文件读取失败，文件内容不正确！";
// The file exists and opens for reading.
bool CanReadFile(const std::wstring& path);

// The member of an object, or null when `value` is no object or has no such member.
const Json::Value* Member(const Json::Value& value, const char* key);
// The member is present with that JSON type.
bool HasString(const Json::Value& value, const char* key);
bool HasBool(const Json::Value& value, const char* key);
bool HasNumber(const Json::Value& value, const char* key);
bool HasObject(const Json::Value& value, const char* key);
bool HasArray(const Json::Value& value, const char* key);
// A whole number from 0 to `limit`, given as an integer or an integral real.
bool HasCount(const Json::Value& value, const char* key, unsigned limit);

// The member's value; the fallback when it is missing or of another type.
std::string String(const Json::Value& value, const char* key, const std::string& fallback = {});
bool Bool(const Json::Value& value, const char* key, bool fallback = false);
double Number(const Json::Value& value, const char* key, double fallback = 0.0);
unsigned Count(const Json::Value& value, const char* key, unsigned limit, unsigned fallback = 0);
// Every element of an array member, when all of them are finite numbers and there are at most
// kMaxListElements; false (out untouched) otherwise.
bool Numbers(const Json::Value& value, const char* key, std::vector<double>& out);

// The members of an object whose keys are `prefix` followed by a number in `first` .. `last`, written in
// decimal without leading zeros, by number. Only the members present are looked at, so a large range
// read from a file costs nothing, and a gap in the numbers skips only the numbers missing.
std::map<unsigned, const Json::Value*> NumberedMembers(const Json::Value& value, const std::string& prefix,
                                                       unsigned first, unsigned last);

// The three keys of one section reference: name, library flag and type bit.
struct SectionKeys {
    const char* name;
    const char* fromLibrary;
    const char* type;
};

// Writes the reference of a section into `target`: its name, whether it comes from the host library and
// its type bit. A user-defined section also writes its own JSON fields into `userTarget` (which may be
// `target`). An id that names no section writes nothing; false then.
bool WriteSectionRef(Json::Value& target, const SectionKeys& keys, const KX_ID& section,
                     Json::Value* userTarget);
// All three keys are present with their types (string, boolean, whole number).
bool HasSectionRef(const Json::Value& value, const SectionKeys& keys);
// The section a reference names, found or created by the section manager's rules; `userData` holds the
// fields of a user-defined section. The invalid id when it cannot be had (or the keys are not there).
KX_ID ReadSectionRef(const Json::Value& value, const SectionKeys& keys, const Json::Value& userData);

// True when the reference names a section (its name is not empty) that `read`, what ReadSectionRef gave for
// it, is not: a library name the library lacks, or a user section that could not be made.
bool NamesMissingSection(const Json::Value& value, const SectionKeys& keys, const KX_ID& read);

// The sections made while a template's references are resolved, so that a reader that refuses the file
// after all (a reference names a section nobody can find or make) takes them back and the document keeps
// the sections it had.
class SectionsMade {
public:
    SectionsMade();
    // Deletes every section the manager holds now and did not hold when this was made; returns false, the
    // reader's answer for the refused file.
    bool TakeBack() const;

private:
    std::vector<KX_ID> m_before;
};

// A section of one role (a column's leg, its brace, a joint's strut) in a template: its reference keys and
// the member under which a user-defined section's own fields go.
struct SectionRole {
    SectionKeys keys;
    const char* userKey;
};

// Writes a role's section into a template's shared sections object: the reference, and for a user section
// its fields both into the shared object itself (as older files have them, where two roles of the same
// kind would share them) and under the role's own member. No section writes a reference that names none,
// so that the file is still read back (and the role is then left without a section).
void WriteRoleSection(Json::Value& sections, const SectionRole& role, const KX_ID& id);
// The section a role's reference in the shared object names, found or made (ReadSectionRef); a user
// section's fields come from the role's own member when the file has one, else from the shared object.
KX_ID ReadRoleSection(const Json::Value& sections, const SectionRole& role);

// A numbered section list in a template's sections object: the member `entries` holds the count under
// `count` and, per joint j, an entry `entries` + j with one reference of every role, each role's user
// section fields under the role's own member.
struct SectionListKeys {
    const char* entries;
    const char* count;
    std::vector<SectionRole> roles;
};
// Writes the list of `count` joints: `lists` holds one section list per role. A joint gets an entry only
// when each role's list has its section and every one of those sections exists.
void WriteSectionList(Json::Value& sections, const SectionListKeys& keys, std::size_t count,
                      const std::vector<const std::vector<KX_ID>*>& lists);
// The list is missing, or an object with a whole-number count.
bool SectionListReadable(const Json::Value& sections, const SectionListKeys& keys);
// The sections of the joints 0 to count - 1 that the file has with a reference of every role, found or
// made, one list per role in `out`; a missing list gives empty ones. False when a section cannot be had;
// the caller's SectionsMade then takes back what the read made.
bool ReadSectionList(const Json::Value& sections, const SectionListKeys& keys,
                     std::vector<std::vector<KX_ID>>& out);

// Every element of an array member, when all of them are booleans; false (out untouched) otherwise.
bool Bools(const Json::Value& value, const char* key, std::vector<bool>& out);
// Every element of an array member, when all of them are whole numbers within the 32-bit range; false (out
// untouched) otherwise.
bool Integers(const Json::Value& value, const char* key, std::vector<long long>& out);

// The keys of one member hang-line program in a template: its name and the four parallel node arrays.
struct ProgramKeys {
    const char* name;
    const char* lengths;
    const char* left;
    const char* right;
    const char* vertical;
};
// A program entry: the name and the four arrays (written also when empty, so that the entry reads back).
Json::Value WriteProgram(const ProgramKeys& keys, const std::string& name,
                         const std::vector<BeamHangLineNode>& nodes);
// One program of the file: its name and nodes; nothing when a key is missing, of another type, the four
// lists differ in length, or there are no nodes (a program without nodes would be invisible in an editor)
// or their lengths add up to no number.
std::optional<BeamHangLineProgramInfo> ReadProgram(const Json::Value& program, const ProgramKeys& keys);

} // namespace miru::tpl
