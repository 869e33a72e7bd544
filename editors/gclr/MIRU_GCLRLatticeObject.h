// The lattice members both lattice ground-wire column kinds (three and four chords) keep under the same
// names, moved between a column or a template file and the editor values of MIRU_GCLRLatticeValues, the
// wind reference values of those values and the rules of the steel-pipe top both editors follow. What
// differs by kind (the rod's sections when written, the programs) stays with each editor.
#pragma once

#include <algorithm>

#include "editors/gclr/MIRU_GCLRLatticeTemplate.h"
#include "editors/gclr/MIRU_GCLRLatticeWind.h"
#include "model/MIRU_GJBase.h"
#include "sections/MIRU_SectionMgr.h"

namespace miru::gclrlattice {

// A template read whole: the name, the sizes, the boxes ("前后反向" only when `frontBackReverse`, the
// four-chord kind), the choices, the rod, the wind coefficients, the chords, the web records, the
// segments, and the four panel lists only when the file gives them. The standalone choice, the programs
// and the rows stay the editor's; nothing is fitted.
inline void TakeFileValues(MIRU_GCLRLatticeValues& values, const miru::gclrtpl::Read& read, bool frontBackReverse) {
    const MIRU_GCLRLatticeValues& file = read.values;
    values.name = file.name;
    values.bottomWidth = file.bottomWidth;
    values.bottomHeight = file.bottomHeight;
    values.sameWidth = file.sameWidth;
    if (frontBackReverse) values.frontBackReverse = file.frontBackReverse;
    values.leftRightReverse = file.leftRightReverse;
    values.groundMode = file.groundMode;
    values.tipDirect = file.tipDirect;
    values.rodLengths = file.rodLengths;
    values.rodSections = file.rodSections;
    values.wind = file.wind;
    values.chords = file.chords;
    if (read.panelSections) {
        values.frontBackWeb = file.frontBackWeb;
        values.leftRightWeb = file.leftRightWeb;
        values.horizontal = file.horizontal;
        values.insideWeb = file.insideWeb;
    }
    values.webs = file.webs;
    values.segments = file.segments;
}

// The reference values of the wind-load coefficients of the lattice the values describe, tapered as the
// column kind tapers it; the defaults when the taper does not give every segment.
template <class Column>
TrussColumnLoadWind WindReference(const MIRU_GCLRLatticeValues& values) {
    TaperAngles widthTapers;
    TaperAngles heightTapers;
    MIRU_GCLRLatticeWindInput input;
    input.bottomWidth = values.bottomWidth;
    input.bottomHeight = values.bottomHeight;
    input.segments =
        Column::ComputeLRTaper(values.segments, values.bottomWidth, values.bottomHeight, widthTapers, heightTapers);
    input.webs = values.webs;
    input.chords = values.chords;
    input.frontBackWeb = values.frontBackWeb;
    input.leftRightWeb = values.leftRightWeb;
    input.horizontal = values.horizontal;
    if (input.segments.size() != values.segments.size()) return TrussColumnLoadWind::Defaults();
    return MIRU_GCLRLatticeWindReference(input);
}

// The steel-pipe top's pieces: their section and length, and the most the "段数：" combo offers.
inline constexpr const char* kPipeSection = "D70X5.0";
inline constexpr double kPipeLength = 3000.0;
inline constexpr int kMostPipePieces = 5;

// "段数": n pieces (at least 1, at most 5) of 3000 in "D70X5.0" (found, else made a library pipe).
inline void SetPipePieces(MIRU_GCLRLatticeValues& values, int n) {
    n = std::clamp(n, 1, kMostPipePieces);
    values.rodLengths.assign(static_cast<std::size_t>(n), kPipeLength);
    values.rodSections.assign(static_cast<std::size_t>(n),
                              FindOrCreateLibrarySection(kPipeSection, SectionType_CirclePipe));
}
// "钢管": one piece. "避雷针尖": a plain tip without pieces.
inline void UsePipeTop(MIRU_GCLRLatticeValues& values) {
    values.tipDirect = false;
    SetPipePieces(values, 1);
}
inline void UseRodTip(MIRU_GCLRLatticeValues& values) {
    values.tipDirect = true;
    values.rodLengths.clear();
    values.rodSections.clear();
}

// The name, the bottom sizes, the ground-wire and standalone choices, the wind coefficients, the
// lattice lists, the rod's lengths and sections and the directions of a program's default rows, from the
// column; the programs, the shown rows and the editor's own boxes are left alone.
template <class Column>
void LoadLatticeMembers(MIRU_GCLRLatticeValues& values, const Column& column) {
    values.name = column.GetFrameName();
    values.bottomWidth = column.GetGC_BtmWidth();
    values.bottomHeight = column.GetGC_BtmHeight();
    values.groundMode = column.GetGroundColumnExist();
    values.single = column.GetSingle();
    values.wind = column.GetLoadWind();
    values.segments = column.GetLRSegments();
    values.webs = column.GetLR_SecInfo();
    values.chords = column.GetLR_ChordMainSec();
    values.frontBackWeb = column.GetLR_FrontBackWebSubSec();
    values.leftRightWeb = column.GetLR_LeftRightWebSubSec();
    values.horizontal = column.GetLR_WebMainSec();
    values.insideWeb = column.GetLR_InsideWebSec();
    values.tipDirect = column.GetBeTipDirect();
    values.rodLengths = column.GetLengthZs();
    values.rodSections = column.GetLightningRodsSec();
    values.directions.assign(StandardHangLineAngles.begin(), StandardHangLineAngles.end());
}

// The name, the bottom sizes, the segments, the wind coefficients, the web records, the chords, the four
// per-segment section lists and the rod-tip choice, through the column's setters in this order.
template <class Column>
void SaveLatticeMembers(const MIRU_GCLRLatticeValues& values, Column& column) {
    column.SetFrameName(values.name);
    (void)column.SetGC_BtmWidth(values.bottomWidth);
    (void)column.SetGC_BtmHeight(values.bottomHeight);
    column.SetLRSegments(values.segments);
    column.SetLoadWind(values.wind);
    column.SetLR_SecInfo(values.webs);
    column.SetLR_ChordMainSec(values.chords);
    (void)column.SetLR_FrontBackWebSubSec(values.frontBackWeb);
    (void)column.SetLR_LeftRightWebSubSec(values.leftRightWeb);
    (void)column.SetLR_WebMainSec(values.horizontal);
    (void)column.SetLR_InsideWebSec(values.insideWeb);
    column.SetBeTipDirect(values.tipDirect);
}

} // namespace miru::gclrlattice
