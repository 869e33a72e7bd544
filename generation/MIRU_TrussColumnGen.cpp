// The lattice shaft layout and the lattice columns' placement.
#include "generation/MIRU_TrussColumnGen.h"

#include <array>
#include <cmath>
#include <numeric>

#include "bek.h"
#include "core/MIRU_Object.h"
#include "core/MIRU_ScopedCall.h"
#include "generation/MIRU_ColumnGen.h"
#include "generation/MIRU_GCLRGen.h"
#include "generation/MIRU_ToolsHelper.h"
#include "model/MIRU_GCLR_CP.h"
#include "core/MIRU_TextCodec.h"
#include "model/MIRU_TrussColumn.h"

namespace {

using Records = std::vector<TrussMemberInfo>;

// Radians to the degrees of member rotation angles.
constexpr double kDegreesPerRadian = 57.29577951308232;

// The isfinite test turns away NaN and infinity, and a zero size is refused as well.
bool IsPositive(double x) {
    return std::isfinite(x) && x > 0.0;
}

// Counts the entries of each run's lengths and ignores their values: runs holding 2 and 3 lengths
// cover 5 segments. Covered segments are counted from the bottom.
std::size_t CoveredSegments(const std::vector<ChordSectionRecord>& chords) {
    return std::accumulate(chords.begin(), chords.end(), std::size_t{0},
                           [](std::size_t n, const ChordSectionRecord& r) { return n + r.lengths.size(); });
}

// The rotation of a leg piece from p (lower) to q (upper): a vertical leg follows the placing angle from
// its corner's own angle; a leg that leans takes 225 degrees whatever its corner.
double LegAngle(int legs, int leg, const gePoint3d& p, const gePoint3d& q, double placingAngle) {
    // Indexed in the row-by-row order of LatticeCorners, not around the outline. Walking the
    // outline as 0, 1, 3, 2 gives 0, 90, 180, 270 degrees, so the tables and the corner order must
    // change together.
    static constexpr std::array<double, 4> kFourLegs = {0.0, 90.0, 270.0, 180.0};
    static constexpr std::array<double, 3> kThreeLegs = {0.0, 90.0, 225.0};
    if ((q - p).DirectionZ() >= 0.001) return 225.0;
    const double corner = legs == 4 ? kFourLegs[leg] : kThreeLegs[leg];
    // The sum is not wrapped to one turn: corner 2 of four with a placing angle of pi/2 gives 270
    // + 90 = 360.
    return corner + kDegreesPerRadian * placingAngle;
}

std::string AxisText(const geVector3d& v) {
    return DoubleToString(v.x) + "," + DoubleToString(v.y) + "," + DoubleToString(v.z);
}

// The order in which the ground corners are tagged.
std::vector<gePoint3d> TaggedOrder(int legs, const std::vector<gePoint3d>& corners) {
    // Puts both corners at -w/2 first, then both at +w/2, each pair from -h/2 to +h/2.
    if (legs == 4) return {corners[0], corners[2], corners[1], corners[3]};
    return corners;
}

// The embedded part's size at depth d, continuing the lowest taper of that dimension.
double SizeAtDepth(double base, const TaperAngles& tapers, double d) {
    // The taper acts on both opposite sides, hence the factor 2. A base of 2.0 with a tangent of
    // 0.05 at depth 1.5 gives 2.0 + 2 * 0.05 * 1.5 = 2.15. A negative angle makes the part
    // narrower with depth, and without tapers it keeps the base size.
    return tapers.empty() ? base : base + 2.0 * std::tan(tapers.front().second) * d;
}

} // namespace

// With four legs, 0 and 3 are diagonal opposites, as are 1 and 2. The leg angles, the base
// diaphragm, the panel calls and the tagging order all index into this layout. Any leg count other
// than 4 gives the triangle.
std::vector<gePoint3d> LatticeCorners(int legs, double w, double h, double z) {
    if (legs == 4) return {{-w / 2, -h / 2, z}, {w / 2, -h / 2, z}, {-w / 2, h / 2, z}, {w / 2, h / 2, z}};
    return {{-w / 2, -h / 2, z}, {w / 2, -h / 2, z}, {0.0, h / 2, z}};
}

