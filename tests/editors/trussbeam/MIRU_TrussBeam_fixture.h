// What the truss-beam editor and pane tests share: a fresh host and managers for every test, default
// rectangular beams in the document, node records written compactly, and the invariant that every beam
// program object is listed by exactly one beam.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/MIRU_Object.h"
#include "editors/trussbeam/MIRU_TrussBeamRectangle_Params.h"
#include "generation/MIRU_Generation_fixture.h"
#include "loads/MIRU_GJOneHangLineProgram.h"
#include "model/MIRU_GJMgr.h"
#include "model/MIRU_TrussBeam.h"
#include "model/MIRU_TrussBeamRectangle.h"
#include "model/MIRU_TrussBeamTri_UpsideDn.h"
#include "model/MIRU_TrussBeamTriangle.h"
#include "sections/MIRU_SectionMgr.h"
#include "testing.h"

namespace miru::testing {

// "0 1200:LV 1200" style text of node records: each length, with ":" and L, R, V for the hang points, H
// and P for the horizontal and vertical poles, and "/code" for an inside web.
inline std::string NodeText(const std::vector<SecLengthNodeInfo>& nodes) {
    std::string text;
    for (const SecLengthNodeInfo& node : nodes) {
        if (!text.empty()) text += ' ';
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g", node.SecLen);
        text += buffer;
        const TrussBeamNodeInfo& i = node.NodeInfo;
        std::string flags;
        if (i.LeftHang) flags += 'L';
        if (i.RightHang) flags += 'R';
        if (i.VerticalHang) flags += 'V';
        if (i.BeHoriPole) flags += 'H';
        if (i.BeVertPole) flags += 'P';
        if (!flags.empty()) text += ":" + flags;
        if (i.InsideWebType != 0) text += "/" + std::to_string(i.InsideWebType);
    }
    return text;
}

// "1,1,6,6 ..." of the panels' four codes (upper, lower, front, back).
inline std::string PanelText(const std::vector<SecLengthSectionInfo>& panels) {
    std::string text;
    for (const SecLengthSectionInfo& panel : panels) {
        if (!text.empty()) text += ' ';
        const TrussBeamRectSectionInfo& s = panel.SectionInfo;
        text += std::to_string(s.HoriUpWebType) + "," + std::to_string(s.HoriDownWebType) + "," +
                std::to_string(s.VertFrontWebType) + "," + std::to_string(s.VertBackWebType);
    }
    return text;
}

class TrussBeamTest : public GenerationTest {
protected:
    // A new rectangular beam in the document with the defaults without a target length.
    static KX_ID DefaultRectangle() {
        MIRU_NewObject<MIRU_TrussBeamRectangle> beam(cur_rq_doc().Ptr());
        if (!beam.Ptr()) return KX_ID();
        beam->SetDefaults();
        return beam->GetID();
    }
    static KX_ID ListedRectangle(const std::string& name) {
        const KX_ID beam = DefaultRectangle();
        Rectangle(beam).SetFrameName(name);
        MIRU_GJMgr::Instance()->AddUnique(beam);
        return beam;
    }
    static MIRU_TrussBeamRectangle& Rectangle(const KX_ID& id) {
        return *MIRU_ObjPtr<MIRU_TrussBeamRectangle>(id).Ptr();
    }
    static MIRU_TrussBeamRectangleParams Loaded(const KX_ID& beam) {
        MIRU_TrussBeamRectangleParams params;
        params.LoadFromObject(Rectangle(beam));
        return params;
    }
    static std::size_t Beams() { return MIRU_TrussBeamRectangle::RTTI()->GetObjects().size(); }
    static std::size_t Programs() { return MIRU_BeamOneHangLineProgram::RTTI()->GetObjects().size(); }
    static std::size_t SectionCount() { return MIRU_SectionMgr::Instance()->GetSectionIDs().size(); }

    // Every beam program object is listed by exactly one truss beam.
    static ::testing::AssertionResult ProgramsListedOnce() {
        std::map<KX_ID, int> listings;
        for (const auto& [number, id] : MIRU_BeamOneHangLineProgram::RTTI()->GetObjects())
            listings[id] = 0;
        for (const KX_RTTI* kind : {MIRU_TrussBeamRectangle::RTTI(), MIRU_TrussBeamTriangle::RTTI(),
                                     MIRU_TrussBeamTri_UpsideDn::RTTI()})
            for (const auto& [number, id] : kind->GetObjects()) {
                MIRU_ObjPtr<MIRU_BeamBase> beam(id);
                if (!beam.Ptr()) continue;
                for (const KX_ID& program : beam->GetGJHangLineProgram())
                    ++listings[program];
            }
        for (const auto& [id, count] : listings)
            if (count != 1)
                return ::testing::AssertionFailure()
                       << "program " << id.ToAStr() << " listed " << count << " times";
        return ::testing::AssertionSuccess();
    }
};

} // namespace miru::testing
