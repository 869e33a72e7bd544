/*
 * Builds the default layouts and hang-line points common to the truss beams and copies one beam to
 * another. m_BeamSecLength is the backbone: entry 0 is the start node and a later entry is the
 * panel ending at its node, so default node records, poles and webs are filled to the same count.
 * The defaults depend on order: sizes and offsets, beam length, panels, sections and program,
 * after which the concrete kind adds node records and points. Points come from one walk that sums
 * the panel lengths from the left offset.
 */
#include "model/MIRU_TrussBeam.h"

#include <cmath>

#include "model/MIRU_GJMgr.h"
#include "loads/MIRU_GJOneHangLineProgram.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

// ApplyDefaultSections passes these names together with a section type, circle pipe for the chords
// and angle for the other two, so a changed name has to suit the type given there.
constexpr const char* kChordSection = "D140X6.0";
constexpr const char* kPoleSection = "L70X6";
constexpr const char* kInsideWebSection = "L50X5";

} // namespace

void MIRU_TrussBeam::GetLoadWind(double& shieldX, double& shieldY, double& shapeX, double& shapeY,
                                 double& vibration) const {
    shieldX = m_LoadWind.ShieldX;
    shieldY = m_LoadWind.ShieldY;
    shapeX = m_LoadWind.ShapeX;
    shapeY = m_LoadWind.ShapeY;
    vibration = m_LoadWind.Vibration;
}

bool MIRU_TrussBeam::SetLoadWind(double shieldX, double shieldY, double shapeX, double shapeY, double vibration) {
    return SetLoadWind(TrussBeamLoadWind(shieldX, shieldY, shapeX, shapeY, vibration));
}

std::vector<TrussBeamSecLengthNodeInfo> MIRU_TrussBeam::GetSecLengthNodeInfo() const {
    std::vector<TrussBeamSecLengthNodeInfo> records;
    if (m_NodeInfo.size() != m_BeamSecLength.size()) return records;
    records.reserve(m_NodeInfo.size());
    for (std::size_t i = 0; i < m_NodeInfo.size(); ++i) records.emplace_back(m_BeamSecLength[i], m_NodeInfo[i]);
    return records;
}

bool MIRU_TrussBeam::SetSecLengthNodeInfo(std::vector<TrussBeamSecLengthNodeInfo> records) {
    // Room and finite lengths are checked before the clears below, because stopping halfway would
    // lose the old layout.
    if (records.size() > MaxCountBeamSecLength() || records.size() > MaxCountNodeInfo()) return false;
    for (const TrussBeamSecLengthNodeInfo& record : records)
        if (!miru::IsFiniteValue(record.SecLen)) return false;
    m_BeamSecLength.clear();
    m_NodeInfo.clear();
    for (const TrussBeamSecLengthNodeInfo& record : records) {
        m_BeamSecLength.push_back(record.SecLen);
        m_NodeInfo.push_back(record.NodeInfo);
    }
    return true;
}

std::vector<KX_ID> MIRU_TrussBeam::GetSectionIDs() const {
    std::vector<KX_ID> ids{m_UpChordSec, m_DownChordSec};
    for (const std::vector<KX_ID>* list : {&m_HoriPoleSec, &m_VertPoleSec, &m_HoriWebSec, &m_VertWebSec, &m_InsideWebSec})
        ids.insert(ids.end(), list->begin(), list->end());
    return ids;
}

std::vector<BeamHangLineProgramNodes> MIRU_TrussBeam::GetHangLinePrograms() const {
    return ProgramsAsNodes(m_BeamSecLength, m_TBeamLeftOffset);
}

void MIRU_TrussBeam::SetHangLinePrograms(std::vector<BeamHangLineProgramNodes> programs) {
    StoreNodePrograms(programs, m_BeSymmetric);
}

