#include "editors/trussbeam/MIRU_TrussBeamRectangle_Params.h"

#include <algorithm>
#include <cmath>

#include "core/MIRU_Object.h"
#include "editors/common/MIRU_MemberPrograms.h"
#include "model/MIRU_GJBase.h"
#include "model/MIRU_TrussBeamRectangle.h"

namespace {

// The largest difference to a target length that OK puts into the last node without asking (mm).
constexpr double kTargetTolerance = 1.0;

bool AllSections(const std::vector<KX_ID>& list, std::size_t count) {
    if (list.size() != count) return false;
    return std::all_of(list.begin(), list.end(), [](const KX_ID& id) { return miru::IsSectionId(id); });
}

} // namespace

namespace miru::truss {

int WebTypeToImage(std::int64_t code) {
    if (code >= 1 && code <= 3) return static_cast<int>(code);
    if (code >= 5 && code <= 8) return static_cast<int>(code - 1);
    return 0;
}

std::int64_t ImageToWebType(int image) {
    if (image >= 0 && image <= 3) return image;
    if (image >= 4 && image <= 7) return image + 1;
    return 0;
}

int InsideWebTypeToImage(std::int64_t code) {
    return code >= 10 && code <= 16 ? static_cast<int>(code - 9) : 0;
}

std::int64_t ImageToInsideWebType(int image) {
    return image >= 1 && image <= 7 ? image + 9 : 0;
}

std::int64_t OpposedWebType(std::int64_t code, bool reversed) {
    return reversed && (code == 1 || code == 2) ? 3 - code : code;
}

} // namespace miru::truss

void MIRU_TrussBeamRectangleParams::LoadFromObject(const MIRU_TrussBeamRectangle& beam) {
    name = beam.GetFrameName();
    const std::uint64_t type = beam.GetTBeamType();
    edgeTypeIndex = type >= 5 && type <= 7 ? static_cast<int>(type - 5) : -1;
    width = beam.GetTBeamWidth();
    height = beam.GetTBeamHeight();
    leftOffset = beam.GetTBeamLeftOffset();
    rightOffset = beam.GetTBeamRightOffset();
    shrinkNum = static_cast<int>(std::min<std::uint64_t>(beam.GetEdgeShrinkNum(), 100000));
    edgeWidth = beam.GetTBeamEdgeWidth();
    symmetric = beam.GetBeSymmetric();
    hangLineMid = beam.GetBeHangLineMid();
    linkType = beam.GetTB4LinkType();
    nodes = beam.GetSecLengthNodeInfo();
    panels = beam.GetSecLengthSectionInfo();
    upChordSec = beam.GetUpChordSec();
    downChordSec = beam.GetDownChordSec();
    horiPoleSec = beam.GetHoriPoleSec();
    vertPoleSec = beam.GetVertPoleSec();
    horiWebSec = beam.GetHoriWebSec();
    vertWebSec = beam.GetVertWebSec();
    insideWebSec = beam.GetInsideWebSec();
    loadWind = beam.GetLoadWind();
    // The reverse boxes show whether the stored back and lower faces oppose the front and upper ones.
    frontBackReverse = false;
    topBottomReverse = false;
    for (const SecLengthSectionInfo& panel : panels) {
        const TrussBeamRectSectionInfo& s = panel.SectionInfo;
        if ((s.VertFrontWebType == 1 || s.VertFrontWebType == 2) &&
            s.VertBackWebType == 3 - s.VertFrontWebType)
            frontBackReverse = true;
        if ((s.HoriUpWebType == 1 || s.HoriUpWebType == 2) && s.HoriDownWebType == 3 - s.HoriUpWebType)
            topBottomReverse = true;
    }
    programs.clear();
    for (const BeamHangLineProgramNodes& program : beam.GetHangLinePrograms())
        programs.emplace_back(program.program, program.nodes, std::string());
    const std::vector<std::string> names = ProgramNames();
    SelectProgram(names.empty() ? std::string() : names.front());
}

double MIRU_TrussBeamRectangleParams::GetTotalLength() const {
    double sum = 0.0;
    for (const SecLengthNodeInfo& node : nodes)
        sum += node.SecLen;
    return (symmetric ? 2.0 * sum : sum) + leftOffset + rightOffset;
}

