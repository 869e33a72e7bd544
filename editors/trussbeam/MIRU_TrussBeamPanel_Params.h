// The working values that every truss-beam editor shares, whatever the beam's cross-section: name, edge
// type, sizes, end shrinking, symmetry, the panel grid's node and panel records, the sections, the
// wind-load values and the member hang-line programs as edited. `Panel` is the kind's panel record (a
// length and the kind's face codes); `MirrorPanel(Panel&)` found beside it swaps rising and falling
// diagonals in every one of its faces.
//
// The node list is the grid's content: node 0 is the start node (length 0), node i ends panel i, and
// panel record i - 1 holds the web patterns of the panel that ends at node i (one panel record fewer than
// nodes). The five section lists carry one entry per node. A symmetric beam holds its first half up to and
// including the middle node. Every row operation reaches the panels, the sections and every program alike,
// so that the lists stay aligned. The hang flags shown in the grid are those of the selected program.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "editors/common/MIRU_MemberPrograms.h"
#include "kx.h"
#include "model/MIRU_BeamBase.h"
#include "model/MIRU_GJBase.h"
#include "model/MIRU_TrussBeam.h"
#include "model/MIRU_TrussBeamRecords.h"

// Rising (1) and falling (2) diagonals swap in every face of a mirrored panel; other codes stay.
void MirrorPanel(TrussBeamRectSecLengthSectionInfo& panel);
void MirrorPanel(TrussBeamTriSecLengthSectionInfo& panel);

template <class Panel>
struct MIRU_TrussPanelParams {
    // --- the values of the dialog's controls ---------------------------------------------------------
    std::string name;
    int edgeTypeIndex = 0; // combo index 0, 1, 2; -1: nothing selected
    double width = 0.0;
    double height = 0.0;
    double leftOffset = 0.0;
    double rightOffset = 0.0;
    int shrinkNum = 0; // 0: no end shrinking
    double edgeWidth = 0.0;
    bool symmetric = false;
    bool frontBackReverse = false;

    std::vector<TrussBeamSecLengthNodeInfo> nodes;
    std::vector<Panel> panels;
    KX_ID upChordSec, downChordSec;
    std::vector<KX_ID> horiPoleSec, vertPoleSec, horiWebSec, vertWebSec, insideWebSec;
    TrussBeamLoadWind loadWind;
    // The member programs as edited (editors/common/MIRU_MemberPrograms.h); the hang flags of the nodes
    // are those of the program selected in the list.
    std::vector<BeamHangLineProgramInfo> programs;

    // --- lengths ----------------------------------------------------------------------------------------
    // Sum of the node lengths, doubled when symmetric, plus both offsets.
    double GetTotalLength() const {
        double sum = 0.0;
        for (const TrussBeamSecLengthNodeInfo& node : nodes)
            sum += node.SecLen;
        return (symmetric ? 2.0 * sum : sum) + leftOffset + rightOffset;
    }
    // The panel rule of the shrink warning: the count may not exceed the node count - 1 for a symmetric
    // beam, else half the node count.
    int ShrinkLimit() const {
        const int count = static_cast<int>(nodes.size());
        return symmetric ? count - 1 : count / 2;
    }
    // The difference to a target length goes into the last node when it is within 1 mm (half of it for
    // a symmetric beam, whose last node counts twice). False when it is farther off or there is no node
    // beyond the start.
    bool AdjustToTarget(double target) {
        const double diff = target - GetTotalLength();
        if (!(std::fabs(diff) <= kTargetTolerance) || nodes.size() < 2) return false;
        // The last node of a symmetric beam is mid-span: it counts twice in the total.
        nodes.back().SecLen += symmetric ? diff / 2.0 : diff;
        SyncLengths();
        return true;
    }

