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
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_GJMgr.h"
#include "model/MIRU_TrussColumn.h"
#include "sections/MIRU_Section.h"
#include "sections/MIRU_SectionMgr.h"

namespace miru::testing {

// "1200/-1x-1 ..." of the sizes, bottom first ("%g").
inline std::string LatticeSizeText(const std::vector<TrussSegmentSize>& sizes) {
    std::string text;
    char buffer[96];
    for (const TrussSegmentSize& s : sizes) {
        std::snprintf(buffer, sizeof buffer, "%s%g/%gx%g", text.empty() ? "" : " ", s.length, s.width, s.height);
        text += buffer;
    }
    return text;
}

// "272,272,272,272,10 ..." of the patterns (left, right, front, back, diaphragm), bottom first.
inline std::string LatticePatternText(const std::vector<SegmentPatternRecord>& patterns) {
    std::string text;
    for (const SegmentPatternRecord& p : patterns) text += (text.empty() ? "" : " ") + p.ToText();
    return text;
}

// The name of the section an id names ("?" for none).
inline std::string LatticeSectionName(const KX_ID& id) {
    MIRU_ObjPtr<MIRU_SectionBase> section(id);
    if (!section.Ptr()) return "?";
    return section->GetSectionName();
}

// "D325X12.0:11 D325X10.0:9" of the chords: each section's name and its number of lengths.
inline std::string LatticeChordText(const std::vector<ChordSectionRecord>& chords) {
    std::string text;
    for (const ChordSectionRecord& record : chords) {
        if (!text.empty()) text += " ";
        text += LatticeSectionName(record.section) + ":" + std::to_string(record.lengths.size());
    }
    return text;
}

// The section names of a list, " "-separated.
inline std::string LatticeSectionNames(const std::vector<KX_ID>& list) {
    std::string text;
    for (const KX_ID& id : list) {
        if (!text.empty()) text += " ";
        text += LatticeSectionName(id);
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
    // A pipe ground-wire column for column tops, listed.
    static KX_ID TopGroundWireColumn(const std::string& name) {
        MIRU_NewObject<MIRU_GCLR_CP> gclr(cur_rq_doc().Ptr());
        if (!gclr.Ptr()) return KX_ID();
        gclr->InitDefault(false, true);
        gclr->SetFrameName(name);
        MIRU_GJMgr::Instance()->AddUnique(gclr->GetID());
        return gclr->GetID();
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
