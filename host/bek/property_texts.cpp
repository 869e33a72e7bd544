/*
 * Packs a map of texts into one shared block and reads it back by place or by key. assign() alone
 * builds blocks; the other methods rely on its layout, in which entries ascend by key and each
 * stores only where its value ends. A block is filled completely before an object takes it, and a
 * change means a new block, so objects can share one.
 */
#include "bek/property_texts.h"

#include "bek/names.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace host::bek {

void PropertyTexts::assign(const Map& map) {
    if (map.empty()) {
        m_block.reset();
        return;
    }
    // The texts given last, whose block the next texts that are the same share.
    static PropertyTexts* last = new PropertyTexts(); // never destroyed
    if (last->m_block && last->holds(map)) {
        m_block = last->m_block;
        return;
    }
    std::size_t length = 0;
    for (const auto& [key, value] : map) length += value.size();
    // Ends and length are kept in 32 bits, so the total is checked before the casts below could
    // cut it.
    if (length > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("property texts too long");
    const Header counts{static_cast<std::uint32_t>(map.size()), static_cast<std::uint32_t>(length)};
    Shared<Header> block = Shared<Header>::make(tailOf(counts), counts);
    auto* entries = reinterpret_cast<Entry*>(block.tailToFill());
    char* values = reinterpret_cast<char*>(entries + map.size());
    // For {"a": "xy", "b": "z"} the ends become 2 and 3, and the values "xyz"; entry(1) then reads
    // from 2 up to 3, "z".
    std::uint32_t end = 0;
    for (const auto& [key, value] : map) {
        std::memcpy(values + end, value.data(), value.size());
        end += static_cast<std::uint32_t>(value.size());
        *entries++ = Entry{names::intern(key), end};
    }
    m_block = std::move(block);
    // This reference keeps the block alive after its elements are gone, until different non-empty
    // texts are assigned.
    last->m_block = m_block;
}

// Both sides ascend by key, so one pass comparing them pairwise is enough.
bool PropertyTexts::holds(const Map& map) const {
    if (size() != map.size()) return false;
    const Entry* entries = this->entries();
    const std::string_view values = this->values();
    std::size_t place = 0, start = 0;
    for (const auto& [key, value] : map) {
        const Entry& e = entries[place++];
        if (names::text(e.key) != key || values.substr(start, e.end - start) != value) return false;
        start = e.end;
    }
    return true;
}

std::size_t PropertyTexts::tailOf(const Header& h) {
    return sizeof(Entry) * h.count + h.length;
}

// operator== compares these raw bytes, which works because an Entry is two 32-bit numbers without
// padding and a key is stored as its interned number.
std::string_view PropertyTexts::tail() const {
    return {reinterpret_cast<const char*>(m_block.tail()), tailOf(header())};
}

PropertyTexts::value_type PropertyTexts::entry(std::size_t place) const {
    const Entry* entries = this->entries();
    const std::uint32_t start = place == 0 ? 0 : entries[place - 1].end;
    return {names::text(entries[place].key), values().substr(start, entries[place].end - start)};
}

const std::string& PropertyTexts::quotedKey(std::size_t place) const {
    return names::quoted(entries()[place].key);
}

PropertyTexts::const_iterator PropertyTexts::find(std::string_view key) const {
    std::uint32_t number = 0;
    if (empty() || !names::lookup(key, number)) return end();
    const Entry* entries = this->entries();
    const std::size_t count = size();
    // Entries are ordered by key text, not by number, so the numbers cannot be searched by halves.
    for (std::size_t place = 0; place < count; ++place)
        if (entries[place].key == number) return const_iterator(this, place);
    return end();
}

std::string PropertyTexts::at(std::string_view key) const {
    const const_iterator it = find(key);
    if (it == end()) throw std::out_of_range("no property " + std::string(key));
    return std::string(it->second);
}

PropertyTexts::Map PropertyTexts::toMap() const {
    Map map;
    // Keys ascend, so each one belongs at the end and the hint spares a search.
    for (const auto& [key, value] : *this) map.emplace_hint(map.end(), key, value);
    return map;
}

bool operator==(const PropertyTexts& a, const PropertyTexts::Map& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.first == y.first && x.second == y.second;
           });
}

} // namespace host::bek
