// A circular-pipe beam: one pipe section between two points, divided into panels by nodes at which
// conductors may hang. "BeamSecLength" lists the nodes as distances (entry 0 is the start node, 0); a
// symmetric beam lists its first half only, up to the middle node, and the full beam is the list followed
// by its entries from the last down to entry 1.
#pragma once

#include <vector>

#include "kx.h"
#include "model/MIRU_BeamBase.h"

#define MIRU_CirclePipeBeam_MEMBERS(M)                                                                      \
    M(CHECKED, double, BeamLength, IsBeamLengthValid)                                                        \
    M(WIND, LoadWindPair, LoadWind, )                                                                        \
    M(VALUE, bool, BeSymmetric, )                                                                            \
    M(VALUE, KX_ID, Section, )                                                                               \
    M(LIST, double, BeamSecLength, )

class MIRU_CirclePipeBeam : public MIRU_BeamBase {
    MIRU_OBJECT_CLASS(MIRU_CirclePipeBeam, MIRU_BeamBase, 1005, true)
    MIRU_MEMBERS(MIRU_CirclePipeBeam_MEMBERS)

public:
    // Panel length of the default layouts (mm).
    static constexpr double kPanelLength = 2000.0;

    MIRU_CirclePipeBeam() = default;
    ~MIRU_CirclePipeBeam() override = default;

    // x != 0 and x < 1000000; NaN fails.
    static bool IsBeamLengthValid(double x) { return x != 0.0 && x < 1000000.0; }

    // Defaults of a new beam without a target: "CPB_1" made unique, unplaced, section "D194X10.0",
    // length 20000, symmetric, wind (1.3, 2.0), panels (0, 2000 x 5), one program "GX_1" with its
    // points at 6000, 10000 and 14000. Former program ids are dropped from the list, not destroyed.
    void InitDefault();
    // Defaults of a new beam of the picked length: as InitDefault with section "D194X12.0" and panels of
    // 2000 with the remainder split between both ends. A refused target keeps the stored length, and the
    // panels follow the stored length.
    void InitDefaultWithLength(double target);
    // Makes this beam a copy of another pipe beam: "Copy_" + its name made unique, unplaced, the same
    // section, its values, and programs of its own with the source programs' names and points. Nothing
    // when the source is not a pipe beam.
    void CopyFrom(const KX_ID& source);

    // The one pipe section, valid or not.
    std::vector<KX_ID> GetSectionIDs() const override { return {m_Section}; }
    // Per listed id: one node per "BeamSecLength" entry, flagged where the program has a point.
    std::vector<BeamHangLineProgramNodes> GetHangLinePrograms() const override;
    // Lists the entries that name beam programs again with their points recomputed from the nodes; an
    // entry without nodes destroys its program. Programs the argument leaves out are only unlisted.
    void SetHangLinePrograms(std::vector<BeamHangLineProgramNodes> programs) override;

    // The nodes of the picked-length default for that length, start node first: their lengths are the
    // "BeamSecLength" entries of the first half.
    static std::vector<BeamHangLineNode> DefaultNodesForLength(double length);

private:
    // The first steps of both defaults: unplaced, a unique name from "CPB_1", the pipe section of that
    // name (found or created), the length, symmetric, wind (1.3, 2.0).
    void BeginDefaults(const char* sectionName, double length);
    // The last steps of both defaults: "BeamSecLength" from the nodes, an emptied program list and the new
    // program "GX_1" with the nodes' symmetric points.
    void ApplyDefaults(const std::vector<BeamHangLineNode>& nodes);
};
