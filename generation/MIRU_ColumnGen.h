// The column generator: one placement of an A-frame column, a circular-pipe column or a lattice column at
// an insertion point and a placing angle (radians, counter-clockwise from +X).
//
//     GeometryCreateColumn generator(columnId, point, angle);
//     int groundWireGroup = -1;
//     generator.Generate(&groundWireGroup);   // the group of a ground-wire column built on top, if any
//
// The column's own group number goes only into its placement record. Each kind plans its members first
// (ColumnPlan below, with the plain-data MemberPlan of generation/MIRU_MemberPlan.h) and MIRU_WriteColumnPlan
// then writes the plan: all of it, with its records, or nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "generation/MIRU_GeometryCreate.h"
#include "generation/MIRU_MemberPlan.h"
#include "geo/point.h"
#include "geo/vector.h"
#include "kx.h"

class GeometryCreateColumn : public GeometryCreateBase {
public:
    // Start and end point are both the base point.
    GeometryCreateColumn(KX_ID column, gePoint3d base, double angle)
        : GeometryCreateBase(column, base, base), m_angle(angle) {}
    ~GeometryCreateColumn() override = default;

    // By the component's exact class: A-frame column, circular-pipe column, rectangular or triangular
    // lattice column; an invalid id or any other class generates nothing and leaves *out alone. *out
    // receives only the group number of a ground-wire column generated on the column's top.
    void Generate(int* out) override;

    void GenerateAColumn(int* out);
    void GenerateCirclePipeColumn(int* out);
    // The lattice kinds live with the lattice column generation.
    void GenerateRectangleTrussColumn(int* out);
    void GenerateTriangleTrussColumn(int* out);

protected:
    double m_angle = 0.0;
};

// Everything one column placement creates: the column's own members, the fire wall it stands on (an
// A-frame column's, recorded on the wall object and written first), and the ground-wire column on its top
// (its own group and record, written last). Each part keeps its own group number.
struct ColumnPlan {
    MemberPlan members;
    std::optional<MemberPlan> wall;
    gePoint3d top;
    std::optional<MemberPlan> groundWire;
};

// Writes a column plan inside one database bracket: the wall (when any), the column, then the ground-wire
// column, whose group goes to *out. When a later part cannot be written, the parts already written are
// taken back with their records: the placement is whole or absent.
void MIRU_WriteColumnPlan(const ColumnPlan& plan, int* out);
// Writes the plan when there is one, else shows the refusal (when there is one).
void MIRU_WriteColumnPlan(const PlanResult<ColumnPlan>& planned, int* out);

// What the column and wall planners share.
namespace miru::colgen {

// Texts of the refusals, shown on the command prompt (UTF-8).
inline constexpr const char* kRefusedPipeSection = "\n柱或端撑截面不是圆管截面，构件未生成";
inline constexpr const char* kRefusedJointSections = "\n节点截面数量或类型与分段不符，构件未生成";
inline constexpr const char* kRefusedGeometry = "\n构件尺寸不正确，构件未生成";
inline constexpr const char* kRefusedWallSection = "\n防火墙截面不是矩形截面，构件未生成";
inline constexpr const char* kRefusedConcreteGrade = "\n防火墙混凝土强度等级不正确，构件未生成";

// The shortest member the host can take (mm): its coordinate tolerance, within which two ends would be one
// node.
double ShortestMember();

// Shows a refusal on the command prompt (nothing for an empty text).
void ReportRefusal(const std::string& text);

// The plan direction of an angle: (cos φ, sin φ, 0).
geVector3d PlanDirection(double phi);
// The unit direction of +X turned by α about -Y, then by φ about +Z: (cos α cos φ, cos α sin φ, sin α).
geVector3d InclinedDirection(double alpha, double phi);
// The sum of the first k values (all when k exceeds the count).
double SumFirst(const std::vector<double>& values, std::size_t k);
// True when every value is finite.
bool AllFinite(const std::vector<double>& values);

// The host section of a circular pipe (outer, inner diameter); none for any other object, and for a pipe
// less than a millimetre across or with a negative hole.
std::optional<SectionRequest> PipeSection(const KX_ID& section);
// The host section of a joint member: an angle by its library name, a circular pipe by its diameters;
// none for any other object.
std::optional<SectionRequest> JointSection(const KX_ID& section);
// The slots of the joint sections: the first `joints` entries must be usable; later ones are made when
// usable and skipped otherwise. None when the list falls short or a needed entry is unusable.
std::optional<std::vector<std::size_t>> AddJointSections(MemberPlan& plan, const std::vector<KX_ID>& sections,
                                                          std::size_t joints, bool pipesOnly);

// The top segment of an inclined brace, from its lower joint (end mark 1) to its top (end mark 0),
// directed by the member direction rule and given the end releases of its marks.
void AddTopBraceSegment(MemberPlan& plan, const gePoint3d& lower, const gePoint3d& top, std::size_t section);

// Plans the ground-wire column that stands on the column top (plan.top must be set): a pipe or four-chord
// lattice ground-wire column as its generator plans it on a column top, not turned (angle 0); any other
// kind, and no ground-wire column, adds nothing. Empty, or the ground-wire column's refusal.
std::string AddGroundWireColumn(ColumnPlan& plan, const KX_ID& groundWireColumn);

// Empty when every planned point is finite and no planned member is shorter than ShortestMember();
// otherwise the geometry refusal.
std::string CheckGeometry(const MemberPlan& plan);

} // namespace miru::colgen
