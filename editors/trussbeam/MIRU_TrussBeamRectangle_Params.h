// The rectangular truss-beam editor's working values, without a window: name, edge type, sizes, end
// shrinking, symmetry, the panel grid's node and panel records, the sections, the wind-load values and the
// beam's member hang-line programs as edited.
//
// The node list is the grid's content: node 0 is the start node (length 0), node i ends panel i, and
// panel record i - 1 holds the web patterns of the panel that ends at node i (one panel record fewer than
// nodes). The five section lists carry one entry per node. A symmetric beam holds its first half up to and
// including the middle node. Every row operation reaches the panels, the sections and every program alike,
// so that the lists stay aligned. The hang flags shown in the grid are those of the selected program.
//
// The dialog (MIRU_Dlg_TrussBeamRectangle) moves values between its controls and this struct; everything
// that decides something lives here, so tests run it without a window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kx.h"
#include "model/MIRU_BeamBase.h"
#include "model/MIRU_TrussBeamRecords.h"

class MIRU_TrussBeamRectangle;

// One node of the grid: its length from the previous node and its record.
using SecLengthNodeInfo = TrussBeamSecLengthNodeInfo;
// One panel of the rectangular beam: its length and the four face patterns.
using SecLengthSectionInfo = TrussBeamRectSecLengthSectionInfo;

// Face-diagonal pictures and codes (picture index <-> code): 0 none, 1 rising, 2 falling, 3 Λ, 4 -> 5 V,
// 5 -> 6 X, 6 -> 7 Λ with a vertical, 7 -> 8 V with a vertical; every other code shows picture 0 and every
// other picture gives code 0. Inside-web pictures 1 to 7 are the codes 10 to 16, picture 0 (and anything
// else) code 0.
namespace miru::truss {
int WebTypeToImage(std::int64_t code);
std::int64_t ImageToWebType(int image);
int InsideWebTypeToImage(std::int64_t code);
std::int64_t ImageToInsideWebType(int image);
// The back (or lower) face's code of a front (or upper) face's code: 1 and 2 swap when reversed.
std::int64_t OpposedWebType(std::int64_t code, bool reversed);
} // namespace miru::truss

struct MIRU_TrussBeamRectangleParams {
    // --- the values of the dialog's controls ---------------------------------------------------------
    std::string name;
    int edgeTypeIndex = 0; // combo index 0, 1, 2 = TBeamType 5, 6, 7; -1: nothing selected
    double width = 0.0;
    double height = 0.0;
    double leftOffset = 0.0;
    double rightOffset = 0.0;
    int shrinkNum = 0; // 0: no end shrinking
    double edgeWidth = 0.0;
    bool symmetric = false;
    bool hangLineMid = false;
    std::uint64_t linkType = 1; // 1 A-frame columns, 2 lattice columns
    bool frontBackReverse = false;
    bool topBottomReverse = false;

    std::vector<SecLengthNodeInfo> nodes;
    std::vector<SecLengthSectionInfo> panels;
    KX_ID upChordSec, downChordSec;
    std::vector<KX_ID> horiPoleSec, vertPoleSec, horiWebSec, vertWebSec, insideWebSec;
    TrussBeamLoadWind loadWind;
    // The member programs as edited (editors/common/MIRU_MemberPrograms.h); the hang flags of the nodes
    // are those of the program selected in the list.
    std::vector<BeamHangLineProgramInfo> programs;

    // --- object -> values ----------------------------------------------------------------------------
    // Every value from the beam; the first program's flags go into the nodes.
    void LoadFromObject(const MIRU_TrussBeamRectangle& beam);

    // --- lengths ----------------------------------------------------------------------------------------
    // Sum of the node lengths, doubled when symmetric, plus both offsets.
    double GetTotalLength() const;
    // The panel rule of the shrink warning: the count may not exceed the node count - 1 for a symmetric
    // beam, else half the node count.
    int ShrinkLimit() const;
    // The difference to a target length goes into the last node when it is within 1 mm (half of it for
    // a symmetric beam, whose last node counts twice). False when it is farther off or there is no node
    // beyond the start.
    bool AdjustToTarget(double target);

    // --- the grid -----------------------------------------------------------------------------------------
    // The grid's nodes as read: lengths, flags, poles and inside webs, and the shown front (elevation) and
    // upper (plan) codes per node (entry 0 unused), from which the reverse boxes derive the back and lower
    // faces.
    void SetGrid(const std::vector<SecLengthNodeInfo>& read, const std::vector<std::int64_t>& front,
                 const std::vector<std::int64_t>& top);
    // The length column, one entry per node.
    std::vector<double> Lengths() const;
    // The grid's flags as a program's node list.
    std::vector<BeamHangLineNode> BuildNodesFromGrid() const;
    // A program's flags into the nodes: nothing unless it has one node per node; a node whose length
    // differs keeps its flags.
    void ApplyProgramToGrid(const std::vector<BeamHangLineNode>& program);
    // The flags of the named program ("" or "无": none) into the nodes; all flags off when there is no
    // listed program at all.
    void SelectProgram(const std::string& name);
    // The program names the list shows.
    std::vector<std::string> ProgramNames() const;
    // Row operations, `node` the node index (grid row - 1). Each changes nodes, panels, sections and every
    // program alike and says whether it did anything; each needs one panel fewer than nodes.
    // "添加": a copy of the last node without hang flags and of the last panel (refused with only the
    // start node, which has no panel to copy).
    bool AppendRow();
    // "插入": a copy of the node inserted after it, with its panel; only for 1 <= node < count.
    bool InsertRow(int node);
    // "删除": node erased with its panel; only for 1 <= node < count.
    bool DeleteRow(int node);
    // After a length edit: the panel and program lengths follow the nodes (programs of another node count
    // leave the list).
    void SyncLengths();
    // "对称" checked: the first half, nodes 0 to (n - 1) / 2, is kept in nodes, panels, sections and the
    // programs of a matching half. Unchecked: the half is mirrored into the whole beam, with rising and
    // falling diagonals swapped in the mirrored panels; programs of another node count leave the list.
    void KeepFirstHalf();
    void MirrorHalf();
    // "前后斜杠反向" / "上下斜杠反向": every panel's elevation (plan) faces restart with the rising diagonal
    // on the front (upper) face, and the falling one on the back (lower) face when the box is checked.
    void ResetFrontBack(bool reversed);
    void ResetTopBottom(bool reversed);

    // --- values -> object ------------------------------------------------------------------------------
    // The beam's own checks on every value (the setters' rules) and one section per node; false when the
    // beam would refuse something, so that OK keeps the dialog open instead of saving half.
    bool IsAcceptable() const;
    // Writes every value into the beam through its setters, the programs last. A new beam also takes the
    // link type.
    void SaveToObject(MIRU_TrussBeamRectangle& beam, bool newBeam) const;
};
