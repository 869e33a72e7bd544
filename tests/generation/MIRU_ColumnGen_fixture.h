// What the column and fire-wall generator tests share: a fresh host with the managers, components with
// chosen sections, placing through the generators, and comparing plans with a turned copy of themselves.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <map>
#include <string>
#include <vector>

#include <json/reader.h>
#include <json/writer.h>
#include <json/value.h>

#include "generation/MIRU_ColumnGen.h"
#include "generation/MIRU_FireWallGen.h"
#include "generation/MIRU_MemberPlan.h"
#include "model/MIRU_GJMgr.h"
#include "model/MIRU_Component_fixture.h"
#include "sections/MIRU_SectionMgr.h"
#include "model/MIRU_GJBase.h"
#include "platform/number_text.h"
#include "sections/MIRU_Section.h"
#include "testing.h"

namespace miru::testing {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kInf = std::numeric_limits<double>::infinity();
// The members refuse infinity; the largest finite double still overflows the geometry built from it.
inline constexpr double kHuge = std::numeric_limits<double>::max();
// The four standard placing angles and a typed one.
inline const std::vector<double> kPlacingAngles = {0.0, kPi / 2.0, kPi, 3.0 * kPi / 2.0, 0.7};

class ColumnGenTest : public ComponentTest {
protected:
    // A new component of T in the document, listed with the component manager (as a pane does), so that
    // its placements are recorded.
    template <class T> static KX_ID Listed() {
        const KX_ID id = NewInDocument<T>();
        MIRU_GJMgr::Instance()->AddUnique(id);
        return id;
    }
    // A fresh host as after activation, for each case of a table.
    static void Fresh() {
        FreshComponentHost();
        MIRU_GJMgr::Instance();
        MIRU_SectionMgr::Instance();
    }

    // A library section of that name and kind bit (1 angle, 4 rectangle, 8 circular pipe), found or made.
    static KX_ID Section(const std::string& name, int typeBit) { return FindOrCreateLibrarySection(name, typeBit); }

    // Places a column; the value written through out (-1 when none).
    static int PlaceColumn(const KX_ID& id, const gePoint3d& at, double angle) {
        int out = -1;
        GeometryCreateColumn generator(id, at, angle);
        generator.Generate(&out);
        return out;
    }
    static int PlaceWall(const KX_ID& id, const gePoint3d& at, double angle) {
        int out = -1;
        GeometryCreateFireWall generator(id, at, angle);
        generator.Generate(&out);
        return out;
    }

    static Json::Value Model() {
        Json::Value model;
        Json::Reader reader;
        reader.parse(host::testing::modelJson(), model);
        return model;
    }
    static unsigned ElementCount() { return Model()["elements"].size(); }

    static std::vector<FrameRecord> Records(const KX_ID& id) { return ObjectOf<MIRU_GJBase>(id).GetFrameID(); }

