// A generator's plan of one placement, and the one writer that puts a plan into the host model.
//
// A generator first computes everything it will create as plain data: the host sections it needs, the
// element property map of the run, the braces with their ends, section, rotation, member keys and end
// releases, and the tagged nodes with their node block. Planning reads the component and does geometry;
// it makes no host model call. MIRU_WriteMemberPlan then replays the plan inside one database bracket:
//
//   1. every section slot is defined in the host, in slot order (MIRU_ToolsHelper, one new definition per
//      slot, nothing cached);
//   2. when a slot that a brace uses came back 0, nothing else is created: the command prompt gets
//      "截面定义失败，构件未生成" and the result is false;
//   3. gid = libBEK::GetId(); the run's map gets "TELO_ID" = gid;
//   4. the elements, in plan order, each with the run's map plus its own keys (and a brace's end
//      releases), each followed by the plan's typed properties on its ids;
//   5. the nodes, in plan order: AddNode, then the node block "TELO_ID:<gid>" with the node's point list
//      and the node's flag, when it has them;
//   6. MIRU_GJMgr::AddFrame (component, gid, the element ids in creation order), then *outGroup = gid.
//
// When the host refuses an element (id 0, or no id for a chain, column or beam) the elements made so far
// are removed again, nothing is recorded and *outGroup is left alone: a placement is either whole, with
// its record, or absent.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bek.h"
#include "geo/point.h"
#include "geo/vector.h"
#include "kx.h"

using PropertyMap = libBEK::PropertyMap;
using SpBracMap = libBEK::SpBracMap;

// One host section definition that the run needs, made by the MIRU_ToolsHelper operation of its kind.
struct SectionRequest {
    enum class Kind {
        Section,                 // AddSection(section): by the section object's class and origin
        CirclePipeSteel,         // AddCirclePipeSectionSteel(a outer, b inner)
        CircleSteel,             // AddCircleSectionSteel(a diameter)
        RectangleSteel,          // AddRectangleSectionSteel(a width, b height)
        ColumnRectangleConcrete, // AddColumnRectangleSectionConcrete(int a, int b)
        BeamRectangleConcrete,   // AddBeamRectangleSectionConcrete(int a, int b)
        RectangleRigid,          // AddRectangleSectionRigit(int a, int b)
        ByName,                  // AddSectionByName(name)
    };

    Kind kind = Kind::Section;
    KX_ID section;
    double a = 0.0;
    double b = 0.0;
    std::string name;

    static SectionRequest Of(const KX_ID& section);
    static SectionRequest CirclePipe(double outer, double inner);
    static SectionRequest Rigid(int width, int height);
    static SectionRequest Named(std::string name);
};

// One element (or chain of braces) of the plan. `section` is a slot of MemberPlan::sections (not a host
// id). By kind:
//   Brace   AddBrace1(start, end, section, angle, map, releases or null)
//   Chain   AddBrace3(start, direction (unit), chain lengths, section, angle, map): one brace per length
//   Column  AddColumn1(start, section, ints[0], ints[1], ints[2] (top level), angle, map, null)
//   Beam    AddBeam1(start, end, section, ints[0], ints[1], ints[2], angle, map, null)
struct PlannedBrace {
    enum class Kind { Brace, Chain, Column, Beam };

    gePoint3d start;
    gePoint3d end;
    std::size_t section = 0;
    double angle = 0.0;                 // degrees
    PropertyMap keys;                   // added to the run's map for this element only ("TELO_L0CSI", ...)
    std::optional<SpBracMap> releases;  // end releases of a Brace; none for a plain brace
    Kind kind = Kind::Brace;
    std::vector<double> chain;          // Chain: the lengths, end to end
    geVector3d direction;               // Chain: unit direction from start
    std::array<int, 3> ints{};          // Column and Beam: the host's integers
};

// A node of the plan: its point; the point list written as the node block "Origin" (no block when the
// list is empty); a text flag property written with AddProperty_TELO_Flag when flagKey is not empty.
struct PlannedNode {
    gePoint3d point;
    std::vector<gePoint3d> origin;
    std::string flagKey;
    std::string flagValue;
};

struct MemberPlan {
    KX_ID component;                    // the placed component; the record goes to its "FrameID"
    std::vector<SectionRequest> sections;
    PropertyMap properties;             // the run's map without "TELO_ID" (the writer adds the group)
    std::vector<PlannedBrace> braces;
    std::vector<PlannedNode> nodes;
    // Typed host properties set on every element id of the run right after it is created.
    std::vector<std::pair<std::wstring, double>> doubleProperties;
    std::vector<std::pair<std::wstring, int>> intProperties;

    // Appends a section slot and gives its index.
    std::size_t AddSection(const SectionRequest& request);
    // Appends a brace.
    void AddBrace(const gePoint3d& start, const gePoint3d& end, std::size_t section, double angle,
                  PropertyMap keys = {}, std::optional<SpBracMap> releases = std::nullopt);
    // Appends a chain of braces, end to end from base along the unit direction.
    void AddChain(const gePoint3d& base, const geVector3d& unitDir, std::vector<double> lengths, std::size_t section,
                  double angle, PropertyMap keys = {});
    // Appends a concrete column up to the top level, and a concrete beam; the integers are the host's.
    void AddColumn(const gePoint3d& base, std::size_t section, int arg1, int arg2, int topLevel, double angle,
                   PropertyMap keys = {});
    void AddBeam(const gePoint3d& start, const gePoint3d& end, std::size_t section, int arg1, int arg2, int arg3,
                 double angle, PropertyMap keys = {});
    // Appends a tagged node.
    void AddTaggedNode(const gePoint3d& point, std::vector<gePoint3d> origin);
    // Appends a node that carries only a text flag.
    void AddFlaggedNode(const gePoint3d& point, std::string key, std::string value);
};

// The shared keys of every generated element's map, without "TELO_ID": "TELO" = "CreateModel",
// "TELO_CT" = kind, "KOVA_QA" = the component's id text and "TELO_NAME" = its "FrameName" (each of the
// last two only when asked for).
PropertyMap MIRU_SharedProperties(const KX_ID& component, const std::string& kind, bool withId = true,
                                  bool withName = true);

// A planner's answer: a plan, or none with the reason shown to the user (empty when the id simply is not
// of the planner's class: nothing to say then).
template <class Plan> struct PlanResult {
    std::optional<Plan> plan;
    std::string refusal;

    static PlanResult Refused(std::string text) { return {std::nullopt, std::move(text)}; }
};

// Writes the plan as described above, inside its own database bracket (OpenCADDB/CloseCADDB through a
// scope guard). True when the placement was made and recorded; *outGroup is then the new group.
// `outElements`, when given, receives the created element ids in creation order (on success only), so that
// a caller can take the placement back even when the component is not listed and no record was kept.
bool MIRU_WriteMemberPlan(const MemberPlan& plan, int* outGroup, std::vector<int>* outElements = nullptr);
// The same inside the database bracket that the caller holds open: a generation nested in another (the
// ground-wire column on a column top, the wall under an A-frame column) opens none of its own.
bool MIRU_WriteMemberPlanInOpenDatabase(const MemberPlan& plan, int* outGroup,
                                        std::vector<int>* outElements = nullptr);
