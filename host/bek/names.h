// The names of the host-model stand-in's records: the keys of element properties, the kinds of sections,
// the names of their dimensions and of library sections. A model holds many thousand records but only a
// few dozen names, so each name is kept once for the program in a table, and a record holds its number.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace host::bek {

namespace names {
std::uint32_t intern(std::string_view text);               // the text's number, given on first sight
bool lookup(std::string_view text, std::uint32_t& number); // false for a text never interned
const std::string& text(std::uint32_t number);             // lives as long as the program
const std::string& quoted(std::uint32_t number);           // the text as a JSON string
} // namespace names

// A name of the table, held as its number: four bytes in a record, compared by number, ordered by text.
class Name {
public:
    Name() = default; // the empty text
    explicit Name(std::string_view text) : m_number(names::intern(text)) {}
    Name& operator=(std::string_view text) {
        m_number = names::intern(text);
        return *this;
    }

    const std::string& str() const { return names::text(m_number); }
    operator const std::string&() const { return str(); } // NOLINT: reads as the text it names
    bool empty() const { return m_number == 0; }

    friend bool operator==(const Name& a, const Name& b) { return a.m_number == b.m_number; }
    friend bool operator==(const Name& a, std::string_view b) { return a.str() == b; }
    friend bool operator<(const Name& a, const Name& b) {
        return a.m_number != b.m_number && a.str() < b.str();
    }
    friend std::ostream& operator<<(std::ostream& out, const Name& name);

private:
    std::uint32_t m_number = 0; // the empty text is number 0
};

} // namespace host::bek
