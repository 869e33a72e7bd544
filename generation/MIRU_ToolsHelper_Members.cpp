// The tools helper's node marks, member end releases, direction rule, crossing point and angle reads.
#include <cmath>
#include <utility>

#include <json/reader.h>

#include "bek.h"
#include "generation/MIRU_ToolsHelper.h"
#include "core/MIRU_TextCodec.h"

// The group number is part of the block's name, so a node shared by two copies can carry a block
// for each. ElementsOrigin builds the same "TELO_ID:" key to read it back.
void MIRU_ToolsHelper::SetNodeOriginAndConfig(int nodeId, const std::string& groupText,
                                              const std::vector<gePoint3d>& points) {
    std::string origin;
    PointListToText(points, origin);
    libBEK::AddProperty_TELO_Json2(nodeId, "TELO_ID:" + groupText, "Config", "GJModel", "Origin", origin);
}

std::vector<gePoint3d> MIRU_ToolsHelper::GetElementsOriginAndConfig(int group,
                                                                    const std::vector<int>& elementIds,
                                                                    Json::Value& config) {
    return ElementsOrigin(group, elementIds, &config);
}

std::vector<gePoint3d> MIRU_ToolsHelper::GetElementsOrigin(int group, const std::vector<int>& elementIds) {
    return ElementsOrigin(group, elementIds, nullptr);
}

// Both public readers come here and differ only in whether `config` is given. The search stops at
// the first node with a complete block, so later elements are not asked.
std::vector<gePoint3d> MIRU_ToolsHelper::ElementsOrigin(int group, const std::vector<int>& elementIds,
                                                        Json::Value* config) {
    const std::string key = "TELO_ID:" + IntToString(group);
    for (const int element : elementIds) {
        int node1 = 0, node2 = 0;
        libBEK::GetNodeIdByBraceId(element, node1, node2);
        if (node1 == 0 || node2 == 0) libBEK::GetNodeIdByBeamId(element, node1, node2);
        if (node1 == 0 || node2 == 0) libBEK::GetNodeIdByColumnId(element, node1);
        for (const int node : {node1, node2}) {
            std::string origin, configText;
            libBEK::GetProperty_TELO_Json(node, key, "Origin", origin);
            if (origin.empty()) continue;
            libBEK::GetProperty_TELO_Json(node, key, "Config", configText);
            // Tested even when the caller wants no config, so that both readers settle on the same
            // block.
            if (configText.empty()) continue;
            std::vector<gePoint3d> points;
            TextToPointList(origin, points);
            // The block's "Config" is the host's text; what it holds is not needed by the callers.
            if (config) try {
                    // A text that does not parse must not cost the caller the points, so the parse
                    // result and any exception are dropped.
                    Json::Reader reader;
                    (void)reader.parse(configText, *config);
                } catch (...) {
                }
            return points;
        }
    }
    return {};
}

namespace {

// Only the first two entries vary between members; the other eighteen are the same for every map
// built here.
SpBracMap SpBrac(double first, double second) {
    return {{"SpBrac",
             {first, second, 0, -70104, 0, -70104, 0, -1, -1, 0, 0, -3, -5, 0, 0, 202, 0, -75003, -161104, -1.32}}};
}

} // namespace

SpBracMap MIRU_ToolsHelper::MakeSpBracMap00() { return SpBrac(0, 0); }
SpBracMap MIRU_ToolsHelper::MakeSpBracMap01() { return SpBrac(0, 1); }
SpBracMap MIRU_ToolsHelper::MakeSpBracMap10() { return SpBrac(1, 0); }
SpBracMap MIRU_ToolsHelper::MakeSpBracMap11() { return SpBrac(1, 1); }

// A true mark gives 0 and a false one 1: startFlag true with endFlag false gives entries 0 and 1,
// the same map as MakeSpBracMap01.
SpBracMap MIRU_ToolsHelper::MakeSpBracMapFor(const TrussMemberInfo& member) {
    return SpBrac(member.startFlag ? 0 : 1, member.endFlag ? 0 : 1);
}

void MIRU_ToolsHelper::NormalizeMemberDirection(TrussMemberInfo& m) {
    // With equal marks the direction makes no difference to the releases, so the member keeps the
    // direction it was given.
    if (m.startFlag == m.endFlag) return;
    const double x1 = m.start.x, y1 = m.start.y, x2 = m.end.x, y2 = m.end.y;
    double de = 0.0;
    libBEK::GetDE(de);
    const double d = std::fabs(x1 - x2);
    // Points and marks are exchanged together, so each mark stays with its own point.
    auto exchange = [&m] {
        std::swap(m.start, m.end);
        std::swap(m.startFlag, m.endFlag);
    };
    if ((d > de && x1 > x2) || (d <= de && y1 > y2)) exchange();
    // Works on the member as the line above left it, and can undo that exchange. From (30,0,0) to
    // (0,0,1000) the X rule first turns the member round; its plan length of 30 is under 50, so
    // the height rule turns it back to start low.
    if (std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2)) < 50.0 && m.start.z > m.end.z) exchange();
    // Swaps the marks alone, not the points. A start at z 0 marked true and an end at z 500 marked
    // false become false and true.
    if (m.end.z > m.start.z) std::swap(m.startFlag, m.endFlag);
}

gePoint3d MIRU_ToolsHelper::LineIntersection(gePoint3d p1, gePoint3d p2, gePoint3d p3, gePoint3d p4) {
    const geVector3d da = p2 - p1;
    const geVector3d db = p4 - p3;
    const gePoint3d fallback = gePoint3d::MidPoint(gePoint3d::MidPoint(p1, p2), gePoint3d::MidPoint(p3, p4));
    if (std::fabs(da.DotProduct(db)) < 1e-6) return fallback;
    const geVector3d dc = p3 - p1;
    const geVector3d n = da.CrossProduct(db);
    // The triple product of dc, da and db, which is zero when the four points lie in one plane.
    const double c = dc.DotProduct(n);
    // The plane test compares with 1e-5 as a single-precision number.
    const double planeTolerance = static_cast<double>(1e-5f);
    if (c >= planeTolerance || c <= -planeTolerance) return fallback;
    const double nn = n.DotProduct(n);
    // Parallel segments make the cross product vanish, so this also guards the division below.
    if (nn < 1e-6) return fallback;
    // The share of p1p2 at which the lines cross. For (0,0,0)-(4,4,0) and (0,2,0)-(4,2,0), n is
    // (0,0,-16), the numerator 128 and nn 256, so t is 0.5 and the point (2,2,0). Only p1p2 is
    // bounded by t; a crossing beyond the ends of p3p4 is accepted.
    const double t = dc.CrossProduct(db).DotProduct(n) / nn;
    if (t > 1.0 || t < 0.0) return fallback;
    return p1 + da * t;
}

double MIRU_ToolsHelper::GetElementAngle(std::vector<int> elementIds) {
    if (elementIds.empty()) return 0.0;
    return libBEK::GetProperty_DOUBLE(elementIds.front(), std::string("TELO_ANGLE"));
}

double MIRU_ToolsHelper::GetFireWallAngle(std::vector<int> elementIds) {
    return GetElementAngle(std::move(elementIds));
}
