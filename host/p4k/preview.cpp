// Redraw batches, camera and drawing of the current preview.
#include "p4k/drawing.h"
#include "scene.h"

#include "geo.h"
#include "testing.h"

namespace {

using namespace host::p4k;
using namespace host::p4k::detail;

// Only records the violation, as in "libP4K::EditEnd with no open EditBgn/EditEnd batch"; whether
// the call still takes effect is up to the caller.
void fault(std::string_view call, std::string_view what) {
    std::string text = "libP4K::";
    text += call;
    text += ' ';
    text += what;
    host::testing::violation(text);
}

// The current preview, or null (and a violation) when there is none.
View* target(std::string_view call) {
    // The pointer returned below refers into the previews deque, whose elements stay put when
    // further previews are appended.
    auto& s = state();
    if (!s.current) {
        fault(call, "with no current preview");
        return nullptr;
    }
    return &s.previews[*s.current];
}

// The current preview for a drawing call, which belongs inside an EditBgn ... EditEnd batch.
View* drawTarget(std::string_view call) {
    // Null means only that there is no current preview. Outside a batch the violation is recorded
    // but the view is still returned, so the entity is recorded as well.
    View* v = target(call);
    if (v != nullptr && !v->batchOpen) fault(call, "outside an EditBgn/EditEnd batch");
    return v;
}

// The direction is not normalised here: distance counts in lengths of dir, so it is in mm only for
// a unit vector.
Vec3 along(const Vec3& start, const Vec3& dir, double distance) {
    return {start.x + dir.x * distance, start.y + dir.y * distance, start.z + dir.z * distance};
}

// Points start, start + dir * l0, start + dir * (l0 + l1), ...
std::vector<Vec3> chain(const Vec3& start, const Vec3& dir, const std::vector<double>& lengths) {
    // Lengths {6000, 3000} from x = 0 along (1 0 0) give x = 0, 6000 and 9000: one point more than
    // there are lengths. With no lengths the start stands alone.
    std::vector<Vec3> points{start};
    double sum = 0;
    for (double l : lengths) {
        sum += l;
        points.push_back(along(start, dir, sum));
    }
    return points;
}

// Writes {6000, 3000} as "[6000 3000]" and an empty list as "[]".
std::string list(const std::vector<double>& values) {
    std::string s = "[";
    for (std::size_t i = 0; i < values.size(); ++i)
        s += (i ? " " : "") + number(values[i]);
    return s + "]";
}

const char* flag(bool b) {
    return b ? "true" : "false";
}

void addLine(View& v, const Vec3& a, const Vec3& b, unsigned char colour, const std::string& layer) {
    Entity e;
    e.kind = EntityKind::Line;
    e.points = {a, b};
    e.colour = colour;
    e.layer = layer;
    v.entities.push_back(std::move(e));
}

void addDimension(View& v, std::vector<Vec3> points, const Vec3& side, std::string extra) {
    Entity e;
    e.kind = EntityKind::Dimension;
    e.points = std::move(points);
    e.u = side;
    e.extra = std::move(extra);
    v.entities.push_back(std::move(e));
}

} // namespace

