// The rectangular truss-beam editor's working values, without a window: the values every truss-beam
// editor shares (MIRU_TrussBeamPanel_Params.h) with the rectangular kind's four faces, link type, mid-span
// hang line and top/bottom reverse box.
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
#include "editors/trussbeam/MIRU_TrussBeamPanel_Params.h"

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
// Whether a cell of the rectangular panel grid is the read-only "—" instead of a box or a picture: `row`
// the grid row (1 = node 0), `col` the column, `count` the node count, `edgeType` the combo index. An end
// row is row 1, or the last row of a beam that is not symmetric.
bool RectCellIsDash(int row, int col, int count, int edgeType, bool symmetric);
// The code the grid's plan-face column shows: the upper face's.
inline std::int64_t ShownHoriWebType(const TrussBeamRectSectionInfo& codes) { return codes.HoriUpWebType; }
} // namespace miru::truss

struct MIRU_TrussBeamRectangleParams : MIRU_TrussPanelParams<SecLengthSectionInfo> {
    // The rectangular kind's own controls (combo index 0, 1, 2 = TBeamType 5, 6, 7).
    bool hangLineMid = false;
    std::uint64_t linkType = 1; // 1 A-frame columns, 2 lattice columns
    bool topBottomReverse = false;

    // --- object -> values ----------------------------------------------------------------------------
    // Every value from the beam; the first program's flags go into the nodes.
    void LoadFromObject(const MIRU_TrussBeamRectangle& beam);

    // The grid's nodes as read: lengths, flags, poles and inside webs, and the shown front (elevation) and
    // upper (plan) codes per node (entry 0 unused), from which the reverse boxes derive the back and lower
    // faces.
    void SetGrid(const std::vector<SecLengthNodeInfo>& read, const std::vector<std::int64_t>& front,
                 const std::vector<std::int64_t>& top);
    // "前后斜杠反向" / "上下斜杠反向": every panel's elevation (plan) faces restart with the rising diagonal
    // on the front (upper) face, and the falling one on the back (lower) face when the box is checked.
    void ResetFrontBack(bool reversed);
    void ResetTopBottom(bool reversed);
    // The column editor's picture for the plan faces: upper `code`, lower derived by "上下斜杠反向", in
    // every given panel (indices into the panel list; others ignored).
    void SetHoriWeb(const std::vector<int>& panelIndices, std::int64_t code);

    // --- values -> object ------------------------------------------------------------------------------
    // Writes every value into the beam through its setters, the programs last. A new beam also takes the
    // link type.
    void SaveToObject(MIRU_TrussBeamRectangle& beam, bool newBeam) const;
};
