// The lattice members both lattice ground-wire column kinds (three and four chords) keep under the same
// names, moved between a column and the editor values of MIRU_GCLRLatticeValues. What differs by kind
// (the rod's sections, the programs) stays with each editor.
#pragma once

#include "editors/gclr/MIRU_GCLRLatticeTemplate.h"

namespace miru::gclrlattice {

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