void MIRU_TrussBeam::CopyFrom(const KX_ID& source) {
    MIRU_ObjPtr<MIRU_TrussBeam> from(source);
    if (!from.Ptr()) return;
    // The lists are taken before anything changes, so that a beam can copy itself.
    const MIRU_TrussBeam& s = *from.Ptr();
    const std::string name = s.GetFrameName();
    const std::vector<KX_ID> horiPole = s.m_HoriPoleSec, vertPole = s.m_VertPoleSec, horiWeb = s.m_HoriWebSec,
                             vertWeb = s.m_VertWebSec, insideWeb = s.m_InsideWebSec;
    const std::vector<KX_ID> programs = s.m_GJHangLineProgram;

    SetFrameName(MIRU_GJMgr::Instance()->MakeUniqueName("Copy_" + name, MIRU_TrussBeam::RTTI()));
    ClearFrameID();
    (void)SetTBeamType(s.m_TBeamType);
    m_BeSymmetric = s.m_BeSymmetric;
    (void)SetBeamLength(s.m_BeamLength);
    (void)SetTBeamWidth(s.m_TBeamWidth);
    (void)SetTBeamHeight(s.m_TBeamHeight);
    (void)SetTBeamLeftOffset(s.m_TBeamLeftOffset);
    (void)SetTBeamRightOffset(s.m_TBeamRightOffset);
    (void)SetEdgeShrinkNum(s.m_EdgeShrinkNum);
    (void)SetTBeamEdgeWidth(s.m_TBeamEdgeWidth);
    (void)SetTBeamEdgeHeight(s.m_TBeamEdgeHeight);
    // Assigned directly, so the entry counts of lengths and node records match or differ exactly
    // as they do in the source.
    m_LoadWind = s.m_LoadWind;
    m_BeamSecLength = s.m_BeamSecLength;
    m_NodeInfo = s.m_NodeInfo;
    (void)SetUpChordSec(s.m_UpChordSec);
    (void)SetDownChordSec(s.m_DownChordSec);
    // An empty or refused source list leaves the emptied list empty.
    ClearHoriPoleSec();
    ClearVertPoleSec();
    ClearHoriWebSec();
    ClearVertWebSec();
    ClearInsideWebSec();
    (void)SetHoriPoleSec(horiPole);
    (void)SetVertPoleSec(vertPole);
    (void)SetHoriWebSec(horiWeb);
    (void)SetVertWebSec(vertWeb);
    (void)SetInsideWebSec(insideWeb);

    // Only programs are copied: a damaged entry naming another object yields no empty program.
    std::vector<KX_ID> sourcePrograms;
    for (const KX_ID& id : programs)
        if (MIRU_IsIdOf<MIRU_BeamOneHangLineProgram>(id)) sourcePrograms.push_back(id);
    m_GJHangLineProgram = miru::CopyPrograms<MIRU_BeamOneHangLineProgram>(sourcePrograms);
}

void MIRU_TrussBeam::ApplyDefaultSizes(double offset) {
    (void)SetTBeamWidth(1200.0);
    (void)SetTBeamHeight(1800.0);
    (void)SetTBeamLeftOffset(offset);
    (void)SetTBeamRightOffset(offset);
    (void)SetEdgeShrinkNum(0);
    (void)SetTBeamEdgeWidth(800.0);
    (void)SetTBeamEdgeHeight(m_TBeamHeight);
    SetLoadWind(1.0, 1.0, 1.0, 1.0, 1.5);
}

void MIRU_TrussBeam::StartDefaults(bool symmetric) {
    ClearFrameID();
    SetFrameName(MIRU_GJMgr::Instance()->MakeUniqueName("TB_1", MIRU_TrussBeam::RTTI()));
    m_BeSymmetric = symmetric;
    // The offsets must be in place before the panels are laid out, since both defaults subtract
    // them from the beam length to get the net span.
    ApplyDefaultSizes(300.0);
    m_BeamSecLength.clear();
}

void MIRU_TrussBeam::FinishDefaults() {
    // Runs after the panel layout because the section lists get one entry per m_BeamSecLength
    // entry; on an empty list they would stay empty.
    ApplyDefaultSections();
    // The new program's points are the concrete kind's to store.
    (void)AddNewProgram("GX_1", BeamHangLinePoints());
}

