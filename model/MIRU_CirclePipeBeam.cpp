#include "model/MIRU_CirclePipeBeam.h"

#include "core/MIRU_GJMgr.h"
#include "loads/MIRU_GJOneHangLineProgram.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

const BeamHangLineNode kPlainNode(MIRU_CirclePipeBeam::kPanelLength, false, false, false);
const BeamHangLineNode kHangNode(MIRU_CirclePipeBeam::kPanelLength, true, true, true);

} // namespace

void MIRU_CirclePipeBeam::ApplyDefaults(std::vector<double> panels, const std::vector<BeamHangLineNode>& nodes) {
    // The dropped program ids are the editor's to clean up when it closes: a reset that is then
    // cancelled restores the old list, which must still find its programs.
    m_BeamSecLength = std::move(panels);
    m_GJHangLineProgram.clear();
    (void)AddNewProgram("GX_1", ComputeHangLinePoints(nodes, true));
}

void MIRU_CirclePipeBeam::InitDefault() {
    ClearFrameID();
    SetFrameName(MIRU_GJMgr::Instance()->MakeUniqueName("CPB_1", RTTI()));
    m_Section = miru::FindOrCreateLibrarySection("D194X10.0", SectionType_CirclePipe);
    (void)SetBeamLength(20000.0);
    m_BeSymmetric = true;
    SetLoadWind(1.3, 2.0);

    const double p = kPanelLength;
    const int n = static_cast<int>(0.5 * m_BeamLength / p);
    std::vector<double> panels;
    std::vector<BeamHangLineNode> nodes;
    for (int i = 0; i <= n; ++i) {
        if (i == 0) {
            panels.push_back(0.0);
            nodes.emplace_back(0.0, false, false, false);
        } else {
            panels.push_back(p);
            nodes.push_back(i == n || i == n / 2 + 1 ? kHangNode : kPlainNode);
        }
    }
    ApplyDefaults(std::move(panels), nodes);
}

void MIRU_CirclePipeBeam::PanelsForLength(double length, std::vector<double>& panels,
                                          std::vector<BeamHangLineNode>& nodes) {
    const double p = kPanelLength;
    panels.clear();
    nodes.clear();
    panels.push_back(0.0);
    nodes.emplace_back(0.0, false, false, false);
    // Signed counts, and none for a length that is not positive: the stored length may be any value the
    // setter lets through, negative ones included.
    const int n = length > 0.0 ? static_cast<int>(length / p) : 0;
    const double r = (length - p * n) * 0.5;
    if (r > 0.001) {
        panels.push_back(r);
        nodes.emplace_back(r, false, false, false);
    }
    if (n == 0) return;
    const int h = n / 2;
    if (n % 2 == 0) {
        for (int i = 0; i < h; ++i) {
            panels.push_back(p);
            nodes.push_back(i == h - 1 || i == h / 2 + 1 ? kHangNode : kPlainNode);
        }
    } else if (n >= 3) {
        for (int j = 0; j <= h - 2; ++j) {
            panels.push_back(p);
            nodes.push_back(j == h / 2 + 1 ? kHangNode : kPlainNode);
        }
        // The middle panel that the mirror shares.
        panels.push_back(1.5 * p);
        nodes.emplace_back(1.5 * p, true, true, true);
    } else {
        // One panel: a half panel up to the middle node, which carries the hang points.
        panels.push_back(0.5 * p);
        nodes.emplace_back(0.5 * p, true, true, true);
    }
}

void MIRU_CirclePipeBeam::InitDefaultWithLength(double target) {
    ClearFrameID();
    SetFrameName(MIRU_GJMgr::Instance()->MakeUniqueName("CPB_1", RTTI()));
    m_Section = miru::FindOrCreateLibrarySection("D194X12.0", SectionType_CirclePipe);
    (void)SetBeamLength(target);
    m_BeSymmetric = true;
    SetLoadWind(1.3, 2.0);

    std::vector<double> panels;
    std::vector<BeamHangLineNode> nodes;
    PanelsForLength(m_BeamLength, panels, nodes);
    ApplyDefaults(std::move(panels), nodes);
}

void MIRU_CirclePipeBeam::CopyFrom(const KX_ID& source) {
    MIRU_ObjPtr<MIRU_CirclePipeBeam> from(source);
    if (!from.Ptr()) return;
    // Everything is taken from the source before anything changes, so a beam can copy itself.
    const std::string name = from->GetFrameName();
    const double length = from->m_BeamLength;
    const KX_ID section = from->m_Section;
    const bool symmetric = from->m_BeSymmetric;
    const LoadWindPair wind = from->m_LoadWind;
    const std::vector<double> panels = from->m_BeamSecLength;
    const std::vector<KX_ID> programs = from->m_GJHangLineProgram;

    SetFrameName(MIRU_GJMgr::Instance()->MakeUniqueName("Copy_" + name, RTTI()));
    ClearFrameID();
    (void)SetBeamLength(length);
    m_Section = section;
    m_BeSymmetric = symmetric;
    m_LoadWind = wind;
    m_BeamSecLength = panels;
    m_GJHangLineProgram = miru::CopyPrograms<MIRU_BeamOneHangLineProgram>(programs);
}

std::vector<BeamHangLineProgramNodes> MIRU_CirclePipeBeam::GetHangLinePrograms() const {
    return ProgramsAsNodes(m_BeamSecLength, 0.0);
}

void MIRU_CirclePipeBeam::SetHangLinePrograms(std::vector<BeamHangLineProgramNodes> programs) {
    StoreNodePrograms(programs, m_BeSymmetric);
}
