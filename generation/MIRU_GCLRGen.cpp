// The ground-wire column generator: dispatch, the pipe kind and the two lattice kinds.
#include "generation/MIRU_GCLRGen.h"

#include <cmath>
#include <optional>

#include "bek.h"
#include "core/MIRU_Object.h"
#include "core/MIRU_ScopedCall.h"
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_GCLR_Truss3.h"
#include "model/MIRU_GCLR_Truss4.h"
#include "core/MIRU_TextCodec.h"
#include "sections/MIRU_Section.h"

namespace {

// Turns a ground-wire column component into a placement plan and passes it on for writing to the
// host model. Generate picks the kind by exact class; the matching plan function reads the
// component, checks its sections and lengths, then lays out the braces. A plan is moved into the
// result only after the checks have passed, so a refusal comes without a plan, and an id of
// another class gives neither. The pipe kind is an optional ground pipe with rods above it; the
// two lattice kinds share one template and stack their rods on the shaft top.
const std::string kRodCountMismatch = "避雷针截面数与分段数不一致，构件未生成";
const std::string kNotPipe = "地线柱或避雷针截面不是圆管截面，构件未生成";
const std::string kBadLength = "地线柱或避雷针分段长度不正确，构件未生成";

// The strict comparison turns away zero and isfinite turns away infinity and NaN, so a length that
// passes gives a brace a real extent.
bool IsPositive(double x) {
    return std::isfinite(x) && x > 0.0;
}

// An empty list passes, so a component without rods is not refused for its lengths.
bool AllPositive(const std::vector<double>& lengths) {
    for (double x : lengths)
        if (!IsPositive(x)) return false;
    return true;
}

// A host pipe section for each listed section, in order; false when one of the first `used` is no pipe.
bool AddPipeSections(MemberPlan& plan, const std::vector<KX_ID>& sections, std::size_t used,
                     std::vector<std::size_t>& slots) {
    // On failure the plan and the slots keep whatever was added before the bad entry; both callers
    // then drop their local plan.
    for (std::size_t i = 0; i < sections.size(); ++i) {
        MIRU_ObjPtr<MIRU_SectionCirclePipe> pipe(sections[i]);
        if (!pipe.Ptr()) {
            // Only the first `used` entries feed a brace, so a non-pipe there fails the list,
            // while a later one is skipped and gets no slot. With used = 2 and the sections pipe,
            // pipe, other, pipe, the result is true with three slots, and slots[0] and slots[1]
            // still match the first two rods.
            if (i < used) return false;
            continue;
        }
        slots.push_back(plan.AddSection(SectionRequest::CirclePipe(pipe->GetDiameter(), pipe->GetInnerDiameter())));
    }
    return true;
}

// Rod braces stacked up from `from`, one per length, each with its own section slot.
void AddRodBraces(MemberPlan& plan, const gePoint3d& from, const std::vector<double>& lengths,
                  const std::vector<std::size_t>& slots, const PropertyMap& keys) {
    // Running height above `from`. Lengths 3000 and 2000 give braces from 0 to 3000 and from 3000
    // to 5000; each start is computed from the same z as the end below it, so neighbouring rods
    // meet in identical coordinates.
    double z = 0.0;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const gePoint3d start = from + geVector3d(0.0, 0.0, z);
        z += lengths[i];
        // The index is not checked here: slots must hold at least one entry per length, which both
        // planners ensure by comparing the counts first.
        plan.AddBrace(start, from + geVector3d(0.0, 0.0, z), slots[i], 0.0, keys);
    }
}

// The keys that two maps share with equal values; both maps keep only the rest.
PropertyMap TakeCommonKeys(PropertyMap& a, PropertyMap& b) {
    PropertyMap common;
    // The map shrinks while it is walked: erase hands back the next iterator, and only an
    // unmatched key is stepped over by hand. With a = {K: 1, L: 2} and b = {K: 1, L: 3}, K moves
    // to the result and each map keeps its own L.
    for (auto it = a.begin(); it != a.end();) {
        auto other = b.find(it->first);
        if (other != b.end() && other->second == it->second) {
            common.insert(*it);
            b.erase(other);
            it = a.erase(it);
        } else {
            ++it;
        }
    }
    return common;
}