void MIRU_TrussBeam::SetDefaults() {
    StartDefaults(true);
    // The dropped program ids are the editor's to clean up when it closes: a reset that is then
    // cancelled restores the old list, which must still find its programs.
    m_GJHangLineProgram.clear();
    (void)SetBeamLength(m_TBeamLeftOffset + 14400.0 + m_TBeamRightOffset);
    // Only the left half is listed. With offsets of 300 the beam is 15000 long, half the net span
    // is 7200, n is 6 and rest is 0, which gives seven entries: the start 0 and six panels of
    // 1200.
    const double half = (m_BeamLength - m_TBeamLeftOffset - m_TBeamRightOffset) * 0.5;
    const long long n = half > 0.0 ? static_cast<long long>(half / kPanelLength) : 0;
    const double rest = half - kPanelLength * static_cast<double>(n);
    m_BeamSecLength.push_back(0.0);
    m_BeamSecLength.insert(m_BeamSecLength.end(), static_cast<std::size_t>(n), kPanelLength);
    // The tolerance keeps a rounding residue from becoming a panel of almost no length.
    if (rest >= 0.000001) m_BeamSecLength.push_back(rest);
    FinishDefaults();
}

void MIRU_TrussBeam::SetDefaultsForLength(double length) {
    StartDefaults(false);
    (void)SetBeamLength(length);
    // The net span is taken from m_BeamLength and not from the argument, so the length has to be
    // stored before this call.
    LayOutPanelsForNetSpan();
    FinishDefaults();
}

std::vector<double> MIRU_TrussBeam::PanelsForNetSpan(double net) {
    // Signed counts throughout: a short or negative net span gives a short list, never a runaway one.
    std::vector<double> panels;
    // Written as a negation so that NaN is caught too; infinity is caught by the second test.
    // Either would make the conversion to an integer below undefined.
    if (!(net > 0.0) || !std::isfinite(net)) return panels;
    const long long n = static_cast<long long>(std::floor(net / kPanelLength));
    const double rem = net - kPanelLength * static_cast<double>(n);
    // A remainder under 0.001 is dropped and the standard grid kept: 14400 gives twelve panels of
    // 1200.
    if (std::fabs(rem) < 0.001) {
        panels.assign(static_cast<std::size_t>(n), kPanelLength);
        return panels;
    }
    if (n == 0) {
        panels.push_back(net);
        return panels;
    }
    // The remainder is merged with one standard panel when n is odd and with two when it is even,
    // so that n - m is even and splits equally on both sides. Net 4000: n = 3, rem = 400, two
    // panels of 800 between single ones of 1200. Net 13000: n = 10, rem = 1000, three panels of
    // 1133.33 between four of 1200 on either side. The merged panels stay between 600 and 1200
    // long.
    const long long m = n % 2 == 1 ? 1 : 2;
    const long long c = m + 1;
    const double p = (kPanelLength * static_cast<double>(m) + rem) / static_cast<double>(c);
    const long long h = (n - m) / 2;
    panels.assign(static_cast<std::size_t>(h), kPanelLength);
    panels.insert(panels.end(), static_cast<std::size_t>(c), p);
    panels.insert(panels.end(), static_cast<std::size_t>(h), kPanelLength);
    return panels;
}

void MIRU_TrussBeam::LayOutPanelsForNetSpan() {
    // The single 0 is the start node; it stays even when the net span yields no panels.
    m_BeamSecLength.assign(1, 0.0);
    const std::vector<double> panels = PanelsForNetSpan(m_BeamLength - m_TBeamLeftOffset - m_TBeamRightOffset);
    m_BeamSecLength.insert(m_BeamSecLength.end(), panels.begin(), panels.end());
}

void MIRU_TrussBeam::ApplyDefaultSections() {
    const KX_ID chord = miru::FindOrCreateLibrarySection(kChordSection, SectionType_CirclePipe);
    (void)SetUpChordSec(chord);
    (void)SetDownChordSec(chord);
    const KX_ID pole = miru::FindOrCreateLibrarySection(kPoleSection, SectionType_Angle);
    const KX_ID inside = miru::FindOrCreateLibrarySection(kInsideWebSection, SectionType_Angle);
    ClearHoriPoleSec();
    ClearVertPoleSec();
    ClearHoriWebSec();
    ClearVertWebSec();
    ClearInsideWebSec();
    // Runs over nodes rather than panels, so the start node has entries too and index i means the
    // same node in all five lists.
    for (std::size_t i = 0; i < m_BeamSecLength.size(); ++i) {
        (void)AppendHoriPoleSec(pole);
        (void)AppendVertPoleSec(pole);
        (void)AppendHoriWebSec(pole);
        (void)AppendVertWebSec(pole);
        (void)AppendInsideWebSec(inside);
    }
}

