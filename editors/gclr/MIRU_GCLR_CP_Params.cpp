/*
 * Holds the column's values while they are edited and keeps dependent ones in step. FromObject
 * fills the struct, the switch, height and count methods each rewrite all the fields that hang
 * together, Refusal decides whether the values may be saved, and SaveToObject writes them. The
 * shown rows are a separate copy of one program's rows, so a height change has to reach both them
 * and the program records.
 */
#include "editors/gclr/MIRU_GCLR_CP_Params.h"

#include <cmath>

#include "editors/common/MIRU_GCLRPreview.h"
#include "model/MIRU_GCLR_CP.h"
#include "p4k.h"
#include "platform.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

constexpr double kTiny = 1e-6;
constexpr double kPi = 3.141592653589793;
constexpr const char* kDefaultRodSection = "D194X12.0";
// The arrow of a hang point: its length out from the axis and the length of its two head strokes.
constexpr double kArrowLength = 500.0;
constexpr double kArrowHead = 100.0;
constexpr unsigned char kArrowColour = 2;

KX_ID DefaultRodSection() {
    return miru::FindOrCreateLibrarySection(kDefaultRodSection, SectionType_CirclePipe);
}

// A plan vector turned by `angle` (radians) about the vertical.
geVector3d Turned(const geVector3d& v, double angle) {
    // A positive angle turns counterclockwise seen from above: (1, 0) turned by a quarter circle
    // gives (0, 1). Any z part is dropped.
    return geVector3d(v.x * std::cos(angle) - v.y * std::sin(angle), v.x * std::sin(angle) + v.y * std::cos(angle), 0.0);
}

} // namespace

MIRU_GCLR_CP_Params MIRU_GCLR_CP_Params::FromObject(const MIRU_GCLR_CP& column) {
    MIRU_GCLR_CP_Params p;
    // The directions and the height must be set before RowsFor runs: without directions it returns
    // no rows, and unused rows take the height.
    p.directions.assign(StandardHangLineAngles.begin(), StandardHangLineAngles.end());
    p.name = column.GetFrameName();
    column.GetLoadWind(p.shape, p.vibration);
    p.groundColumn = column.GetGroundColumnExist();
    p.height = column.GetGCHeight();
    p.single = column.GetSingle();
    p.lengths = column.GetLRLengthZs();
    p.segmentCount = column.GetLightningRodSegCount();
    p.columnSec = column.GetGroundColumnSec();
    p.rodSecs = column.GetLightningRodsSec();
    if (p.groundColumn) {
        p.programs = miru::gclrprograms::FromColumn(column);
        const std::vector<std::string> names = p.ProgramNames();
        p.rows = p.RowsFor(names.empty() ? std::string() : names.front());
    }
    return p;
}

// Switching off and on again does not bring rows back: loaded programs stay emptied and the grid
// starts with unused rows.
void MIRU_GCLR_CP_Params::SwitchGroundColumn(bool on) {
    groundColumn = on;
    if (on) {
        height = MIRU_GCLR_CP::kDefaultHeight;
        // With no program listed (none, or only emptied ones) the grid offers every direction unused.
        const std::vector<std::string> names = ProgramNames();
        rows = names.empty() ? RowsFor(std::string()) : RowsFor(names.front());
        SetHeight(height);
        return;
    }
    height = 0.0;
    // Added programs have no object to destroy, so they can go at once; loaded ones keep their id
    // for the save.
    std::erase_if(programs, [](const GCLRHangLineProgramInfo& record) { return !record.program.IsValid(); });
    for (GCLRHangLineProgramInfo& record : programs) {
        record.rows.clear();
        record.name.clear();
    }
    rows.clear();
}

void MIRU_GCLR_CP_Params::SetHeight(double value) {
    height = value;
    for (GCLRHangLineRow& row : rows) row.height = value;
    miru::gclrprograms::SetHeights(programs, rows, value);
}

void MIRU_GCLR_CP_Params::SetSegmentCount(int count) {
    // A negative count is taken as 0, which leaves a column without rod segments.
    const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
    segmentCount = static_cast<int>(n);
    // Both lists are refilled, not resized, so lengths and sections entered earlier are lost and
    // the two always end up equally long.
    lengths.assign(n, MIRU_GCLR_CP::kDefaultRodLength);
    rodSecs.assign(n, DefaultRodSection());
}

