// Braces, columns and beams with their grid lines; removal, topology reads and highlighting.
#include "bek/model.h"
#include "bek/model_state.h"

#include "testing.h"

#include <algorithm>
#include <cmath>

namespace host::bek::detail {

// The pointer leads to the record in the table itself, so writes through it change the model. Use
// it before the next element is added or removed, and test it for null when the id may be unknown.
Element* findElement(int id) {
    auto& elements = state().model.elements;
    auto it = elements.find(id);
    return it == elements.end() ? nullptr : &it->second;
}

// Stores the element without checking the bracket, the nodes or the distance between them;
// addMember does that first. The element table, the grid table and the topology are changed
// together here and have to stay in step.
int addElement(ElementKind kind, int node1, int node2, int section, double angle,
               const std::map<std::string, std::string>& properties) {
    State& s = state();
    Element e;
    // The counter only goes up and removal does not turn it back, so with 7 as the last id the
    // next element is 8 even if 7 is gone.
    e.id = ++s.lastElement;
    e.kind = kind;
    e.node1 = node1;
    e.node2 = node2;
    e.section = section;
    e.angle = angle;
    e.properties = properties;
    // Counted while e is still whole, since it is moved into the table below; removeElement takes
    // the count back with -1.
    s.topology.countElement(e, 1);
    // Braces and beams each bring a grid line of their own, so two beams between the same nodes
    // give two grids. A column brings none.
    if (kind != ElementKind::Column) {
        Grid g{++s.lastGrid, node1, node2};
        s.topology.addGrid(node1, node2, g.id);
        s.model.grids.emplace_hint(s.model.grids.end(), g.id, g);
    }
    // The new id is above those given before, hence the hint at the end.
    s.model.elements.emplace_hint(s.model.elements.end(), e.id, std::move(e));
    return s.lastElement;
}

namespace {

// One member from start to end after the checks every member call makes: inside the bracket, both ends
// usable points, and the ends on two different nodes. 0 when refused.
int addMember(std::string_view call, ElementKind kind, const gePoint3d& start, const gePoint3d& end,
              int section, double angle, const libBEK::PropertyMap& properties) {
    // The tests stop at the first that fails, before any node is looked up or made.
    if (!host::bek::requireBracket(call) || !usablePoint(start, call) || !usablePoint(end, call)) return 0;
    // Each end is looked up once: a node made at the start cannot be found from the end, which lies
    // beyond the tolerance of it.
    const int found1 = findNode(start);
    const int found2 = findNode(end);
    // Two cases are refused. Ends within the tolerance of each other would share a node even where
    // none exists yet. Ends farther apart can still both lie near one existing node, such as 0.8
    // of the tolerance to either side of it. The test against 0 is needed because two ends without
    // a node both give 0 and would otherwise count as equal.
    if (start.DistanceTo(end) <= kTolerance || (found1 != 0 && found1 == found2)) {
        std::string what = "libBEK::";
        what += call;
        what += " with both ends on one node at " + text(start);
        host::testing::violation(what);
        return 0;
    }
    // Nodes are made only after the last check, so a refused member leaves no loose node behind.
    const int node1 = found1 != 0 ? found1 : addNode(start);
    const int node2 = found2 != 0 ? found2 : addNode(end);
    return addElement(kind, node1, node2, section, angle, properties);
}

std::string memberArgs(const gePoint3d& start, const gePoint3d& end, int section, double angle) {
    return text(start) + ", " + text(end) + ", " + std::to_string(section) + ", " + text(angle);
}

// An unknown id, or one of another kind, changes nothing and reports nothing here. The member's
// grid line stays in the grid table until GridRemove takes it.
void removeElement(int id, ElementKind kind, std::string_view call) {
    if (host::testing::callLogOn()) log(call, std::to_string(id));
    if (!host::bek::requireBracket(call)) return;
    Element* e = findElement(id);
    if (e == nullptr || e->kind != kind) return;
    State& s = state();
    // The topology reads the element through e, so this has to come before the erase that ends the
    // record.
    s.topology.countElement(*e, -1);
    s.model.elements.erase(id);
}

// Both outputs are written on every call, with 0 for an unknown id or another kind, so no earlier
// value of the caller's survives.
void endNodes(int element, ElementKind kind, int& node1, int& node2) {
    const Element* e = findElement(element);
    const bool match = e != nullptr && e->kind == kind;
    node1 = match ? e->node1 : 0;
    node2 = match ? e->node2 : 0;
}

} // namespace

} // namespace host::bek::detail