std::vector<std::int64_t> MIRU_TrussBeam::DefaultNodes(bool forLength, bool verticalHang) {
    const long long n = static_cast<long long>(m_BeamSecLength.size());
    // Index of the last panel left of mid-span for an odd node count, and of the middle panel
    // itself for an even one.
    const long long h = n / 2 - 1;
    std::vector<std::int64_t> sideCodes;
    m_NodeInfo.clear();
    for (long long i = 0; i < n; ++i) {
        // Quarter points are truncated to whole indices: 13 nodes hang at 3, 6 and 9. The
        // symmetric default has 7 nodes in its half and hangs at 4 and at 6, the middle node.
        const bool hang = forLength ? (i == static_cast<long long>(n * 0.25) || i == n / 2 ||
                                       i == static_cast<long long>(n * 0.75))
                                    : (i == n - 1 || i == n / 2 + 1);
        // The last node is mid-span on a symmetric beam but the far support otherwise, so
        // m_BeSymmetric must be set before this runs.
        const bool pole = i == 0 ? false : (i == n - 1 ? m_BeSymmetric : true);
        m_NodeInfo.emplace_back(hang, hang, verticalHang && hang, pole, pole, 0);
        // No panel starts at the last node, so it gets a record but no code.
        if (i == n - 1) continue;
        if (!forLength)
            sideCodes.push_back(1);
        else if (n % 2 == 1)
            sideCodes.push_back(i <= h ? 1 : 2);
        else
            sideCodes.push_back(i < h ? 1 : (i == h ? 6 : 2));
    }
    return sideCodes;
}

std::vector<BeamHangLineNode> MIRU_TrussBeam::HangNodes() const {
    std::vector<BeamHangLineNode> nodes;
    for (std::size_t i = 0; i < m_BeamSecLength.size(); ++i) {
        // The checked read yields a record without flags when m_NodeInfo is shorter than the
        // lengths, so such nodes still advance x but carry no point.
        const TrussBeamNodeInfo info = GetNodeInfoAt(i);
        nodes.emplace_back(m_BeamSecLength[i], info.LeftHang, info.RightHang, info.VerticalHang);
    }
    return nodes;
}

void MIRU_TrussBeam::StoreDefaultPoints(bool symmetric, bool everyProgram) {
    if (m_GJHangLineProgram.empty()) return;
    // Computed once through the kind's override from the current lengths and flags; DefaultNodes
    // must therefore have run before.
    const BeamHangLinePoints points = ComputeHangLinePoints(HangNodes(), symmetric);
    for (const KX_ID& id : m_GJHangLineProgram) {
        MIRU_ObjPtr<MIRU_BeamOneHangLineProgram> program(id);
        if (program.Ptr()) {
            program->SetLeftHangLinePoint(points.left);
            program->SetRightHangLinePoint(points.right);
            program->SetVerticalHangLinePoint(points.vertical);
        }
        // Stops after the first entry even when that entry did not resolve to a program.
        if (!everyProgram) return;
    }
}

BeamHangLinePoints MIRU_TrussBeam::TrussHangLinePoints(std::vector<BeamHangLineNode> nodes, bool symmetric,
                                                       double sideZ, double verticalZ) const {
    if (symmetric) {
        // Appends the left nodes in reverse, leaving out the middle one so it is not doubled. The
        // image of node k - 1 lies one panel k beyond the image of node k, hence the length from k
        // and the flags from k - 1. Lengths 0, 1200, 1000 gain 1000 and 1200; from an offset of
        // 300 the nodes lie at 300, 1500, 2500, 3500 and 4700.
        for (std::size_t k = nodes.size(); k-- > 1;) {
            BeamHangLineNode mirrored = nodes[k - 1];
            mirrored.length = nodes[k].length;
            nodes.push_back(mirrored);
        }
    }
    // The mid-span width applies at every node, the shrunk end zones included.
    const double y = m_TBeamWidth / 2.0;
    BeamHangLinePoints points;
    double x = m_TBeamLeftOffset;
    for (const BeamHangLineNode& node : nodes) {
        // The length is added before the flags are tested, because an entry measures the panel
        // that ends at its node.
        x += node.length;
        if (node.left) points.left.emplace_back(x, y, sideZ);
        if (node.right) points.right.emplace_back(x, -y, sideZ);
        if (node.vertical) points.vertical.emplace_back(x, 0.0, verticalZ);
    }
    return points;
}
