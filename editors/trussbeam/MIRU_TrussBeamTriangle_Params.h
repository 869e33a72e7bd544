// The working values of the two triangular truss-beam editors (the upright kind, "三角形桁架梁", and the
// inverted kind, "倒三角形桁架梁"), without a window: the values every truss-beam editor shares
// (MIRU_TrussBeamPanel_Params.h) with panels of three faces, the horizontal face (bottom of the upright
// kind, top of the inverted kind) and the front and back inclined faces. The back face has no grid
// column: it follows the front face, opposed when "前后斜杆反向" is checked.
//
// The two kinds differ only in the beam class the values come from and go to; the inverted kind's end
// offset has no control and is never written.
#pragma once

#include <cstdint>
#include <vector>

#include "editors/trussbeam/MIRU_TrussBeamPanel_Params.h"
#include "model/MIRU_TrussBeamRecords.h"

class MIRU_TrussBeamTriangle;
class MIRU_TrussBeamTri_UpsideDn;

// One panel of a triangular beam: its length and the three face patterns.
using TriSecLengthSectionInfo = TrussBeamTriSecLengthSectionInfo;

namespace miru::truss {
// The two triangular kinds: apex up (one upper, two lower chords) and apex down.
enum class TriangleKind { Upright, Inverted };

// Inside-web pictures of the triangular kinds: 0 none, 1 the triangle joining the sides' midpoints
// (code 10), 2 one member from the apex chord to the middle of the opposite side (code 11). Every other
// code shows picture 0 and every other picture gives code 0.
int TriInsideWebTypeToImage(std::int64_t code);
std::int64_t ImageToTriInsideWebType(int image);

// Whether a cell of the triangular panel grid is the read-only "—" instead of a box or a picture:
// `row` the grid row (1 = node 0), `col` the column, `count` the node count, `edgeType` the combo index.
// An end row is row 1, or the last row of a beam that is not symmetric (a symmetric beam's last row is
// its mid-span).
bool TriCellIsDash(int row, int col, int count, int edgeType, bool symmetric);
// The code the grid's horizontal-face column shows.
inline std::int64_t ShownHoriWebType(const TrussBeamTriSectionInfo& codes) { return codes.HoriWebType; }
} // namespace miru::truss

struct MIRU_TrussBeamTriangleParams : MIRU_TrussPanelParams<TriSecLengthSectionInfo> {
    // Combo index 0, 1, 2 = TBeamType 1, 2, 3.

    // --- object -> values ----------------------------------------------------------------------------
    // Every value from the beam; the first program's flags go into the nodes.
    void LoadFromObject(const MIRU_TrussBeamTriangle& beam);
    void LoadFromObject(const MIRU_TrussBeamTri_UpsideDn& beam);

    // The grid's nodes as read and the shown front (inclined) and horizontal face codes per node (entry
    // 0 unused); the back face is derived from the front one by "前后斜杆反向".
    void SetGrid(const std::vector<TrussBeamSecLengthNodeInfo>& read, const std::vector<std::int64_t>& front,
                 const std::vector<std::int64_t>& hori);
    // "前后斜杆反向": every panel's inclined faces restart with the rising diagonal on the front face, and
    // the falling one on the back face when the box is checked; the horizontal face stays.
    void ResetFrontBack(bool reversed);
    // The column editor's picture for the horizontal face in every given panel (indices into the panel
    // list; others ignored); the inclined faces stay.
    void SetHoriWeb(const std::vector<int>& panelIndices, std::int64_t code);

    // --- values -> object ------------------------------------------------------------------------------
    // Writes every value into the beam through its setters, the programs last.
    void SaveToObject(MIRU_TrussBeamTriangle& beam) const;
    void SaveToObject(MIRU_TrussBeamTri_UpsideDn& beam) const;

private:
    template <class Beam>
    void Load(const Beam& beam);
    template <class Beam>
    void Save(Beam& beam) const;
};
