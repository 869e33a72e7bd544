// Groups, nodes merged by position through a hash of small cells, and node properties.
#include "bek/model.h"
#include "bek/model_state.h"

#include "p4k/p4k_testing.h"
#include "testing.h"

#include <algorithm>
#include <cmath>

namespace host::bek::detail {

namespace {

// Points beyond this distance from the origin (mm) are outside the model; it keeps cell numbers exact.
constexpr double kExtent = 1e12;
// The edge of a hash cell: four tolerances, so that a point usually needs only its own cell searched. Cells
// are centred on multiples of the edge, which round millimetre coordinates are: such points lie mid-cell.
constexpr double kCell = 4 * kTolerance;

std::int64_t cellNumber(double v) {
    return static_cast<std::int64_t>(std::floor(v / kCell + 0.5));
}

Cell cellOf(double x, double y, double z) {
    return Cell{cellNumber(x), cellNumber(y), cellNumber(z)};
}

// The cells to search along one axis, relative to the point's own: the neighbour on a side only when the
// point lies within the tolerance of that side.
std::pair<int, int> reach(double v) {
    const double offset = v - static_cast<double>(cellNumber(v)) * kCell; // about -kCell/2 to kCell/2
    return {offset + kCell / 2 <= kTolerance ? -1 : 0, kCell / 2 - offset <= kTolerance ? 1 : 0};
}

bool inExtent(const gePoint3d& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && std::fabs(p.x) <= kExtent &&
           std::fabs(p.y) <= kExtent && std::fabs(p.z) <= kExtent;
}

} // namespace

std::size_t CellHash::operator()(const Cell& c) const noexcept {
    // The final mix of splitmix64 over the three numbers: lattice points, whose cell numbers share low
    // bits, still spread over all buckets.
    auto mix = [](std::uint64_t h) {
        h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
        h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
        return h ^ (h >> 31);
    };
    std::uint64_t h = mix(static_cast<std::uint64_t>(c.x));
    h = mix(h ^ static_cast<std::uint64_t>(c.y));
    h = mix(h ^ static_cast<std::uint64_t>(c.z));
    return static_cast<std::size_t>(h);
}

void CellTable::insert(const Cell& cell, int id) {
    BlockSlot& slot = m_blocks[addBlock(blockOf(cell))];
    const std::uint32_t tag = tagOf(cell);
    if (slot.bucket != kInlineBucket) {
        m_buckets[slot.bucket].insert(tag, id);
        return;
    }
    if (slot.count < kInline) {
        slot.nodes[slot.count++] = Slot{id, tag};
        return;
    }
    // A crowded block: its nodes move into a bucket of its own, for good.
    Bucket bucket;
    for (const Slot& node : slot.nodes)
        bucket.insert(node.hash, node.id);
    bucket.insert(tag, id);
    slot.bucket = static_cast<std::uint32_t>(m_buckets.size());
    slot.count = 0;
    m_buckets.push_back(std::move(bucket));
}

void CellTable::erase(const Cell& cell, int id) {
    const std::size_t place = findBlock(blockOf(cell));
    if (place == kNoPlace) return;
    BlockSlot& slot = m_blocks[place];
    if (slot.bucket != kInlineBucket) {
        m_buckets[slot.bucket].erase(tagOf(cell), id);
        return;
    }
    for (std::uint32_t i = 0; i < slot.count; ++i)
        if (slot.nodes[i].id == id) {
            slot.nodes[i] = slot.nodes[--slot.count];
            return;
        }
}

std::size_t CellTable::findBlock(const Cell& block) const {
    // The blocks of one copy of a frame lie together, made one after another as its points were first
    // given; a copy made anew asks for them again in about that order. So the entries near the one found
    // last are tried before the table: they are read in the order they lie, not at random.
    if (m_lastPlace != kNoPlace) {
        const std::size_t from = m_lastPlace > kNear ? m_lastPlace - kNear : 0;
        const std::size_t to = std::min(m_blocks.size(), m_lastPlace + kNear + 1);
        for (std::size_t place = from; place < to; ++place)
            if (m_blocks[place].block == block) {
                m_lastBlock = block;
                m_lastPlace = place;
                return place;
            }
    }
    if (m_table.empty()) return kNoPlace;
    const std::size_t hash = CellHash{}(block);
    const auto tag = static_cast<std::uint32_t>(hash >> 32);
    const std::size_t mask = m_table.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const BlockRef& ref = m_table[i];
        if (ref.place == kNoBlock) return kNoPlace;
        if (ref.tag == tag && m_blocks[ref.place].block == block) {
            m_lastBlock = block;
            m_lastPlace = ref.place;
            return ref.place;
        }
    }
}

