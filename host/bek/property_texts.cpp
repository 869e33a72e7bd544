#include "bek/property_texts.h"

#include "kx/kx_file.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <stdexcept>
#include <unordered_map>

namespace host::bek {

namespace {

// The property names met so far, each once, for the life of the program, with their JSON texts; a name's
// number is its place.
struct KeyTable {
    std::deque<std::string> texts;             // a deque, so that the texts never move
    std::vector<const std::string*> names;     // by number
    std::vector<const std::string*> quoted;    // by number
    std::unordered_map<std::string_view, std::uint32_t> numbers;

    std::uint32_t intern(const std::string& name) {
        if (auto it = numbers.find(name); it != numbers.end()) return it->second;
        const auto number = static_cast<std::uint32_t>(names.size());
        names.push_back(&texts.emplace_back(name));
        std::string json;
        kx_detail::appendJsonString(json, name);
        quoted.push_back(&texts.emplace_back(std::move(json)));
        numbers.emplace(*names.back(), number);
        return number;
    }
    bool lookup(std::string_view name, std::uint32_t& number) const {
        const auto it = numbers.find(name);
        if (it == numbers.end()) return false;
        number = it->second;
        return true;
    }
};

KeyTable& keys() {
    static KeyTable* table = new KeyTable(); // never destroyed: texts may outlive other statics
    return *table;
}

} // namespace

void PropertyTexts::assign(const Map& map) {
    if (map.empty()) {
        m_block.reset();
        return;
    }
    // The block given last, shared by the next texts that are the same.
    static std::shared_ptr<const Block>* last = new std::shared_ptr<const Block>(); // never destroyed
    if (const Block* b = last->get(); b && holds(*b, map)) {
        m_block = *last;
        return;
    }
    std::size_t length = 0;
    for (const auto& [key, value] : map) length += value.size();
    if (length > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("property texts too long");
    auto block = std::make_shared<Block>();
    block->entries.reserve(map.size());
    block->values.reserve(length);
    KeyTable& table = keys();
    for (const auto& [key, value] : map) {
        block->values += value;
        block->entries.push_back({table.intern(key), static_cast<std::uint32_t>(block->values.size())});
    }
    m_block = std::move(block);
    *last = m_block;
}

bool PropertyTexts::holds(const Block& block, const Map& map) {
    if (block.entries.size() != map.size()) return false;
    const std::string_view values = block.values;
    std::size_t place = 0, start = 0;
    for (const auto& [key, value] : map) {
        const Entry& e = block.entries[place++];
        if (*keys().names[e.key] != key || values.substr(start, e.end - start) != value) return false;
        start = e.end;
    }
    return true;
}

PropertyTexts::value_type PropertyTexts::entry(std::size_t place) const {
    const std::vector<Entry>& entries = m_block->entries;
    const std::uint32_t start = place == 0 ? 0 : entries[place - 1].end;
    return {*keys().names[entries[place].key],
            std::string_view(m_block->values).substr(start, entries[place].end - start)};
}

const std::string& PropertyTexts::quotedKey(std::size_t place) const {
    return *keys().quoted[m_block->entries[place].key];
}

PropertyTexts::const_iterator PropertyTexts::find(std::string_view key) const {
    std::uint32_t number = 0;
    if (!keys().lookup(key, number)) return end();
    for (std::size_t place = 0; place < size(); ++place)
        if (m_block->entries[place].key == number) return const_iterator(this, place);
    return end();
}

std::string PropertyTexts::at(std::string_view key) const {
    const const_iterator it = find(key);
    if (it == end()) throw std::out_of_range("no property " + std::string(key));
    return std::string(it->second);
}

PropertyTexts::Map PropertyTexts::toMap() const {
    Map map;
    for (const auto& [key, value] : *this) map.emplace_hint(map.end(), key, value);
    return map;
}

bool operator==(const PropertyTexts& a, const PropertyTexts::Map& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.first == y.first && x.second == y.second;
           });
}

} // namespace host::bek