// This frame turns positions only. The section rotation of a vertical leg is a plain number in its
// record, so LegAngle adds the same placing angle separately.
geMatrix3d LatticeFrame(const gePoint3d& base, double placingAngle) {
    geMatrix3d frame;
    geCoordSys3Util::BuildByAxisZ(base, geVector3d::kZAxis, frame, placingAngle);
    return frame;
}

PropertyMap LatticeProperties(const TrussColumnLoadWind& wind, int legs, double width, double height,
                              const geMatrix3d& frame, double placingAngle) {
    PropertyMap map;
    map["TELO_DF_X"] = DoubleToString(wind.ShieldX);
    map["TELO_DF_Y"] = DoubleToString(wind.ShieldY);
    map["TELO_TX_X"] = DoubleToString(wind.ShapeX);
    map["TELO_TX_Y"] = DoubleToString(wind.ShapeY);
    map["TELO_FZ"] = DoubleToString(wind.Vibration);
    map["TELO_TX4_Sg"] = DoubleToString(wind.DiagonalSingle);
    map["TELO_TX4_Db"] = DoubleToString(wind.DiagonalDouble);
    map["TELO_Shape"] = legs == 4 ? "4" : "3";
    map["TELO_Width"] = DoubleToString(width);
    map["TELO_Height"] = DoubleToString(height);
    map["TELO_AxisX"] = AxisText(frame.AxisX());
    map["TELO_AxisY"] = AxisText(frame.AxisY());
    map["TELO_ANGLE"] = DoubleToString(placingAngle);
    return map;
}

// Guards the layout, which indexes its lists without bounds checks. Counts are tested before
// sizes, so the size loop can index the segments freely. An empty string means the input passed.
std::string CheckLatticeShaft(const LatticeShaftInput& in) {
    static const std::string kIncomplete = "格构段数据不完整，构件未生成";
    static const std::string kBadSize = "格构段尺寸不正确，构件未生成";
    if (in.legs != 3 && in.legs != 4) return kIncomplete;
    const std::size_t covered = CoveredSegments(in.chords);
    // A non-zero count also proves that there is a chord record, which the embedded part needs
    // when it takes the first one.
    if (covered == 0 || covered > in.segments.size()) return kIncomplete;
    // Lists longer than the covered count are accepted and their extra entries are never read by
    // the layout.
    for (const auto* list : {&in.frontBackWebs, &in.leftRightWebs, &in.horizontals, &in.insideWebs})
        if (list->size() < covered) return kIncomplete;
    if (in.webTypes.size() < covered) return kIncomplete;

    if (!IsPositive(in.baseWidth) || !IsPositive(in.baseHeight)) return kBadSize;
    // Segments above the covered ones are not generated, so their sizes are not tested.
    for (std::size_t i = 0; i < covered; ++i) {
        const TrussSegmentSize& s = in.segments[i];
        if (!IsPositive(s.length) || !IsPositive(s.width) || !IsPositive(s.height)) return kBadSize;
    }
    // A zero, negative or NaN depth fails this comparison and means no embedded part; infinity
    // passes it and is refused just below.
    if (in.earthingDepth > 0.0) {
        if (!std::isfinite(in.earthingDepth)) return kBadSize;
        // A part that narrows with depth can shrink to nothing: a base of 1.0 with a tangent of
        // -0.5 at depth 2.0 gives 1.0 - 2.0 = -1.0, which is refused.
        if (!IsPositive(SizeAtDepth(in.baseWidth, in.widthTapers, in.earthingDepth)) ||
            !IsPositive(SizeAtDepth(in.baseHeight, in.heightTapers, in.earthingDepth)))
            return kBadSize;
    }
    return {};
}