int MIRU_TrussBeamRectangleParams::ShrinkLimit() const {
    const int count = static_cast<int>(nodes.size());
    return symmetric ? count - 1 : count / 2;
}

bool MIRU_TrussBeamRectangleParams::AdjustToTarget(double target) {
    const double diff = target - GetTotalLength();
    if (!(std::fabs(diff) <= kTargetTolerance) || nodes.size() < 2) return false;
    // The last node of a symmetric beam is mid-span: it counts twice in the total.
    nodes.back().SecLen += symmetric ? diff / 2.0 : diff;
    SyncLengths();
    return true;
}

void MIRU_TrussBeamRectangleParams::SetGrid(const std::vector<SecLengthNodeInfo>& read,
                                            const std::vector<std::int64_t>& front,
                                            const std::vector<std::int64_t>& top) {
    nodes = read;
    panels.assign(nodes.empty() ? 0 : nodes.size() - 1, SecLengthSectionInfo());
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        SecLengthSectionInfo& panel = panels[i - 1];
        panel.SecLen = nodes[i].SecLen;
        const std::int64_t f = i < front.size() ? front[i] : 0;
        const std::int64_t t = i < top.size() ? top[i] : 0;
        panel.SectionInfo = TrussBeamRectSectionInfo(t, miru::truss::OpposedWebType(t, topBottomReverse), f,
                                                     miru::truss::OpposedWebType(f, frontBackReverse));
    }
}

std::vector<double> MIRU_TrussBeamRectangleParams::Lengths() const {
    std::vector<double> lengths;
    for (const SecLengthNodeInfo& node : nodes)
        lengths.push_back(node.SecLen);
    return lengths;
}

std::vector<BeamHangLineNode> MIRU_TrussBeamRectangleParams::BuildNodesFromGrid() const {
    std::vector<BeamHangLineNode> flags;
    for (const SecLengthNodeInfo& node : nodes)
        flags.emplace_back(node.SecLen, node.NodeInfo.LeftHang, node.NodeInfo.RightHang,
                           node.NodeInfo.VerticalHang);
    return flags;
}

void MIRU_TrussBeamRectangleParams::ApplyProgramToGrid(const std::vector<BeamHangLineNode>& program) {
    if (program.size() != nodes.size()) return;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!(std::fabs(nodes[i].SecLen - program[i].length) < 1e-6)) continue;
        nodes[i].NodeInfo.LeftHang = program[i].left;
        nodes[i].NodeInfo.RightHang = program[i].right;
        nodes[i].NodeInfo.VerticalHang = program[i].vertical;
    }
}

void MIRU_TrussBeamRectangleParams::SelectProgram(const std::string& name) {
    if (ProgramNames().empty()) {
        for (SecLengthNodeInfo& node : nodes)
            node.NodeInfo.LeftHang = node.NodeInfo.RightHang = node.NodeInfo.VerticalHang = false;
        return;
    }
    ApplyProgramToGrid(miru::programs::NodesFor(programs, name, Lengths()));
}

std::vector<std::string> MIRU_TrussBeamRectangleParams::ProgramNames() const {
    return miru::programs::Names(programs);
}

void MIRU_TrussBeamRectangleParams::SyncLengths() {
    for (std::size_t i = 1; i < nodes.size() && i - 1 < panels.size(); ++i)
        panels[i - 1].SecLen = nodes[i].SecLen;
    if (!programs.empty()) miru::programs::SyncLengths(programs, Lengths());
}

bool MIRU_TrussBeamRectangleParams::AppendRow() {
    if (nodes.size() < 2 || panels.size() + 1 != nodes.size()) return false;
    SecLengthNodeInfo added = nodes.back();
    added.NodeInfo.LeftHang = added.NodeInfo.RightHang = added.NodeInfo.VerticalHang = false;
    nodes.push_back(added);
    panels.push_back(panels.back());
    for (std::vector<KX_ID>* list : {&horiPoleSec, &vertPoleSec, &horiWebSec, &vertWebSec, &insideWebSec})
        if (!list->empty()) list->push_back(list->back());
    miru::programs::AppendNode(programs, BeamHangLineNode(added.SecLen, false, false, false));
    return true;
}

