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
//   4. the braces, in plan order, each with the run's map plus its own keys and its end releases;
//   5. the tagged nodes, in plan order: AddNode, then the node block "TELO_ID:<gid>" with the node's
//      point list;
//   6. MIRU_GJMgr::AddFrame (component, gid, the brace ids in creation order), then *outGroup = gid.
//
// When the host refuses a brace (id 0) the braces made so far are removed again, nothing is recorded
// and *outGroup is left alone: a placement is either whole, with its record, or absent.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "bek.h"
#include "geo/point.h"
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

// One brace of the plan. `section` is a slot of MemberPlan::sections (not a host id).
struct PlannedBrace {
    gePoint3d start;
    gePoint3d end;
    std::size_t section = 0;
    double angle = 0.0;                 // degrees, handed to AddBrace1
    PropertyMap keys;                   // added to the run's map for this brace only ("TELO_L0CSI", ...)
    std::optional<SpBracMap> releases;  // end releases; none for a plain brace
};

// A node that carries the node block: its point, and the point list written as "Origin".
struct PlannedNode {
    gePoint3d point;
    std::vector<gePoint3d> origin;
};

struct MemberPlan {
    KX_ID component;                    // the placed component; the record goes to its "FrameID"
    std::vector<SectionRequest> sections;
    PropertyMap properties;             // the run's map without "TELO_ID" (the writer adds the group)
    std::vector<PlannedBrace> braces;
    std::vector<PlannedNode> nodes;

    // Appends a section slot and gives its index.
    std::size_t AddSection(const SectionRequest& request);
    // Appends a brace.
    void AddBrace(const gePoint3d& start, const gePoint3d& end, std::size_t section, double angle,
                  PropertyMap keys = {}, std::optional<SpBracMap> releases = std::nullopt);
    // Appends a tagged node.
    void AddTaggedNode(const gePoint3d& point, std::vector<gePoint3d> origin);
};

// The shared keys of every generated element's map, without "TELO_ID": "TELO" = "CreateModel",
// "TELO_CT" = kind, "KOVA_QA" = the component's id text and "TELO_NAME" = its "FrameName" (each of the
// last two only when asked for).
PropertyMap MIRU_SharedProperties(const KX_ID& component, const std::string& kind, bool withId = true,
                                  bool withName = true);

// Writes the plan as described above, inside its own database bracket (OpenCADDB/CloseCADDB through a
// scope guard). True when the placement was made and recorded; *outGroup is then the new group.
bool MIRU_WriteMemberPlan(const MemberPlan& plan, int* outGroup);