// Plans both lattice kinds: T is the component class, and legs, kind and baseDiaphragm carry the
// differences. The order matters: refusals first, then the property maps, then the shaft, whose
// height the rods need.
template <class T>
PlacementPlan PlanTrussKind(const KX_ID& id, const gePoint3d& base, double angle, int legs, const char* kind,
                            bool baseDiaphragm) {
    PlacementPlan result;
    MIRU_ObjPtr<T> gclr(id);
    if (!gclr.Ptr()) return result;

    LatticeShaftInput in;
    in.legs = legs;
    in.baseWidth = gclr->GetGC_BtmWidth();
    in.baseHeight = gclr->GetGC_BtmHeight();
    // The base sizes are arguments of this call, so they must be assigned to `in` before it.
    in.segments = T::ComputeLRTaper(gclr->GetLRSegments(), in.baseWidth, in.baseHeight, in.widthTapers,
                                    in.heightTapers);
    in.webTypes = gclr->GetLR_SecInfo();
    in.chords = gclr->GetLR_ChordMainSec();
    in.frontBackWebs = gclr->GetLR_FrontBackWebSubSec();
    in.leftRightWebs = gclr->GetLR_LeftRightWebSubSec();
    in.horizontals = gclr->GetLR_WebMainSec();
    in.insideWebs = gclr->GetLR_InsideWebSec();
    in.rigidTop = true;
    in.baseDiaphragm = baseDiaphragm;
    in.faceStyle = LatticeFaceStyle::GroundWireColumn;

    MemberPlan plan;
    plan.component = id;
    const std::vector<double> rodLengths = gclr->GetLengthZs();
    const std::vector<KX_ID> rodSections = gclr->GetLightningRodsSec();
    std::vector<std::size_t> rodSlots;
    // Spare rod sections are accepted here, while PlanGCLR_CP wants equal counts. Three sections
    // for two lengths pass; one section for two lengths is refused, since the second rod would
    // have no slot.
    if (rodSections.size() < rodLengths.size()) {
        result.refusal = kRodCountMismatch;
        return result;
    }
    if (!AddPipeSections(plan, rodSections, rodLengths.size(), rodSlots)) {
        result.refusal = kNotPipe;
        return result;
    }
    if (!AllPositive(rodLengths)) {
        result.refusal = kBadLength;
        return result;
    }
    // An empty string means the shaft passed; other text is returned as the refusal. This must
    // stay ahead of LayOutLatticeShaft, so that refused input is never laid out.
    result.refusal = CheckLatticeShaft(in);
    if (!result.refusal.empty()) return result;

    const geMatrix3d frame = LatticeFrame(base, angle);
    const TrussColumnLoadWind wind = gclr->GetLoadWind();
    PropertyMap shaftKeys = MIRU_SharedProperties(id, kind);
    // A lattice value replaces a shared one stored under the same key.
    for (auto& [key, value] : LatticeProperties(wind, legs, in.baseWidth, in.baseHeight, frame, angle))
        shaftKeys[key] = value;
    // The rods carry the pipe kind's name although they stand on a lattice shaft. They take the
    // shaft's wind factors, and TELO_BJ is "0", as PlanGCLR_CP sets it for a placement without a
    // ground pipe.
    PropertyMap rodKeys = MIRU_SharedProperties(id, "GCLR_CP", false);
    rodKeys["TELO_TX"] = DoubleToString(wind.ShapeX);
    rodKeys["TELO_FZ"] = DoubleToString(wind.Vibration);
    rodKeys["TELO_BJ"] = "0";
    rodKeys["TELO_ANGLE"] = DoubleToString(angle);
    // Keys equal on shaft and rods are stored once for the whole plan, and the rest travel with
    // the braces. This has to come before both brace calls, because they take the reduced maps.
    plan.properties = TakeCommonKeys(shaftKeys, rodKeys);

    // Fills result.height, which places the foot of the first rod in the next step, so the two
    // cannot be swapped. The returned records become braces only in AddLatticeBraces, which also
    // takes the placement frame.
    const std::vector<TrussMemberInfo> records = LayOutLatticeShaft(in, angle, plan, result.height);
    AddRodBraces(plan, base + geVector3d(0.0, 0.0, result.height), rodLengths, rodSlots, rodKeys);
    AddLatticeBraces(plan, records, frame, shaftKeys);
    // The tagged nodes are the shaft's corners at height 0, not those at its top.
    AddTaggedCorners(plan, legs, LatticeCorners(legs, in.baseWidth, in.baseHeight, 0.0), frame, base);
    result.plan = std::move(plan);
    return result;
}

} // namespace

