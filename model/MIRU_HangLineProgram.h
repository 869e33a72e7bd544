// Document hang-line programs ("方案1", "方案2", ...): for every placed copy of every beam and ground-wire
// column, which member hang-line program is used there and which conductor loads hang from it. Each
// program becomes its own set of host load cases, told apart by a suffix of the case names.
#pragma once

#include <string>
#include <vector>

#include "core/MIRU_Object.h"
#include "kx.h"
#include "loads/MIRU_LoadCombinationGenerators.h"

// One placed copy's assignment: the copy's group number, the component's member program used there, and
// the conductor loads of its left and right hang points (a ground-wire column has only the left one).
struct GJHangLineRow {
    int frame = 0;
    KX_ID program;
    KX_ID leftLoad;
    KX_ID rightLoad;
    friend bool operator==(const GJHangLineRow&, const GJHangLineRow&) = default;
};

// The rows of one component.
class GJHangLineEntry {
public:
    GJHangLineEntry() = default;
    GJHangLineEntry(const KX_ID& component, std::vector<GJHangLineRow> rows)
        : m_component(component), m_rows(std::move(rows)) {}

    KX_ID GetGJId() const { return m_component; }
    std::vector<GJHangLineRow> GetRows() const { return m_rows; }
    void SetGJId(const KX_ID& component) { m_component = component; }
    void SetRows(const std::vector<GJHangLineRow>& rows) { m_rows = rows; }

    // "component,count,rows": the component's id text (nothing for an invalid id), the row count, then
    // per row "frame,program,left,right" with "无" for an invalid id; an entry without rows ends in ",".
    std::string ToText() const;
    // Reads what ToText writes; any other text (a piece count that does not fit the row count, a number
    // or id that does not read) is refused (false) and leaves the entry as it was.
    bool FromText(const std::string& text);

    friend bool operator==(const GJHangLineEntry&, const GJHangLineEntry&) = default;

private:
    KX_ID m_component;
    std::vector<GJHangLineRow> m_rows;
};

#define MIRU_HangLineProgram_MEMBERS(M)                                                                      \
    M(VALUE, std::string, ProgramName, )                                                                     \
    M(LIST, GJHangLineEntry, GJHangLineProgram, )

class MIRU_HangLineProgram : public MIRU_Object {
    MIRU_OBJECT_CLASS(MIRU_HangLineProgram, MIRU_Object, 1401, true)
    MIRU_MEMBERS(MIRU_HangLineProgram_MEMBERS)

public:
    MIRU_HangLineProgram() = default;
    ~MIRU_HangLineProgram() override = default;

    // With the flag, the name "方案1" made unique among the listed programs; nothing without it.
    void InitDefault(bool name_it);
    // From another program: a new unique name and a copy of its entries. Nothing for another class.
    void CopyFrom(const KX_ID& source);

    // A copy of the component's first entry; the empty entry when there is none.
    GJHangLineEntry FindEntry(const KX_ID& component) const;
    // The valid components of all entries, in entry order.
    std::vector<KX_ID> GetComponentIds() const;
    // The component's first entry gets these rows; an entry is appended when the component has none.
    void SetRows(const KX_ID& component, const std::vector<GJHangLineRow>& rows);
    // The name of the member program of the component's first row of that frame with a valid program id;
    // "" when the id names no member program or there is no such row.
    std::string GetRowProgramName(const KX_ID& component, int frame) const;
    // The loads of the component's first row of that frame; false, outputs untouched, when there is none.
    bool GetRowLoads(const KX_ID& component, int frame, KX_ID& left, KX_ID& right) const;
    // Erases the first row of that frame from the component's first entry; an entry left without rows is
    // erased.
    void RemoveFrame(const KX_ID& component, int frame);
    // The component's first row of the old frame gets the new frame while the beam or ground-wire column
    // still lists its member program, and is erased when it does not; an entry left without rows is
    // erased.
    void RenumberFrame(const KX_ID& component, int old_frame, int new_frame);

    // "(F" + the program's number + ")" when two or more programs are listed, else "".
    std::string GetCaseSuffix() const;
    // The thirteen conductor-load case names, each with the suffix.
    std::vector<std::string> GetLoadCaseNames() const;
    // LP1 ... LPn and RP1 ... RPm: n and m the most left and right points of a beam member program used
    // by a row.
    LeftRightNameLists GetHangPointLabels() const;
    // Per hang-point label, the installation case D21k and the maintenance case D32k with the tag of the
    // label: "(LP1)" without suffix, "(F2_LP1)" with the suffix "(F2)".
    void GetHangPointCaseNames(LeftRightNameLists& installation, LeftRightNameLists& maintenance) const;
    // The load-case names and the hang-point cases above, as the combination generators read them.
    ProgramCaseNames GetCombinationCaseNames() const;

    static constexpr const char* kFirstProgramName = "方案1";

private:
    // The entry of the working copy gets the rows, or is erased when there are none; then the copy is
    // stored as the whole list.
    void StoreRows(std::vector<GJHangLineEntry>& entries, std::vector<GJHangLineEntry>::iterator entry,
                   const std::vector<GJHangLineRow>& rows);
};

namespace miru {

// The part of a program name after "方案"; "0" for a name that does not begin with it.
std::string ProgramNumberText(const std::string& name);

// The combination case names of the program with that id; empty lists when the id names no hang-line
// program, so that every combination list made from them is empty.
ProgramCaseNames CombinationCaseNames(const KX_ID& program);

} // namespace miru
