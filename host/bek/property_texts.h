// The text properties of a host element, kept compactly: an element carries some twenty of them, and a
// large model has many thousand elements. The keys are interned once for the program (the host knows a
// few dozen property names), the values lie back to back in one string; entries are in ascending key
// order, as a std::map of the same texts would iterate them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host::bek {

class PropertyTexts {
public:
    using Map = std::map<std::string, std::string>;
    // (key, value); the key lives as long as the program, the value as long as the texts are unchanged.
    using value_type = std::pair<const std::string&, std::string_view>;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = PropertyTexts::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = value_type;
        struct pointer {
            value_type pair;
            const value_type* operator->() const { return &pair; }
        };

        const_iterator() = default;
        const_iterator(const PropertyTexts* texts, std::size_t place) : m_texts(texts), m_place(place) {}
        reference operator*() const { return m_texts->entry(m_place); }
        // The key as a JSON text, quoted as the document writer quotes it.
        const std::string& quotedKey() const { return m_texts->quotedKey(m_place); }
        pointer operator->() const { return {m_texts->entry(m_place)}; }
        const_iterator& operator++() {
            ++m_place;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator old = *this;
            ++m_place;
            return old;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.m_place == b.m_place; }

    private:
        const PropertyTexts* m_texts = nullptr;
        std::size_t m_place = 0;
    };
    using iterator = const_iterator;

    PropertyTexts() = default;
    PropertyTexts(const Map& map) { assign(map); } // NOLINT: as a map of the same texts converts
    PropertyTexts& operator=(const Map& map) {
        assign(map);
        return *this;
    }

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, m_entries.size()); }
    const_iterator find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != end(); }
    std::size_t count(std::string_view key) const { return contains(key) ? 1 : 0; }
    // A copy of the value of the key; std::out_of_range when there is none, as a map's at().
    std::string at(std::string_view key) const;

    Map toMap() const;
    operator Map() const { return toMap(); } // NOLINT: for code that takes the texts as a map

    friend bool operator==(const PropertyTexts& a, const PropertyTexts& b) {
        return a.m_entries == b.m_entries && a.m_values == b.m_values;
    }
    friend bool operator==(const PropertyTexts& a, const Map& b);

private:
    struct Entry {
        std::uint32_t key; // in the program's key table
        std::uint32_t end; // of the value in m_values; it starts where the entry before ends
        friend bool operator==(const Entry&, const Entry&) = default;
    };
    void assign(const Map& map);
    value_type entry(std::size_t place) const;
    const std::string& quotedKey(std::size_t place) const;

    std::vector<Entry> m_entries; // ascending key
    std::string m_values;
};

} // namespace host::bek
