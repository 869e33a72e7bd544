// What the lattice-column editor and pane tests share: a fresh host and managers for every test, default
// columns of both kinds in the document, and the segment lists written compactly.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/MIRU_Object.h"
#include "editors/latticecolumn/MIRU_TrussColumn_Params.h"
#include "generation/MIRU_Generation_fixture.h"
#include "model/MIRU_GJMgr.h"
#include "model/MIRU_TrussColumn.h"
#include "sections/MIRU_Section.h"
#include "sections/MIRU_SectionMgr.h"

namespace miru::testing {

// "1200/-1x-1 ..." of the sizes, bottom first ("%g").
inline std::string SizeText(const std::vector<TrussSegmentSize>& sizes) {
    std::string text;
    char buffer[96];
    for (const TrussSegmentSize& s : sizes) {
        std::snprintf(buffer, sizeof buffer, "%s%g/%gx%g", text.empty() ? "" : " ", s.length, s.width, s.height);
        text += buffer;
    }
    return text;
}

// "272,272,272,272,10 ..." of the patterns (left, right, front, back, diaphragm), bottom first.
inline std::string PatternText(const std::vector<SegmentPatternRecord>& patterns) {
    std::string text;
    for (const SegmentPatternRecord& p : patterns) text += (text.empty() ? "" : " ") + p.ToText();
    return text;
}

// "D325X12.0:11 D325X10.0:9" of the chords: each section's name and its number of lengths.
inline std::string ChordText(const std::vector<ChordSectionRecord>& chords) {
    std::string text;
    for (const ChordSectionRecord& record : chords) {
        MIRU_ObjPtr<MIRU_SectionBase> section(record.section);
        text += (text.empty() ? "" : " ") + (section.Ptr() ? section->GetSectionName() : std::string("?")) + ":" +
                std::to_string(record.lengths.size());
    }
    return text;
}

// The section names of a list, " "-separated ("?" for an id that names no section).
inline std::string SectionNames(const std::vector<KX_ID>& list) {
    std::string text;
    for (const KX_ID& id : list) {
        MIRU_ObjPtr<MIRU_SectionBase> section(id);
        text += (text.empty() ? "" : " ") + (section.Ptr() ? section->GetSectionName() : std::string("?"));
    }
    return text;
}

class TrussColumnTest : public GenerationTest {
protected:
    // A new column of the kind in the document with its defaults, not listed.
    template <class T>
    static KX_ID DefaultColumn() {
        MIRU_NewObject<T> column(cur_rq_doc().Ptr());
        if (!column.Ptr()) return KX_ID();
        column->SetDefaults();
        return column->GetID();
    }
    template <class T>
    static KX_ID ListedColumn(const std::string& name) {
        const KX_ID id = DefaultColumn<T>();
        MIRU_ObjPtr<T>(id)->SetFrameName(name);
        MIRU_GJMgr::Instance()->AddUnique(id);
        return id;
    }
    template <class T>
    static T& Column(const KX_ID& id) {
        return *MIRU_ObjPtr<T>(id).Ptr();
    }
};

} // namespace miru::testing
