// What stands at each node of the host-model stand-in: element ends, group uses and grid lines.
#include "bek/model_state.h"

#include <algorithm>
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
        std::vector<std::pair<std::string, int>>& groups = at(node).groups;
        auto count = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == group; });
        if (step > 0) {
            if (count == groups.end())
                groups.emplace_back(std::string(group), 1);
            else
                ++count->second;
            continue;
        }
        if (count == groups.end() || --count->second > 0) continue;
        // The last element of the group at this node is gone: so is the group's block on the node.
        groups.erase(count);
        if (auto n = state().model.nodes.find(node); n != state().model.nodes.end()) {
            const std::string key = "TELO_ID:" + std::string(group);
            if (n->second.blocks().contains(key)) n->second.changeBlocks().erase(key);
        }
    }
}

bool Topology::isolated(int node) const {
    const AtNode* n = find(node);
    return n == nullptr || n->elements == 0;
}

void Topology::addGrid(int node1, int node2, int grid) {
    at(std::min(node1, node2)).grids.emplace_back(std::max(node1, node2), grid);
}

void Topology::removeGrid(int node1, int node2, int grid) {
    auto it = m_nodes.find(std::min(node1, node2));
    if (it == m_nodes.end()) return;
    std::vector<std::pair<int, int>>& grids = it->second.grids;
    std::erase(grids, std::pair<int, int>(std::max(node1, node2), grid));
}

int Topology::firstGrid(int node1, int node2) const {
    const AtNode* n = find(std::min(node1, node2));
    if (n == nullptr) return 0;
    const int other = std::max(node1, node2);
    int first = 0;
    for (const auto& [to, grid] : n->grids)
        if (to == other && (first == 0 || grid < first)) first = grid;
    return first;
}

} // namespace host::bek::detail