bool MIRU_TrussBeamRectangleParams::InsertRow(int node) {
    if (node < 1 || node >= static_cast<int>(nodes.size()) || panels.size() + 1 != nodes.size()) return false;
    const std::size_t at = static_cast<std::size_t>(node);
    const SecLengthNodeInfo copied = nodes[at];
    nodes.insert(nodes.begin() + static_cast<std::ptrdiff_t>(at) + 1, copied);
    panels.insert(panels.begin() + static_cast<std::ptrdiff_t>(at), panels[at - 1]);
    for (std::vector<KX_ID>* list : {&horiPoleSec, &vertPoleSec, &horiWebSec, &vertWebSec, &insideWebSec})
        if (at < list->size()) list->insert(list->begin() + static_cast<std::ptrdiff_t>(at), (*list)[at]);
    const TrussBeamNodeInfo& info = copied.NodeInfo;
    miru::programs::InsertNode(
        programs, BeamHangLineNode(copied.SecLen, info.LeftHang, info.RightHang, info.VerticalHang), at + 1);
    return true;
}

bool MIRU_TrussBeamRectangleParams::DeleteRow(int node) {
    if (node < 1 || node >= static_cast<int>(nodes.size()) || panels.size() + 1 != nodes.size()) return false;
    const std::size_t at = static_cast<std::size_t>(node);
    nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(at));
    panels.erase(panels.begin() + static_cast<std::ptrdiff_t>(at) - 1);
    for (std::vector<KX_ID>* list : {&horiPoleSec, &vertPoleSec, &horiWebSec, &vertWebSec, &insideWebSec})
        if (at < list->size()) list->erase(list->begin() + static_cast<std::ptrdiff_t>(at));
    miru::programs::EraseNode(programs, at);
    return true;
}

void MIRU_TrussBeamRectangleParams::KeepFirstHalf() {
    SyncLengths();
    if (nodes.empty()) return;
    const std::size_t h = (nodes.size() - 1) / 2;
    nodes.resize(h + 1);
    panels.resize(std::min(panels.size(), h));
    for (std::vector<KX_ID>* list : {&horiPoleSec, &vertPoleSec, &horiWebSec, &vertWebSec, &insideWebSec})
        if (list->size() > h + 1) list->resize(h + 1);
    for (BeamHangLineProgramInfo& program : programs)
        if (!program.nodes.empty() && (program.nodes.size() - 1) / 2 == h) program.nodes.resize(h + 1);
}

void MIRU_TrussBeamRectangleParams::MirrorHalf() {
    SyncLengths();
    const std::size_t n = nodes.size();
    if (n < 2 || panels.size() + 1 != n) return;
    for (std::size_t i = n - 1; i >= 1; --i)
        nodes.emplace_back(nodes[i].SecLen, nodes[i - 1].NodeInfo);
    // Node entries n-2 .. 0 and panel entries n-1 .. 1 of the section lists.
    for (std::vector<KX_ID>* list : {&horiPoleSec, &vertPoleSec, &insideWebSec}) {
        if (list->size() != n) continue;
        for (std::size_t i = n - 1; i-- > 0;)
            list->push_back((*list)[i]);
    }
    for (std::vector<KX_ID>* list : {&horiWebSec, &vertWebSec}) {
        if (list->size() != n) continue;
        for (std::size_t i = n - 1; i >= 1; --i)
            list->push_back((*list)[i]);
    }
    for (std::size_t i = panels.size(); i-- > 0;) {
        SecLengthSectionInfo mirrored = panels[i];
        TrussBeamRectSectionInfo& s = mirrored.SectionInfo;
        for (std::int64_t* code :
             {&s.HoriUpWebType, &s.HoriDownWebType, &s.VertFrontWebType, &s.VertBackWebType})
            *code = miru::truss::OpposedWebType(*code, true);
        panels.push_back(mirrored);
    }
    std::erase_if(programs, [&](BeamHangLineProgramInfo& program) {
        if (program.nodes.empty()) return false;
        if (program.nodes.size() != n) return true;
        program.nodes = miru::MirrorBeamNodes(program.nodes);
        return false;
    });
    SyncLengths();
}