void MIRU_GCLR_CP_Params::FitRodSections() {
    // Trimming comes first so that no default section is looked up for an entry that is about to
    // go.
    if (rodSecs.size() > lengths.size()) rodSecs.resize(lengths.size());
    for (KX_ID& section : rodSecs)
        if (!miru::IsSectionId(section)) section = DefaultRodSection();
    while (rodSecs.size() < lengths.size()) rodSecs.push_back(DefaultRodSection());
}

std::wstring MIRU_GCLR_CP_Params::Refusal() const {
    if (!groundColumn && lengths.empty()) return L"地线柱避雷针不能同时不存在，请更改！";
    // The comparison is negated so that NaN, which fails every comparison, is refused too.
    for (double length : lengths)
        if (!(length >= kTiny && std::isfinite(length))) return L"段高度不正确，请更改！";
    // The height counts only with the ground-wire part on, since switching it off sets the height
    // to 0.
    const bool heightTaken = !groundColumn || (height >= kTiny && std::isfinite(height));
    if (!heightTaken || !std::isfinite(shape) || !std::isfinite(vibration)) return L"参数不正确，请更改！";
    return L"";
}

void MIRU_GCLR_CP_Params::SaveToObject(MIRU_GCLR_CP& column) const {
    // The sections are fitted in a copy because this method is const; the struct's own list stays
    // as it was.
    MIRU_GCLR_CP_Params fitted = *this;
    fitted.FitRodSections();
    column.SetFrameName(name);
    (void)column.SetLoadWind(shape, vibration);
    (void)column.SetGroundColumnSec(columnSec);
    // No rod segments leave both rod lists empty, which their setters would refuse.
    if (lengths.empty()) {
        column.ClearLRLengthZs();
        column.ClearLightningRodsSec();
    } else {
        (void)column.SetLRLengthZs(lengths);
        (void)column.SetLightningRodsSec(fitted.rodSecs);
    }
    column.SetSingle(single);
    (void)column.SetGCHeight(height);
    // The count is read back from the column, so it has to follow the length setter and matches
    // what the column really holds.
    column.SetLightningRodSegCount(static_cast<std::int32_t>(column.GetLRLengthZs().size()));
    column.SetGroundColumnExist(groundColumn);
    column.ClearGJHangLineProgram();
    column.SetHangLinePrograms(miru::gclrprograms::ToStore(programs, rows));
}

void MIRU_GCLR_CP_Params::DrawPreview() const {
    // All lengths are checked before anything is drawn, so a refused preview adds no lines at all.
    for (double length : lengths)
        if (!(length >= kTiny)) return;
    const gePoint3d origin(0.0, 0.0, 0.0);
    const geVector3d& Z = geVector3d::kZAxis;
    const gePoint3d top = MIRU_DrawPipeGCLRMembers(origin, groundColumn, height, lengths);
    for (const GCLRHangLineRow& row : rows) {
        if (!row.used) continue;
        const double a = row.angle * kPi / 180.0;
        const geVector3d d(std::cos(a), std::sin(a), 0.0);
        const gePoint3d p = origin + Z * row.height;
        const gePoint3d e = p + d * kArrowLength;
        // For angle 0 at height 3000 the shaft runs from (0, 0, 3000) to (500, 0, 3000), and the
        // head strokes run back from its tip to about (429.3, -70.7, 3000) and (429.3, 70.7,
        // 3000).
        const geVector3d back = d * -1.0;
        libP4K::AddLineWithPoint1(e, e + Turned(back, kPi / 4) * kArrowHead, kArrowColour, "挂线");
        libP4K::AddLineWithPoint1(e, e + Turned(back, -kPi / 4) * kArrowHead, kArrowColour, "挂线");
        libP4K::AddLineWithPoint1(p, e, kArrowColour, "挂线");
    }
    libP4K::AddDimension1(origin, top, geVector3d::kYAxis, true, 0, 1, true);
    // The rod is measured from the point where the ground-wire part ends: two lengths of 3000 give
    // a dimension of 6000 above it.
    libP4K::AddDimension1(top, top + Z * f64VectorSum(lengths), geVector3d::kYAxis, true, 0, 1, true);
}