// The section numbers in the returned records are slots of this very plan, so the records must
// later be added to the same plan. Call CheckLatticeShaft first.
Records LayOutLatticeShaft(const LatticeShaftInput& in, double placingAngle, MemberPlan& plan, double& height) {
    Records records;
    const int legs = in.legs;
    const std::vector<gePoint3d> feet = LatticeCorners(legs, in.baseWidth, in.baseHeight, 0.0);
    // Takes the ends of the whole leg, because LegAngle reads the lean from them. Callers cut the
    // piece in half afterwards, so both halves carry the same angle.
    const auto legPiece = [&](int leg, const gePoint3d& p, const gePoint3d& q, int section) {
        return TrussMemberInfo(p, q, true, true, LegAngle(legs, leg, p, q, placingAngle), 2.0, 2.0, section);
    };

    // Below ground: every leg split at mid-depth, all lower halves first.
    int embedded = -1;
    if (in.earthingDepth > 0.0) {
        embedded = static_cast<int>(plan.AddSection(SectionRequest::Of(in.chords.front().section)));
        const double d = in.earthingDepth;
        // The deep corners lie at Z = -d, with width and height each following their own taper.
        const std::vector<gePoint3d> deep = LatticeCorners(legs, SizeAtDepth(in.baseWidth, in.widthTapers, d),
                                                           SizeAtDepth(in.baseHeight, in.heightTapers, d), -d);
        for (int k = 0; k < legs; ++k) {
            TrussMemberInfo piece = legPiece(k, deep[k], feet[k], embedded);
            piece.end = gePoint3d::MidPoint(deep[k], feet[k]);
            records.push_back(piece);
        }
        for (int k = 0; k < legs; ++k) {
            TrussMemberInfo piece = legPiece(k, deep[k], feet[k], embedded);
            piece.start = gePoint3d::MidPoint(deep[k], feet[k]);
            records.push_back(piece);
        }
    }

    // Requested before either possible user, the base diaphragm and a rigid top, and even if
    // neither occurs, so later slot numbers do not depend on those options.
    const int rigid = static_cast<int>(plan.AddSection(SectionRequest::Rigid(8, 8)));
    if (legs == 4 && in.baseDiaphragm) {
        // The sides of the base rectangle and its diagonals, each diagonal split at the axis.
        const gePoint3d A = gePoint3d::MidPoint(feet[3], feet[0]);
        // Four sides, then four half diagonals that meet at A, the midpoint of opposite corners 0
        // and 3 and so the origin of the local frame.
        const std::array<std::pair<gePoint3d, gePoint3d>, 8> bars = {{{feet[0], feet[1]},
                                                                      {feet[0], feet[2]},
                                                                      {feet[3], feet[2]},
                                                                      {feet[3], feet[1]},
                                                                      {feet[0], A},
                                                                      {A, feet[3]},
                                                                      {feet[2], A},
                                                                      {A, feet[1]}}};
        for (const auto& [s, e] : bars)
            records.emplace_back(s, e, true, true, 0.0, 2.0, 2.0, rigid);
    }

    std::vector<gePoint3d> bottom = feet;
    height = 0.0;
    // Runs on across the chord records and is not reset per run: after a first run of 2 lengths,
    // the second run starts at segment 2. The per-segment lists are indexed by it.
    std::size_t i = 0;
    for (const ChordSectionRecord& run : in.chords) {
        const int chord = static_cast<int>(plan.AddSection(SectionRequest::Of(run.section)));
        for (std::size_t j = 0; j < run.lengths.size(); ++j, ++i) {
            const TrussSegmentSize& segment = in.segments[i];
            // Raised before the top corners are built, since it is their Z: segments of length 3
            // and 4 have their tops at 3 and 7. The length comes from the segment, not from the
            // chord record.
            height += segment.length;
            const std::vector<gePoint3d> top = LatticeCorners(legs, segment.width, segment.height, height);
            const int fb = static_cast<int>(plan.AddSection(SectionRequest::Of(in.frontBackWebs[i])));
            const int lr = static_cast<int>(plan.AddSection(SectionRequest::Of(in.leftRightWebs[i])));
            // These two are not const because a rigid top replaces them below. Their own slots are
            // added regardless, which keeps the numbering the same for either kind of top.
            int hori = static_cast<int>(plan.AddSection(SectionRequest::Of(in.horizontals[i])));
            int inside = static_cast<int>(plan.AddSection(SectionRequest::Of(in.insideWebs[i])));

            // Here the two halves of a leg follow each other directly, unlike the embedded part,
            // where the lower halves of all legs come first.
            for (int k = 0; k < legs; ++k) {
                const gePoint3d m = gePoint3d::MidPoint(bottom[k], top[k]);
                TrussMemberInfo lower = legPiece(k, bottom[k], top[k], chord);
                TrussMemberInfo upper = lower;
                lower.end = m;
                upper.start = m;
                records.push_back(lower);
                records.push_back(upper);
            }

            // Compared with the full segment list, not the covered count: with 3 segments it holds
            // at i = 2, and if the chord records cover just 2 of them it never holds.
            const bool topRigid = in.rigidTop && i + 1 == in.segments.size();
            if (topRigid) hori = inside = rigid;
            // The four corners are handed over going round the outline, 0, 1, 3, 2, at the bottom
            // and the top alike. Passing them in stored order would turn two sides into diagonals.
            const Records panel =
                legs == 4 ? miru::lattice::RectanglePanelBars(bottom[0], bottom[1], bottom[3], bottom[2], top[0], top[1],
                                                              top[3], top[2], in.webTypes[i], fb, lr, hori, inside,
                                                              topRigid, in.faceStyle)
                          : miru::lattice::TrianglePanelBars(bottom[0], bottom[1], bottom[2], top[0], top[1], top[2],
                                                             in.webTypes[i], fb, lr, hori, inside, topRigid,
                                                             in.faceStyle);
            records.insert(records.end(), panel.begin(), panel.end());
            // The next segment stands on these corners, so neighbouring segments share their
            // joints exactly.
            bottom = top;
        }
    }
    return records;
}

