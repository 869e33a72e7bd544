// The node table of the model: nodes in one vector in id order, places by id while the ids are dense.
#include "bek/bek_testing.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace host::bek {

struct Node::Properties {
    Texts flags;
    Blocks blocks;
};

Node::Node(const Node& other)
    : id(other.id), x(other.x), y(other.y), z(other.z),
      m_properties(other.m_properties ? std::make_unique<Properties>(*other.m_properties) : nullptr) {}

Node& Node::operator=(const Node& other) {
    if (this != &other) *this = Node(other);
    return *this;
}

Node::Node() = default;
Node::Node(Node&&) noexcept = default;
Node& Node::operator=(Node&&) noexcept = default;
Node::~Node() = default;

const Node::Texts& Node::flags() const {
    static const Texts none;
    return m_properties ? m_properties->flags : none;
}

const Node::Blocks& Node::blocks() const {
    static const Blocks none;
    return m_properties ? m_properties->blocks : none;
}

Node::Properties& Node::properties() {
    if (!m_properties) m_properties = std::make_unique<Properties>();
    return *m_properties;
}

Node::Texts& Node::changeFlags() {
    return properties().flags;
}

Node::Blocks& Node::changeBlocks() {
    return properties().blocks;
}

namespace {
// Ids up to this far beyond twice the node count get a place in the table by id; larger ones (a model
// file may give any positive id) are found by a binary search instead, so that memory follows the nodes.
constexpr std::size_t kDenseSlack = 4096;
// Gaps left by removed nodes are closed when there are more of them than nodes, and at least this many.
constexpr std::size_t kGapsBeforeClosing = 64;
} // namespace

Node& NodeTable::at(int id) {
    const std::size_t place = placeOf(id);
    if (place == m_items.size()) throw std::out_of_range("NodeTable::at: no node " + std::to_string(id));
    return m_items[place].second;
}

const Node& NodeTable::at(int id) const {
    return const_cast<NodeTable*>(this)->at(id);
}

const NodeTable::value_type* NodeTable::rbegin() const {
    sorted();
    std::size_t place = m_items.size();
    while (place > 0 && !m_live[place - 1])
        --place;
    return place > 0 ? &m_items[place - 1] : nullptr;
}

std::pair<NodeTable::iterator, bool> NodeTable::emplace(int id, Node node) {
    const std::size_t existing = placeOf(id);
    if (existing != m_items.size()) return {iterator(this, existing), false};
    if (!m_items.empty() && id < m_items.back().first) m_sorted = false;
    const std::size_t place = m_items.size();
    m_items.emplace_back(id, std::move(node));
    m_live.push_back(1);
    ++m_count;
    if (m_sorted) index(place);
    return {iterator(this, place), true};
}

NodeTable::iterator NodeTable::erase(const_iterator it) {
    const std::size_t place = it.place();
    if (place >= m_items.size() || !m_live[place]) return end();
    const int id = m_items[place].first;
    m_live[place] = 0;
    m_items[place].second = Node{};
    if (id >= 0 && static_cast<std::size_t>(id) < m_places.size())
        m_places[static_cast<std::size_t>(id)] = kNone;
    --m_count;
    ++m_gaps;
    iterator next(this, place + 1);
    if (m_gaps < kGapsBeforeClosing || m_gaps <= m_count) return next;
    // Closing the gaps moves the nodes: the next one is found again by its id.
    const bool last = next == end();
    const int nextId = last ? 0 : next->first;
    m_sorted = false;
    sorted();
    return last ? end() : find(nextId);
}

std::size_t NodeTable::erase(int id) {
    const_iterator it = find(id);
    if (it == end()) return 0;
    erase(it);
    return 1;
}

const NodeTable* NodeTable::sorted() const {
    if (m_sorted) return this;
    // Sorting by id drops the gaps of removed nodes as well.
    std::vector<std::size_t> order;
    order.reserve(m_count);
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_live[i]) order.push_back(i);
    std::sort(order.begin(), order.end(),
              [this](std::size_t a, std::size_t b) { return m_items[a].first < m_items[b].first; });
    std::vector<value_type> items;
    items.reserve(order.size());
    for (std::size_t i : order)
        items.push_back(std::move(m_items[i]));
    m_items = std::move(items);
    m_live.assign(m_items.size(), 1);
    m_gaps = 0;
    m_sorted = true;
    rebuild();
    return this;
}

NodeTable* NodeTable::sorted() {
    static_cast<const NodeTable*>(this)->sorted();
    return this;
}

std::size_t NodeTable::placeOf(int id) const {
    sorted();
    if (id < 0) return m_items.size();
    const auto key = static_cast<std::size_t>(id);
    if (key < m_places.size()) return m_places[key] == kNone ? m_items.size() : m_places[key];
    auto it = std::lower_bound(m_items.begin(), m_items.end(), id,
                               [](const value_type& item, int wanted) { return item.first < wanted; });
    const auto place = static_cast<std::size_t>(it - m_items.begin());
    return it != m_items.end() && it->first == id && m_live[place] ? place : m_items.size();
}

void NodeTable::index(std::size_t place) const {
    const int id = m_items[place].first;
    if (id < 0) return;
    const auto key = static_cast<std::size_t>(id);
    if (key < m_places.size()) {
        m_places[key] = static_cast<std::uint32_t>(place);
        return;
    }
    if (key > 2 * m_items.size() + kDenseSlack) return; // found by the binary search
    m_places.resize(std::max(key + 1, 2 * m_places.size()), kNone);
    rebuild();
}

void NodeTable::rebuild() const {
    // The table by id covers what it covered, up to the dense limit of the present nodes.
    const std::size_t limit = 2 * m_items.size() + kDenseSlack;
    std::size_t want = std::min(m_places.size(), limit);
    m_places.assign(want, kNone);
    for (std::size_t place = 0; place < m_items.size(); ++place) {
        const int id = m_items[place].first;
        if (m_live[place] && id >= 0 && static_cast<std::size_t>(id) < want)
            m_places[static_cast<std::size_t>(id)] = static_cast<std::uint32_t>(place);
    }
}

} // namespace host::bek