    // A refused placement: the host model holds no element and no section, none of the components has a
    // record, and the command prompt showed the refusal text (given with its leading line break).
    static void ExpectRefused(const std::string& text, const std::vector<KX_ID>& components) {
        EXPECT_EQ(0u, ElementCount());
        EXPECT_EQ(0u, Model()["sections"].size());
        for (const KX_ID& id : components)
            EXPECT_EQ(0u, Records(id).size());
        EXPECT_NE(std::string::npos, host::testing::transcriptText().find(text.substr(1))) << host::testing::transcriptText();
    }
};

// The point turned by a about the vertical through the centre.
inline gePoint3d TurnedAbout(const gePoint3d& p, const gePoint3d& centre, double a) {
    const double dx = p.x - centre.x;
    const double dy = p.y - centre.y;
    return {centre.x + dx * std::cos(a) - dy * std::sin(a), centre.y + dx * std::sin(a) + dy * std::cos(a), p.z};
}

inline bool Near(const gePoint3d& a, const gePoint3d& b) {
    return std::fabs(a.x - b.x) < 1e-6 && std::fabs(a.y - b.y) < 1e-6 && std::fabs(a.z - b.z) < 1e-6;
}

inline std::string Text(const gePoint3d& p) {
    return strFmt("(%.3f,%.3f,%.3f)", p.x, p.y, p.z);
}

// Differences between the plan placed at angle a and the plan placed at 0 turned by a about the base:
// the same sections, elements (ends turned, the two ends of a brace in either order, chains along the
// turned direction, wall columns turned by a in degrees), releases, nodes and node point lists, and the
// same map except "TELO_ANGLE". Empty when they agree.
inline std::vector<std::string> TurnDifferences(const MemberPlan& at0, const MemberPlan& atA, const gePoint3d& base,
                                                double a, bool columnsTurn) {
    std::vector<std::string> problems;
    if (at0.sections.size() != atA.sections.size()) problems.push_back("section count");
    if (at0.braces.size() != atA.braces.size()) return {"element count"};
    PropertyMap p0 = at0.properties, pA = atA.properties;
    p0.erase("TELO_ANGLE");
    pA.erase("TELO_ANGLE");
    if (p0 != pA) problems.push_back("property map");
    for (std::size_t i = 0; i < at0.braces.size(); ++i) {
        const PlannedBrace& e0 = at0.braces[i];
        const PlannedBrace& eA = atA.braces[i];
        const std::string where = "element " + std::to_string(i) + ": ";
        if (e0.kind != eA.kind || e0.section != eA.section || e0.chain != eA.chain || e0.ints != eA.ints ||
            e0.releases != eA.releases)
            problems.push_back(where + "kind, section, lengths, integers or releases");
        const double turn = (columnsTurn && e0.kind == PlannedBrace::Kind::Column) ? a * 57.29577951308232 : 0.0;
        if (std::fabs(e0.angle + turn - eA.angle) > 1e-9) problems.push_back(where + "rotation");
        const gePoint3d s = TurnedAbout(e0.start, base, a);
        const gePoint3d e = TurnedAbout(e0.end, base, a);
        const bool same = Near(s, eA.start) && (e0.kind == PlannedBrace::Kind::Chain || e0.kind == PlannedBrace::Kind::Column || Near(e, eA.end));
        const bool swapped = e0.kind == PlannedBrace::Kind::Brace && Near(s, eA.end) && Near(e, eA.start);
        if (!same && !swapped) problems.push_back(where + Text(s) + "-" + Text(e) + " vs " + Text(eA.start) + "-" + Text(eA.end));
        if (e0.kind == PlannedBrace::Kind::Chain) {
            const gePoint3d d0 = TurnedAbout(gePoint3d(e0.direction.x, e0.direction.y, e0.direction.z), {}, a);
            if (!Near(d0, gePoint3d(eA.direction.x, eA.direction.y, eA.direction.z))) problems.push_back(where + "direction");
        }
    }
    if (at0.nodes.size() != atA.nodes.size()) return problems.push_back("node count"), problems;
    for (std::size_t i = 0; i < at0.nodes.size(); ++i) {
        const PlannedNode& n0 = at0.nodes[i];
        const PlannedNode& nA = atA.nodes[i];
        bool ok = Near(TurnedAbout(n0.point, base, a), nA.point) && n0.flagKey == nA.flagKey &&
                  n0.flagValue == nA.flagValue && n0.origin.size() == nA.origin.size();
        for (std::size_t k = 0; ok && k < n0.origin.size(); ++k)
            ok = Near(TurnedAbout(n0.origin[k], base, a), nA.origin[k]);
        if (!ok) problems.push_back("node " + std::to_string(i));
    }
    return problems;
}

// A short text of the host model for golden tests: the sections, then per group the property map that
// its elements share (or "map differs"), its elements with their ends as points, and the nodes that carry
// properties.
inline std::string CompactModel(const Json::Value& model) {
    const auto number = [](double v) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.6g", std::fabs(v) < 5e-7 ? 0.0 : v);
        return std::string(buffer);
    };
    const auto scalar = [&](const Json::Value& v) { return v.isNumeric() ? number(v.asDouble()) : v.asString(); };
    std::map<int, std::string> points;
    std::string out;
    for (const Json::Value& node : model["nodes"])
        points[node["id"].asInt()] = "(" + number(node["x"].asDouble()) + "," + number(node["y"].asDouble()) + "," +
                                     number(node["z"].asDouble()) + ")";
    for (const Json::Value& section : model["sections"]) {
        out += "section " + section["id"].asString();
        for (const std::string& key : section.getMemberNames())
            if (key != "id") out += " " + key + "=" + scalar(section[key]);
        out += "\n";
    }
    std::map<std::string, std::string> maps;
    for (const Json::Value& element : model["elements"]) {
        const Json::Value& properties = element["properties"];
        std::string map;
        for (const std::string& key : properties.getMemberNames())
            map += " " + key + "=" + scalar(properties[key]);
        const std::string group = properties["TELO_ID"].asString();
        if (!maps.count(group)) {
            maps[group] = map;
            out += "group " + group + ":" + map + "\n";
        } else if (maps[group] != map) {
            out += "map differs:" + map + "\n";
        }
        out += element["type"].asString() + " " + element["id"].asString() + " s" + element["section"].asString();
        for (const Json::Value& n : element["nodes"])
            out += " " + points[n.asInt()];
        if (element["angle"].asDouble() != 0.0) out += " angle=" + number(element["angle"].asDouble());
        if (element.isMember("releases")) {
            const Json::Value& r = element["releases"]["SpBrac"];
            out += " releases=" + number(r[0].asDouble()) + "," + number(r[1].asDouble());
        }
        for (const std::string& key : element.getMemberNames())
            if (key != "id" && key != "type" && key != "section" && key != "nodes" && key != "angle" &&
                key != "properties" && key != "releases") {
                Json::StreamWriterBuilder builder;
                builder["indentation"] = "";
                out += " " + key + "=" + Json::writeString(builder, element[key]);
            }
        out += "\n";
    }
    for (const Json::Value& node : model["nodes"]) {
        if (!node.isMember("properties")) continue;
        out += "node " + points[node["id"].asInt()];
        const Json::Value& properties = node["properties"];
        for (const std::string& key : properties.getMemberNames()) {
            out += " " + key + "=";
            if (properties[key].isObject()) {
                for (const std::string& name : properties[key].getMemberNames())
                    out += "{" + name + ":" + properties[key][name].asString() + "}";
            } else {
                out += scalar(properties[key]);
            }
        }
        out += "\n";
    }
    return out;
}

} // namespace miru::testing