void AddLatticeBraces(MemberPlan& plan, const Records& records, const geMatrix3d& frame, const PropertyMap& keys) {
    MIRU_ToolsHelper& tools = *MIRU_ToolsHelper::Instance();
    plan.braces.reserve(plan.braces.size() + records.size());
    // Each record is taken by value, because the steps below move and may reorder its ends while
    // the caller's list stays in local coordinates.
    for (TrussMemberInfo record : records) {
        record.start.TransformBy(frame);
        record.end.TransformBy(frame);
        // Must follow the transform, so that the ends are ordered by their world positions, and
        // precede AddBrace and the release map, which read the ordered record.
        tools.NormalizeMemberDirection(record);
        PropertyMap memberKeys = keys;
        memberKeys["TELO_L0CSI"] = DoubleToString(record.L0CSI);
        memberKeys["TELO_L0CSO"] = DoubleToString(record.L0CSO);
        plan.AddBrace(record.start, record.end, static_cast<std::size_t>(record.section), record.angle,
                      std::move(memberKeys), tools.MakeSpBracMapFor(record));
    }
}

void AddTaggedCorners(MemberPlan& plan, int legs, const std::vector<gePoint3d>& localCorners, const geMatrix3d& frame,
                      const gePoint3d& base) {
    // A copy again, so the transform leaves localCorners alone; both the node and the first point
    // of its list are in world coordinates.
    for (gePoint3d corner : TaggedOrder(legs, localCorners)) {
        corner.TransformBy(frame);
        plan.AddTaggedNode(corner, {corner, base});
    }
}

