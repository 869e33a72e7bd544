// What the pipe-beam editor tests share: a fresh host and managers for every test, a default beam in the
// document, node lists written compactly, and the invariant that every beam program object is listed by
// exactly one beam.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "model/MIRU_GJMgr.h"
#include "core/MIRU_Object.h"
#include "editors/pipebeam/MIRU_CirclePipeBeam_Params.h"
#include "generation/MIRU_Generation_fixture.h"
#include "generation/MIRU_ToolsHelper.h"
#include "loads/MIRU_GJOneHangLineProgram.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "model/MIRU_CirclePipeBeam.h"
#include "sections/MIRU_Section.h"
#include "sections/MIRU_SectionMgr.h"
#include "testing.h"

namespace miru::testing {

using Nodes = std::vector<BeamHangLineNode>;

// A node from its length and a flag text: "L", "R", "V" in any combination ("" for none).
inline BeamHangLineNode Node(double length, const std::string& flags = "") {
    return BeamHangLineNode(length, flags.find('L') != std::string::npos, flags.find('R') != std::string::npos,
                            flags.find('V') != std::string::npos);
}

// "0 2000 2000:LRV" style text of a node list: each length, with ":" and the flags when any is set.
inline std::string NodesText(const Nodes& nodes) {
    std::string text;
    for (const BeamHangLineNode& node : nodes) {
        if (!text.empty()) text += ' ';
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g", node.length);
        text += buffer;
        if (node.left || node.right || node.vertical) {
            text += ':';
            if (node.left) text += 'L';
            if (node.right) text += 'R';
            if (node.vertical) text += 'V';
        }
    }
    return text;
}

// A fresh host and fresh managers around every test; no test may leave a violation behind.
class PipeBeamEditorTest : public GenerationTest {
protected:
    // A new beam in the document with the defaults of a new beam without a target length.
    static KX_ID DefaultBeam() {
        MIRU_NewObject<MIRU_CirclePipeBeam> beam(cur_rq_doc().Ptr());
        if (!beam.Ptr()) return KX_ID();
        beam->InitDefault();
        return beam->GetID();
    }
    static MIRU_CirclePipeBeam& Beam(const KX_ID& id) { return *MIRU_ObjPtr<MIRU_CirclePipeBeam>(id).Ptr(); }

    static MIRU_CirclePipeBeamParams Loaded(const KX_ID& beam) {
        MIRU_CirclePipeBeamParams params;
        params.LoadFromObject(Beam(beam));
        return params;
    }

    // Every beam program object of the document, by how many beams list it.
    static std::map<KX_ID, int> ProgramListings() {
        std::map<KX_ID, int> listings;
        for (const auto& [number, id] : MIRU_BeamOneHangLineProgram::RTTI()->GetObjects()) listings[id] = 0;
        for (const auto& [number, id] : MIRU_CirclePipeBeam::RTTI()->GetObjects()) {
            MIRU_ObjPtr<MIRU_BeamBase> beam(id);
            if (!beam.Ptr()) continue;
            for (const KX_ID& program : beam->GetGJHangLineProgram()) ++listings[program];
        }
        return listings;
    }
    // Every beam program object is listed by exactly one beam.
    static ::testing::AssertionResult ProgramsListedOnce() {
        for (const auto& [id, count] : ProgramListings())
            if (count != 1)
                return ::testing::AssertionFailure() << "program " << id.ToAStr() << " listed " << count << " times";
        return ::testing::AssertionSuccess();
    }

    static std::size_t SectionCount() { return MIRU_SectionMgr::Instance()->GetSectionIDs().size(); }
    static std::string NameOf(const KX_ID& section) {
        MIRU_ObjPtr<MIRU_SectionBase> s(section);
        return s.Ptr() ? s->GetSectionName() : "?";
    }
};

} // namespace miru::testing