void GeometryCreateGCLR::Generate(int* outGroupId) {
    if (!m_object.IsValid()) return;
    std::optional<ScopedCall> bracket;
    // Declared outside the branches so that it lives until Generate returns and spans whichever
    // kind is generated. A generator that is not standalone makes neither call here.
    if (m_standalone) bracket.emplace([] { libBEK::OpenCADDB(); }, [] { libBEK::CloseCADDB(); });
    if (m_object.IsExactly(MIRU_GCLR_CP::RTTI()))
        GenerateGCLR_CP(outGroupId);
    else if (m_object.IsExactly(MIRU_GCLR_Truss4::RTTI()))
        GenerateGCLR_Truss4(outGroupId);
    else if (m_object.IsExactly(MIRU_GCLR_Truss3::RTTI()))
        GenerateGCLR_Truss3(outGroupId);
}

void GeometryCreateGCLR::GenerateGCLR_CP(int* outGroupId) {
    (void)MIRU_WritePlacementPlan(PlanGCLR_CP(m_object, m_start, m_angle), outGroupId);
}

void GeometryCreateGCLR::GenerateGCLR_Truss4(int* outGroupId) {
    (void)MIRU_WritePlacementPlan(PlanGCLR_Truss(m_object, m_start, m_angle, m_onColumnTop), outGroupId);
}

void GeometryCreateGCLR::GenerateGCLR_Truss3(int* outGroupId) {
    (void)MIRU_WritePlacementPlan(PlanGCLR_Truss(m_object, m_start, m_angle, false), outGroupId);
}

PlacementPlan PlanGCLR_CP(const KX_ID& id, const gePoint3d& base, double angle) {
    PlacementPlan result;
    MIRU_ObjPtr<MIRU_GCLR_CP> gclr(id);
    if (!gclr.Ptr() || !id.IsExactly(MIRU_GCLR_CP::RTTI())) return result;

    // Everything is checked before anything is planned: a refused column leaves nothing in the model.
    MIRU_ObjPtr<MIRU_SectionCirclePipe> ground(gclr->GetGroundColumnSec());
    const std::vector<KX_ID> rodSections = gclr->GetLightningRodsSec();
    const std::vector<double> rodLengths = gclr->GetLRLengthZs();
    const bool hasGround = gclr->GetGroundColumnExist();
    // The ground section must be a pipe even when hasGround is false, so a column made of rods
    // alone still needs one.
    if (!ground.Ptr()) {
        result.refusal = kNotPipe;
        return result;
    }
    if (rodSections.size() != rodLengths.size()) {
        result.refusal = kRodCountMismatch;
        return result;
    }
    // AddPipeSections tests and adds in one pass, so the remaining checks run with a partly filled
    // plan. Keeping it local until the end stops a refusal from returning it.
    MemberPlan plan;
    plan.component = id;
    std::vector<std::size_t> rodSlots;
    if (!AddPipeSections(plan, rodSections, rodSections.size(), rodSlots)) {
        result.refusal = kNotPipe;
        return result;
    }
    // The ground height counts only when the ground part exists; otherwise its value is not looked
    // at.
    if (!AllPositive(rodLengths) || (hasGround && !IsPositive(gclr->GetGCHeight()))) {
        result.refusal = kBadLength;
        return result;
    }
    // Neither a ground-wire part nor rods is still a placement: its base node and an empty record, so
    // that the column under it is placed and the copy can be rebuilt once it has members.
    double shape = 0.0, vibration = 0.0;
    gclr->GetLoadWind(shape, vibration);
    plan.properties = MIRU_SharedProperties(id, "GCLR_CP", false);
    plan.properties["TELO_TX"] = DoubleToString(shape);
    plan.properties["TELO_FZ"] = DoubleToString(vibration);
    plan.properties["TELO_BJ"] = hasGround ? "1" : "0";
    plan.properties["TELO_ANGLE"] = DoubleToString(angle);

    // The rods start at the ground pipe's top, or at the base itself without one. A ground height
    // of 3000 and one rod of 1000 give braces from 0 to 3000 and from 3000 to 4000; without the
    // ground part the rod runs from 0 to 1000.
    gePoint3d top = base;
    if (hasGround) {
        top = base + geVector3d(0.0, 0.0, gclr->GetGCHeight());
        const std::size_t slot =
            plan.AddSection(SectionRequest::CirclePipe(ground->GetDiameter(), ground->GetInnerDiameter()));
        plan.AddBrace(base, top, slot, 0.0);
    }
    // No keys per brace: ground pipe and rods share all their properties, which therefore sit on
    // the plan.
    AddRodBraces(plan, top, rodLengths, rodSlots, {});
    plan.AddTaggedNode(base, {base});
    result.plan = std::move(plan);
    return result;
}