void MIRU_TrussBeamRectangleParams::ResetFrontBack(bool reversed) {
    frontBackReverse = reversed;
    for (SecLengthSectionInfo& panel : panels) {
        panel.SectionInfo.VertFrontWebType = 1;
        panel.SectionInfo.VertBackWebType = reversed ? 2 : 1;
    }
}

void MIRU_TrussBeamRectangleParams::ResetTopBottom(bool reversed) {
    topBottomReverse = reversed;
    for (SecLengthSectionInfo& panel : panels) {
        panel.SectionInfo.HoriUpWebType = 1;
        panel.SectionInfo.HoriDownWebType = reversed ? 2 : 1;
    }
}

bool MIRU_TrussBeamRectangleParams::IsAcceptable() const {
    const std::size_t count = nodes.size();
    if (count < 2 || panels.size() + 1 != count) return false;
    for (const SecLengthNodeInfo& node : nodes)
        if (!std::isfinite(node.SecLen) || node.SecLen < 0.0) return false;
    if (edgeTypeIndex > 2) return false;
    if (!miru::IsComponentWidth(width) || !miru::IsComponentWidth(height) ||
        !miru::IsComponentWidth(edgeWidth))
        return false;
    if (!std::isfinite(width) || !std::isfinite(height) || !std::isfinite(edgeWidth)) return false;
    if (!MIRU_TrussBeam::IsOffsetValid(leftOffset) || !MIRU_TrussBeam::IsOffsetValid(rightOffset))
        return false;
    if (!std::isfinite(leftOffset) || !std::isfinite(rightOffset)) return false;
    if (shrinkNum < 0 || !MIRU_TrussBeam::IsShrinkCount(static_cast<std::uint64_t>(shrinkNum))) return false;
    const double total = GetTotalLength();
    if (!std::isfinite(total) || !MIRU_TrussBeam::IsBeamLengthValid(total)) return false;
    if (!miru::IsSectionId(upChordSec) || !miru::IsSectionId(downChordSec)) return false;
    for (const std::vector<KX_ID>* list :
         {&horiPoleSec, &vertPoleSec, &horiWebSec, &vertWebSec, &insideWebSec})
        if (!AllSections(*list, count)) return false;
    return true;
}

void MIRU_TrussBeamRectangleParams::SaveToObject(MIRU_TrussBeamRectangle& beam, bool newBeam) const {
    // The caller has made sure by IsAcceptable that none of these is refused.
    beam.SetFrameName(name);
    if (edgeTypeIndex >= 0 && edgeTypeIndex <= 2)
        (void)beam.SetTBeamType(static_cast<std::uint64_t>(5 + edgeTypeIndex));
    (void)beam.SetTBeamWidth(width);
    (void)beam.SetTBeamHeight(height);
    (void)beam.SetTBeamLeftOffset(leftOffset);
    (void)beam.SetTBeamRightOffset(rightOffset);
    (void)beam.SetEdgeShrinkNum(static_cast<std::uint64_t>(std::max(shrinkNum, 0)));
    (void)beam.SetTBeamEdgeWidth(edgeWidth);
    // The end height always equals the height.
    (void)beam.SetTBeamEdgeHeight(height);
    (void)beam.SetBeamLength(GetTotalLength());
    beam.SetBeSymmetric(symmetric);
    beam.SetLoadWind(loadWind);
    beam.SetSecLengthNodeInfo(nodes);
    beam.SetSecLengthSectionInfo(panels);
    (void)beam.SetUpChordSec(upChordSec);
    (void)beam.SetDownChordSec(downChordSec);
    (void)beam.SetHoriPoleSec(horiPoleSec);
    (void)beam.SetVertPoleSec(vertPoleSec);
    (void)beam.SetHoriWebSec(horiWebSec);
    (void)beam.SetVertWebSec(vertWebSec);
    (void)beam.SetInsideWebSec(insideWebSec);
    beam.SetBeHangLineMid(hangLineMid);
    // Only a new beam changes its end joint (an imported template's, say).
    if (newBeam && (linkType == 1 || linkType == 2)) beam.SetTB4LinkType(linkType);
    beam.ClearGJHangLineProgram();
    beam.SetHangLinePrograms(miru::programs::ToStore(programs, BuildNodesFromGrid()));
}