namespace libBEK {

using namespace host::bek::detail;
using host::bek::Element;
using host::bek::ElementKind;

int AddBrace1(const gePoint3d& start, const gePoint3d& end, int section, double angleDeg,
              const PropertyMap& properties, const SpBracMap* releases) {
    const host::bek::detail::CallClock clock;
    if (host::testing::callLogOn())
        log("AddBrace1",
            memberArgs(start, end, section, angleDeg) + (releases != nullptr ? ", releases" : ""));
    const int id = addMember("AddBrace1", ElementKind::Brace, start, end, section, angleDeg, properties);
    if (id != 0 && releases != nullptr) {
        // Looked up by id because addMember hands back no record; a nonzero id means the element
        // is in the table.
        Element* e = findElement(id);
        e->hasReleases = true;
        e->setReleases(*releases);
    }
    return id;
}

// Lays braces end to end along the direction and gives one id per length, in order, with 0 for a
// refused one. Lengths {2, 3, 4} cover 0 to 2, 2 to 5 and 5 to 9 from the base when the direction
// has length 1.
std::vector<int> AddBrace3(const gePoint3d& base, const geVector3d& unitDir,
                           const std::vector<double>& lengths, int section, double angleDeg,
                           const PropertyMap& properties) {
    const host::bek::detail::CallClock clock;
    if (host::testing::callLogOn()) {
        std::string args =
            text(base) + ", (" + text(unitDir.x) + " " + text(unitDir.y) + " " + text(unitDir.z) + "), [";
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            if (i > 0) args += ' ';
            args += text(lengths[i]);
        }
        log("AddBrace3", args + "], " + std::to_string(section) + ", " + text(angleDeg));
    }
    // Checked once for the whole call; the zeros keep the result as long as lengths, as on the
    // normal path.
    if (!host::bek::requireBracket("AddBrace3")) return std::vector<int>(lengths.size(), 0);
    std::vector<int> ids;
    ids.reserve(lengths.size());
    double position = 0;
    for (double length : lengths) {
        const gePoint3d a = base + unitDir * position;
        const gePoint3d b = a + unitDir * length;
        ids.push_back(addMember("AddBrace3", ElementKind::Brace, a, b, section, angleDeg, properties));
        // Moves on even when the piece was refused, so the later braces keep their places.
        position += length;
    }
    return ids;
}

// topLevel is the z of the top and not a height: a base at z 100 with topLevel 400 gives a column
// 300 long. A topLevel equal to the base's z puts both ends on one point and is refused.
std::vector<int> AddColumn1(const gePoint3d& base, int section, int arg1, int arg2, int topLevel,
                            double angleDeg, const PropertyMap& properties, void* /*reserved*/) {
    const host::bek::detail::CallClock clock;
    if (host::testing::callLogOn())
        log("AddColumn1", text(base) + ", " + std::to_string(section) + ", " + std::to_string(arg1) + ", " +
                              std::to_string(arg2) + ", " + std::to_string(topLevel) + ", " + text(angleDeg));
    const gePoint3d top(base.x, base.y, topLevel);
    const int id = addMember("AddColumn1", ElementKind::Column, base, top, section, angleDeg, properties);
    if (id == 0) return {0}; // one id either way, so that callers may read the first
    findElement(id)->changeHostArgs() = {arg1, arg2, topLevel};
    return {id};
}