std::size_t CellTable::addBlock(const Cell& block) {
    if (m_lastPlace != kNoPlace && block == m_lastBlock) return m_lastPlace;
    if (const std::size_t found = findBlock(block); found != kNoPlace) return found;
    if ((m_blocks.size() + 1) * 2 > m_table.size()) growTable();
    putRef(CellHash{}(block), m_blocks.size());
    m_blocks.emplace_back().block = block;
    m_lastBlock = block;
    m_lastPlace = m_blocks.size() - 1;
    return m_lastPlace;
}

void CellTable::growTable() {
    // At most half full after growing; the blocks stay where they are.
    m_table.assign(std::max<std::size_t>(16, m_table.size() * 2), BlockRef{});
    for (std::size_t place = 0; place < m_blocks.size(); ++place)
        putRef(CellHash{}(m_blocks[place].block), place);
}

void CellTable::putRef(std::size_t hash, std::size_t place) {
    const std::size_t mask = m_table.size() - 1;
    std::size_t i = hash & mask;
    while (m_table[i].place != kNoBlock)
        i = (i + 1) & mask;
    m_table[i] = BlockRef{static_cast<std::uint32_t>(hash >> 32), static_cast<std::uint32_t>(place)};
}

void CellTable::Bucket::put(Slot slot) {
    if ((m_used + 1) * 10 > m_slots.size() * 7) grow();
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = slot.hash & mask;
    while (m_slots[i].id != kEmpty)
        i = (i + 1) & mask;
    m_slots[i] = slot;
    ++m_used;
    ++m_live;
}

void CellTable::Bucket::erase(std::uint32_t hash, int id) {
    if (m_slots.empty()) return;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash & mask; m_slots[i].id != kEmpty; i = (i + 1) & mask) {
        if (m_slots[i].id == id) {
            m_slots[i].id = kRemoved;
            --m_live;
            return;
        }
    }
}

void CellTable::Bucket::grow() {
    // At most half full after growing (so about twice the slots as nodes); removed marks are dropped.
    std::size_t size = 4;
    while (size < (m_live + 1) * 2)
        size *= 2;
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(size, Slot{});
    m_used = m_live = 0;
    for (const Slot& slot : old)
        if (slot.id != kEmpty && slot.id != kRemoved) put(slot);
}

bool inModelExtent(const gePoint3d& p) {
    return inExtent(p);
}

bool usablePoint(const gePoint3d& p, std::string_view call) {
    const bool ok = inExtent(p);
    if (!ok) {
        std::string what = "libBEK::";
        what += call;
        what += " at a point that is not finite or lies beyond 1e12 mm: " + text(p);
        host::testing::violation(what);
    }
    return ok;
}

int findNode(const gePoint3d& p) {
    if (!inExtent(p)) return 0;
    const State& s = state();
    const Cell c = cellOf(p.x, p.y, p.z);
    const auto [x0, x1] = reach(p.x);
    const auto [y0, y1] = reach(p.y);
    const auto [z0, z1] = reach(p.z);
    int best = 0;
    double bestDistance = 0;
    for (std::int64_t dx = x0; dx <= x1; ++dx)
        for (std::int64_t dy = y0; dy <= y1; ++dy)
            for (std::int64_t dz = z0; dz <= z1; ++dz) {
                s.cells.forEach(Cell{c.x + dx, c.y + dy, c.z + dz}, [&](int id) {
                    auto found = s.model.nodes.find(id);
                    if (found == s.model.nodes.end()) return;
                    const Node& n = found->second;
                    const double d = std::sqrt((n.x - p.x) * (n.x - p.x) + (n.y - p.y) * (n.y - p.y) +
                                               (n.z - p.z) * (n.z - p.z));
                    if (d > kTolerance) return;
                    if (best == 0 || d < bestDistance || (d == bestDistance && id < best)) {
                        best = id;
                        bestDistance = d;
                    }
                });
            }
    return best;
}

int findOrAddNode(const gePoint3d& p) {
    if (int existing = findNode(p)) return existing;
    return addNode(p);
}

int addNode(const gePoint3d& p) {
    State& s = state();
    Node n;
    n.id = ++s.lastNode;
    n.x = p.x + 0.0; // no negative zero
    n.y = p.y + 0.0;
    n.z = p.z + 0.0;
    s.cells.insert(cellOf(n.x, n.y, n.z), n.id);
    s.topology.addNode(n.id);
    s.model.nodes.emplace_hint(s.model.nodes.end(), n.id, std::move(n)); // ids ascend
    return s.lastNode;
}

