#include "model/MIRU_GJMgr.h"

#include <algorithm>
#include <cstdlib>

#include "model/MIRU_HangLineProgram.h"
#include "model/MIRU_AColumn.h"
#include "model/MIRU_BeamBase.h"
#include "model/MIRU_CirclePipeColumn.h"
#include "model/MIRU_GCLR.h"
#include "model/MIRU_GJBase.h"
#include "model/MIRU_TrussColumn.h"
#include "model/MIRU_WindSailColumn.h"
#include "platform.h"

void MIRU_GJMgr::Load() {
    m_ids.clear();
    for (const auto& [record, objects] : KX_Domain::MIRU.GetObjects())
        for (const auto& [number, id] : objects)
            if (id.IsDerived(MIRU_GJBase::RTTI())) m_ids.push_back(id);
}

void MIRU_GJMgr::Filter(std::vector<KX_ID>& out, const KX_RTTI* record, bool derived) const {
    out.clear();
    for (const KX_ID& id : m_ids)
        if (id.IsValid() && (derived ? id.IsDerived(record) : id.IsExactly(record))) out.push_back(id);
}

void MIRU_GJMgr::RemoveAllOfClass(const KX_RTTI* record) {
    std::erase_if(m_ids, [record](const KX_ID& id) { return id.IsExactly(record); });
}

void MIRU_GJMgr::AppendAll(const std::vector<KX_ID>& ids) {
    m_ids.insert(m_ids.end(), ids.begin(), ids.end());
}

void MIRU_GJMgr::AddUnique(const KX_ID& id) {
    std::size_t index = 0;
    if (!IndexOf(id, index)) m_ids.push_back(id);
}

void MIRU_GJMgr::Remove(const KX_ID& id) {
    std::size_t index = 0;
    if (!IndexOf(id, index)) return;
    // Every entry of the id goes, so that the list keeps no id of the destroyed object.
    std::erase(m_ids, id);
    // A beam or a ground-wire column takes the hang-line programs it lists along.
    if (MIRU_ObjPtr<MIRU_BeamBase> beam(id); beam.Ptr())
        beam->DestroyHangLinePrograms();
    else if (MIRU_ObjPtr<MIRU_GCLR> gclr(id); gclr.Ptr())
        gclr->DestroyHangLinePrograms();
    // The columns keep no reference to a removed ground-wire column or fire wall, and the document's
    // hang-line programs no rows of the removed component.
    if (miru::IsGroundWireColumnId(id)) {
        DetachGCLR(id);
        DetachFromWindSailColumns(id);
    }
    if (miru::IsFireWallId(id)) DetachFireWall(id);
    ForgetInHangLinePrograms(id);
    id.Destroy();
}

void MIRU_GJMgr::ForgetInHangLinePrograms(const KX_ID& component) {
    for (const auto& [number, id] : MIRU_HangLineProgram::RTTI()->GetObjects()) {
        MIRU_ObjPtr<MIRU_HangLineProgram> program(id);
        if (!program.Ptr()) continue;
        std::vector<GJHangLineEntry> entries = program->GetGJHangLineProgram();
        if (std::erase_if(entries, [&](const GJHangLineEntry& entry) { return entry.GetGJId() == component; }) > 0)
            program->SetGJHangLineProgram(entries);
    }
}

void MIRU_GJMgr::DetachGCLR(const KX_ID& gclr) {
    for (const KX_ID& id : m_ids) {
        if (!id.IsValid()) continue;
        if (id.IsExactly(MIRU_AColumn::RTTI())) {
            MIRU_ObjPtr<MIRU_AColumn> column(id);
            if (column.Ptr() && column->GetGCLR() == gclr) {
                column->ClearGCLR();
                column->SetHasExtra(false);
            }
        } else if (id.IsExactly(MIRU_CirclePipeColumn::RTTI())) {
            MIRU_ObjPtr<MIRU_CirclePipeColumn> column(id);
            if (column.Ptr() && column->GetGCLR() == gclr) {
                column->ClearGCLR();
                column->SetHasExtra(false);
            }
        } else if (MIRU_ObjPtr<MIRU_TrussColumn> lattice(id); lattice.Ptr() && lattice->GetGCLR() == gclr) {
            lattice->ClearGCLR();
        }
    }
}

