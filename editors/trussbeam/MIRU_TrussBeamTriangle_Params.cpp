/*
 * Moves the values of both triangular kinds between the beam object, these working values and the
 * editor grid, and decides which grid cells show a dash. Load fills nodes and panels and then
 * deduces the reverse box from the stored face codes; SetGrid rebuilds the panels from what the
 * grid shows, using that box to derive the back faces; Save writes the result out. Both beam
 * classes go through one pair of templates, instantiated by the four overloads here. Node i closes
 * panel i - 1, so node 0 has no panel.
 */
#include "editors/trussbeam/MIRU_TrussBeamTriangle_Params.h"

#include "editors/trussbeam/MIRU_TrussBeamRectangle_Params.h"
#include "model/MIRU_TrussBeamTri_UpsideDn.h"
#include "model/MIRU_TrussBeamTriangle.h"

namespace {

// The grid's columns (those of the rectangular grid).
constexpr int kColVertPole = 5;
constexpr int kColHoriPole = 6;
constexpr int kColVertWeb = 7;
constexpr int kColHoriWeb = 8;
constexpr int kColInsideWeb = 9;

} // namespace

namespace miru::truss {

int TriInsideWebTypeToImage(std::int64_t code) {
    if (code == 10) return 1;
    if (code == 11) return 2;
    return 0;
}

std::int64_t ImageToTriInsideWebType(int image) {
    if (image == 1) return 10;
    if (image == 2) return 11;
    return 0;
}

// Row r stands for node r - 1 and for the panel ending there, so row 1 has no panel and its two
// face columns are dashes whatever the edge type. Only index 2 counts as fixed ends; -1, an
// unrecognised type, behaves like 0 and 1.
bool TriCellIsDash(int row, int col, int count, int edgeType, bool symmetric) {
    const bool lastEnd = !symmetric && row == count;
    const bool endRow = row == 1 || lastEnd;
    const bool fixedEnds = edgeType == 2;
    switch (col) {
    case kColVertPole:
        return endRow;
    case kColHoriPole:
        return endRow && fixedEnds;
    case kColVertWeb:
        // The first panel ends at row 2; for edge types 0 and 1 it and the last panel have no front web.
        if (row == 1) return true;
        // Five nodes, edge type 0: rows 2 and 5 are dashes here. If the beam is symmetric only row
        // 2 is, because row 5 is then the mid-span and not an end.
        return !fixedEnds && (row == 2 || (lastEnd && count >= 3));
    case kColHoriWeb:
        return row == 1;
    case kColInsideWeb:
        if (row == 1) return !fixedEnds;
        return !fixedEnds && lastEnd && count >= 3;
    default:
        return false;
    }
}

} // namespace miru::truss

// Turns a panel into its reflection about the mid-span: seen from the other end a rising diagonal
// falls, so all three faces are opposed. The length stays as it is.
void MirrorPanel(TrussBeamTriSecLengthSectionInfo& panel) {
    TrussBeamTriSectionInfo& s = panel.SectionInfo;
    for (std::int64_t* code : {&s.HoriWebType, &s.VertFrontWebType, &s.VertBackWebType})
        *code = miru::truss::OpposedWebType(*code, true);
}

template <class Beam>
void MIRU_TrussBeamTriangleParams::Load(const Beam& beam) {
    // The loop below reads the panels, so they have to be filled before it.
    LoadCommon(beam);
    const std::uint64_t type = beam.GetTBeamType();
    // A type outside 1 .. 3 becomes -1, for which Save writes 0.
    edgeTypeIndex = type >= 1 && type <= 3 ? static_cast<int>(type - 1) : -1;
    // The reverse box shows whether the stored back faces oppose the front ones.
    frontBackReverse = false;
    for (const TriSecLengthSectionInfo& panel : panels) {
        const TrussBeamTriSectionInfo& s = panel.SectionInfo;
        // The two single diagonals are codes 1 and 2, so the opposite of one is 3 minus it: front
        // 1 with back 2 matches, front 1 with back 1 does not. One matching panel sets the box for
        // the whole beam.
        if ((s.VertFrontWebType == 1 || s.VertFrontWebType == 2) && s.VertBackWebType == 3 - s.VertFrontWebType)
            frontBackReverse = true;
    }
    LoadPrograms(beam);
}

template <class Beam>
void MIRU_TrussBeamTriangleParams::Save(Beam& beam) const {
    const bool typed = edgeTypeIndex >= 0 && edgeTypeIndex <= 2;
    SaveCommon(beam, typed ? static_cast<std::uint64_t>(1 + edgeTypeIndex) : 0);
    SavePrograms(beam);
}

void MIRU_TrussBeamTriangleParams::LoadFromObject(const MIRU_TrussBeamTriangle& beam) { Load(beam); }
void MIRU_TrussBeamTriangleParams::LoadFromObject(const MIRU_TrussBeamTri_UpsideDn& beam) { Load(beam); }
void MIRU_TrussBeamTriangleParams::SaveToObject(MIRU_TrussBeamTriangle& beam) const { Save(beam); }
void MIRU_TrussBeamTriangleParams::SaveToObject(MIRU_TrussBeamTri_UpsideDn& beam) const { Save(beam); }

void MIRU_TrussBeamTriangleParams::SetGrid(const std::vector<TrussBeamSecLengthNodeInfo>& read,
                                           const std::vector<std::int64_t>& front,
                                           const std::vector<std::int64_t>& hori) {
    nodes = read;
    // The empty case is tested first because size() - 1 would wrap to a huge count.
    panels.assign(nodes.empty() ? 0 : nodes.size() - 1, TriSecLengthSectionInfo());
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        TriSecLengthSectionInfo& panel = panels[i - 1];
        panel.SecLen = nodes[i].SecLen;
        // A list shorter than the nodes gives code 0 for the missing entries.
        const std::int64_t f = i < front.size() ? front[i] : 0;
        const std::int64_t h = i < hori.size() ? hori[i] : 0;
        panel.SectionInfo = TrussBeamTriSectionInfo(h, f, miru::truss::OpposedWebType(f, frontBackReverse));
    }
}

void MIRU_TrussBeamTriangleParams::ResetFrontBack(bool reversed) {
    frontBackReverse = reversed;
    for (TriSecLengthSectionInfo& panel : panels) {
        panel.SectionInfo.VertFrontWebType = 1;
        panel.SectionInfo.VertBackWebType = reversed ? 2 : 1;
    }
}

void MIRU_TrussBeamTriangleParams::SetHoriWeb(const std::vector<int>& panelIndices, std::int64_t code) {
    for (int index : panelIndices)
        if (index >= 0 && static_cast<std::size_t>(index) < panels.size())
            panels[static_cast<std::size_t>(index)].SectionInfo.HoriWebType = code;
}