namespace libP4K {

void SetCammeraView(int view, bool reset) {
    // The call is logged before the preview is looked up, here and in the calls below, so one made
    // with no current preview still shows in the log. Testing callLogOn() first saves building the
    // argument text when the log is off.
    if (host::testing::callLogOn()) log("SetCammeraView", std::to_string(view) + ", " + flag(reset));
    if (View* v = target("SetCammeraView")) {
        // The last entry of cameraCalls decides the projection in which this preview's picture is
        // drawn.
        v->cameraCalls.push_back({view, reset});
        v->redrawCalls.push_back("SetCammeraView " + std::to_string(view) + " " + flag(reset));
    }
}

void Clear() {
    if (host::testing::callLogOn()) log("Clear");
    View* v = target("Clear");
    if (v == nullptr) return;
    // The violation does not stop the call: the entities go and the batch stays open.
    if (v->batchOpen) fault("Clear", "inside an open EditBgn/EditEnd batch");
    v->redrawCalls.push_back("Clear");
    v->entities.clear();
    ++v->clears;
    // Allows the next EditBgn. EditEnd takes the permission back, so each batch needs a Clear of
    // its own.
    v->cleared = true;
}

void EditBgn() {
    if (host::testing::callLogOn()) log("EditBgn");
    View* v = target("EditBgn");
    if (v == nullptr) return;
    // At most one violation is recorded per call, the open batch taking precedence over the
    // missing Clear. The batch is open afterwards in either case; there is no nesting depth, so
    // one EditEnd closes it.
    if (v->batchOpen)
        fault("EditBgn", "inside an open EditBgn/EditEnd batch");
    else if (!v->cleared)
        fault("EditBgn", "without a Clear before it");
    v->redrawCalls.push_back("EditBgn");
    v->batchOpen = true;
}

void EditEnd() {
    if (host::testing::callLogOn()) log("EditEnd");
    View* v = target("EditEnd");
    if (v == nullptr) return;
    // An unmatched EditEnd leaves before anything changes, so it neither counts as a completed
    // batch nor appears in redrawCalls.
    if (!v->batchOpen) {
        fault("EditEnd", "with no open EditBgn/EditEnd batch");
        return;
    }
    // Counts what the view holds now, not what this batch added: entities kept from an earlier
    // batch for want of a Clear are included.
    v->redrawCalls.push_back("EditEnd " + std::to_string(v->entities.size()));
    v->batchOpen = false;
    v->cleared = false;
    ++v->batches;
}

void ZoomAll() {
    if (host::testing::callLogOn()) log("ZoomAll");
    if (View* v = target("ZoomAll")) {
        v->redrawCalls.push_back("ZoomAll");
        ++v->zoomAlls;
    }
}

void AddLineWithPoint1(const gePoint3d& a, const gePoint3d& b, unsigned char colour,
                       const std::string& layer) {
    if (host::testing::callLogOn())
        log("AddLineWithPoint1",
            point(toVec(a)) + ", " + point(toVec(b)) + ", " + std::to_string(colour) + ", " + quoted(layer));
    if (View* v = drawTarget("AddLineWithPoint1")) addLine(*v, toVec(a), toVec(b), colour, layer);
}

void AddLineWithPoint3(const gePoint3d& start, const geVector3d& unitDir, const std::vector<double>& lengths,
                       unsigned char colour, const std::string& layer) {
    if (host::testing::callLogOn())
        log("AddLineWithPoint3", point(toVec(start)) + ", " + point(toVec(unitDir)) + ", " + list(lengths) +
                                     ", " + std::to_string(colour) + ", " + quoted(layer));
    View* v = drawTarget("AddLineWithPoint3");
    if (v == nullptr) return;
    // Two lengths give three points and so two separate line entities. An empty list gives one
    // point, and the loop below draws nothing.
    const std::vector<Vec3> points = chain(toVec(start), toVec(unitDir), lengths);
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        addLine(*v, points[i], points[i + 1], colour, layer);
}

void AddDimension1(const gePoint3d& a, const gePoint3d& b, const geVector3d& side, bool flag1, int n1, int n2,
                   bool flag2) {
    // Built even with the call log off, because the entity keeps it too, for example as "flags
    // true 1 2 false".
    const std::string extra =
        std::string(flag(flag1)) + " " + std::to_string(n1) + " " + std::to_string(n2) + " " + flag(flag2);
    if (host::testing::callLogOn())
        log("AddDimension1", point(toVec(a)) + ", " + point(toVec(b)) + ", " + point(toVec(side)) + ", " +
                                 flag(flag1) + ", " + std::to_string(n1) + ", " + std::to_string(n2) + ", " +
                                 flag(flag2));
    if (View* v = drawTarget("AddDimension1"))
        addDimension(*v, {toVec(a), toVec(b)}, toVec(side), "flags " + extra);
}

void AddDimension2(const gePoint3d& start, const geVector3d& dir, const std::vector<double>& lengths,
                   const geVector3d& side, bool flag1, int n) {
    if (host::testing::callLogOn())
        log("AddDimension2", point(toVec(start)) + ", " + point(toVec(dir)) + ", " + list(lengths) + ", " +
                                 point(toVec(side)) + ", " + flag(flag1) + ", " + std::to_string(n));
    View* v = drawTarget("AddDimension2");
    // Without lengths the chain would be a single point with nothing to measure, so no entity is
    // recorded. The call has been logged and the batch check made by then.
    if (v == nullptr || lengths.empty()) return;
    // The whole chain becomes one entity, unlike AddLineWithPoint3, which records one entity per
    // length.
    addDimension(*v, chain(toVec(start), toVec(dir), lengths), toVec(side),
                 "flags " + std::string(flag(flag1)) + " " + std::to_string(n));
}

void AddCircleWithText(const std::string& text, const gePoint3d& centre, const double& radius,
                       const geVector3d& u, const geVector3d& v, unsigned char colour,
                       const std::string& layer) {
    if (host::testing::callLogOn())
        log("AddCircleWithText", quoted(text) + ", " + point(toVec(centre)) + ", " + number(radius) + ", " +
                                     point(toVec(u)) + ", " + point(toVec(v)) + ", " +
                                     std::to_string(colour) + ", " + quoted(layer));
    View* view = drawTarget("AddCircleWithText");
    if (view == nullptr) return;
    // The radius goes into size and the two plane axes into u and v; the layer is set apart
    // because anchored() does not take one.
    Entity e = anchored(EntityKind::Circle, centre, u, v, radius, colour, text);
    e.layer = layer;
    view->entities.push_back(std::move(e));
}

} // namespace libP4K
