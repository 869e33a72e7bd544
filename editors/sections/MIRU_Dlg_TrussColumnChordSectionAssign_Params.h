// The chord segments of a lattice column, without a window: the column's panel lengths divided into
// consecutive segments, each with one chord section.
//
// A segment end is the 1-based position, among all lengths, of the segment's last length; the last
// segment always ends at the count of all lengths. Rebuilding from ends never moves backwards: an end that
// is not past the previous one gives no segment, so every length belongs to exactly one segment.
//
// The names chosen for the segments are kept beside the records and turn into sections only at Commit
// (OK), so that the segment commands and Cancel create no section in the document.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "kx.h"
#include "model/MIRU_TrussColumnRecords.h"

struct MIRU_ChordSectionAssignParams {
    std::vector<ChordSectionRecord> records;
    std::vector<double> lengths;  // the lengths of every record, joined in record order
    std::vector<std::string> names;  // the section name chosen for each record, index for index

    explicit MIRU_ChordSectionAssignParams(std::vector<ChordSectionRecord> given = {});

    // The end of every segment: the running sum of the records' length counts.
    std::vector<int> Ends() const;
    // The section names chosen for the records (at first their sections' names, empty for an id that names
    // no section).
    const std::vector<std::string>& Names() const { return names; }

    // One grid row per segment: its end and the chosen section name. The records become the rows' segments
    // in order; a name that names nothing keeps the row's previous choice (the record at that position).
    // A chosen name that is a listed section sets the record's section; a library name waits for Commit.
    void Rebuild(const std::vector<std::pair<int, std::string>>& rows);
    // Turns every chosen name into the record's section (a library name becomes a new library section).
    void Commit();

    // "增加分段": splits the segment that holds the first position that is no segment end, before that
    // position. False (nothing changes) without records or when every segment holds one length.
    bool AddSegment();
    // "插入分段": splits segment `row` (1-based) before its last length. False when the row is no segment or
    // the segment holds one length.
    bool InsertSegment(int row);
    // "删除分段": removes segment `row` (1-based, not the last); the following segment takes its lengths.
    bool DeleteSegment(int row);

private:
    // Inserts `front` before record i, with the choice of record i.
    void SplitAt(std::size_t i, ChordSectionRecord front);
};
