// Load generation: the host load cases of the document's hang-line programs, the node loads at the hang
// points of their placed beams and ground-wire columns, and the installation-season parameter.
#include "generation/MIRU_LoadGen.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "bek.h"
#include "core/MIRU_Object.h"
#include "generation/MIRU_ToolsHelper.h"
#include "loads/MIRU_ConductorLoad.h"
#include "loads/MIRU_ConductorLoadMgr.h"
#include "loads/MIRU_GJOneHangLineProgram.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "loads/MIRU_LoadCombinationPara.h"
#include "loads/MIRU_LoadCombinationParaMgr.h"
#include "model/MIRU_BeamBase.h"
#include "model/MIRU_GCLR.h"
#include "model/MIRU_GCLR_Truss3.h"
#include "model/MIRU_GCLR_Truss4.h"
#include "platform/lib_param.h"

namespace {

// The host case names run "附加重量", D11k ... D22k, then the four lateral wind pressures.
constexpr std::size_t kCaseCount = ConductorLoadCaseNames.size();
// These constants are positions in ConductorLoadCaseNames and equally in a program's suffixed case
// list, which follows the same order. Reordering the names would silently shift loads to other
// cases.
constexpr std::size_t kAddedWeightCase = 0;
constexpr std::size_t kMaxWindCase = 1;         // "D11k": its record also gives the lateral wind
constexpr std::size_t kNonWorkingPhaseCase = 8; // "D22k"
constexpr std::size_t kFirstLateralCase = 9;

using LoadVector = std::vector<double>;

// {H × d.x, H × d.y, R, 0}: the horizontal tension along the plan direction and the vertical load.
LoadVector TensionVector(const ConductorLoadCoef& coef, const geVector3d& d) {
    // With H = 10 and d = (0.6, 0.8) the result is {6, 8, R, 0}. The length of d scales the
    // tension, so callers pass a unit direction.
    const double h = coef.GetHorizontalTension();
    return {h * d.x, h * d.y, coef.GetVerticalLoad(), 0.0};
}

// The lateral wind W split into the four host cases +X, -X, +Y, -Y, each by the magnitude of its part.
std::array<LoadVector, 4> LateralVectors(const geVector3d& wind) {
    // The signs of the wind's parts are dropped, because both senses of each axis get a case of
    // their own: a wind of (3, -4) gives 3 and -3 in X, then 4 and -4 in Y.
    const double wx = std::fabs(wind.x);
    const double wy = std::fabs(wind.y);
    return {LoadVector{wx, 0.0, 0.0, 0.0}, LoadVector{-wx, 0.0, 0.0, 0.0}, LoadVector{0.0, wy, 0.0, 0.0},
            LoadVector{0.0, -wy, 0.0, 0.0}};
}

// The lateral wind of a record: V × (cos θ × across + sin θ × along).
geVector3d LateralWind(const ConductorLoadCoef& coef, double theta, const geVector3d& across,
                       const geVector3d& along) {
    // At θ = 0 the whole load acts along the across vector; a growing line angle shifts part of it
    // to the along vector.
    return (std::cos(theta) * across + std::sin(theta) * along) * coef.GetLateralWindLoad();
}

ConductorLoadCoef CoefOf(MIRU_ConductorLoad& load, const std::string& programCase) {
    // Records are looked up by condition name, so the program's suffix is removed first.
    return load.FindCoefByCase(miru::ConditionOfCase(programCase));
}

// The result has the length of a, and entries that b lacks count as 0.
LoadVector Minus(const LoadVector& a, const LoadVector& b) {
    LoadVector out(a.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        out[i] = a[i] - (i < b.size() ? b[i] : 0.0);
    return out;
}

gePoint3d Transformed(gePoint3d point, const geMatrix3d& frame) {
    point.TransformBy(frame);
    return point;
}

// The loads of one side of a placed beam; w receives the side's added weight when the side is handled.
void PlanBeamSide(const geMatrix3d& frame, const std::vector<gePoint3d>& points, const KX_ID& loadId,
                  bool left, const std::vector<std::string>& programCases,
                  const std::vector<std::string>& installation, const std::vector<std::string>& maintenance,
                  double& w, std::vector<NodeLoadCall>& out) {
    // The side is dropped as a whole when it has no points, no load object or fewer case names
    // than points, since the names are read by point index below. In that case w keeps the value
    // the caller had.
    MIRU_ObjPtr<MIRU_ConductorLoad> load(loadId);
    if (points.empty() || !load.Ptr() || installation.size() < points.size() ||
        maintenance.size() < points.size())
        return;
    const double theta = load->GetLineAngle();
    w = load->GetAddedWeight();
    const geVector3d ax = frame.AxisX();
    const geVector3d ay = frame.AxisY();
    // The left side pulls along the frame's +Y and the right side along -Y, each then turned by
    // the line angle of its own load object.
    geVector3d d = left ? ay : -ay;
    d.RotateBy(xAngle(theta));

    // Program cases 1 ... 8: D11k, D12k, D13k, D14k, D31k, D32k, D21k, D22k.
    std::vector<std::string> cases;
    // Runs parallel to cases: entry n is the load vector of case n, so both must always be
    // appended together.
    std::vector<LoadVector> vectors;
    std::array<LoadVector, 4> lateral;
    LoadVector a21, a32, base;
    for (std::size_t i = 1; i < kFirstLateralCase; ++i) {
        const ConductorLoadCoef coef = CoefOf(*load.Ptr(), programCases[i]);
        const LoadVector v = TensionVector(coef, d);
        // The wind is built from the frame's own axes, not from d, since LateralWind applies the
        // line angle itself.
        if (i == kMaxWindCase) lateral = LateralVectors(LateralWind(coef, theta, ax, ay));
        // This case comes last in the loop, so the differences against it can only be formed once
        // the loop has ended.
        if (i == kNonWorkingPhaseCase) base = v;
        // The maintenance and installation vectors stay out of the shared list, because each hang
        // point carries them under its own case name.
        if (i == kMaintenanceCaseIndex) {
            a32 = v;
        } else if (i == kInstallationCaseIndex) {
            a21 = v;
        } else {
            cases.push_back(programCases[i]);
            vectors.push_back(v);
        }
    }
    for (std::size_t i = 0; i < lateral.size(); ++i) {
        cases.push_back(programCases[kFirstLateralCase + i]);
        vectors.push_back(lateral[i]);
    }
    // The per-point cases hold only what exceeds D22k. With d = (1, 0), a tension of 12 in D21k
    // and 8 in D22k leaves 4 in X, and the vertical loads are subtracted in the same way.
    a21 = Minus(a21, base);
    a32 = Minus(a32, base);

    // Each point yields three calls: the shared cases with their vectors, then its own
    // installation case and its own maintenance case. Name k belongs to point k of this side, so
    // the point order and the name order must agree.
    for (std::size_t k = 0; k < points.size(); ++k) {
        const gePoint3d q = Transformed(points[k], frame);
        out.push_back({q, cases, vectors});
        out.push_back({q, {installation[k]}, {a21}});
        out.push_back({q, {maintenance[k]}, {a32}});
    }
}

} // namespace

namespace miru {

std::string ConditionOfCase(const std::string& programCase) {
    // Cuts the suffix from the first bracket on; without a bracket find gives npos and the whole
    // name is kept. So D14k(2) becomes D14k, and the next step turns it into D13k.
    std::string name = programCase.substr(0, programCase.find('('));
    if (name == ConductorLoadCaseNames[4]) name = std::string(ConductorLoadCaseNames[3]); // D14k reads D13k
    return name;
}

// Lists the host cases to create, without touching the host. The names written here are the ones
// the node loads refer to later, so both must come from the same case lists.
bool PlanProgramCases(const std::vector<std::string>& programCases, const std::vector<std::string>& hostCases,
                      const std::map<std::string, ConductorCaseKind>& kinds,
                      const std::map<std::string, std::vector<double>>& factors,
                      const HangPointCaseNames& installation, const HangPointCaseNames& maintenance,
                      std::vector<LoadCaseCall>& out) {
    const std::size_t n = hostCases.size();
    // On a size mismatch nothing has been added to out, and GenerateProgramLoads stops before it
    // writes a case or a load.
    if (programCases.size() != n || kinds.size() != n || factors.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        const auto f = factors.find(hostCases[i]);
        // A case without nine factors is left out alone; the others are still planned and the
        // result stays true.
        if (f == factors.end() || f->second.size() != 9) continue;
        const auto k = kinds.find(hostCases[i]);
        const ConductorCaseKind kind = k == kinds.end() ? ConductorCaseKind{} : k->second;
        // These two cases are never created under their plain name, only once per hang point, left
        // names before right ones. With empty name lists they produce no case.
        const HangPointCaseNames* split = i == kMaintenanceCaseIndex    ? &maintenance
                                          : i == kInstallationCaseIndex ? &installation
                                                                        : nullptr;
        if (!split) {
            out.push_back({programCases[i], f->second, kind});
            continue;
        }
        for (const std::string& name : split->left)
            out.push_back({name, f->second, kind});
        for (const std::string& name : split->right)
            out.push_back({name, f->second, kind});
    }
    return true;
}

// The frame's X axis runs along the beam from its start to its end, so the order of the insertion
// points decides which side counts as left. For any count but two or four, none included, frame is
// left untouched.
bool BeamFrameOf(const std::vector<gePoint3d>& insertion, geMatrix3d& frame) {
    if (insertion.size() == 2) {
        (void)geCoordSys3Util::BuildByAxisX(insertion[0], insertion[1] - insertion[0], frame, 0.0);
        return true;
    }
    if (insertion.size() == 4) {
        // Four points are two pairs, one per beam end. For (0,0), (0,2), (10,0), (10,2) the origin
        // is (0,1) and the axis runs to (10,1).
        const gePoint3d origin = gePoint3d::MidPoint(insertion[0], insertion[1]);
        const gePoint3d target = gePoint3d::MidPoint(insertion[2], insertion[3]);
        (void)geCoordSys3Util::BuildByAxisX(origin, target - origin, frame, 0.0);
        return true;
    }
    return false;
}

void PlanBeamRowLoads(const geMatrix3d& frame, const MIRU_BeamOneHangLineProgram& program,
                      const KX_ID& leftLoad, const KX_ID& rightLoad,
                      const std::vector<std::string>& programCases, const HangPointCaseNames& installation,
                      const HangPointCaseNames& maintenance, std::vector<NodeLoadCall>& out) {
    // Positions up to the last lateral case are read without further checks, so a list of any
    // other length is refused here.
    if (programCases.size() != kCaseCount) return;
    // Shared by both sides: a handled right side overwrites the left side's added weight, a
    // skipped one leaves it. If neither is handled it stays 0, and the vertical points still get
    // their call.
    double w = 0.0;
    // Left has to run before right, as the later side decides the weight used for the vertical
    // points.
    PlanBeamSide(frame, program.GetLeftHangLinePoint(), leftLoad, true, programCases, installation.left,
                 maintenance.left, w, out);
    PlanBeamSide(frame, program.GetRightHangLinePoint(), rightLoad, false, programCases, installation.right,
                 maintenance.right, w, out);
    for (const gePoint3d& p : program.GetVerticalHangLinePoint())
        out.push_back(
            {Transformed(p, frame), {programCases[kAddedWeightCase]}, {LoadVector{0.0, 0.0, w, 0.0}}});
}

bool GroundOriginOf(const std::vector<gePoint3d>& insertion, gePoint3d& origin) {
    // With two points the second one is the origin; any other count leaves origin unset and the
    // row gets no loads.
    if (insertion.size() != 1 && insertion.size() != 2) return false;
    origin = insertion.back();
    return true;
}

void PlanGroundRowLoads(const gePoint3d& origin, double pointAngle,
                        const MIRU_GroundOneHangLineProgram& program, const KX_ID& groundLoad,
                        const std::vector<std::string>& programCases, std::vector<NodeLoadCall>& out) {
    if (programCases.size() != kCaseCount) return;
    MIRU_ObjPtr<MIRU_ConductorLoad> load(groundLoad);
    if (!load.Ptr()) return;
    const std::vector<gePoint3d> points = program.GetHangLinePoint();
    const std::vector<double> angles = program.GetHangLineAngle();
    // Point k pulls at angle k, so lists of different length give no loads at all.
    if (points.size() != angles.size()) return;
    // The frame places the hang points only: pointAngle turns them about the vertical through
    // origin. Wire directions start from the world X axis and do not use it.
    geMatrix3d frame;
    (void)geCoordSys3Util::BuildByAxisZ(origin, geVector3d::kZAxis, frame, pointAngle);
    const double theta = load->GetLineAngle();

    // Program cases D11k, D12k, D13k, D14k and D22k, then the four lateral wind pressures.
    std::vector<std::string> cases(programCases.begin() + kMaxWindCase, programCases.begin() + 5);
    // Together with the range above this makes nine cases: entries 0 to 4 are program cases 1, 2,
    // 3, 4 and 8, entries 5 to 8 the lateral cases 9 to 12. The maintenance, installation and D31k
    // cases are not loaded on ground-wire columns.
    cases.insert(cases.end(), programCases.begin() + kNonWorkingPhaseCase, programCases.end());
    for (std::size_t k = 0; k < points.size(); ++k) {
        geVector3d m = geVector3d::kXAxis;
        m.RotateBy(xAngle(angles[k]));
        // m is the point's own wire direction and d the same direction turned by the line angle.
        // Tension acts along d, while the wind starts from m, because LateralWind brings in the
        // line angle itself.
        geVector3d d = m;
        d.RotateBy(xAngle(theta));
        std::vector<LoadVector> vectors;
        std::array<LoadVector, 4> lateral;
        // Only the first five cases have a tension record to read; the four lateral vectors are
        // appended after the loop, giving nine vectors for the nine cases.
        for (std::size_t j = 0; j < 5; ++j) {
            const ConductorLoadCoef coef = CoefOf(*load.Ptr(), cases[j]);
            vectors.push_back(TensionVector(coef, d));
            // Entry 0 is D11k, whose record also supplies the wind. At a line angle of 0 it blows
            // square to the wire.
            if (j == 0) lateral = LateralVectors(LateralWind(coef, theta, m.PerpVector(), m));
        }
        vectors.insert(vectors.end(), lateral.begin(), lateral.end());
        out.push_back({Transformed(points[k], frame), cases, vectors});
    }
}

void WriteLoadCases(const std::vector<LoadCaseCall>& cases) {
    for (const LoadCaseCall& c : cases) {
        // The host takes a fixed array of nine, so a shorter list is filled up with zeros and a
        // longer one is cut.
        double factors[9] = {};
        for (std::size_t i = 0; i < 9 && i < c.factors.size(); ++i)
            factors[i] = c.factors[i];
        libBEK::AddPMByName(c.name, factors, c.kind.kind, c.kind.a, c.kind.b, c.kind.c);
    }
}

void WriteNodeLoads(const std::vector<NodeLoadCall>& loads) {
    for (const NodeLoadCall& load : loads)
        libBEK::AddNodeLoad(load.point, load.cases, load.vectors);
}

} // namespace miru

// --- the hand-over
// -------------------------------------------------------------------------------------------

namespace {

// The host elements of one placed copy of a component of class T; none when the id names no such component
// or it has no such copy.
template <class T> std::vector<int> CopyElements(const KX_ID& componentId, int frame) {
    MIRU_ObjPtr<T> component(componentId);
    return component.Ptr() ? component->FindFrame(frame).GetElementIds() : std::vector<int>{};
}

// The insertion points in the copy's node block, found at the ends of its elements; none without a block.
std::vector<gePoint3d> InsertionPoints(int frame, const std::vector<int>& elements) {
    // The call fills this as well, but only the points are used here.
    Json::Value config;
    return MIRU_ToolsHelper::Instance()->GetElementsOriginAndConfig(frame, elements, config);
}

} // namespace

void MIRU_ToolsHelper::GenerateLoads() {
    // Clears before the loop, as every program adds to the same host tables; clearing inside it
    // would wipe the programs already done.
    libBEK::ClearAllPMAndLoad();
    for (const KX_ID& program : MIRU_HangLineProgramMgr::Instance()->GetProgramIds())
        GenerateProgramLoads(program);

    MIRU_ObjPtr<MIRU_LoadCombinationPara> para(MIRU_LoadCombinationParaMgr::Instance()->GetParaId());
    // Without the parameter object the season values are not written, but the loads above have
    // already been generated.
    if (!para.Ptr()) return;
    // Only the last two values depend on the winter setting; the first stays 2 either way.
    float season[3] = {2.0f, -40.0f, 30.0f};
    if (para->GetBeCombineWinter()) {
        season[1] = 50.0f;
        season[2] = -35.0f;
    }
    libParam::SetValueF32Vec(miru::kSeasonParameter, season);
    libParam::Save();
}

void MIRU_ToolsHelper::GenerateProgramLoads(KX_ID programId) {
    MIRU_ObjPtr<MIRU_HangLineProgram> program(programId);
    if (!program.Ptr()) return;
    const MIRU_ConductorLoadMgr* loads = MIRU_ConductorLoadMgr::Instance();
    const std::vector<std::string> programCases = program->GetLoadCaseNames();
    HangPointCaseNames installation, maintenance;
    program->GetHangPointCaseNames(installation, maintenance);

    std::vector<LoadCaseCall> cases;
    if (!miru::PlanProgramCases(programCases, loads->GetLoadCaseNames(), loads->GetLoadCaseKinds(),
                                loads->GetLoadCaseFactors(), installation, maintenance, cases))
        return;
    // The cases go in ahead of the node loads, which refer to them by name.
    miru::WriteLoadCases(cases);

    for (const GJHangLineEntry& entry : program->GetGJHangLineProgram()) {
        const KX_ID component = entry.GetGJId();
        if (!component.IsValid()) continue;
        for (const GJHangLineRow& row : entry.GetRows()) {
            // The component's class decides how its rows are loaded; a component of neither class
            // gets none.
            if (component.IsDerived(MIRU_BeamBase::RTTI()))
                GenerateBeamRowLoads(component, row, programCases, installation, maintenance);
            else if (component.IsDerived(MIRU_GCLR::RTTI()))
                GenerateGroundRowLoads(component, row, programCases);
        }
    }
}

void MIRU_ToolsHelper::GenerateBeamRowLoads(KX_ID componentId, GJHangLineRow row,
                                            std::vector<std::string> programCases,
                                            HangPointCaseNames installation, HangPointCaseNames maintenance) {
    if (programCases.size() != kCaseCount) return;
    geMatrix3d frame;
    // A copy that cannot be found gives no elements and an insertion count that does not fit, so
    // the row ends here without loads.
    if (!miru::BeamFrameOf(InsertionPoints(row.frame, CopyElements<MIRU_BeamBase>(componentId, row.frame)),
                           frame))
        return;
    MIRU_ObjPtr<MIRU_BeamOneHangLineProgram> program(row.program);
    if (!program.Ptr()) return;
    std::vector<NodeLoadCall> loads;
    miru::PlanBeamRowLoads(frame, *program.Ptr(), row.leftLoad, row.rightLoad, programCases, installation,
                           maintenance, loads);
    miru::WriteNodeLoads(loads);
}

void MIRU_ToolsHelper::GenerateGroundRowLoads(KX_ID componentId, GJHangLineRow row,
                                              std::vector<std::string> programCases) {
    if (programCases.size() != kCaseCount) return;
    const std::vector<int> elements = CopyElements<MIRU_GCLR>(componentId, row.frame);
    gePoint3d origin;
    if (!miru::GroundOriginOf(InsertionPoints(row.frame, elements), origin)) return;
    MIRU_ObjPtr<MIRU_GroundOneHangLineProgram> program(row.program);
    if (!program.Ptr()) return;
    std::vector<NodeLoadCall> loads;
    // A lattice copy turns its members with its placing angle, so its hang points (off the axis, at the
    // faces) turn with them to stay on its nodes. A pipe copy's members are vertical and do not turn, and
    // neither do its hang points. The wire directions are the world's in every kind.
    const bool turned =
        componentId.IsDerived(MIRU_GCLR_Truss3::RTTI()) || componentId.IsDerived(MIRU_GCLR_Truss4::RTTI());
    // A ground-wire row has a single load object, held in the row's leftLoad field. The element
    // angle is queried only for the two lattice kinds.
    miru::PlanGroundRowLoads(origin, turned ? GetElementAngle(elements) : 0.0, *program.Ptr(), row.leftLoad,
                             programCases, loads);
    miru::WriteNodeLoads(loads);
}
