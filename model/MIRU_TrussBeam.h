// The base of the three truss beams (triangular, inverted triangular, rectangular): length, cross-section
// at mid-span and at the shrunk ends, offsets from the supports, wind-load factors, the panel layout with
// one node record per node, and the sections of the chords, poles and web members.
//
// Frame: X along the span from the left support, Y across it (left is +Y), Z up; millimetres. Node i lies
// at x(i) = TBeamLeftOffset + BeamSecLength[0] + ... + BeamSecLength[i]; entry 0 is the start node (0).
// A symmetric beam lists the left half up to and including the middle node; the right half is its mirror.
//
// The concrete kinds override CopyFrom, SetDefaultsForLength, SetDefaults and ComputeHangLinePoints, and
// call the base's version of the first three first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kx.h"
#include "model/MIRU_BeamBase.h"
#include "model/MIRU_TrussBeamRecords.h"

// The panel grid of a kind's web patterns ("SectionInfo", one record per panel, record i for the panel that
// ends at node i + 1), mixed into each concrete kind: Derived has the public accessors of its
// "SectionInfo" member and of "BeamSecLength".
template <class Derived, class Info, class Exchange>
class MIRU_TrussPanelGrid {
public:
    std::size_t GetSectionInfoCount() const { return Self().GetSectionInfo().size(); }
    // One record {BeamSecLength[i]; SectionInfo[i - 1]} per panel, i from 1 on, when "BeamSecLength" holds
    // exactly one entry more than "SectionInfo"; otherwise none.
    std::vector<Exchange> GetSecLengthSectionInfo() const {
        const std::vector<double> lengths = Self().GetBeamSecLength();
        const std::vector<Info> infos = Self().GetSectionInfo();
        std::vector<Exchange> records;
        if (lengths.size() != infos.size() + 1) return records;
        for (std::size_t i = 1; i < lengths.size(); ++i) records.emplace_back(lengths[i], infos[i - 1]);
        return records;
    }
    // Replaces "SectionInfo" by the records' web patterns, in order; "BeamSecLength" is not touched (the
    // editors store it through the node grid first).
    void SetSecLengthSectionInfo(std::vector<Exchange> records) {
        std::vector<Info> infos;
        infos.reserve(records.size());
        for (const Exchange& record : records) infos.push_back(record.SectionInfo);
        static_cast<Derived&>(*this).SetSectionInfo(infos);
    }

private:
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

#define MIRU_TrussBeam_MEMBERS(M)                                                                           \
    M(CHECKED, std::uint64_t, TBeamType, IsTypeCode)                                                         \
    M(VALUE, bool, BeSymmetric, )                                                                            \
    M(CHECKED, double, BeamLength, IsBeamLengthValid)                                                        \
    M(CHECKED, double, TBeamWidth, ::miru::IsComponentWidth)                                                 \
    M(CHECKED, double, TBeamHeight, ::miru::IsComponentWidth)                                                \
    M(CHECKED, double, TBeamLeftOffset, IsOffsetValid)                                                       \
    M(CHECKED, double, TBeamRightOffset, IsOffsetValid)                                                      \
    M(CHECKED, std::uint64_t, EdgeShrinkNum, IsShrinkCount)                                                  \
    M(CHECKED, double, TBeamEdgeWidth, ::miru::IsComponentWidth)                                             \
    M(CHECKED, double, TBeamEdgeHeight, ::miru::IsComponentWidth)                                            \
    M(VALUE, TrussBeamLoadWind, LoadWind, )                                                                  \
    M(LIST, double, BeamSecLength, )                                                                         \
    M(LIST, TrussBeamNodeInfo, NodeInfo, )                                                                   \
    M(CHECKED, KX_ID, UpChordSec, ::miru::IsSectionId)                                                       \
    M(CHECKED, KX_ID, DownChordSec, ::miru::IsSectionId)                                                     \
    M(CHECKED_LIST, KX_ID, HoriPoleSec, ::miru::IsSectionId)                                                 \
    M(CHECKED_LIST, KX_ID, VertPoleSec, ::miru::IsSectionId)                                                 \
    M(CHECKED_LIST, KX_ID, HoriWebSec, ::miru::IsSectionId)                                                  \
    M(CHECKED_LIST, KX_ID, VertWebSec, ::miru::IsSectionId)                                                  \
    M(CHECKED_LIST, KX_ID, InsideWebSec, ::miru::IsSectionId)

class MIRU_TrussBeam : public MIRU_BeamBase {
    MIRU_OBJECT_CLASS(MIRU_TrussBeam, MIRU_BeamBase, 1007, false)
    MIRU_MEMBERS(MIRU_TrussBeam_MEMBERS)

public:
    // The standard panel length of the default layouts (mm).
    static constexpr double kPanelLength = 1200.0;

    MIRU_TrussBeam() = default;
    ~MIRU_TrussBeam() override = default;

    // 0 < x < 100000.
    static bool IsTypeCode(std::uint64_t x) { return x > 0 && x < 100000; }
    // x != 0 and x < 1000000; NaN fails.
    static bool IsBeamLengthValid(double x) { return x != 0.0 && x < 1000000.0; }
    // x < 100000 (0 and negative values pass); NaN fails.
    static bool IsOffsetValid(double x) { return x < 100000.0; }
    // x < 100000 (0: no end shrinking).
    static bool IsShrinkCount(std::uint64_t x) { return x < 100000; }

