// What the generator tests share: a host after the module's activation, pipe beams and sections made in
// the document and listed with their managers, and a short text of what a placement left in the host model.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "bek/bek_testing.h"
#include "model/MIRU_GJMgr.h"
#include "core/MIRU_Object.h"
#include "generation/MIRU_ToolsHelper.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "model/MIRU_CirclePipeBeam.h"
#include "platform/platform_testing.h"
#include "sections/MIRU_Section.h"
#include "sections/MIRU_SectionMgr.h"
#include "testing.h"

namespace miru::testing {

class GenerationTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    void TearDown() override {
        EXPECT_TRUE(host::testing::violations().empty()) << host::testing::violations().front();
        Fresh();
    }
    static void Fresh() {
        MIRU_ToolsHelper::Release();
        MIRU_GJMgr::Release();
        MIRU_SectionMgr::Release();
        MIRU_HangLineProgramMgr::Release();
        host::testing::resetHost();
    }

    // A library section of the kind bit, listed with the section manager.
    static KX_ID LibrarySection(int typeBit, const std::string& name) {
        return MIRU_SectionMgr::Instance()->CreateLibrarySection(typeBit, name);
    }

    // A pipe beam with the defaults, then the given nodes and symmetry, listed with the component manager.
    static KX_ID PipeBeam(std::vector<double> lengths, bool symmetric, const std::string& section = "D194X10.0") {
        MIRU_NewObject<MIRU_CirclePipeBeam> beam(cur_rq_doc().Ptr());
        if (!beam.Ptr()) return KX_ID();
        beam->InitDefault();
        beam->SetBeamSecLength(std::move(lengths));
        beam->SetBeSymmetric(symmetric);
        beam->SetSection(LibrarySection(8, section));
        MIRU_GJMgr::Instance()->AddUnique(beam->GetID());
        return beam->GetID();
    }

    static std::vector<FrameRecord> Frames(const KX_ID& id) {
        MIRU_ObjPtr<MIRU_GJBase> component(id);
        return component.Ptr() ? component->GetFrameID() : std::vector<FrameRecord>{};
    }
};

inline std::string Num(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

inline std::string PointText(double x, double y, double z) { return "(" + Num(x) + " " + Num(y) + " " + Num(z) + ")"; }

// One line per element of the group: kind, end points, section kind and dimensions, angle, releases (first
// two entries) and the element's own keys beyond the shared map; then one line per tagged node of the group.
inline std::string GroupText(int group) {
    const host::bek::Model& m = host::bek::model();
    std::ostringstream out;
    for (const int id : host::bek::groupElements(group)) {
        const host::bek::Element& e = m.elements.at(id);
        const host::bek::Node& a = m.nodes.at(e.node1);
        const host::bek::Node& b = m.nodes.at(e.node2);
        out << host::bek::kindName(e.kind) << " " << PointText(a.x, a.y, a.z) << "-" << PointText(b.x, b.y, b.z);
        if (auto s = m.sections.find(e.section); s != m.sections.end()) {
            out << " " << s->second.kind;
            for (const auto& [name, value] : s->second.dimensions)
                out << " " << name << "=" << Num(value);
            if (!s->second.libraryName.empty()) out << " " << s->second.libraryName;
        } else {
            out << " section " << e.section;
        }
        if (e.angle != 0.0) out << " angle " << Num(e.angle);
        if (e.hasReleases) out << " releases " << Num(e.releases().at("SpBrac")[0]) << Num(e.releases().at("SpBrac")[1]);
        out << "\n";
    }
    const std::string key = "TELO_ID:" + std::to_string(group);
    for (const auto& [id, node] : m.nodes) {
        auto block = node.blocks().find(key);
        if (block == node.blocks().end()) continue;
        out << "node " << PointText(node.x, node.y, node.z);
        for (const auto& [name, value] : block->second)
            out << " " << name << "=" << value;
        out << "\n";
    }
    return out.str();
}

// The property map of the group's first element, one "key=value" per line.
inline std::string GroupProperties(int group) {
    const std::vector<int> ids = host::bek::groupElements(group);
    if (ids.empty()) return "";
    std::ostringstream out;
    for (const auto& [key, value] : host::bek::model().elements.at(ids.front()).properties)
        out << key << "=" << value << "\n";
    return out.str();
}

} // namespace miru::testing
