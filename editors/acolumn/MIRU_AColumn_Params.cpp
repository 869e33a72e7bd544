/*
 * Moves the values of an A-frame column into a plain working copy, keeps that copy consistent
 * while it is edited, and writes it back. The diaphragm lists depend on the heights: n segments
 * need n - 1 entries, so a change of the heights has to be followed by a fit of the lists. Saving
 * hands each value to its own setter, so one refused value does not hold back the others.
 */
#include "editors/acolumn/MIRU_AColumn_Params.h"

#include "model/MIRU_AColumn.h"
#include "model/MIRU_FireWall.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

constexpr double kTiny = 1e-6;
constexpr double kNewSegmentHeight = 8000.0;
// The preview draws no column (nor wall) buried deeper than this.
constexpr double kPreviewSoilLimit = 2000.0;

// Looking up a default may add the section to the library, so callers should ask for one only when
// it is needed.
KX_ID DefaultMainSection() {
    return miru::FindOrCreateLibrarySection(miru::kColumnPipeSection, SectionType_CirclePipe);
}
KX_ID DefaultSubSection() {
    return miru::FindOrCreateLibrarySection(miru::kColumnAngleSection, SectionType_Angle);
}

// The tolerance applies at both ends: 0 and exactly 2000 pass. NaN fails the first comparison.
bool SoilDrawable(double s) {
    return s > -kTiny && s - kPreviewSoilLimit < kTiny;
}

// The negated test also refuses NaN, which a plain v < kTiny would let through. An empty list
// passes, so callers check for emptiness themselves.
bool AllAtLeastTiny(const std::vector<double>& values) {
    for (double v : values)
        if (!(v >= kTiny)) return false;
    return true;
}

// One entry per joint; an entry that names no section (a template's unknown name) takes the default too,
// so that the generator finds a section at every joint.
void Fit(std::vector<KX_ID>& list, std::size_t joints, KX_ID (*fill)()) {
    // Trimming comes first so that surplus entries are not given defaults only to be dropped.
    if (list.size() > joints) list.resize(joints);
    for (KX_ID& id : list)
        if (!id.IsValid()) id = fill();
    // The guard keeps fill() from running when nothing is missing, since the argument would be
    // evaluated even if resize added no entry.
    if (list.size() < joints) list.resize(joints, fill());
}

} // namespace

MIRU_AColumnParams MIRU_AColumnParams::FromObject(const MIRU_AColumn& column) {
    MIRU_AColumnParams p;
    p.name = column.GetFrameName();
    p.heights = column.GetLengthZs();
    p.topWidth = column.GetLengthXT();
    p.rootOpening = column.GetLengthXB();
    p.soil = column.GetLengthSoil();
    p.braceTop = column.GetLengthYT();
    p.braceBottom = column.GetLengthYB();
    p.hasBrace = column.GetHasBrace();
    p.hasExtra = column.GetHasExtra();
    p.gclr = column.GetGCLR();
    p.fireWall = column.GetFireWall_RC();
    p.columnSec = column.GetColumnSec();
    p.braceSec = column.GetBraceSec();
    p.mainSecs = column.GetBeamSecMain();
    p.subSecs = column.GetBeamSecSub();
    column.GetLoadWind(p.shape, p.vibration);
    return p;
}

void MIRU_AColumnParams::SetSegmentCount(int count) {
    // This replaces all heights and sections, even when the count stays the same. A count of 3
    // gives three heights and two entries in each list; zero or less empties all three.
    heights.assign(count > 0 ? static_cast<std::size_t>(count) : 0, kNewSegmentHeight);
    mainSecs.assign(JointCount(heights.size()), DefaultMainSection());
    subSecs.assign(JointCount(heights.size()), DefaultSubSection());
}

void MIRU_AColumnParams::FitDiaphragmSections() {
    const std::size_t joints = JointCount(heights.size());
    Fit(mainSecs, joints, &DefaultMainSection);
    Fit(subSecs, joints, &DefaultSubSection);
}

bool MIRU_AColumnParams::HeightsAccepted() const {
    if (heights.empty()) return false;
    for (double h : heights)
        if (!miru::IsSegmentLength(h)) return false;
    return true;
}

bool MIRU_AColumnParams::CanDraw() const {
    if (heights.empty()) return false;
    if (!SoilDrawable(soil)) return false;
    // The legs must lean inwards, because the preview divides by half of this difference. A NaN
    // width fails these comparisons as well.
    if (!(rootOpening >= kTiny && topWidth >= kTiny && rootOpening - topWidth >= kTiny)) return false;
    if (hasBrace && !(braceBottom >= kTiny && braceTop >= kTiny && braceBottom - braceTop >= kTiny))
        return false;
    if (!AllAtLeastTiny(heights)) return false;
    // An id that yields no wall object skips these checks, and the column is then drawn from the
    // ground.
    if (MIRU_ObjPtr<MIRU_FireWall_RC> wall(fireWall); wall.Ptr()) {
        const std::vector<double> widths = wall->GetLengthXs();
        const std::vector<double> storeys = wall->GetLengthZs();
        if (widths.empty() || storeys.empty()) return false;
        if (!SoilDrawable(wall->GetLengthZSoil())) return false;
        if (!AllAtLeastTiny(widths) || !AllAtLeastTiny(storeys)) return false;
    }
    return true;
}

void MIRU_AColumnParams::SaveToObject(MIRU_AColumn& column) const {
    column.SetFrameName(name);
    column.SetLoadWind(shape, vibration);
    (void)column.SetColumnSec(columnSec);
    (void)column.SetBraceSec(braceSec);
    // A single segment leaves no joint: the diaphragm lists are then emptied, which their setters would
    // refuse, keeping the diaphragms of the former segments.
    const bool noJoints = JointCount(heights.size()) == 0 && column.CheckLengthZs(heights);
    // The lists are cleared only if CheckLengthZs also accepts the new heights. Were the heights
    // refused, the column would keep its former segments and still need their diaphragms.
    if (noJoints && mainSecs.empty()) {
        column.ClearBeamSecMain();
    } else {
        (void)column.SetBeamSecMain(mainSecs);
    }
    if (noJoints && subSecs.empty()) {
        column.ClearBeamSecSub();
    } else {
        (void)column.SetBeamSecSub(subSecs);
    }
    (void)column.SetLengthZs(heights);
    (void)column.SetLengthXT(topWidth);
    (void)column.SetLengthXB(rootOpening);
    (void)column.SetLengthYT(braceTop);
    (void)column.SetLengthYB(braceBottom);
    (void)column.SetLengthSoil(soil);
    column.SetHasBrace(hasBrace);
    column.SetHasExtra(hasExtra);
    if (hasExtra) {
        (void)column.SetGCLR(gclr);
    } else {
        column.ClearGCLR();
    }
    if (fireWall.IsValid()) {
        (void)column.SetFireWall_RC(fireWall);
    } else {
        column.ClearFireWall_RC();
    }
}
