// JSON written straight into a stream, laid out exactly as JsonCpp's stream writer lays out the same tree
// (the indentation given, keys followed by " : ", an object or a list of containers opened on a line of its
// own, a list of scalars on one line when it is short), so that a large model is written record by record
// without a tree of the whole model or a copy of its text. The caller gives the keys of each object in
// sorted (bytewise) order, as JsonCpp's objects keep them.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace host::bek {

class StyledJson {
public:
    struct Style {
        const char* indentation; // per level
        int precision;           // significant digits of a number
        bool specialFloats;      // NaN and Infinity as such; otherwise null and ±1e+9999, as JsonCpp writes them
    };
    StyledJson(std::ostream& out, Style style);
    ~StyledJson();
    StyledJson(const StyledJson&) = delete;
    StyledJson& operator=(const StyledJson&) = delete;

    // An object as a value (of the key given last, of the list entry opened last, or the root).
    void beginObject();
    void key(std::string_view name);
    // A key given as its JSON text, quotes and escapes included.
    void quotedKey(std::string_view json);
    void endObject();
    // A list whose entries are objects or lists; item() comes before each entry.
    void beginList();
    void item();
    void endList();

    // A map of texts (a std::map of strings, or a PropertyTexts, whose keys come quoted) as an object in
    // key order.
    template <class Texts> void textsObject(const Texts& texts) {
        beginObject();
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            if constexpr (requires { it.quotedKey(); })
                quotedKey(it.quotedKey());
            else
                key((*it).first);
            text((*it).second);
        }
        endObject();
    }

    // Scalars as a value.
    void text(std::string_view value);
    void integer(long long value);
    void number(double value);
    void boolean(bool value);
    // A list of scalars: one entry per line when the entries do not fit one short line.
    template <class Range, class Append> void scalars(const Range& values, Append append) {
        m_scratch.clear();
        m_ends.clear();
        for (const auto& v : values) {
            append(*this, v);
            m_ends.push_back(m_scratch.size());
        }
        writeScalarList();
    }
    void numbers(const std::vector<double>& values);
    void integers(const std::vector<int>& values);

    // Appends a scalar's text to the scratch text of a list of scalars.
    void appendText(std::string_view value) { appendQuoted(m_scratch, value); }
    void appendInteger(long long value) { appendIntegerText(m_scratch, value); }
    void appendNumber(double value) { appendNumberText(m_scratch, value); }

    // Ends the root value with a line feed and writes what is buffered.
    void finish();

private:
    struct Frame {
        bool list = false;
        bool opened = false; // the first key or entry has been written
    };
    void writeIndent();
    void writeWithIndent(std::string_view s);
    void open(char bracket);
    void close(char bracket, const char* empty);
    void writeScalarList();
    void appendQuoted(std::string& out, std::string_view value) const;
    static void appendIntegerText(std::string& out, long long value);
    void appendNumberText(std::string& out, double value) const;
    void spill();

    std::ostream& m_out;
    Style m_style;
    std::string m_buffer;
    std::string m_indent; // a line feed and the current indentation
    bool m_indented = true;
    std::vector<Frame> m_frames;
    std::string m_scratch;           // the texts of a list of scalars, one after another
    std::vector<std::size_t> m_ends; // where each of them ends
};

} // namespace host::bek
