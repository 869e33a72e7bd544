// A map from text keys to values kept as one sorted vector, with the part of a std::map's interface that
// its users take. A node holds a few flags and blocks of texts; a tree would scatter each of them over the
// heap in blocks of its own.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host::bek {

template <class V> class FlatMap {
public:
    using value_type = std::pair<std::string, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    FlatMap() = default;
    FlatMap(std::initializer_list<value_type> items) {
        for (const value_type& item : items) (*this)[item.first] = item.second;
    }
    FlatMap& operator=(const std::map<std::string, V>& map) {
        m_items.assign(map.begin(), map.end());
        return *this;
    }

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    void clear() { m_items.clear(); }

    iterator find(std::string_view key) {
        const iterator it = lower(key);
        return it != m_items.end() && it->first == key ? it : m_items.end();
    }
    const_iterator find(std::string_view key) const { return const_cast<FlatMap*>(this)->find(key); }
    bool contains(std::string_view key) const { return find(key) != end(); }
    std::size_t count(std::string_view key) const { return contains(key) ? 1 : 0; }
    const V& at(std::string_view key) const {
        const const_iterator it = find(key);
        if (it == end()) throw std::out_of_range("FlatMap::at: no key " + std::string(key));
        return it->second;
    }
    // The value of the key, made empty first when the key is new.
    V& operator[](std::string_view key) {
        iterator it = lower(key);
        if (it == m_items.end() || it->first != key) it = m_items.insert(it, value_type(std::string(key), V{}));
        return it->second;
    }
    std::size_t erase(std::string_view key) {
        const iterator it = find(key);
        if (it == m_items.end()) return 0;
        m_items.erase(it);
        return 1;
    }

    friend bool operator==(const FlatMap& a, const FlatMap& b) { return a.m_items == b.m_items; }
    friend bool operator==(const FlatMap& a, const std::map<std::string, V>& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
                   return x.first == y.first && x.second == y.second;
               });
    }

private:
    iterator lower(std::string_view key) {
        return std::lower_bound(m_items.begin(), m_items.end(), key,
                                [](const value_type& item, std::string_view k) { return item.first < k; });
    }

    std::vector<value_type> m_items; // ascending key
};

} // namespace host::bek
