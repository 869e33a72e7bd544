/*
 * Describes the entities of a view as text, one line each in stored order. The fields written
 * depend on the entity's kind, so a change of wording here changes every dump compared as text.
 */
#include "p4k/p4k_testing.h"
#include "scene.h"

namespace host::p4k {

namespace {

// The points are read with at(), so a line, text or circle with too few points throws instead of
// reading past the end.
std::string describe(const Entity& e) {
    std::string s;
    switch (e.kind) {
    case EntityKind::Line:
        s = "line " + point(e.points.at(0)) + " " + point(e.points.at(1));
        break;
    case EntityKind::Text:
        s = "text " + quoted(e.text) + " at " + point(e.points.at(0)) + " dir " + point(e.u) + " up " +
            point(e.v) + " height " + number(e.size);
        break;
    case EntityKind::Dimension:
        s = "dim";
        for (const Vec3& p : e.points)
            s += " " + point(p);
        s += " side " + point(e.u);
        break;
    case EntityKind::Circle:
        s = "circle " + quoted(e.text) + " at " + point(e.points.at(0)) + " radius " + number(e.size) +
            " u " + point(e.u) + " v " + point(e.v);
        break;
    }
    if (e.kind != EntityKind::Dimension) s += " colour " + std::to_string(e.colour);
    if (!e.extra.empty()) s += " " + e.extra;
    if (e.kind == EntityKind::Line || e.kind == EntityKind::Circle) s += " layer " + quoted(e.layer);
    // Only a line with a handle other than the default one shows its text, even when that is
    // empty.
    if (e.kind == EntityKind::Line && e.handle != qDataBlock32()) s += " text " + quoted(e.text);
    return s;
}

} // namespace

std::string dumpEntities(const View& view) {
    std::string out;
    for (const Entity& e : view.entities) {
        out += describe(e);
        out += '\n';
    }
    return out;
}

} // namespace host::p4k