// The three args do not affect the geometry or the checks; they are only logged and kept with the
// element in the order given.
std::vector<int> AddBeam1(const gePoint3d& start, const gePoint3d& end, int section, int arg1, int arg2,
                          int arg3, double angleDeg, const PropertyMap& properties, void* /*reserved*/) {
    const host::bek::detail::CallClock clock;
    if (host::testing::callLogOn())
        log("AddBeam1", memberArgs(start, end, section, angleDeg) + ", " + std::to_string(arg1) + ", " +
                            std::to_string(arg2) + ", " + std::to_string(arg3));
    const int id = addMember("AddBeam1", ElementKind::Beam, start, end, section, angleDeg, properties);
    if (id == 0) return {0}; // one id either way, so that callers may read the first
    findElement(id)->changeHostArgs() = {arg1, arg2, arg3};
    return {id};
}

// The three removals differ only in the kind they accept: a beam's id given here removes nothing.
void BraceRemove(int element) {
    const host::bek::detail::CallClock clock;
    removeElement(element, ElementKind::Brace, "BraceRemove");
}
void BeamRemove(int element) {
    const host::bek::detail::CallClock clock;
    removeElement(element, ElementKind::Beam, "BeamRemove");
}
void ColumnRemove(int element) {
    const host::bek::detail::CallClock clock;
    removeElement(element, ElementKind::Column, "ColumnRemove");
}

void GetNodeIdByBraceId(int element, int& node1, int& node2) {
    const host::bek::detail::CallClock clock;
    if (host::testing::callLogOn()) log("GetNodeIdByBraceId", std::to_string(element));
    endNodes(element, ElementKind::Brace, node1, node2);
}

void GetNodeIdByBeamId(int element, int& node1, int& node2) {
    const host::bek::detail::CallClock clock;
    if (host::testing::callLogOn()) log("GetNodeIdByBeamId", std::to_string(element));
    endNodes(element, ElementKind::Beam, node1, node2);
}

// Gives the base node, since AddColumn1 passes the base as the start; the top node is read and
// dropped.
void GetNodeIdByColumnId(int element, int& node) {
    const host::bek::detail::CallClock clock;
    if (host::testing::callLogOn()) log("GetNodeIdByColumnId", std::to_string(element));
    int top = 0;
    endNodes(element, ElementKind::Column, node, top);
}

void GetGridIdByNodeId(int node1, int node2, int& grid) {
    const host::bek::detail::CallClock clock;
    if (host::testing::callLogOn())
        log("GetGridIdByNodeId", std::to_string(node1) + ", " + std::to_string(node2));
    // Answered from the topology and not from the grid table, which is why addElement and
    // GridRemove update both.
    grid = state().topology.firstGrid(node1, node2);
}

// Removes the grid line alone; members between the same nodes stay. An unknown id is ignored.
void GridRemove(int grid) {
    const host::bek::detail::CallClock clock;
    if (host::testing::callLogOn()) log("GridRemove", std::to_string(grid));
    if (!host::bek::requireBracket("GridRemove")) return;
    State& s = state();
    auto it = s.model.grids.find(grid);
    if (it == s.model.grids.end()) return;
    // The end nodes come from the record, so the topology is updated before the erase makes the
    // iterator invalid.
    s.topology.removeGrid(it->second.node1, it->second.node2, grid);
    s.model.grids.erase(it);
}

// Takes an element of any kind and ignores an unknown id. Though it sets only a flag, it needs the
// bracket as the adding and removing calls do.
void SetPropertyHightLight(int element, bool on) {
    const host::bek::detail::CallClock clock;
    if (host::testing::callLogOn())
        log("SetPropertyHightLight", std::to_string(element) + (on ? ", on" : ", off"));
    if (!host::bek::requireBracket("SetPropertyHightLight")) return;
    if (Element* e = findElement(element)) e->highlighted = on;
}

} // namespace libBEK