void MIRU_GJMgr::DetachFromWindSailColumns(const KX_ID& gclr) {
    for (const KX_ID& id : m_ids) {
        MIRU_ObjPtr<MIRU_WindSailColumn> column(id);
        if (column.Ptr() && column->GetGCLR() == gclr) column->ClearGCLR();
    }
}

void MIRU_GJMgr::DetachFireWall(const KX_ID& wall) {
    for (const KX_ID& id : m_ids) {
        MIRU_ObjPtr<MIRU_AColumn> column(id);
        if (column.Ptr() && column->GetFireWall_RC() == wall) column->ClearFireWall_RC();
    }
}

void MIRU_GJMgr::AddFrame(const KX_ID& id, int group, const std::vector<int>& elementIds) {
    std::size_t index = 0;
    if (!IndexOf(id, index)) return;
    MIRU_ObjPtr<MIRU_GJBase> component(id);
    if (component.Ptr()) component->AddFrame(FrameRecord(group, elementIds));
}

void MIRU_GJMgr::RemoveFrame(const KX_ID& id, int group) {
    std::size_t index = 0;
    if (!IndexOf(id, index)) return;
    MIRU_ObjPtr<MIRU_GJBase> component(id);
    if (component.Ptr()) component->RemoveFrame(group);
}

void MIRU_GJMgr::RemoveFrames(const KX_ID& id, const std::vector<int>& groups) {
    std::size_t index = 0;
    if (!IndexOf(id, index)) return;
    MIRU_ObjPtr<MIRU_GJBase> component(id);
    if (component.Ptr()) component->RemoveFrames(groups);
}

bool MIRU_GJMgr::IsNameTaken(const std::string& name, const KX_RTTI* record) const {
    std::vector<KX_ID> same;
    Filter(same, record, true);
    return std::any_of(same.begin(), same.end(), [&name](const KX_ID& id) {
        MIRU_ObjPtr<MIRU_GJBase> component(id);
        return component.Ptr() && component->GetFrameName() == name;
    });
}

std::string MIRU_GJMgr::MakeUniqueName(const std::string& name, const KX_RTTI* record) const {
    std::string candidate = name;
    while (IsNameTaken(candidate, record)) {
        const std::vector<std::string> parts = StringUtil::SplitByChar(candidate, '_');
        std::string stem = parts.empty() ? candidate : parts.front();
        for (std::size_t i = 1; i + 1 < parts.size(); ++i)
            stem += "_" + parts[i];
        // The trailing number is read as a decimal number into a 32-bit int ("GZ_010" counts on to
        // "GZ_11"); the next number is counted without overflow.
        int number = 0;
        if (!parts.empty() && StringUtil::IsNumber(parts.back()))
            number = static_cast<int>(std::strtoul(parts.back().c_str(), nullptr, 10));
        candidate = stem + "_" + std::to_string(static_cast<long long>(number) + 1);
    }
    return candidate;
}

bool MIRU_GJMgr::IsSectionUsed(const KX_ID& section) const {
    for (const KX_ID& id : m_ids) {
        MIRU_ObjPtr<MIRU_GJBase> component(id);
        if (!component.Ptr()) continue;
        const std::vector<KX_ID> sections = component->GetSectionIDs();
        if (std::find(sections.begin(), sections.end(), section) != sections.end()) return true;
    }
    return false;
}

bool MIRU_GJMgr::IndexOf(const KX_ID& id, std::size_t& index) const {
    const auto found = std::find(m_ids.begin(), m_ids.end(), id);
    if (found == m_ids.end()) {
        index = static_cast<std::size_t>(-1);
        return false;
    }
    index = static_cast<std::size_t>(found - m_ids.begin());
    return true;
}