PlacementPlan PlanTrussColumn(const KX_ID& id, const gePoint3d& base, double placingAngle) {
    PlacementPlan result;
    int legs = 0;
    const char* kind = nullptr;
    // The match is on the exact class, so any other type leaves legs at 0.
    if (id.IsExactly(MIRU_TrussColumnRectangle::RTTI())) {
        legs = 4;
        kind = "RectangleTrussColumn";
    } else if (id.IsExactly(MIRU_TrussColumnTriangle::RTTI())) {
        legs = 3;
        kind = "TriangleTrussColumn";
    }
    MIRU_ObjPtr<MIRU_TrussColumn> column(id);
    // Returns with neither a plan nor a reason, which MIRU_WritePlacementPlan treats as a silent
    // failure.
    if (legs == 0 || !column.Ptr()) return result;

    LatticeShaftInput in;
    in.legs = legs;
    in.baseWidth = column->GetBaseWidth();
    in.baseHeight = column->GetBaseHeight();
    in.earthingDepth = column->GetEarthingDepth();
    // Needs the base sizes set above and also fills both taper lists, which the check and the
    // embedded part read.
    in.segments = MIRU_TrussColumn::ComputeColTaper(column->GetColSegments(), in.baseWidth, in.baseHeight,
                                                    in.widthTapers, in.heightTapers);
    in.webTypes = column->GetSecInfo();
    in.chords = column->GetChordSecInfo();
    in.frontBackWebs = column->GetFrontBackWebSec();
    in.leftRightWebs = column->GetLeftRightWebSec();
    in.horizontals = column->GetHoriPoleSec();
    in.insideWebs = column->GetInsideWebSec();
    in.rigidTop = column->GetTopLinkType() == MIRU_TrussColumn::kPlateConnection;
    in.faceStyle = LatticeFaceStyle::Column;
    result.refusal = CheckLatticeShaft(in);
    if (!result.refusal.empty()) return result;

    const geMatrix3d frame = LatticeFrame(base, placingAngle);
    MemberPlan plan;
    plan.component = id;
    plan.properties = MIRU_SharedProperties(id, kind);
    // Laid over the shared properties: a lattice key that is already there is overwritten.
    for (auto& [key, value] : LatticeProperties(column->GetLoadWind(), legs, in.baseWidth, in.baseHeight, frame,
                                                placingAngle))
        plan.properties[key] = value;
    plan.properties["TELO_Earthdepth"] = DoubleToString(in.earthingDepth);

    // Adds the section slots to the plan and sets the result's height, so it has to run before the
    // braces are added.
    const Records records = LayOutLatticeShaft(in, placingAngle, plan, result.height);
    AddLatticeBraces(plan, records, frame, {});
    AddTaggedCorners(plan, legs, LatticeCorners(legs, in.baseWidth, in.baseHeight, 0.0), frame, base);
    result.plan = std::move(plan);
    return result;
}

// Three cases: a plan is written, a refusal is reported, and an empty result just gives false.
// Without a plan *outGroupId is not touched.
bool MIRU_WritePlacementPlan(const PlacementPlan& plan, int* outGroupId) {
    if (!plan.plan) {
        if (!plan.refusal.empty()) miru::colgen::ReportRefusal("\n" + plan.refusal);
        return false;
    }
    return MIRU_WriteMemberPlanInOpenDatabase(*plan.plan, outGroupId);
}

void MIRU_GenerateTrussColumn(const KX_ID& id, const gePoint3d& base, double placingAngle, int* outGroupId) {
    // Planning makes no host call; the column writer holds the one database bracket.
    PlacementPlan planned = PlanTrussColumn(id, base, placingAngle);
    // With no plan this call can only report the reason, so a null group pointer is enough.
    if (!planned.plan) {
        (void)MIRU_WritePlacementPlan(planned, nullptr);
        return;
    }
    ColumnPlan plan;
    plan.members = std::move(*planned.plan);
    // The height is measured from the base point: a base at Z = 1 under segments of 3 and 4 puts
    // the top at Z = 8.
    plan.top = base + geVector3d(0.0, 0.0, planned.height);

    // A pipe ground-wire column stands on the column axis at the top of the generated segments and does
    // not turn with the column; other kinds are not generated on a lattice column. A ground-wire column
    // that cannot be generated refuses the whole placement, as on the other column kinds.
    MIRU_ObjPtr<MIRU_TrussColumn> column(id);
    const KX_ID gclr = column.Ptr() ? column->GetGCLR() : KX_ID();
    if (gclr.IsValid() && gclr.IsExactly(MIRU_GCLR_CP::RTTI())) {
        PlacementPlan top = PlanGCLR_CP(gclr, plan.top, 0.0);
        // Nothing has been written at this point, so returning here leaves no column without its
        // ground wire.
        if (!top.plan) {
            (void)MIRU_WritePlacementPlan(top, nullptr);
            return;
        }
        plan.groundWire = std::move(top.plan);
    }
    MIRU_WriteColumnPlan(plan, outGroupId);
}

// The leg count comes from the type of m_object, not from which of these two methods is called.
void GeometryCreateColumn::GenerateRectangleTrussColumn(int* out) {
    MIRU_GenerateTrussColumn(m_object, m_start, m_angle, out);
}

void GeometryCreateColumn::GenerateTriangleTrussColumn(int* out) {
    MIRU_GenerateTrussColumn(m_object, m_start, m_angle, out);
}