    // The five wind-load factors one by one, in record order (Get/SetLoadWind of the record besides).
    void GetLoadWind(double& shieldX, double& shieldY, double& shapeX, double& shapeY, double& vibration) const;
    // Refuses factors that are not finite, as the record setter does.
    bool SetLoadWind(double shieldX, double shieldY, double shapeX, double shapeY, double vibration);

    // Indexed reads; an index out of range gives 0 and an all-zero record.
    std::size_t GetBeamSecLengthCount() const { return m_BeamSecLength.size(); }
    std::size_t GetNodeInfoCount() const { return m_NodeInfo.size(); }
    double GetBeamSecLengthAt(std::size_t i) const { return i < m_BeamSecLength.size() ? m_BeamSecLength[i] : 0.0; }
    TrussBeamNodeInfo GetNodeInfoAt(std::size_t i) const {
        return i < m_NodeInfo.size() ? m_NodeInfo[i] : TrussBeamNodeInfo();
    }

    // One record per node {panel length, node record} when "NodeInfo" and "BeamSecLength" hold as many
    // entries; otherwise none.
    std::vector<TrussBeamSecLengthNodeInfo> GetSecLengthNodeInfo() const;
    // Replaces "BeamSecLength" and "NodeInfo" by the records' parts; sections, web patterns and programs
    // stay as they are. Records with a length that is not finite, or more records than the lists hold, are
    // refused whole (false) and both lists stay.
    bool SetSecLengthNodeInfo(std::vector<TrussBeamSecLengthNodeInfo> records);

    // The chords (as stored, valid or not), then the five lists in order, duplicates kept.
    std::vector<KX_ID> GetSectionIDs() const override;
    // Per listed program: one node per "BeamSecLength" entry, flagged where the program has a point at the
    // node's x (from TBeamLeftOffset on). A symmetric beam reports its stored half.
    std::vector<BeamHangLineProgramNodes> GetHangLinePrograms() const override;
    // Lists again the entries that name beam programs, with their points recomputed by the kind's
    // ComputeHangLinePoints; an entry without nodes destroys its program. Programs left out are only
    // unlisted.
    void SetHangLinePrograms(std::vector<BeamHangLineProgramNodes> programs) override;

    // Makes this beam a copy of another truss beam: "Copy_" + its name made unique among the truss beams,
    // unplaced, its values and sections, and programs of its own with the source programs' names and
    // points (listed ids that name no beam program are left out). Nothing when the source is no truss beam.
    virtual void CopyFrom(const KX_ID& source);
    // Defaults for a target length: not symmetric, the length (when the setter takes it), the panel rule
    // over the net span, the default sections, and a new program "GX_1" appended to the list.
    virtual void SetDefaultsForLength(double length);
    // Defaults without a length: symmetric, 15000 long with 0 and six panels of 1200, the default
    // sections, and the list holding only a new program "GX_1" (former ids are dropped, not destroyed).
    virtual void SetDefaults();

    // The panel rule: the panels (without the start entry) that fill a net span with standard panels,
    // the remainder absorbed by equal panels at mid-span so that the layout stays mirror-symmetric. A net
    // span of at most 0 (or not finite) gives none, a net below one panel gives that one panel.
    static std::vector<double> PanelsForNetSpan(double net);

protected:
    // The hang points of the nodes: mirrored about the last node when symmetric, then walked from
    // TBeamLeftOffset; left at (x, +W/2, sideZ), right at (x, -W/2, sideZ), vertical at (x, 0, verticalZ).
    BeamHangLinePoints TrussHangLinePoints(std::vector<BeamHangLineNode> nodes, bool symmetric, double sideZ,
                                           double verticalZ) const;

    // Fills "NodeInfo" afresh with the defaults' node records and returns the side-face web code of each
    // panel (one fewer than the nodes). Without a length: hang nodes n-1 and n/2+1, side code 1. For a
    // length: hang nodes n/4, n/2 and 3n/4, side code 1 before mid-span and 2 after it (6 at mid-span for
    // an even node count). The start node has no poles; the last has them only when symmetric.
    std::vector<std::int64_t> DefaultNodes(bool forLength, bool verticalHang);
    // The nodes of "BeamSecLength" with the hang flags of "NodeInfo".
    std::vector<BeamHangLineNode> HangNodes() const;
    // Stores the points of the current nodes into the first listed program (or every listed beam program
    // when `everyProgram`), when it is a beam program.
    void StoreDefaultPoints(bool symmetric, bool everyProgram);
    // The default sections: "D140X6.0" for both chords, "L70X6" and "L50X5" once per "BeamSecLength" entry.
    void ApplyDefaultSections();
    // Empties "BeamSecLength" and fills it with 0 and the panels of the net span.
    void LayOutPanelsForNetSpan();
    // The default sizes: 1200 wide, 1800 high, both offsets `offset`, no end shrinking, ends 800 wide and
    // as high as the mid-span, wind factors 1, 1, 1, 1, 1.5.
    void ApplyDefaultSizes(double offset);

private:
    // The steps the two defaults share before and after the panel layout.
    void StartDefaults(bool symmetric);
    void FinishDefaults();
};
