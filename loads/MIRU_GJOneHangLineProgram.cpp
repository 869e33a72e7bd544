/*
 * Copies hang line programs and works on lists of program ids: it reads and finds names, makes a
 * name unique and destroys programs. The list functions keep no state of their own; the caller
 * passes the id vectors in. MakeUniqueProgramName alternates between a lookup through
 * FindProgramByName and the next numbered candidate, and DestroyDroppedPrograms compares two lists
 * and leaves the class filter to DestroyProgramObjects.
 */
#include "loads/MIRU_GJOneHangLineProgram.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

void MIRU_GJOneHangLineProgram::CopyFrom(const KX_ID& source) {
    MIRU_ObjPtr<MIRU_GJOneHangLineProgram> from(source);
    if (!from.Ptr()) return;
    // The name is taken over as it is, so source and copy share it until a caller renames one.
    m_HangLineProgramName = from->m_HangLineProgramName;
}

void MIRU_BeamOneHangLineProgram::CopyFrom(const KX_ID& source) {
    MIRU_ObjPtr<MIRU_BeamOneHangLineProgram> from(source);
    // The type check precedes the base copy, so a source of another kind leaves even the name
    // untouched.
    if (!from.Ptr()) return;
    MIRU_GJOneHangLineProgram::CopyFrom(source);
    m_LeftHangLinePoint = from->m_LeftHangLinePoint;
    m_RightHangLinePoint = from->m_RightHangLinePoint;
    m_VerticalHangLinePoint = from->m_VerticalHangLinePoint;
}

void MIRU_GroundOneHangLineProgram::CopyFrom(const KX_ID& source) {
    MIRU_ObjPtr<MIRU_GroundOneHangLineProgram> from(source);
    if (!from.Ptr()) return;
    MIRU_GJOneHangLineProgram::CopyFrom(source);
    m_HangLinePoint = from->m_HangLinePoint;
    m_HangLineAngle = from->m_HangLineAngle;
}

namespace miru {

std::vector<std::string> ProgramNames(const std::vector<KX_ID>& programs) {
    std::vector<std::string> names;
    for (const KX_ID& id : programs) {
        MIRU_ObjPtr<MIRU_GJOneHangLineProgram> program(id);
        // Ids without a program add no entry, so the result can be shorter than the list and its
        // indexes need not match.
        if (program.Ptr()) names.push_back(program->GetHangLineProgramName());
    }
    return names;
}

KX_ID FindProgramByName(const std::vector<KX_ID>& programs, const std::string& name) {
    for (const KX_ID& id : programs) {
        MIRU_ObjPtr<MIRU_GJOneHangLineProgram> program(id);
        if (program.Ptr() && program->GetHangLineProgramName() == name) return id;
    }
    return KX_ID();
}

std::string ProgramNameInList(const std::vector<KX_ID>& programs, const KX_ID& id) {
    // Membership is tested first, so an existing program outside the list also gives the empty
    // text.
    if (std::find(programs.begin(), programs.end(), id) == programs.end()) return {};
    MIRU_ObjPtr<MIRU_GJOneHangLineProgram> program(id);
    return program.Ptr() ? program->GetHangLineProgramName() : std::string();
}

namespace {

bool IsNameTaken(const std::vector<KX_ID>& programs, const std::string& name) {
    return FindProgramByName(programs, name).IsValid();
}

// The leading decimal digits of the text as a number; 0 when it does not begin with a digit. Digits
// beyond the range saturate.
std::uint64_t LeadingDecimal(const std::string& text) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t n = 0;
    for (const char c : text) {
        // The cast is needed because isdigit is undefined for negative char values, which bytes of
        // non-ASCII names can have.
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // The limit is tested before multiplying, so nothing wraps. Once n is kMax, further digits
        // keep it there.
        n = n > (kMax - digit) / 10 ? kMax : n * 10 + digit;
    }
    return n;
}

// The next candidate after a taken name.
std::string NextName(const std::string& name) {
    const std::size_t cut = name.find('_');
    const std::string prefix = cut == std::string::npos ? name : name.substr(0, cut);
    // Without an underscore the whole name is read for digits: "A" gives "A_1", "A_1" gives "A_2"
    // and "12" gives "12_13". Text after the number is lost, so "A_3_x" becomes "A_4".
    const std::string rest = cut == std::string::npos ? name : name.substr(cut + 1);
    const std::uint64_t n = LeadingDecimal(rest);
    if (n == std::numeric_limits<std::uint64_t>::max()) return name + "_1"; // no counting on past the range
    return prefix + "_" + std::to_string(n + 1);
}

} // namespace

std::string MakeUniqueProgramName(const std::vector<KX_ID>& programs, std::string name) {
    // Every taken candidate is the name of a distinct listed program, so this ends within the list size.
    while (IsNameTaken(programs, name))
        name = NextName(name);
    return name;
}

void DestroyProgramObjects(const std::vector<KX_ID>& programs, const KX_RTTI* record) {
    // A null or unrelated class destroys nothing.
    if (!record || !record->IsDerivedFrom(MIRU_GJOneHangLineProgram::RTTI())) return;
    for (const KX_ID& id : programs)
        if (id.IsDerived(record)) id.Destroy();
}

void DestroyDroppedPrograms(const std::vector<KX_ID>& before, const std::vector<KX_ID>& after,
                            const KX_RTTI* record) {
    std::vector<KX_ID> dropped;
    // With before {a, b, c} and after {a, c} only b is dropped; ids found only in after are
    // ignored.
    for (const KX_ID& id : before)
        if (std::find(after.begin(), after.end(), id) == after.end()) dropped.push_back(id);
    DestroyProgramObjects(dropped, record);
}

} // namespace miru
