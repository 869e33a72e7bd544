#include "model/MIRU_CirclePipeBeam.h"

#include "model/MIRU_GJMgr.h"
#include "loads/MIRU_GJOneHangLineProgram.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

const BeamHangLineNode kStartNode(0.0, false, false, false);
const BeamHangLineNode kPlainNode(MIRU_CirclePipeBeam::kPanelLength, false, false, false);
const BeamHangLineNode kHangNode(MIRU_CirclePipeBeam::kPanelLength, true, true, true);

} // namespace

void MIRU_CirclePipeBeam::BeginDefaults(const char* sectionName, double length) {
    ClearFrameID();
    SetFrameName(MIRU_GJMgr::Instance()->MakeUniqueName("CPB_1", RTTI()));
    m_Section = miru::FindOrCreateLibrarySection(sectionName, SectionType_CirclePipe);
    (void)SetBeamLength(length); // a refused length keeps the stored one, which the panels then follow
    m_BeSymmetric = true;
    SetLoadWind(1.3, 2.0);
}

void MIRU_CirclePipeBeam::ApplyDefaults(const std::vector<BeamHangLineNode>& nodes) {
    m_BeamSecLength.clear();
    for (const BeamHangLineNode& node : nodes)
        m_BeamSecLength.push_back(node.length);
    // The dropped program ids are the editor's to clean up when it closes: a reset that is then
    // cancelled restores the old list, which must still find its programs.
    m_GJHangLineProgram.clear();
    (void)AddNewProgram("GX_1", ComputeHangLinePoints(nodes, true));
}

void MIRU_CirclePipeBeam::InitDefault() {
    BeginDefaults("D194X10.0", 20000.0);

    const int n = static_cast<int>(0.5 * m_BeamLength / kPanelLength);
    std::vector<BeamHangLineNode> nodes{kStartNode};
    for (int i = 1; i <= n; ++i)
        nodes.push_back(i == n || i == n / 2 + 1 ? kHangNode : kPlainNode);
    ApplyDefaults(nodes);
}

std::vector<BeamHangLineNode> MIRU_CirclePipeBeam::DefaultNodesForLength(double length) {
    const double p = kPanelLength;
    std::vector<BeamHangLineNode> nodes{kStartNode};
    // Signed counts, and none for a length that is not positive: the stored length may be any value the
    // setter lets through, negative ones included.
    const int n = length > 0.0 ? static_cast<int>(length / p) : 0;
    const double r = (length - p * n) * 0.5;
    if (r > 0.001) nodes.emplace_back(r, false, false, false);
    const int h = n / 2;
    if (n == 0) {
        // Shorter than one panel: the remainder alone, without hang points.
    } else if (n % 2 == 0) {
        for (int i = 0; i < h; ++i)
            nodes.push_back(i == h - 1 || i == h / 2 + 1 ? kHangNode : kPlainNode);
    } else if (n >= 3) {
        for (int j = 0; j <= h - 2; ++j)
            nodes.push_back(j == h / 2 + 1 ? kHangNode : kPlainNode);
        nodes.emplace_back(1.5 * p, true, true, true); // the middle panel that the mirror shares
    } else {
        nodes.emplace_back(0.5 * p, true, true, true); // one panel: a half panel up to the middle node
    }
    return nodes;
}

void MIRU_CirclePipeBeam::InitDefaultWithLength(double target) {
    BeginDefaults("D194X12.0", target);
    ApplyDefaults(DefaultNodesForLength(m_BeamLength));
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
