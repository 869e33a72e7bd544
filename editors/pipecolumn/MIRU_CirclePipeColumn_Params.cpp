/*
 * Holds a pipe column's values apart from the column while they are edited. FromObject copies them
 * out, SetSegmentCount and FitStrutSections keep the strut list one shorter than the heights, and
 * HeightsAccepted and CanDraw judge the values without changing them. SaveToObject hands
 * everything back to the column's setters and goes on when one refuses.
 */
#include "editors/pipecolumn/MIRU_CirclePipeColumn_Params.h"

#include "model/MIRU_CirclePipeColumn.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

constexpr double kTiny = 1e-6;
constexpr double kNewSegmentHeight = 8000.0;
// The preview draws no column embedded this deep or deeper.
constexpr double kPreviewSoilLimit = 10000.0;

// May add the section to the section manager, so a call is more than a lookup.
KX_ID DefaultStrutSection() { return miru::FindOrCreateLibrarySection(miru::kColumnAngleSection, SectionType_Angle); }

} // namespace

MIRU_CirclePipeColumnParams MIRU_CirclePipeColumnParams::FromObject(const MIRU_CirclePipeColumn& column) {
    MIRU_CirclePipeColumnParams p;
    p.name = column.GetFrameName();
    p.heights = column.GetLengthZs();
    p.soil = column.GetLengthSoil();
    p.braceBottom = column.GetLengthYB();
    p.braceTop = column.GetLengthYT();
    p.hasBrace = column.GetHasBrace();
    p.hasExtra = column.GetHasExtra();
    p.gclr = column.GetGCLR();
    p.columnSec = column.GetColumnSec();
    p.braceSec = column.GetBraceSec();
    p.strutSecs = column.GetBeamSecSub();
    // Both results are doubles filled by reference, shape first; swapped arguments would still
    // compile.
    column.GetLoadWind(p.shape, p.vibration);
    return p;
}

void MIRU_CirclePipeColumnParams::SetSegmentCount(int count) {
    // Former heights are discarded. A count of 3 gives three heights of 8000 and two struts; 0 or
    // less gives neither.
    heights.assign(count > 0 ? static_cast<std::size_t>(count) : 0, kNewSegmentHeight);
    strutSecs.assign(JointCount(heights.size()), DefaultStrutSection());
}

void MIRU_CirclePipeColumnParams::FitStrutSections() {
    const std::size_t joints = JointCount(heights.size());
    // Trimming keeps the struts from the front of the list: four heights have three joints, so of
    // five struts the first three stay.
    if (strutSecs.size() > joints) strutSecs.resize(joints);
    if (strutSecs.size() < joints) strutSecs.resize(joints, DefaultStrutSection());
}

bool MIRU_CirclePipeColumnParams::HeightsAccepted() const {
    if (heights.empty()) return false;
    for (double h : heights)
        if (!miru::IsSegmentLength(h)) return false;
    return true;
}

bool MIRU_CirclePipeColumnParams::CanDraw() const {
    if (!HeightsAccepted()) return false;
    // The negated form also refuses NaN, for which every comparison is false. The tolerance lets a
    // depth a hair below zero pass.
    if (!(soil > -kTiny && soil < kPreviewSoilLimit + kTiny)) return false;
    // The brace must stand farther out at its foot than at its top: 3000 and 1000 pass, equal
    // distances do not. Without a brace the distances are not tested.
    if (hasBrace && !(braceBottom >= kTiny && braceTop >= kTiny && braceBottom - braceTop >= kTiny)) return false;
    return true;
}

void MIRU_CirclePipeColumnParams::SaveToObject(MIRU_CirclePipeColumn& column) const {
    column.SetFrameName(name);
    column.SetLoadWind(shape, vibration);
    (void)column.SetColumnSec(columnSec);
    (void)column.SetBraceSec(braceSec);
    // Heights of a single segment leave no joint: the strut list is then emptied, which the setter would
    // refuse, keeping the struts of the former segments.
    if (strutSecs.empty() && JointCount(heights.size()) == 0 && column.CheckLengthZs(heights)) {
        // Reached only when the column accepts the heights, so a refused height list does not cost
        // it its struts.
        column.ClearBeamSecSub();
    } else {
        (void)column.SetBeamSecSub(strutSecs);
    }
    (void)column.SetLengthZs(heights);
    (void)column.SetLengthSoil(soil);
    (void)column.SetLengthYB(braceBottom);
    (void)column.SetLengthYT(braceTop);
    column.SetHasBrace(hasBrace);
    column.SetHasExtra(hasExtra);
    if (hasExtra) {
        (void)column.SetGCLR(gclr);
    } else {
        column.ClearGCLR();
    }
}
