/*
 * Translates between picture indices, stored web codes and grid cells, and carries a rectangular
 * beam's values between the model object and the editor's grid. Loading infers the two reverse
 * flags from the stored faces. SetGrid and SetHoriWeb then derive the back or lower codes from the
 * front or upper ones through OpposedWebType, so the flags have to be right before they run. Panel
 * i - 1 lies between node i - 1 and node i, which keeps panels one shorter than nodes.
 */
#include "editors/trussbeam/MIRU_TrussBeamRectangle_Params.h"

#include <algorithm>
#include <cmath>

#include "core/MIRU_Object.h"
#include "editors/common/MIRU_MemberPrograms.h"
#include "model/MIRU_GJBase.h"
#include "model/MIRU_TrussBeamRectangle.h"


namespace miru::truss {

int WebTypeToImage(std::int64_t code) {
    // Code 4 has no picture, so the codes after it sit one lower: 5 becomes 4 and 8 becomes 7.
    // Code 4 itself shows picture 0, and converting that back gives 0, not 4.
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
    // Subtracting from 3 turns 1 into 2 and 2 into 1, so applying it twice restores the code.
    return reversed && (code == 1 || code == 2) ? 3 - code : code;
}

bool RectCellIsDash(int row, int col, int count, int edgeType, bool symmetric) {
    const bool fixedEnds = edgeType == 2;
    // The last row of a symmetric beam is mid-span, not an end: with 5 nodes and edge type 0,
    // column 5 is a dash in rows 1 and 5, but only in row 1 when symmetric.
    const bool lastEnd = !symmetric && row == count;
    switch (col) {
    case 5: // vertical pole: the end rows have one only with fixed ends
        return (row == 1 || (lastEnd && count > 1)) && !fixedEnds;
    case 7: // front face: none before node 1; the end panels only with fixed ends
        if (row == 1) return true;
        return (row == 2 || lastEnd) && !fixedEnds;
    case 8: // plan face
        return row == 1;
    case 9: // inside web: the end nodes only with fixed ends
        if (row == 1) return !fixedEnds;
        // In a two-node beam row 2 is also the last row; the first test keeps it from becoming a
        // dash.
        return row != 2 && lastEnd && !fixedEnds;
    default:
        return false;
    }
}

} // namespace miru::truss

void MIRU_TrussBeamRectangleParams::LoadFromObject(const MIRU_TrussBeamRectangle& beam) {
    LoadCommon(beam);
    const std::uint64_t type = beam.GetTBeamType();
    edgeTypeIndex = type >= 5 && type <= 7 ? static_cast<int>(type - 5) : -1;
    hangLineMid = beam.GetBeHangLineMid();
    linkType = beam.GetTB4LinkType();
    // The reverse boxes show whether the stored back and lower faces oppose the front and upper ones.
    frontBackReverse = false;
    topBottomReverse = false;
    for (const SecLengthSectionInfo& panel : panels) {
        const TrussBeamRectSectionInfo& s = panel.SectionInfo;
        // One opposed panel is enough to set the flag for the whole beam. Codes such as 3 or 6
        // have no opposite and leave it alone.
        if ((s.VertFrontWebType == 1 || s.VertFrontWebType == 2) &&
            s.VertBackWebType == 3 - s.VertFrontWebType)
            frontBackReverse = true;
        if ((s.HoriUpWebType == 1 || s.HoriUpWebType == 2) && s.HoriDownWebType == 3 - s.HoriUpWebType)
            topBottomReverse = true;
    }
    LoadPrograms(beam);
}

void MIRU_TrussBeamRectangleParams::SetGrid(const std::vector<SecLengthNodeInfo>& read,
                                            const std::vector<std::int64_t>& front,
                                            const std::vector<std::int64_t>& top) {
    nodes = read;
    // The empty test stops size() - 1 from wrapping to a huge unsigned count.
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

void MIRU_TrussBeamRectangleParams::ResetFrontBack(bool reversed) {
    frontBackReverse = reversed;
    // The restart overwrites whatever pattern a panel had, X and V included; the plan codes stay.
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

void MIRU_TrussBeamRectangleParams::SaveToObject(MIRU_TrussBeamRectangle& beam, bool newBeam) const {
    // An index of -1, loaded from a type outside 5 to 7, is passed on as type 0.
    const bool typed = edgeTypeIndex >= 0 && edgeTypeIndex <= 2;
    SaveCommon(beam, typed ? static_cast<std::uint64_t>(5 + edgeTypeIndex) : 0);
    beam.SetBeHangLineMid(hangLineMid);
    // Only a new beam changes its end joint (an imported template's, say).
    if (newBeam && (linkType == 1 || linkType == 2)) beam.SetTB4LinkType(linkType);
    SavePrograms(beam);
}

void MIRU_TrussBeamRectangleParams::SetHoriWeb(const std::vector<int>& panelIndices, std::int64_t code) {
    for (int index : panelIndices) {
        if (index < 0 || static_cast<std::size_t>(index) >= panels.size()) continue;
        TrussBeamRectSectionInfo& s = panels[static_cast<std::size_t>(index)].SectionInfo;
        s.HoriUpWebType = code;
        s.HoriDownWebType = miru::truss::OpposedWebType(code, topBottomReverse);
    }
}

// Exchanges codes 1 and 2 on the four faces in place, whatever the reverse flags say, because
// turning a panel end for end flips its slopes. Opposed faces stay opposed: 1 and 2 become 2 and
// 1. A second call undoes the first.
void MirrorPanel(TrussBeamRectSecLengthSectionInfo& panel) {
    TrussBeamRectSectionInfo& s = panel.SectionInfo;
    for (std::int64_t* code : {&s.HoriUpWebType, &s.HoriDownWebType, &s.VertFrontWebType, &s.VertBackWebType})
        *code = miru::truss::OpposedWebType(*code, true);
}
