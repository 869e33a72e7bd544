// The text properties of a host element, kept compactly: an element carries some twenty of them, and a
// large model has many thousand elements. The keys are interned once for the program (names.h: the host
// knows a few dozen property names), and the entries, in ascending key order as a std::map of the same texts
// would iterate them, lie in one heap block with the values back to back after them: reading a property
// touches that block alone. The texts never change once given, so elements given the same texts one
// after another (as the elements of one placed copy are) share one block of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bek/shared_block.h"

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

    std::size_t size() const { return m_block ? header().count : 0; }
    bool empty() const { return size() == 0; }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }
    const_iterator find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != end(); }
    std::size_t count(std::string_view key) const { return contains(key) ? 1 : 0; }
    // A copy of the value of the key; std::out_of_range when there is none, as a map's at().
    std::string at(std::string_view key) const;

    Map toMap() const;
    operator Map() const { return toMap(); } // NOLINT: for code that takes the texts as a map

    friend bool operator==(const PropertyTexts& a, const PropertyTexts& b) {
        if (a.m_block == b.m_block) return true;
        if (!a.m_block || !b.m_block) return a.empty() && b.empty();
        return a.header().count == b.header().count && a.header().length == b.header().length &&
               a.tail() == b.tail();
    }
    friend bool operator==(const PropertyTexts& a, const Map& b);

private:
    struct Entry {
        std::uint32_t key; // in the program's table of names
        std::uint32_t end; // of the value in the block's values; it starts where the entry before ends
    };
    // A block: the header, then its entries in ascending key and the values back to back, in the bytes
    // after the header, which begin to exist as they are written: a read touches one place, and so does
    // the last owner's release.
    struct Header {
        std::uint32_t count = 0;  // entries
        std::uint32_t length = 0; // bytes of the values
    };
    void assign(const Map& map);
    bool holds(const Map& map) const; // exactly the texts of the map
    value_type entry(std::size_t place) const;
    const std::string& quotedKey(std::size_t place) const;
    const Header& header() const { return *m_block; }
    const Entry* entries() const { return reinterpret_cast<const Entry*>(m_block.tail()); }
    std::string_view values() const {
        return {reinterpret_cast<const char*>(entries() + header().count), header().length};
    }
    static std::size_t tailOf(const Header& counts); // the bytes after the header that the counts describe
    std::string_view tail() const;                   // the entries and the values

    Shared<Header> m_block; // null for no texts
};

} // namespace host::bek
