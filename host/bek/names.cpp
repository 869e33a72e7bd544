#include "bek/names.h"

#include "kx/kx_file.h"

#include <deque>
#include <ostream>
#include <unordered_map>
#include <vector>

namespace host::bek {

namespace {

// The names met so far, each once, with their JSON texts; a name's number is its place, the empty text's 0.
struct Table {
    std::deque<std::string> texts;          // a deque, so that the texts never move
    std::vector<const std::string*> names;  // by number
    std::vector<const std::string*> quoted; // by number
    std::unordered_map<std::string_view, std::uint32_t> numbers;

    Table() { intern(""); }
    std::uint32_t intern(std::string_view name) {
        if (auto it = numbers.find(name); it != numbers.end()) return it->second;
        const auto number = static_cast<std::uint32_t>(names.size());
        names.push_back(&texts.emplace_back(name));
        std::string json;
        kx_detail::appendJsonString(json, *names.back());
        quoted.push_back(&texts.emplace_back(std::move(json)));
        numbers.emplace(*names.back(), number);
        return number;
    }
};

Table& table() {
    static Table* names = new Table(); // never destroyed: names may outlive other statics
    return *names;
}

} // namespace

namespace names {

std::uint32_t intern(std::string_view text) {
    return table().intern(text);
}

bool lookup(std::string_view text, std::uint32_t& number) {
    const Table& t = table();
    const auto it = t.numbers.find(text);
    if (it == t.numbers.end()) return false;
    number = it->second;
    return true;
}

const std::string& text(std::uint32_t number) {
    return *table().names[number];
}

const std::string& quoted(std::uint32_t number) {
    return *table().quoted[number];
}

} // namespace names

std::ostream& operator<<(std::ostream& out, const Name& name) {
    return out << name.str();
}

} // namespace host::bek
