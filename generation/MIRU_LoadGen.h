// Load generation for the host's preprocessing: the host load cases of every document hang-line program
// and the node loads at the hang points of the placed beams and ground-wire columns those programs list.
//
// The work is split as the generators split theirs: the functions here plan the host calls as plain data
// (which case with which factors, which load vectors on which point), and MIRU_ToolsHelper's load
// operations replay a plan into the host model. Planning reads the document's objects but not the host.
#pragma once

#include <string>
#include <vector>

#include "geo.h"
#include "kx.h"
#include "model/MIRU_HangLineProgram.h"
#include "loads/MIRU_LoadTables.h"

class MIRU_BeamOneHangLineProgram;
class MIRU_GroundOneHangLineProgram;

// The per-hang-point case names of one split case (D21k or D32k): one name per left and per right hang
// point.
using HangPointCaseNames = LeftRightNameLists;

// One host load case to create: its name, its nine factors and its kind with the three numbers of the kind.
struct LoadCaseCall {
    std::string name;
    std::vector<double> factors;
    ConductorCaseKind kind;
    friend bool operator==(const LoadCaseCall&, const LoadCaseCall&) = default;
};

// One host node-load call: a world point (mm) and one load vector {Fx, Fy, Fz, 0} (kN, world axes) per
// named case, in the same order.
struct NodeLoadCall {
    gePoint3d point;
    std::vector<std::string> cases;
    std::vector<std::vector<double>> vectors;
};

namespace miru {

// The conductor-load condition whose record a program case takes: the case name cut off before its "(",
// with "D14k" read as "D13k" (the second lowest-temperature case repeats the first).
std::string ConditionOfCase(const std::string& programCase);

// The load cases of one program: per case i of the program's names PC (host name N[i], kind and factors
// from the tables by N[i]), only when its factor list has nine entries; the maintenance case D32k and the
// installation case D21k become one case per name of their hang-point lists, left names first. Nothing,
// and false, unless PC, N and the two tables have the same number of entries.
bool PlanProgramCases(const std::vector<std::string>& programCases, const std::vector<std::string>& hostCases,
                      const std::map<std::string, ConductorCaseKind>& kinds,
                      const std::map<std::string, std::vector<double>>& factors,
                      const HangPointCaseNames& installation, const HangPointCaseNames& maintenance,
                      std::vector<LoadCaseCall>& out);

// The frame of a placed beam from the insertion points of its node block: with two points, X along the
// first to the second; with four, from the midpoint of the first two to that of the last two. False for
// any other count.
bool BeamFrameOf(const std::vector<gePoint3d>& insertion, geMatrix3d& frame);

// The node loads of one placed beam copy in the beam frame: per side with hang points and a conductor load
// (left, then right; a side whose hang-point name lists are shorter than its points is skipped), at each
// hang point the ten cases D11k ... D14k, D31k, D22k and the four lateral wind pressures, then its own D21k
// and its own D32k case, each of those two less the side's D22k vector; then the added weight of the last
// side handled at every vertical hang point. Nothing unless the program's case names are thirteen.
void PlanBeamRowLoads(const geMatrix3d& frame, const MIRU_BeamOneHangLineProgram& program,
                      const KX_ID& leftLoad, const KX_ID& rightLoad,
                      const std::vector<std::string>& programCases, const HangPointCaseNames& installation,
                      const HangPointCaseNames& maintenance, std::vector<NodeLoadCall>& out);

// The insertion point of a placed ground-wire column: the only point, or the second of two. False for any
// other count.
bool GroundOriginOf(const std::vector<gePoint3d>& insertion, gePoint3d& origin);

// The node loads of one placed ground-wire column copy at `origin`: at each hang point the nine cases
// D11k ... D14k, D22k and the four lateral wind pressures of the ground load, the wire running along the
// point's plan angle from the world X axis turned by the load's deflection angle. The hang points are
// turned by `pointAngle` (radians) about the vertical, so that a copy whose members turned with its placing
// angle has its loads on its nodes; the load vectors do not turn. Nothing unless the program's case names
// are thirteen, the load is a conductor load and the program has one angle per point.
void PlanGroundRowLoads(const gePoint3d& origin, double pointAngle,
                        const MIRU_GroundOneHangLineProgram& program, const KX_ID& groundLoad,
                        const std::vector<std::string>& programCases, std::vector<NodeLoadCall>& out);

// Hands the planned calls to the host model in order.
void WriteLoadCases(const std::vector<LoadCaseCall>& cases);
void WriteNodeLoads(const std::vector<NodeLoadCall>& loads);

// Host parameter 2106, the installation-season temperatures: 2, -40, 30 for a summer installation and
// 2, 50, -35 for a winter one.
inline constexpr int kSeasonParameter = 2106;

} // namespace miru
