// Main-view entities, commands, the layer type and the pick-cycle bracket.
#include "p4k/drawing.h"
#include "platform/platform_testing.h"
#include "scene.h"

#include "testing.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace host::p4k;
using namespace host::p4k::detail;

// A picked point hits an entity within this distance (mm); texts also within their height of the anchor.
constexpr double kPickAperture = 10.0;

// Both line calls and AddText end here; the handle returned is the one the main drawing gives the
// entity.
qDataBlock32 addMain(Entity e) {
    return state().main.add(std::move(e));
}

// Shared by AddLine1 and AddLine4, which differ only in colour type and extra. The first name is
// kept as the layer, the second as the entity's text.
qDataBlock32 addMainLine(const gePoint3d& a, const gePoint3d& b, int colour, std::string extra,
                         const std::string& n1, const std::string& n2) {
    Entity e;
    e.kind = EntityKind::Line;
    e.points = {toVec(a), toVec(b)};
    e.colour = colour;
    e.layer = n1;
    e.text = n2;
    e.extra = std::move(extra);
    return addMain(std::move(e));
}

double distanceToSegment(const Vec3& p, const Vec3& a, const Vec3& b) {
    const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    const double len2 = dx * dx + dy * dy + dz * dz;
    double t = 0;
    // t is the foot of the perpendicular as a fraction of the segment, held to its ends. For a
    // segment from 0 to 10 on the x axis and the point (13, 4, 0), 1.3 becomes 1 and the distance
    // is 5. A segment of no length keeps t at 0, which also avoids dividing by zero.
    if (len2 > 0) t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy + (p.z - a.z) * dz) / len2, 0.0, 1.0);
    const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y, ez = a.z + t * dz - p.z;
    return std::sqrt(ex * ex + ey * ey + ez * ez);
}

// Distance from the pick to the entity, or a negative value when the entity is out of reach.
double reach(const Entity& e, const Vec3& p) {
    double d = 0, aperture = kPickAperture;
    switch (e.kind) {
    case EntityKind::Line:
        d = distanceToSegment(p, e.points[0], e.points[1]);
        break;
    case EntityKind::Text:
        // Passing the anchor as both ends gives the plain distance between two points.
        d = distanceToSegment(p, e.points[0], e.points[0]);
        // A text of height 25 is hit up to 25 away, one of height 3 still up to 10.
        aperture = std::max(aperture, e.size);
        break;
    default:
        // Dimensions and circles cannot be picked.
        return -1;
    }
    return d <= aperture ? d : -1;
}

} // namespace

namespace libP4K {

// An id already present keeps its first handler and the call returns false. The flags go into the
// call log only.
bool InsertCommand(const std::string& id, void (*handler)(), short flags) {
    if (host::testing::callLogOn()) log("InsertCommand", quoted(id) + ", " + std::to_string(flags));
    return state().commands.emplace(id, State::Command{handler, host::platform::commandName(id)}).second;
}

// Returns false when no command has this id.
bool RemoveCommand(const std::string& id) {
    if (host::testing::callLogOn()) log("RemoveCommand", quoted(id));
    return state().commands.erase(id) > 0;
}

void SetLayerType(unsigned short type) {
    if (host::testing::callLogOn()) log("SetLayerType", std::to_string(type));
    state().layerType = type;
}

qDataBlock32 AddLine4(const gePoint3d& from, const gePoint3d& to, int colour, unsigned char flag,
                      const std::string& name, const std::string& text) {
    if (host::testing::callLogOn())
        log("AddLine4", point(toVec(from)) + ", " + point(toVec(to)) + ", " + std::to_string(colour) + ", " +
                            std::to_string(flag) + ", " + quoted(name) + ", " + quoted(text));
    // The flag has no field of its own and survives only as text, for example "flag 3", which the
    // entity dump prints.
    return addMainLine(from, to, colour, "flag " + std::to_string(flag), name, text);
}

qDataBlock32 AddLine1(const gePoint3d& a, const gePoint3d& b, unsigned char colour, const std::string& n1,
                      const std::string& n2) {
    if (host::testing::callLogOn())
        log("AddLine1", point(toVec(a)) + ", " + point(toVec(b)) + ", " + std::to_string(colour) + ", " +
                            quoted(n1) + ", " + quoted(n2));
    return addMainLine(a, b, colour, {}, n1, n2);
}

qDataBlock32 AddText(const std::string& text, const gePoint3d& pos, unsigned char colour,
                     const geVector3d& d1, const geVector3d& d2, double height, std::uint16_t n) {
    if (host::testing::callLogOn())
        log("AddText", quoted(text) + ", " + point(toVec(pos)) + ", " + std::to_string(colour) + ", " +
                           point(toVec(d1)) + ", " + point(toVec(d2)) + ", " + number(height) + ", " +
                           std::to_string(n));
    Entity e = anchored(EntityKind::Text, pos, d1, d2, height, colour, text);
    // Kept as text like the flag of AddLine4, so it shows in the dump but has no effect on
    // picking.
    e.extra = "n " + std::to_string(n);
    return addMain(std::move(e));
}

void RemoveEntity(qDataBlock32 entity) {
    if (host::testing::callLogOn()) log("RemoveEntity", entity.ToqAStr());
    state().main.remove(entity);
}

void Refresh() {
    if (host::testing::callLogOn()) log("Refresh");
    ++state().refreshes;
}

// Shares its counter with Refresh: one call of each raises refreshes by 2.
void ReDraw() {
    if (host::testing::callLogOn()) log("ReDraw");
    ++state().refreshes;
}

// Returns the handle of the nearest line or text within reach of the pick. The null handle means
// either that there was no pick or that nothing was in reach; only the second case is noted in the
// transcript.
qDataBlock32 PicklqeEntity1(const std::string& prompt) {
    if (host::testing::callLogOn()) log("PicklqeEntity1", quoted(prompt));
    std::optional<Vec3> p = host::p4k::takePick(prompt);
    if (!p) return {};
    const Entity* best = nullptr;
    double bestDistance = 0;
    for (const Entity& e : state().main.view.entities) {
        if (e.handle.IsNull()) continue; // removed
        const double d = reach(e, *p);
        // best is tested for null because bestDistance starts at 0, which no distance undercuts.
        // The strict comparison leaves a tie with the earlier entity: of distances 4, 2, 2 the
        // second wins.
        if (d >= 0 && (best == nullptr || d < bestDistance)) {
            best = &e;
            bestDistance = d;
        }
    }
    if (best == nullptr) {
        host::testing::transcript("> nothing picked");
        return {};
    }
    return best->handle;
}

void TELO_RQ_Init() {
    if (host::testing::callLogOn()) log("TELO_RQ_Init");
    if (state().pickDepth > 0) host::testing::violation("libP4K::TELO_RQ_Init inside an open pick cycle");
    // The depth rises even after a violation, so a nested TELO_RQ_Init needs its own TELO_RQ_Term.
    ++state().pickDepth;
}

void TELO_RQ_Term() {
    if (host::testing::callLogOn()) log("TELO_RQ_Term");
    if (state().pickDepth == 0) {
        host::testing::violation("libP4K::TELO_RQ_Term with no open pick cycle");
        // Returns before the decrement, so an unmatched call cannot take the depth below zero.
        return;
    }
    --state().pickDepth;
}

} // namespace libP4K
