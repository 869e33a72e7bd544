/*
 * Keeps an ordered list of program ids, filled by a scan of the domain, and hands frame changes on
 * to the programs behind them. The list holds ids and not pointers, so each operation opens a
 * program anew and skips an id that no longer gives one. Unique names come from searching this
 * list, so a program must be added before its name counts as taken.
 */
#include "model/MIRU_HangLineProgramMgr.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

#include "core/MIRU_Object.h"
#include "model/MIRU_HangLineProgram.h"
#include "model/MIRU_BeamBase.h"
#include "model/MIRU_GCLR.h"

void MIRU_HangLineProgramMgr::Load() {
    m_ids.clear();
    // The scan takes objects of exactly this class, whereas Add also accepts derived ones.
    for (const auto& [record, objects] : KX_Domain::MIRU.GetObjects())
        for (const auto& [number, id] : objects)
            if (id.IsExactly(MIRU_HangLineProgram::RTTI())) m_ids.push_back(id);
    if (!m_ids.empty()) return;
    MIRU_NewObject<MIRU_HangLineProgram> program(cur_rq_doc().Ptr());
    if (!program.Ptr()) return;
    // Without the flag: the manager is still being built, so the name is made here and not through
    // Instance().
    program->InitDefault(false);
    // The list is still empty here, so no name is taken and the first program name is used
    // unchanged. Listing the program afterwards keeps it from being compared with itself.
    program->SetProgramName(MakeUniqueName(MIRU_HangLineProgram::kFirstProgramName));
    m_ids.push_back(program->GetID());
}

namespace {

// The leading decimal digits as a number (0 without any); a number beyond half the range is held there,
// so that counting on from it cannot overflow.
std::int64_t LeadingNumber(const std::string& text) {
    constexpr std::int64_t kCap = std::numeric_limits<std::int64_t>::max() / 2;
    std::int64_t n = 0;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        // The test divides instead of multiplying, so it cannot overflow itself. "12b" goes 0, 1,
        // 12 and stops at the letter; once held at the cap, the number stays there for further
        // digits.
        n = n > (kCap - (c - '0')) / 10 ? kCap : n * 10 + (c - '0');
    }
    return n;
}

} // namespace

std::string MIRU_HangLineProgramMgr::MakeUniqueName(const std::string& name) const {
    if (!FindByName(name).IsValid()) return name;
    // Counts on from the name's number; every taken candidate is the name of another listed program, so
    // this ends within the list size.
    std::int64_t number = LeadingNumber(miru::ProgramNumberText(name)) + 1;
    // A taken name without the prefix has number 0, so its first candidate is "方案1"; for a taken
    // "方案4" it is "方案5", even if a lower number is free.
    std::string candidate = "方案" + std::to_string(number);
    while (FindByName(candidate).IsValid()) candidate = "方案" + std::to_string(++number);
    return candidate;
}

KX_ID MIRU_HangLineProgramMgr::FindByName(const std::string& name) const {
    for (const KX_ID& id : m_ids) {
        MIRU_ObjPtr<MIRU_HangLineProgram> program(id);
        if (program.Ptr() && program->GetProgramName() == name) return id;
    }
    return KX_ID();
}

std::vector<std::string> MIRU_HangLineProgramMgr::GetProgramNames() const {
    std::vector<std::string> names;
    for (const KX_ID& id : m_ids) {
        MIRU_ObjPtr<MIRU_HangLineProgram> program(id);
        if (program.Ptr()) names.push_back(program->GetProgramName());
    }
    return names;
}

void MIRU_HangLineProgramMgr::Add(const KX_ID& id) {
    if (id.IsDerived(MIRU_HangLineProgram::RTTI())) m_ids.push_back(id);
}

void MIRU_HangLineProgramMgr::Delete(const KX_ID& id) {
    if (!id.IsValid() || std::find(m_ids.begin(), m_ids.end(), id) == m_ids.end()) return;
    // Removes each occurrence, since Add does not check for duplicates, and does so before the
    // object is destroyed, so the list does not keep the id of a destroyed program.
    std::erase(m_ids, id);
    id.Destroy();
}

void MIRU_HangLineProgramMgr::RemoveFrame(const KX_ID& component, int frame) {
    // A program without an entry for the component returns early, so the call can go to the whole
    // list.
    for (const KX_ID& id : m_ids) {
        MIRU_ObjPtr<MIRU_HangLineProgram> program(id);
        if (program.Ptr()) program->RemoveFrame(component, frame);
    }
}

void MIRU_HangLineProgramMgr::RenumberFrame(const KX_ID& component, int old_frame, int new_frame) {
    for (const KX_ID& id : m_ids) {
        MIRU_ObjPtr<MIRU_HangLineProgram> program(id);
        if (program.Ptr()) program->RenumberFrame(component, old_frame, new_frame);
    }
}

bool MIRU_HangLineProgramMgr::IsMemberProgramUsed(const KX_ID& component, const std::string& member_program_name) const {
    const bool mentioned = std::any_of(m_ids.begin(), m_ids.end(), [&](const KX_ID& id) {
        MIRU_ObjPtr<MIRU_HangLineProgram> program(id);
        if (!program.Ptr()) return false;
        const std::vector<KX_ID> components = program->GetComponentIds();
        return std::find(components.begin(), components.end(), component) != components.end();
    });
    // Spares opening the component when no listed program has an entry for it.
    if (!mentioned) return false;
    if (MIRU_ObjPtr<MIRU_BeamBase> beam(component); beam.Ptr()) {
        // Member programs are compared by name, as the caller passes a name and not an id.
        for (const KX_ID& id : beam->GetGJHangLineProgram())
            if (beam->GetProgramName(id) == member_program_name) return true;
    } else if (MIRU_ObjPtr<MIRU_GCLR> column(component); column.Ptr()) {
        for (const KX_ID& id : column->GetGJHangLineProgram())
            if (column->GetProgramName(id) == member_program_name) return true;
    }
    return false;
}