void insertNode(Node node) {
    State& s = state();
    s.cells.insert(cellOf(node.x, node.y, node.z), node.id);
    s.topology.addNode(node.id);
    const int id = node.id;
    s.model.nodes.emplace(id, std::move(node));
}

namespace {

void forgetNode(int id) {
    State& s = state();
    auto it = s.model.nodes.find(id);
    if (it == s.model.nodes.end()) return;
    s.cells.erase(cellOf(it->second.x, it->second.y, it->second.z), id);
    // The loads on the node go with it, as in a host: a load left behind would stand on nothing.
    for (const int load : s.topology.takeLoads(id))
        s.model.nodeLoads.erase(load);
    s.topology.removeNode(id);
    s.model.nodes.erase(it);
}

// The node of that id for a property call, or null with a violation naming the call.
Node* nodeForProperty(int id, std::string_view call) {
    auto& nodes = state().model.nodes;
    auto it = nodes.find(id);
    if (it != nodes.end()) return &it->second;
    std::string what = "libBEK::";
    what += call;
    what += " on unknown node " + std::to_string(id);
    host::testing::violation(what);
    return nullptr;
}

} // namespace

} // namespace host::bek::detail

namespace libBEK {

using namespace host::bek::detail;
using host::bek::Node;

int GetId() {
    const host::bek::detail::CallClock clock;
    State& s = state();
    ++s.lastGroup;
    s.model.groups.push_back(s.lastGroup);
    if (host::testing::callLogOn()) log("GetId", std::to_string(s.lastGroup));
    return s.lastGroup;
}

int AddNode(const gePoint3d& point) {
    const host::bek::detail::CallClock clock;
    if (host::testing::callLogOn()) log("AddNode", text(point));
    if (!host::bek::requireBracket("AddNode") || !usablePoint(point, "AddNode")) return 0;
    return findOrAddNode(point);
}

bool IsNodeIsolate(int node) {
    const host::bek::detail::CallClock clock;
    if (host::testing::callLogOn()) log("IsNodeIsolate", std::to_string(node));
    return state().topology.isolated(node);
}

void NodeRemove(int node) {
    const host::bek::detail::CallClock clock;
    if (host::testing::callLogOn()) log("NodeRemove", std::to_string(node));
    if (!host::bek::requireBracket("NodeRemove")) return;
    if (!state().model.nodes.contains(node)) return;
    if (!state().topology.isolated(node)) {
        host::testing::violation("libBEK::NodeRemove of node " + std::to_string(node) +
                                 ", which elements still use");
        return;
    }
    forgetNode(node);
}

void AddProperty_TELO_Json2(int node, const std::string& key, const std::string& name1,
                            const std::string& value1, const std::string& name2, const std::string& value2) {
    const host::bek::detail::CallClock clock;
    if (host::testing::callLogOn())
        log("AddProperty_TELO_Json2", std::to_string(node) + ", " + host::p4k::quoted(key));
    if (!host::bek::requireBracket("AddProperty_TELO_Json2")) return;
    Node* n = nodeForProperty(node, "AddProperty_TELO_Json2");
    if (n == nullptr) return;
    n->texts.setBlock(key, {{name1, value1}, {name2, value2}});
}

void GetProperty_TELO_Json(int node, const std::string& key, const std::string& name, std::string& out) {
    const host::bek::detail::CallClock clock;
    if (host::testing::callLogOn())
        log("GetProperty_TELO_Json",
            std::to_string(node) + ", " + host::p4k::quoted(key) + ", " + host::p4k::quoted(name));
    out.clear();
    auto it = state().model.nodes.find(node);
    if (it == state().model.nodes.end()) return;
    const host::bek::NodeTexts::Blocks blocks = it->second.blocks();
    const auto block = blocks.find(key);
    if (block == blocks.end()) return;
    const host::bek::NodeTexts::Texts texts = block->second;
    const auto value = texts.find(name);
    if (value != texts.end()) out = value->second;
}

void AddProperty_TELO_Flag(int node, const std::string& key, const std::string& value) {
    const host::bek::detail::CallClock clock;
    if (host::testing::callLogOn())
        log("AddProperty_TELO_Flag",
            std::to_string(node) + ", " + host::p4k::quoted(key) + ", " + host::p4k::quoted(value));
    if (!host::bek::requireBracket("AddProperty_TELO_Flag")) return;
    if (Node* n = nodeForProperty(node, "AddProperty_TELO_Flag")) n->texts.setFlag(key, value);
}

} // namespace libBEK
