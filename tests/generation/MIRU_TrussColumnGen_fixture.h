// What the lattice column and ground-wire column generator tests share: small components built from
// tables of sizes, and a short text of one placed group read from the host model's dump.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <json/reader.h>
#include <json/value.h>

#include "model/MIRU_GJMgr.h"
#include "geo/point.h"
#include "generation/frame_checks.h"
#include "model/MIRU_Component_fixture.h"
#include "model/MIRU_GJBase.h"
#include "platform/number_text.h"
#include "testing.h"

// Helpers live in their own namespace: other generator fixtures have helpers of the same names.
namespace latgen {

using miru::testing::ComponentTest;
using miru::testing::FreshComponentHost;
using miru::testing::NewInDocument;
using miru::testing::ObjectOf;
using miru::testing::IsConnectedFrame;

inline std::string Num(double v) {
    if (std::fabs(v) < 5e-7) v = 0.0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

inline Json::Value ModelDump() {
    Json::Value model;
    Json::Reader reader;
    reader.parse(host::testing::modelJson(), model);
    return model;
}

// The elements of one group (by "TELO_ID"), in id order.
inline std::vector<Json::Value> GroupElements(const Json::Value& model, int group) {
    std::vector<Json::Value> out;
    for (const Json::Value& e : model["elements"])
        if (e["properties"]["TELO_ID"].asString() == std::to_string(group)) out.push_back(e);
    return out;
}

inline std::map<int, Json::Value> ById(const Json::Value& list) {
    std::map<int, Json::Value> out;
    for (const Json::Value& v : list) out[v["id"].asInt()] = v;
    return out;
}

inline std::string SectionText(const Json::Value& s) {
    const std::string kind = s["kind"].asString();
    if (kind == "bracePipe") return "pipe" + Num(s["outer"].asDouble()) + "/" + Num(s["inner"].asDouble());
    if (kind == "braceRectangle")
        return "rect" + Num(s["width"].asDouble()) + "x" + Num(s["height"].asDouble()) + "/" +
               std::to_string(s["material"].asInt());
    if (kind == "braceLibrary") return s["name"].asString();
    return kind;
}

inline std::string NodeText(const Json::Value& n) {
    return Num(n["x"].asDouble()) + "," + Num(n["y"].asDouble()) + "," + Num(n["z"].asDouble());
}

inline std::string MapText(const Json::Value& map, const std::vector<std::string>& skip) {
    std::string text;
    for (const std::string& key : map.getMemberNames()) {
        bool skipped = false;
        for (const std::string& s : skip) skipped = skipped || s == key;
        if (skipped) continue;
        if (!text.empty()) text += " ";
        text += key + "=" + map[key].asString();
    }
    return text;
}

// One line per element of the group: "x,y,z>x,y,z section a<angle> r<first two releases> L<L0CSI>/<L0CSO>",
// each distinct property map (besides the L0 keys and "TELO_ID") on a line "map<k> ..." before the first
// element that carries it, and " m<k>" behind the elements of every map but the first; then one line per
// node carrying the group's block: "node x,y,z origin <Origin>". "KOVA_QA" shows as "self" when it is the
// text of `component` (ids differ from run to run).
inline std::string GroupText(int group, const KX_ID& component = KX_ID()) {
    const Json::Value model = ModelDump();
    const auto nodes = ById(model["nodes"]);
    const auto sections = ById(model["sections"]);
    const std::vector<Json::Value> elements = GroupElements(model, group);
    const std::vector<std::string> skip = {"TELO_L0CSI", "TELO_L0CSO", "TELO_ID"};
    std::string text;
    std::vector<std::string> maps;
    for (const Json::Value& e : elements) {
        Json::Value properties = e["properties"];
        if (component.IsValid() && properties["KOVA_QA"].asString() == component.ToAStr()) properties["KOVA_QA"] = "self";
        const std::string map = MapText(properties, skip);
        std::size_t k = 0;
        while (k < maps.size() && maps[k] != map) ++k;
        if (k == maps.size()) {
            maps.push_back(map);
            text += "map" + std::to_string(k) + " " + map + "\n";
        }
        const auto at = [&](int end) {
            auto it = nodes.find(e["nodes"][end].asInt());
            return it == nodes.end() ? std::string("?") : NodeText(it->second);
        };
        auto section = sections.find(e["section"].asInt());
        text += at(0) + ">" + at(1) + " " + (section == sections.end() ? "?" : SectionText(section->second)) + " a" +
                Num(e["angle"].asDouble());
        if (e.isMember("releases")) {
            const Json::Value& r = e["releases"]["SpBrac"];
            text += " r" + Num(r[0].asDouble()) + Num(r[1].asDouble());
        }
        const Json::Value& p = e["properties"];
        if (p.isMember("TELO_L0CSI")) text += " L" + p["TELO_L0CSI"].asString() + "/" + p["TELO_L0CSO"].asString();
        if (k != 0) text += " m" + std::to_string(k);
        text += "\n";
    }
    const std::string block = "TELO_ID:" + std::to_string(group);
    for (const auto& [id, n] : nodes)
        if (n["properties"].isMember(block))
            text += "node " + NodeText(n) + " origin " + n["properties"][block]["Origin"].asString() + "\n";
    return text;
}

// Compares the group placed at angle `a` about `base` with the group placed at 0, turned by a: every element
// has the same ends turned (in either order), the same section, the same end releases (as a pair) and the
// same map besides the placing-angle keys, and "TELO_ANGLE" is a. Gives the number of elements whose
// rotation grew by a (the vertical legs); any other change of a rotation fails.
inline int ExpectPlacedTurned(const Json::Value& model0, int group0, const Json::Value& model, int group,
                              const gePoint3d& base, double a) {
    const auto nodes0 = ById(model0["nodes"]), nodes = ById(model["nodes"]);
    const auto sections0 = ById(model0["sections"]), sections = ById(model["sections"]);
    const auto elements0 = GroupElements(model0, group0), elements = GroupElements(model, group);
    EXPECT_EQ(elements.size(), elements0.size());
    if (elements.size() != elements0.size()) return -1;
    const auto point = [](const Json::Value& n) {
        return gePoint3d(n["x"].asDouble(), n["y"].asDouble(), n["z"].asDouble());
    };
    const auto turned = [&](const Json::Value& n) {
        const double x = n["x"].asDouble() - base.x, y = n["y"].asDouble() - base.y;
        return gePoint3d(base.x + x * std::cos(a) - y * std::sin(a), base.y + x * std::sin(a) + y * std::cos(a),
                         n["z"].asDouble());
    };
    const auto releases = [](const Json::Value& e) {
        std::vector<double> r;
        if (e.isMember("releases")) r = {e["releases"]["SpBrac"][0].asDouble(), e["releases"]["SpBrac"][1].asDouble()};
        std::sort(r.begin(), r.end());
        return r;
    };
    const xTol tol{1e-4, 1e-4};
    const std::vector<std::string> skip = {"TELO_ID", "TELO_ANGLE", "TELO_AxisX", "TELO_AxisY"};
    int turnedLegs = 0;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Json::Value& e0 = elements0[i];
        const Json::Value& e = elements[i];
        const gePoint3d s0 = turned(nodes0.at(e0["nodes"][0].asInt())), t0 = turned(nodes0.at(e0["nodes"][1].asInt()));
        const gePoint3d s = point(nodes.at(e["nodes"][0].asInt())), t = point(nodes.at(e["nodes"][1].asInt()));
        EXPECT_TRUE((s.IsEqualTo(s0, tol) && t.IsEqualTo(t0, tol)) || (s.IsEqualTo(t0, tol) && t.IsEqualTo(s0, tol)))
            << "element " << i;
        EXPECT_EQ(SectionText(sections.at(e["section"].asInt())), SectionText(sections0.at(e0["section"].asInt())))
            << "element " << i;
        EXPECT_EQ(releases(e), releases(e0)) << "element " << i;
        const double angle0 = e0["angle"].asDouble(), angle = e["angle"].asDouble();
        if (a != 0.0 && std::fabs(angle - angle0 - a * 180 / std::numbers::pi) < 1e-9)
            ++turnedLegs;
        else
            EXPECT_EQ(angle, angle0) << "element " << i;
        EXPECT_EQ(MapText(e["properties"], skip), MapText(e0["properties"], skip)) << "element " << i;
        EXPECT_EQ(e["properties"]["TELO_ANGLE"].asString(), strFmt("%f", a)) << "element " << i;
    }
    return turnedLegs;
}

// The placement records of a component.
inline std::vector<FrameRecord> Frames(const KX_ID& id) {
    MIRU_ObjPtr<MIRU_GJBase> gj(id);
    return gj.Ptr() ? gj->GetFrameID() : std::vector<FrameRecord>{};
}

inline std::size_t ElementCount() {
    return ModelDump()["elements"].size();
}

inline KX_ID Library(const std::string& name, int typeBit) {
    return miru::FindOrCreateLibrarySection(name, typeBit);
}

// A fresh host with the managers, as after activation; the component under test is listed with the
// component manager (the placement record goes only to listed components).
class LatticeGenTest : public ComponentTest {
protected:
    template <class T> static KX_ID Listed() {
        const KX_ID id = NewInDocument<T>();
        MIRU_GJMgr::Instance()->AddUnique(id);
        return id;
    }
};

} // namespace latgen