    // --- the grid -----------------------------------------------------------------------------------------
    // The length column, one entry per node.
    std::vector<double> Lengths() const {
        std::vector<double> lengths;
        for (const TrussBeamSecLengthNodeInfo& node : nodes)
            lengths.push_back(node.SecLen);
        return lengths;
    }
    // The grid's flags as a program's node list.
    std::vector<BeamHangLineNode> BuildNodesFromGrid() const {
        std::vector<BeamHangLineNode> flags;
        for (const TrussBeamSecLengthNodeInfo& node : nodes)
            flags.emplace_back(node.SecLen, node.NodeInfo.LeftHang, node.NodeInfo.RightHang,
                               node.NodeInfo.VerticalHang);
        return flags;
    }
    // A program's flags into the nodes: nothing unless it has one node per node; a node whose length
    // differs keeps its flags.
    void ApplyProgramToGrid(const std::vector<BeamHangLineNode>& program) {
        if (program.size() != nodes.size()) return;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (!(std::fabs(nodes[i].SecLen - program[i].length) < 1e-6)) continue;
            nodes[i].NodeInfo.LeftHang = program[i].left;
            nodes[i].NodeInfo.RightHang = program[i].right;
            nodes[i].NodeInfo.VerticalHang = program[i].vertical;
        }
    }
    // The flags of the named program ("" or "无": none) into the nodes; all flags off when there is no
    // listed program at all.
    void SelectProgram(const std::string& programName) {
        if (ProgramNames().empty()) {
            for (TrussBeamSecLengthNodeInfo& node : nodes)
                node.NodeInfo.LeftHang = node.NodeInfo.RightHang = node.NodeInfo.VerticalHang = false;
            return;
        }
        ApplyProgramToGrid(miru::programs::NodesFor(programs, programName, Lengths()));
    }
    // The program names the list shows.
    std::vector<std::string> ProgramNames() const { return miru::programs::Names(programs); }

    // Row operations, `node` the node index (grid row - 1). Each changes nodes, panels, sections and every
    // program alike and says whether it did anything; each needs one panel fewer than nodes.
    // "添加": a copy of the last node without hang flags and of the last panel (refused with only the
    // start node, which has no panel to copy).
    bool AppendRow() {
        if (nodes.size() < 2 || panels.size() + 1 != nodes.size()) return false;
        TrussBeamSecLengthNodeInfo added = nodes.back();
        added.NodeInfo.LeftHang = added.NodeInfo.RightHang = added.NodeInfo.VerticalHang = false;
        nodes.push_back(added);
        panels.push_back(panels.back());
        for (std::vector<KX_ID>* list : SectionLists())
            if (!list->empty()) list->push_back(list->back());
        miru::programs::AppendNode(programs, BeamHangLineNode(added.SecLen, false, false, false));
        return true;
    }
    // "插入": a copy of the node inserted after it, with its panel; only for 1 <= node < count.
    bool InsertRow(int node) {
        if (node < 1 || node >= static_cast<int>(nodes.size()) || panels.size() + 1 != nodes.size())
            return false;
        const std::size_t at = static_cast<std::size_t>(node);
        const TrussBeamSecLengthNodeInfo copied = nodes[at];
        nodes.insert(nodes.begin() + static_cast<std::ptrdiff_t>(at) + 1, copied);
        panels.insert(panels.begin() + static_cast<std::ptrdiff_t>(at), panels[at - 1]);
        for (std::vector<KX_ID>* list : SectionLists())
            if (at < list->size()) list->insert(list->begin() + static_cast<std::ptrdiff_t>(at), (*list)[at]);
        const TrussBeamNodeInfo& info = copied.NodeInfo;
        miru::programs::InsertNode(
            programs, BeamHangLineNode(copied.SecLen, info.LeftHang, info.RightHang, info.VerticalHang),
            at + 1);
        return true;
    }
    // "删除": node erased with its panel; only for 1 <= node < count.
    bool DeleteRow(int node) {
        if (node < 1 || node >= static_cast<int>(nodes.size()) || panels.size() + 1 != nodes.size())
            return false;
        const std::size_t at = static_cast<std::size_t>(node);
        nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(at));
        panels.erase(panels.begin() + static_cast<std::ptrdiff_t>(at) - 1);
        for (std::vector<KX_ID>* list : SectionLists())
            if (at < list->size()) list->erase(list->begin() + static_cast<std::ptrdiff_t>(at));
        miru::programs::EraseNode(programs, at);
        return true;
    }
    // The column editor's picture for the front face: front `code`, back derived by "前后斜杆反向", in every
    // given panel (indices into the panel list; others ignored).
    void SetFrontWeb(const std::vector<int>& panelIndices, std::int64_t code) {
        for (int index : panelIndices) {
            if (index < 0 || static_cast<std::size_t>(index) >= panels.size()) continue;
            auto& s = panels[static_cast<std::size_t>(index)].SectionInfo;
            s.VertFrontWebType = code;
            s.VertBackWebType = reversedBack(code, frontBackReverse);
        }
    }
    // After a length edit: the panel and program lengths follow the nodes (programs of another node count
    // leave the list).
    void SyncLengths() {
        for (std::size_t i = 1; i < nodes.size() && i - 1 < panels.size(); ++i)
            panels[i - 1].SecLen = nodes[i].SecLen;
        if (!programs.empty()) miru::programs::SyncLengths(programs, Lengths());
    }
    // "对称" checked: the first half, nodes 0 to (n - 1) / 2, is kept in nodes, panels, sections and the
    // programs of a matching half. Unchecked: the half is mirrored into the whole beam, with rising and
    // falling diagonals swapped in the mirrored panels; programs of another node count leave the list.
    void KeepFirstHalf() {
        SyncLengths();
        if (nodes.empty()) return;
        const std::size_t h = (nodes.size() - 1) / 2;
        nodes.resize(h + 1);
        panels.resize(std::min(panels.size(), h));
        for (std::vector<KX_ID>* list : SectionLists())
            if (list->size() > h + 1) list->resize(h + 1);
        for (BeamHangLineProgramInfo& program : programs)
            if (!program.nodes.empty() && (program.nodes.size() - 1) / 2 == h) program.nodes.resize(h + 1);
    }
    void MirrorHalf() {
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
            Panel mirrored = panels[i];
            MirrorPanel(mirrored);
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

    // --- values -> object ------------------------------------------------------------------------------
    // The beam's own checks on every value (the setters' rules) and one section per node; false when the
    // beam would refuse something, so that OK keeps the dialog open instead of saving half. A beam of the
    // start node alone (every panel deleted) is a beam: its wind values and its generation take it.
    bool IsAcceptable() const {
        const std::size_t count = nodes.size();
        if (count < 1 || panels.size() + 1 != count) return false;
        for (const TrussBeamSecLengthNodeInfo& node : nodes)
            if (!std::isfinite(node.SecLen) || node.SecLen < 0.0) return false;
        if (edgeTypeIndex > 2) return false;
        if (!std::isfinite(width) || !std::isfinite(height) || !std::isfinite(edgeWidth)) return false;
        if (!miru::IsComponentWidth(width) || !miru::IsComponentWidth(height) ||
            !miru::IsComponentWidth(edgeWidth))
            return false;
        if (!std::isfinite(leftOffset) || !std::isfinite(rightOffset)) return false;
        if (!MIRU_TrussBeam::IsOffsetValid(leftOffset) || !MIRU_TrussBeam::IsOffsetValid(rightOffset))
            return false;
        if (shrinkNum < 0 || !MIRU_TrussBeam::IsShrinkCount(static_cast<std::uint64_t>(shrinkNum)))
            return false;
        const double total = GetTotalLength();
        if (!std::isfinite(total) || !MIRU_TrussBeam::IsBeamLengthValid(total)) return false;
        if (!miru::IsSectionId(upChordSec) || !miru::IsSectionId(downChordSec)) return false;
        for (const std::vector<KX_ID>* list :
             {&horiPoleSec, &vertPoleSec, &horiWebSec, &vertWebSec, &insideWebSec})
            if (!AllSections(*list, count)) return false;
        return true;
    }

protected:
    // The values every kind's loading shares: everything but the edge type and the face codes' boxes.
    template <class Beam>
    void LoadCommon(const Beam& beam) {
        name = beam.GetFrameName();
        width = beam.GetTBeamWidth();
        height = beam.GetTBeamHeight();
        leftOffset = beam.GetTBeamLeftOffset();
        rightOffset = beam.GetTBeamRightOffset();
        shrinkNum = static_cast<int>(std::min<std::uint64_t>(beam.GetEdgeShrinkNum(), 100000));
        edgeWidth = beam.GetTBeamEdgeWidth();
        symmetric = beam.GetBeSymmetric();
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
    }
    // The first program's flags go into the nodes (after the programs are loaded).
    template <class Beam>
    void LoadPrograms(const Beam& beam) {
        programs.clear();
        for (const BeamHangLineProgramNodes& program : beam.GetHangLinePrograms())
            programs.emplace_back(program.program, program.nodes, std::string());
        const std::vector<std::string> names = ProgramNames();
        SelectProgram(names.empty() ? std::string() : names.front());
    }
    // Every shared value through the beam's setters, in the editors' order; the caller has made sure by
    // IsAcceptable that none is refused. `beamType` is written unless it is 0.
    template <class Beam>
    void SaveCommon(Beam& beam, std::uint64_t beamType) const {
        beam.SetFrameName(name);
        if (beamType != 0) (void)beam.SetTBeamType(beamType);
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
    }
    template <class Beam>
    void SavePrograms(Beam& beam) const {
        beam.ClearGJHangLineProgram();
        beam.SetHangLinePrograms(miru::programs::ToStore(programs, BuildNodesFromGrid()));
    }

private:
    // Rising and falling diagonals swap on the derived face when it is reversed.
    static std::int64_t reversedBack(std::int64_t code, bool reversed) {
        return reversed && (code == 1 || code == 2) ? 3 - code : code;
    }
    // The largest difference to a target length that OK puts into the last node without asking (mm).
    static constexpr double kTargetTolerance = 1.0;

    std::vector<std::vector<KX_ID>*> SectionLists() {
        return {&horiPoleSec, &vertPoleSec, &horiWebSec, &vertWebSec, &insideWebSec};
    }
    static bool AllSections(const std::vector<KX_ID>& list, std::size_t count) {
        if (list.size() != count) return false;
        return std::all_of(list.begin(), list.end(), [](const KX_ID& id) { return miru::IsSectionId(id); });
    }
};
