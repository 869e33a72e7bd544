// What stands at each node of the host-model stand-in: element ends, group uses and grid lines.
#include "bek/model_state.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace host::bek::detail {

Topology::AtNode& Topology::at(int node) {
    auto it = m_nodes.find(node);
    if (it == m_nodes.end()) it = m_nodes.emplace(node, AtNode{}).first;
    return it->second;
}

const Topology::AtNode* Topology::find(int node) const {
    auto it = m_nodes.find(node);
    return it == m_nodes.end() ? nullptr : &it->second;
}

void Topology::addNode(int node) {
    m_nodes.emplace(node, AtNode{});
}

void Topology::removeNode(int node) {
    auto it = m_nodes.find(node);
    if (it == m_nodes.end()) return;
    if (it->second.grids.empty()) {
        m_nodes.erase(it);
        return;
    }
    it->second.elements = 0;
    it->second.groups.clear();
}

void Topology::addLoad(int node, int load) {
    if (node != 0) m_loads[node].push_back(load);
}

std::vector<int> Topology::takeLoads(int node) {
    auto it = m_loads.find(node);
    if (it == m_loads.end()) return {};
    std::vector<int> loads = std::move(it->second);
    m_loads.erase(it);
    return loads;
}

void Topology::countElement(const Element& e, int step) {
    for (const int node : {e.node1, e.node2})
        if (node != 0) at(node).elements += step;
    auto found = e.properties.find("TELO_ID");
    if (found == e.properties.end()) return;
    const std::string_view group = found->second;
    for (const int node : {e.node1, e.node2}) {
        if (node == 0 || (node == e.node2 && e.node2 == e.node1)) continue;
        if (!at(node).groups.count(group, step)) continue;
        // The last element of the group at this node is gone: so is the group's block on the node.
        if (auto n = state().model.nodes.find(node); n != state().model.nodes.end()) {
            const std::string key = "TELO_ID:" + std::string(group);
            n->second.texts.eraseBlock(key);
        }
    }
}

namespace {

// The group's text as a number, when it is one in its plain form (what std::to_string gives): "12", "-3"
// and "0", but not "012", "-0", "+3", " 3" or "3.0", which name other groups.
bool plainNumber(std::string_view text, int& number) {
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc() || end != last) return false;
    const std::string_view digits = text.front() == '-' ? text.substr(1) : text;
    return digits.front() != '0' || text == "0";
}

} // namespace

bool GroupCounts::count(std::string_view group, int step) {
    int number = 0;
    const bool numbered = plainNumber(group, number);
    if (numbered)
        for (Numbered& n : m_numbered)
            if (n.count > 0 && n.group == number) {
                n.count += step;
                return n.count == 0;
            }
    const auto& others = m_others.get();
    const auto found =
        std::find_if(others.begin(), others.end(), [&](const auto& g) { return g.first == group; });
    const auto place = static_cast<std::size_t>(found - others.begin());
    if (step < 0) {
        if (found == others.end()) return false;
        auto& groups = m_others.change();
        if ((groups[place].second += step) > 0) return false;
        groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(place));
        return true;
    }
    if (found != others.end()) {
        m_others.change()[place].second += step;
        return false;
    }
    // A new group: a number takes a free place where there is one; the others lie out of line.
    if (numbered)
        for (Numbered& n : m_numbered)
            if (n.count == 0) {
                n = Numbered{number, step};
                return false;
            }
    m_others.change().emplace_back(std::string(group), step);
    return false;
}

bool Topology::isolated(int node) const {
    const AtNode* n = find(node);
    return n == nullptr || n->elements == 0;
}

void GridLines::add(int other, int grid) {
    for (std::pair<int, int>& line : m_inline)
        if (line.second == 0) {
            line = {other, grid};
            return;
        }
    m_more.change().emplace_back(other, grid);
}

void GridLines::remove(int other, int grid) {
    for (std::pair<int, int>& line : m_inline)
        if (line == std::pair(other, grid)) line = {0, 0};
    if (!m_more.get().empty()) std::erase(m_more.change(), std::pair(other, grid));
}

int GridLines::first(int other) const {
    int lowest = 0;
    const auto take = [&](const std::pair<int, int>& line) {
        if (line.first == other && line.second != 0 && (lowest == 0 || line.second < lowest)) lowest = line.second;
    };
    for (const std::pair<int, int>& line : m_inline)
        take(line);
    for (const std::pair<int, int>& line : m_more.get())
        take(line);
    return lowest;
}

void Topology::addGrid(int node1, int node2, int grid) {
    at(std::min(node1, node2)).grids.add(std::max(node1, node2), grid);
}

void Topology::removeGrid(int node1, int node2, int grid) {
    auto it = m_nodes.find(std::min(node1, node2));
    if (it != m_nodes.end()) it->second.grids.remove(std::max(node1, node2), grid);
}

int Topology::firstGrid(int node1, int node2) const {
    const AtNode* n = find(std::min(node1, node2));
    return n == nullptr ? 0 : n->grids.first(std::max(node1, node2));
}

} // namespace host::bek::detail
