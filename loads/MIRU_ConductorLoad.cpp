/*
 * Turns load records into text and back, copies conductor loads, fills them with defaults and
 * finds a record by load case name. Defaults and lookup both address a record by its position in
 * ConductorConditionLabels, so the numbers in the FindAmong lists and the DefaultRecord calls must
 * agree. Unique names come from MIRU_ConductorLoadMgr, whose first use builds the manager and may
 * create default loads through InitDefault(false).
 */
#include "loads/MIRU_ConductorLoad.h"

#include <vector>

#include "core/MIRU_TypedNumber.h"
#include "loads/MIRU_ConductorLoadMgr.h"
#include "loads/MIRU_LoadTables.h"
#include "core/MIRU_TextCodec.h"
#include "platform.h"

// --- ConductorLoadCoef ---------------------------------------------------------------------------------------

std::string ConductorLoadCoef::ToText() const {
    return m_label + "," + DoubleToString(m_h) + "," + DoubleToString(m_r) + "," + DoubleToString(m_v);
}

bool ConductorLoadCoef::FromText(const std::string& text) {
    std::vector<std::string> pieces;
    // The numbers are parsed into a local array first, so a late failure changes nothing:
    // "D12k,29,7,x" yields 29 and 7, fails on "x" and returns before m_label is assigned.
    double values[3] = {};
    if (!SplitRecordFields(text, 4, pieces)) return false;
    for (std::size_t i = 0; i < 3; ++i)
        if (!ParseFiniteNumber(pieces[i + 1], values[i])) return false;
    m_label = pieces[0];
    m_h = values[0];
    m_r = values[1];
    m_v = values[2];
    return true;
}

// --- MIRU_ConductorLoad ---------------------------------------------------------------------------------------

void MIRU_ConductorLoad::CopyFrom(const KX_ID& source) {
    MIRU_ObjPtr<MIRU_ConductorLoad> from(source);
    if (!from.Ptr()) return;
    // GetRTTI() limits the name check to loads of this object's own class, whatever class the
    // source has.
    m_LoadName = MIRU_ConductorLoadMgr::Instance()->MakeUniqueName("Copy_" + from->m_LoadName, GetRTTI());
    m_LineAngle = from->m_LineAngle;
    m_AddedWeight = from->m_AddedWeight;
    m_D11k = from->m_D11k;
    m_D12k = from->m_D12k;
    m_D13k = from->m_D13k;
    m_D21k = from->m_D21k;
    m_D22k = from->m_D22k;
}

void MIRU_ConductorLoad::InitDefault(bool) {
    (void)SetLineAngle(kDefaultLineAngle);
    (void)SetAddedWeight(kDefaultAddedWeight);
}

ConductorLoadCoef MIRU_ConductorLoad::FindCoefByCase(const std::string& name) {
    // Positions 4 and 5 are left out because their records exist only in beam loads, whose
    // override adds them.
    return FindAmong(name, {{1, &m_D11k}, {2, &m_D12k}, {3, &m_D13k}, {6, &m_D21k}, {7, &m_D22k}});
}

ConductorLoadCoef MIRU_ConductorLoad::FindAmong(const std::string& name, std::initializer_list<PositionRecord> tested) {
    (void)MIRU_ConductorLoadMgr::Instance();
    const std::vector<std::string> labels = MIRU_ConductorLoadMgr::GetConditionNames();
    // The positions are only meaningful against the full label table, so a list of another length
    // matches nothing.
    if (labels.size() != ConductorConditionLabels.size()) return {};
    // The first hit wins and is returned as a copy. For "D12k" position 1 fails, position 2
    // matches and the value of m_D12k comes back.
    for (const PositionRecord& entry : tested)
        if (entry.position < labels.size() && StringUtil::IsStringIn(labels[entry.position], name))
            return *entry.record;
    return {};
}

ConductorLoadCoef MIRU_ConductorLoad::DefaultRecord(std::size_t position, double h, double r, double v) {
    return ConductorLoadCoef(std::string(ConductorConditionLabels.at(position)), h, r, v);
}

void MIRU_ConductorLoad::InitCommonDefaults(bool unique_name, const std::string& name,
                                            const std::array<DefaultValues, 5>& values) {
    if (unique_name) m_LoadName = MIRU_ConductorLoadMgr::Instance()->MakeUniqueName(name, GetRTTI());
    // The qualified call bypasses virtual dispatch. A plain InitDefault would run the subclass
    // version, which calls this method again without end.
    MIRU_ConductorLoad::InitDefault(unique_name);
    SetD11k(DefaultRecord(1, values[0].h, values[0].r, values[0].v));
    SetD12k(DefaultRecord(2, values[1].h, values[1].r, values[1].v));
    SetD13k(DefaultRecord(3, values[2].h, values[2].r, values[2].v));
    // The array index and the label position part here: values[3] belongs to position 6 and
    // values[4] to position 7.
    SetD21k(DefaultRecord(6, values[3].h, values[3].r, values[3].v));
    SetD22k(DefaultRecord(7, values[4].h, values[4].r, values[4].v));
}

// --- MIRU_BeamConductorLoad -----------------------------------------------------------------------------------

void MIRU_BeamConductorLoad::CopyFrom(const KX_ID& source) {
    // The base copy runs before the beam check, so a ground load as source still passes on its
    // shared values while D31k and D32k stay unchanged.
    MIRU_ConductorLoad::CopyFrom(source);
    MIRU_ObjPtr<MIRU_BeamConductorLoad> from(source);
    if (!from.Ptr()) return;
    m_D31k = from->m_D31k;
    m_D32k = from->m_D32k;
}

void MIRU_BeamConductorLoad::InitDefault(bool unique_name) {
    InitCommonDefaults(unique_name, MIRU_ConductorLoadMgr::kBeamLoadName,
                       {{{23.0, 6.0, 1.2}, {29.0, 7.0, 0.0}, {22.0, 6.0, 0.0}, {24.0, 6.0, 0.0}, {24.0, 6.0, 0.0}}});
    // Positions 4 and 5 lie outside the five shared records, so they are set separately.
    SetD31k(DefaultRecord(4, 26.0, 7.0, 0.0));
    SetD32k(DefaultRecord(5, 30.0, 7.5, 0.0));
}

ConductorLoadCoef MIRU_BeamConductorLoad::FindCoefByCase(const std::string& name) {
    return FindAmong(name, {{1, &m_D11k},
                            {2, &m_D12k},
                            {3, &m_D13k},
                            {4, &m_D31k},
                            {5, &m_D32k},
                            {6, &m_D21k},
                            {7, &m_D22k}});
}

// --- MIRU_GroundConductorLoad ---------------------------------------------------------------------------------

void MIRU_GroundConductorLoad::CopyFrom(const KX_ID& source) { MIRU_ConductorLoad::CopyFrom(source); }

void MIRU_GroundConductorLoad::InitDefault(bool unique_name) {
    InitCommonDefaults(unique_name, MIRU_ConductorLoadMgr::kGroundLoadName,
                       {{{3.5, 0.9, 1.0}, {4.3, 1.0, 0.0}, {3.0, 0.8, 0.0}, {3.2, 0.8, 0.0}, {3.2, 0.8, 0.0}}});
}
