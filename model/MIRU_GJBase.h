// The base of every component the user defines once and places any number of times: its name and the
// records of its placed instances.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/MIRU_Object.h"

// One placed instance: the host group number and the ids of the host elements made for it. Records
// compare by group only. Text: the group, ",", then the element ids separated by "," ("12,301,302"; a
// record without elements is "7,").
class FrameRecord {
public:
    FrameRecord() = default;
    FrameRecord(int groupId, std::vector<int> elementIds) : m_GroupId(groupId), m_ElementIds(std::move(elementIds)) {}

    int GetGroupId() const { return m_GroupId; }
    void SetGroupId(int groupId) { m_GroupId = groupId; }
    std::vector<int> GetElementIds() const { return m_ElementIds; }
    // The element ids themselves, without a copy.
    const std::vector<int>& ElementIds() const { return m_ElementIds; }
    void SetElementIds(std::vector<int> elementIds) { m_ElementIds = std::move(elementIds); }

    std::string ToText() const;
    // "group,element,element...", or "group," without elements: every piece a decimal integer. Any other
    // text is refused (false) and leaves the record as it was.
    bool FromText(const std::string& text);

    friend bool operator==(const FrameRecord& a, const FrameRecord& b) { return a.m_GroupId == b.m_GroupId; }

private:
    int m_GroupId = -1;
    std::vector<int> m_ElementIds;
};

// Checks and defaults that the component classes share.
namespace miru {

// A width or height of a component (mm): not 0 and below 100000; negative values pass, NaN fails.
inline bool IsComponentWidth(double x) { return x != 0.0 && x < 100000.0; }
// A soil cover depth (mm): 0 up to 100000 exclusive, within 0.000001; NaN fails.
inline bool IsSoilDepth(double x) { return x > -0.000001 && x - 100000.0 <= -0.000001; }
// One segment or storey height (mm): at least 0.000001; NaN fails.
inline bool IsSegmentLength(double x) { return x >= 0.000001; }
// The id names a live section, a ground-wire column or a fire wall (of any kind of each).
bool IsSectionId(const KX_ID& id);
bool IsGroundWireColumnId(const KX_ID& id);
bool IsFireWallId(const KX_ID& id);

// The default sections of the A-frame and pipe columns: legs, column pipes and end braces, and the
// diaphragms or struts at the segment joints.
inline constexpr const char* kColumnPipeSection = "D325X16.0";
inline constexpr const char* kColumnAngleSection = "L70X6";

// The listed section of that name (any kind), else a new library section of the kind bit with that name;
// the invalid id when neither can be had.
KX_ID FindOrCreateLibrarySection(const std::string& name, int typeBit);
// The ground-wire column that a new column carries: the first pipe ground-wire column in the component
// manager's list that is not standalone; else a new one in the document with the defaults of a column
// top, which is then listed. The invalid id when there is no document.
KX_ID SharedPipeGroundWireColumn();

} // namespace miru

#define MIRU_GJBase_MEMBERS(M)                                                                              \
    M(VALUE, std::string, FrameName, )                                                                       \
    M(LIST, FrameRecord, FrameID, )

class MIRU_GJBase : public MIRU_Object {
    MIRU_OBJECT_CLASS(MIRU_GJBase, MIRU_Object, 2, false)
    MIRU_MEMBERS(MIRU_GJBase_MEMBERS)

public:
    MIRU_GJBase() = default;
    ~MIRU_GJBase() override = default;

    // Appends one record; no test for a record of the same group.
    void AddFrame(const FrameRecord& record) { m_FrameID.push_back(record); }
    // The first record of the group; {-1, empty} when there is none.
    FrameRecord FindFrame(int groupId) const;
    // The groups of all records, in list order.
    std::vector<int> GetFrameGroupIDs() const;
    // Removes the first record of the group; nothing when there is none.
    void RemoveFrame(int groupId);
    // Removes the first record of each group given, as RemoveFrame for each in turn would (a group given
    // twice removes its first two records), in one pass over the list.
    void RemoveFrames(const std::vector<int>& groupIds);

    // The sections the component uses (none for the base).
    virtual std::vector<KX_ID> GetSectionIDs() const { return {}; }
};
