// The generator family: a short-lived object built on the stack for one placement of a component, with
// one operation that generates the component's part of the host model and gives the new group number.
//
//     GeometryCreateBeam generator(beamId, start, end);
//     int group = -1;
//     generator.Generate(&group);   // group stays -1 when nothing was generated
//
// Each kind first plans its members (a MemberPlan, generation/MIRU_MemberPlan.h) from the component and
// the points, then MIRU_WriteMemberPlan writes the plan into the host model and records the placement.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "generation/MIRU_MemberPlan.h"
#include "generation/MIRU_TrussMemberInfo.h"
#include "geo/point.h"
#include "kx.h"
#include "model/MIRU_TrussBeamRecords.h"

class GeometryCreateBase {
public:
    GeometryCreateBase() = default;
    GeometryCreateBase(const KX_ID& object, const gePoint3d& start, const gePoint3d& end)
        : m_object(object), m_start(start), m_end(end) {}
    virtual ~GeometryCreateBase() = default;

    // Generates the component's model part for this placement and writes the new host group number
    // through outGroupId; when nothing is generated, *outGroupId keeps the caller's value.
    virtual void Generate(int* outGroupId) = 0;

protected:
    KX_ID m_object;
    gePoint3d m_start;
    gePoint3d m_end;
};

// The beams: a circular-pipe beam or a truss beam placed between two picked points (start, then end).
class GeometryCreateBeam : public GeometryCreateBase {
public:
    GeometryCreateBeam(KX_ID beam, gePoint3d start, gePoint3d end) : GeometryCreateBase(beam, start, end) {}
    ~GeometryCreateBeam() override = default;

    // By the component's class: derived from MIRU_CirclePipeBeam, exactly MIRU_TrussBeamTriangle, exactly
    // MIRU_TrussBeamRectangle, exactly MIRU_TrussBeamTri_UpsideDn; anything else (and an invalid id)
    // generates nothing.
    void Generate(int* outGroupId) override;

    void GenerateCirclePipeBeam(int* outGroupId);
    // The truss kinds (generation/MIRU_TrussBeam*Gen*.cpp).
    void GenerateTriangleTrussBeam(int* outGroupId);
    void GenerateRectangleTrussBeam(int* outGroupId);
    void GenerateTriangleUpsideDnTrussBeam(int* outGroupId);

    // Web members of truss-beam panels as member records in the beam frame (generation/MIRU_TrussBeamGenWebs.cpp).
    static std::vector<TrussMemberInfo> BuildTriangleFaceWebs(gePoint3d p1, gePoint3d p2, gePoint3d p3, gePoint3d p4,
                                                              gePoint3d p5, gePoint3d p6, int s0, int s12,
                                                              TrussBeamTriSectionInfo codes);
    static std::vector<TrussMemberInfo> BuildFaceWebs(gePoint3d as, gePoint3d ae, gePoint3d bs, gePoint3d be,
                                                      int section, TrussBeamTriSectionInfo codes, int face);
    static std::vector<TrussMemberInfo> BuildTriangleInsideWebs(gePoint3d p1, gePoint3d p2, gePoint3d p3, int section,
                                                                std::int64_t code);
    static std::vector<TrussMemberInfo> BuildRectangleFaceWebs(gePoint3d lowerFront0, gePoint3d lowerBack0,
                                                               gePoint3d upperFront0, gePoint3d upperBack0,
                                                               gePoint3d lowerFront1, gePoint3d lowerBack1,
                                                               gePoint3d upperFront1, gePoint3d upperBack1,
                                                               int horiSection, int vertSection,
                                                               const std::int64_t* codes);
    static std::vector<TrussMemberInfo> BuildRectangleSingleFaceWebs(gePoint3d a0, gePoint3d a1, gePoint3d b0,
                                                                     gePoint3d b1, int section,
                                                                     const std::int64_t* codes, int selector);
    static std::vector<TrussMemberInfo> BuildRectangleInsideWebs(gePoint3d p1, gePoint3d p2, gePoint3d p3,
                                                                 gePoint3d p4, gePoint3d p5, gePoint3d p6,
                                                                 gePoint3d p7, gePoint3d p8, gePoint3d p9,
                                                                 int section, std::uint64_t code);
};

// The plan of one pipe-beam placement from start towards end; none when the id is not a pipe beam, its
// section is not a circular pipe, "BeamSecLength" is empty, or the two points coincide within the host
// tolerance (there is no direction then).
std::optional<MemberPlan> PlanCirclePipeBeam(const KX_ID& beam, const gePoint3d& start, const gePoint3d& end);
