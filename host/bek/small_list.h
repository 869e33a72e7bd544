// A short list for the records of the host-model stand-in: up to N items lie in the record itself, as most
// records have no more, and a longer list moves into a vector of its own. So the many small lists of a large
// model (the dimensions of its sections, defined anew at every regeneration) take no heap block each, and
// the heap keeps the model's other parts close together; a longer list costs the record one pointer. Order is
// kept; removal shifts the later items down.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "bek/names.h"
#include "bek/out_of_line.h"

namespace host::bek {

template <class T, std::size_t N> class SmallList {
    static_assert(N > 0 && N < 256, "the inline count is kept in a byte");

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    iterator begin() { return more().empty() ? m_inline.data() : m_more.change().data(); }
    iterator end() { return begin() + size(); }
    const_iterator begin() const { return more().empty() ? m_inline.data() : more().data(); }
    const_iterator end() const { return begin() + size(); }
    std::size_t size() const { return more().empty() ? m_count : more().size(); }
    bool empty() const { return size() == 0; }

    template <class... Args> T& emplace_back(Args&&... args) {
        if (more().empty() && m_count < N) return m_inline[m_count++] = T(std::forward<Args>(args)...);
        std::vector<T>& list = m_more.change();
        if (list.empty()) {
            list.reserve(2 * N);
            list.assign(std::make_move_iterator(m_inline.begin()),
                        std::make_move_iterator(m_inline.begin() + m_count));
            clearInline();
        }
        return list.emplace_back(std::forward<Args>(args)...);
    }
    // Removes the item, the later ones moving down; the place of the item after it.
    iterator erase(const_iterator item) {
        const auto at = static_cast<std::size_t>(item - begin());
        if (!more().empty()) {
            std::vector<T>& list = m_more.change();
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
            return begin() + at;
        }
        std::move(m_inline.begin() + at + 1, m_inline.begin() + m_count, m_inline.begin() + at);
        m_inline[--m_count] = T();
        return begin() + at;
    }
    void clear() {
        m_more = OutOfLine<std::vector<T>>();
        clearInline();
    }

    friend bool operator==(const SmallList& a, const SmallList& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    const std::vector<T>& more() const { return m_more.get(); }
    void clearInline() {
        for (std::size_t i = 0; i < m_count; ++i)
            m_inline[i] = T();
        m_count = 0;
    }

    std::array<T, N> m_inline{};
    std::uint8_t m_count = 0;         // items in m_inline while there is no longer list
    OutOfLine<std::vector<T>> m_more; // every item, once there are more than N
};

// The dimensions of a section: (name, value) as passed, two in the section itself.
using Dimensions = SmallList<std::pair<Name, double>, 2>;

} // namespace host::bek