// onColumnTop reaches only the four-legged kind, as its base diaphragm; for three legs it has no
// effect.
PlacementPlan PlanGCLR_Truss(const KX_ID& id, const gePoint3d& base, double angle, bool onColumnTop) {
    if (id.IsExactly(MIRU_GCLR_Truss4::RTTI()))
        return PlanTrussKind<MIRU_GCLR_Truss4>(id, base, angle, 4, "RectangleTrussColumn", onColumnTop);
    if (id.IsExactly(MIRU_GCLR_Truss3::RTTI()))
        return PlanTrussKind<MIRU_GCLR_Truss3>(id, base, angle, 3, "TriangleTrussColumn", false);
    return {};
}

// Fixes the face style to GroundWireColumn, which makes web codes 288 and 289 draw crossing bars
// instead of a diamond. The triangle and single-face forwards below do the same.
std::vector<TrussMemberInfo> GeometryCreateGCLR::BuildRectanglePanelBars(
    gePoint3d B0, gePoint3d B1, gePoint3d B2, gePoint3d B3, gePoint3d T0, gePoint3d T1, gePoint3d T2, gePoint3d T3,
    LatticeWebTypes rec, int frontBackSection, int leftRightSection, int horiSection, int insideSection, bool topRigid) {
    return miru::lattice::RectanglePanelBars(B0, B1, B2, B3, T0, T1, T2, T3, rec, frontBackSection, leftRightSection,
                                             horiSection, insideSection, topRigid, LatticeFaceStyle::GroundWireColumn);
}

std::vector<TrussMemberInfo> GeometryCreateGCLR::BuildTrianglePanelBars(gePoint3d B0, gePoint3d B1, gePoint3d B2,
                                                                        gePoint3d T0, gePoint3d T1, gePoint3d T2,
                                                                        LatticeWebTypes rec, int frontBackSection,
                                                                        int leftRightSection, int horiSection,
                                                                        int insideSection, bool topRigid) {
    return miru::lattice::TrianglePanelBars(B0, B1, B2, T0, T1, T2, rec, frontBackSection, leftRightSection,
                                            horiSection, insideSection, topRigid, LatticeFaceStyle::GroundWireColumn);
}

std::vector<TrussMemberInfo> GeometryCreateGCLR::BuildPanelFaceBars(gePoint3d BL, gePoint3d BR, gePoint3d TL,
                                                                    gePoint3d TR, std::int64_t code, int section) {
    return miru::lattice::PanelFaceBars(BL, BR, TL, TR, code, section, LatticeFaceStyle::GroundWireColumn);
}

// No style is passed, because the bars of a cross-section do not depend on it.
std::vector<TrussMemberInfo> GeometryCreateGCLR::BuildRectangleInnerBars(gePoint3d Q0, gePoint3d Q1, gePoint3d Q2,
                                                                         gePoint3d Q3, std::int64_t code,
                                                                         int horiSection, int insideSection,
                                                                         bool topRigid) {
    return miru::lattice::RectangleInnerBars(Q0, Q1, Q2, Q3, code, horiSection, insideSection, topRigid);
}

std::vector<TrussMemberInfo> GeometryCreateGCLR::BuildTriangleInnerBars(gePoint3d R0, gePoint3d R1, gePoint3d R2,
                                                                        std::int64_t code, int horiSection,
                                                                        int insideSection, bool topRigid) {
    return miru::lattice::TriangleInnerBars(R0, R1, R2, code, horiSection, insideSection, topRigid);
}
