// A table of records by id for the host-model stand-in: the records of one kind (nodes, elements, grids)
// in ascending order of id, with the part of a std::map's interface that their users take (find, at,
// contains, emplace, erase, iteration over (id, record) pairs). The records lie in one vector in id order,
// found through a table from id to place that starts at the lowest id while the ids are dense (as the ids
// the host gives are, even when every regeneration gives new ones above all before and the old ones go),
// else by a binary search; a removed record leaves a gap until the gaps outnumber the records. So a record
// costs no heap block of its own, and finding one by id touches two places whatever the size of the model
// and however long it has been worked on.
//
// Adding a record may move the others (as the vector grows), and so may removing one when it closes the
// gaps: pointers and references into the table hold only until its next change.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "bek/large_pages.h"

namespace host::bek {

template <class T> class IdTable {
public:
    using key_type = int;
    using mapped_type = T;
    using value_type = std::pair<int, T>;

    template <bool Const> class basic_iterator {
        using Table = std::conditional_t<Const, const IdTable, IdTable>;

    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = IdTable::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const value_type&, value_type&>;
        using pointer = std::conditional_t<Const, const value_type*, value_type*>;

        basic_iterator() = default;
        basic_iterator(Table* table, std::size_t place) : m_table(table), m_place(place) { skipGaps(); }
        operator basic_iterator<true>() const { return basic_iterator<true>(m_table, m_place); }
        reference operator*() const { return m_table->m_items[m_place]; }
        pointer operator->() const { return &m_table->m_items[m_place]; }
        basic_iterator& operator++() {
            ++m_place;
            skipGaps();
            return *this;
        }
        basic_iterator operator++(int) {
            basic_iterator old = *this;
            ++*this;
            return old;
        }
        friend bool operator==(const basic_iterator& a, const basic_iterator& b) {
            return a.m_place == b.m_place;
        }
        std::size_t place() const { return m_place; }

    private:
        void skipGaps() {
            while (m_place < m_table->m_items.size() && !m_table->m_live[m_place])
                ++m_place;
        }
        Table* m_table = nullptr;
        std::size_t m_place = 0;
    };
    using iterator = basic_iterator<false>;
    using const_iterator = basic_iterator<true>;

    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    void clear() { *this = IdTable(); }

    iterator begin() { return iterator(sorted(), 0); }
    iterator end() { return iterator(this, m_items.size()); }
    const_iterator begin() const { return const_iterator(sorted(), 0); }
    const_iterator end() const { return const_iterator(this, m_items.size()); }
    // The record of the largest id, as a map's rbegin() gives it; null when the table is empty.
    const value_type* rbegin() const {
        sorted();
        std::size_t place = m_items.size();
        while (place > 0 && !m_live[place - 1])
            --place;
        return place > 0 ? &m_items[place - 1] : nullptr;
    }

    iterator find(int id) { return iterator(this, placeOf(id)); }
    const_iterator find(int id) const { return const_iterator(this, placeOf(id)); }
    bool contains(int id) const { return placeOf(id) != m_items.size(); }
    std::size_t count(int id) const { return contains(id) ? 1 : 0; }
    T& at(int id) {
        const std::size_t place = placeOf(id);
        if (place == m_items.size()) throw std::out_of_range("IdTable::at: no record " + std::to_string(id));
        return m_items[place].second;
    }
    const T& at(int id) const { return const_cast<IdTable*>(this)->at(id); }

    // Adds the record under the id unless the id is taken; the place of the id and whether it was added.
    std::pair<iterator, bool> emplace(int id, T record) {
        const std::size_t existing = placeOf(id);
        if (existing != m_items.size()) return {iterator(this, existing), false};
        if (!m_items.empty() && id < m_items.back().first) m_sorted = false;
        const std::size_t place = m_items.size();
        m_items.emplace_back(id, std::move(record));
        m_live.push_back(1);
        ++m_count;
        if (m_sorted) index(place);
        return {iterator(this, place), true};
    }
    iterator emplace_hint(const_iterator, int id, T record) { return emplace(id, std::move(record)).first; }

    iterator erase(const_iterator it) {
        const std::size_t place = it.place();
        if (place >= m_items.size() || !m_live[place]) return end();
        const int id = m_items[place].first;
        m_live[place] = 0;
        m_items[place].second = T{};
        if (id >= m_base && static_cast<std::size_t>(id - m_base) < m_places.size())
            m_places[static_cast<std::size_t>(id - m_base)] = kNone;
        --m_count;
        ++m_gaps;
        iterator next(this, place + 1);
        if (m_gaps < kGapsBeforeClosing || m_gaps <= m_count) return next;
        // Closing the gaps moves the records: the next one is found again by its id.
        const bool last = next == end();
        const int nextId = last ? 0 : next->first;
        closeGaps();
        rebuild();
        return last ? end() : find(nextId);
    }
    std::size_t erase(int id) {
        const_iterator it = find(id);
        if (it == end()) return 0;
        erase(it);
        return 1;
    }

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    // Ids less than kDenseFactor times the record count, and this far beyond, above the lowest id get a
    // place in the table by id; larger ones (a model file may give any positive id) are found by a binary
    // search instead, so that memory follows the records. The factor leaves room for the ids that a
    // regeneration of a model's copies gives anew (each above all before) while the old ones still stand.
    static constexpr std::size_t kDenseFactor = 8;
    static constexpr std::size_t kDenseSlack = 4096;
    // Gaps left by removed records are closed when there are more of them than records, and at least this
    // many.
    static constexpr std::size_t kGapsBeforeClosing = 64;

    // The table sorted by id (the ids of a model file may come in any order), for iteration and search.
    const IdTable* sorted() const {
        if (m_sorted) return this;
        closeGaps();
        std::sort(m_items.begin(), m_items.end(),
                  [](const value_type& a, const value_type& b) { return a.first < b.first; });
        m_sorted = true;
        rebuild();
        return this;
    }
    // Moves the records down over the gaps, in place and in their order, so that the vector keeps its
    // room for the records to come.
    void closeGaps() const {
        std::size_t to = 0;
        for (std::size_t from = 0; from < m_items.size(); ++from) {
            if (!m_live[from]) continue;
            if (to != from) m_items[to] = std::move(m_items[from]);
            ++to;
        }
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(to), m_items.end());
        m_live.assign(to, 1);
        m_gaps = 0;
    }
    IdTable* sorted() {
        static_cast<const IdTable*>(this)->sorted();
        return this;
    }
    // m_items.size() when the id is not there.
    std::size_t placeOf(int id) const {
        sorted();
        if (id < 0) return m_items.size();
        if (id >= m_base) {
            const auto key = static_cast<std::size_t>(id - m_base);
            if (key < m_places.size()) return m_places[key] == kNone ? m_items.size() : m_places[key];
        }
        auto it = std::lower_bound(m_items.begin(), m_items.end(), id,
                                   [](const value_type& item, int wanted) { return item.first < wanted; });
        const auto place = static_cast<std::size_t>(it - m_items.begin());
        return it != m_items.end() && it->first == id && m_live[place] ? place : m_items.size();
    }
    void index(std::size_t place) const {
        const int id = m_items[place].first;
        if (id >= m_base && static_cast<std::size_t>(id - m_base) < m_places.size()) {
            m_places[static_cast<std::size_t>(id - m_base)] = static_cast<std::uint32_t>(place);
            return;
        }
        // Beyond the table: it grows when the id lies within the dense limit of the lowest id present.
        const int lowest = lowestId();
        if (id < lowest) return; // found by the binary search
        const auto span = static_cast<std::size_t>(id - lowest);
        if (span >= denseLimit()) return; // found by the binary search
        m_places.resize(std::max(span + 1, 2 * m_places.size()), kNone);
        rebuild();
    }
    std::size_t denseLimit() const { return kDenseFactor * m_items.size() + kDenseSlack; }
    // The lowest id present (the records are in id order), not below 0; 0 when there is none.
    int lowestId() const {
        for (std::size_t place = 0; place < m_items.size(); ++place)
            if (m_live[place]) return std::max(0, m_items[place].first);
        return 0;
    }
    void rebuild() const {
        // The table by id starts at the lowest id present and covers as many ids as it covered, up to the
        // dense limit of the present records.
        m_base = lowestId();
        const std::size_t want = std::min(m_places.size(), denseLimit());
        m_places.assign(want, kNone);
        for (std::size_t place = 0; place < m_items.size(); ++place) {
            const int id = m_items[place].first;
            if (m_live[place] && id >= m_base && static_cast<std::size_t>(id - m_base) < want)
                m_places[static_cast<std::size_t>(id - m_base)] = static_cast<std::uint32_t>(place);
        }
    }

    template <class V> using Vector = std::vector<V, LargePageAllocator<V>>;
    mutable Vector<value_type> m_items;     // by place; ascending ids once sorted
    mutable Vector<char> m_live;            // by place: 0 for a removed record's gap
    mutable Vector<std::uint32_t> m_places; // by id from m_base: the place, or kNone; ids beyond are searched
    mutable int m_base = 0;                 // the id of m_places[0]
    mutable bool m_sorted = true;
    std::size_t m_count = 0; // live records
    mutable std::size_t m_gaps = 0;
};

} // namespace host::bek
