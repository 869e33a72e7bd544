// Generation of the lattice columns (four-legged MIRU_TrussColumnRectangle, three-legged
// MIRU_TrussColumnTriangle) and the lattice shaft that the lattice ground-wire columns share with them.
//
// A lattice is laid out bottom up in its local frame (insertion point at the origin, Z up, ground at
// Z = 0, width along X, height along Y): an optional embedded part below ground, then per segment the legs
// split at mid-height and the panel bars (generation/MIRU_LatticeBars.h). The records are moved into the
// world by the frame of the placing angle and become braces of a MemberPlan; the ground corners are the
// tagged nodes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "generation/MIRU_LatticeBars.h"
#include "generation/MIRU_MemberPlan.h"
#include "generation/MIRU_TrussMemberInfo.h"
#include "geo/matrix.h"
#include "geo/point.h"
#include "kx.h"
#include "model/MIRU_TrussColumnRecords.h"

// A planner's answer (PlanResult) for one lattice placement, with the height the lattice reaches.
struct PlacementPlan : PlanResult<MemberPlan> {
    double height = 0.0;  // the summed length of the generated segments (top of the lattice above the base)
};

// What one lattice shaft is made of, read from a lattice column or a lattice ground-wire column.
struct LatticeShaftInput {
    int legs = 4;                                  // 4 or 3
    double baseWidth = 0.0;                        // along local X at Z = 0
    double baseHeight = 0.0;                       // along local Y at Z = 0
    double earthingDepth = 0.0;                    // an embedded part below ground when > 0
    std::vector<TrussSegmentSize> segments;        // bottom first, every size filled in by the taper
    TaperAngles widthTapers;                       // of the taper, for the embedded part
    TaperAngles heightTapers;
    std::vector<LatticeWebTypes> webTypes;         // per segment
    std::vector<ChordSectionRecord> chords;        // chord section per run of segments
    std::vector<KX_ID> frontBackWebs;              // per segment
    std::vector<KX_ID> leftRightWebs;
    std::vector<KX_ID> horizontals;
    std::vector<KX_ID> insideWebs;
    bool rigidTop = false;                         // the last segment's cross-section is the rigid link set
    bool baseDiaphragm = false;                    // eight rigid bars in the base plane (four legs only)
    LatticeFaceStyle faceStyle = LatticeFaceStyle::Column;
};

// Why the input cannot be laid out ("" when it can): too few patterns or web sections for the segments
// that the chord records cover, chord records covering more segments than there are, an embedded part
// without a chord record, no segment at all, or a length or size that is not a positive finite number.
std::string CheckLatticeShaft(const LatticeShaftInput& input);

// The records of the shaft in the local frame, in generation order: the base diaphragm, the embedded part's
// legs (lower halves of all legs, then upper halves), then per covered segment its leg halves followed by
// its panel bars. Section slots are added to the plan as the host would be asked for them: the embedded
// part's chord, the rigid link (always), then per chord record its chord and per segment its four web
// sections. `height` receives the summed length of the covered segments. The input must pass the check.
std::vector<TrussMemberInfo> LayOutLatticeShaft(const LatticeShaftInput& input, double placingAngle, MemberPlan& plan,
                                                double& height);

// Moves every record into the world by frame, orders its ends (MIRU_ToolsHelper::NormalizeMemberDirection),
// and appends it to the plan as a brace with its end releases and the member keys "TELO_L0CSI" and
// "TELO_L0CSO" added to `keys`.
void AddLatticeBraces(MemberPlan& plan, const std::vector<TrussMemberInfo>& records, const geMatrix3d& frame,
                      const PropertyMap& keys);

// Tags the ground corners (in the layout of LatticeCorners) moved into the world by frame,
// four legs in the order c0, c2, c1, c3, three legs c0, c1, c2; each gets the point list {corner, base}.
void AddTaggedCorners(MemberPlan& plan, int legs, const std::vector<gePoint3d>& localCorners, const geMatrix3d& frame,
                      const gePoint3d& base);

// The corners of a horizontal plane at level z of a lattice of width w (X) and height h (Y): four legs
// (-w/2,-h/2), (+w/2,-h/2), (-w/2,+h/2), (+w/2,+h/2); three legs (-w/2,-h/2), (+w/2,-h/2), (0,+h/2).
std::vector<gePoint3d> LatticeCorners(int legs, double w, double h, double z);

// The lattice keys of the property map shared by the columns and the lattice ground-wire columns: the
// seven wind keys, "TELO_Shape", "TELO_Width", "TELO_Height", "TELO_AxisX", "TELO_AxisY", "TELO_ANGLE".
PropertyMap LatticeProperties(const TrussColumnLoadWind& wind, int legs, double width, double height,
                              const geMatrix3d& frame, double placingAngle);

// The local frame of a placement: origin at base, Z up, X turned by the placing angle (radians).
geMatrix3d LatticeFrame(const gePoint3d& base, double placingAngle);

// The plan of one placement of a lattice column of either kind at base and the placing angle (radians):
// its braces, its tagged ground corners and its property map. `height` is where a ground-wire column on
// top stands. Refused when the id is no lattice column or its lists do not fit together.
PlacementPlan PlanTrussColumn(const KX_ID& column, const gePoint3d& base, double placingAngle);

// Writes the plan into the database bracket the caller holds open (MIRU_WriteMemberPlanInOpenDatabase) and
// gives true when the placement was made; a refused plan puts its reason on the command prompt and makes
// nothing.
bool MIRU_WritePlacementPlan(const PlacementPlan& plan, int* outGroupId);

// One placement of a lattice column, as the column generator's dispatch runs it: inside one database
// bracket, the column's plan written and recorded, then a pipe ground-wire column referenced by the column
// generated on its top (angle 0, not standalone, not on a column top) with its group number written to
// *outGroupId. A refused column, or a refused ground-wire column on it, shows its reason on the command
// prompt and makes nothing; *outGroupId then keeps its value.
void MIRU_GenerateTrussColumn(const KX_ID& column, const gePoint3d& base, double placingAngle, int* outGroupId);
