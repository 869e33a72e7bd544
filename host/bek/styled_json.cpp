#include "bek/styled_json.h"

#include "kx/kx_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace host::bek {
namespace {

// The buffered text goes to the stream in pieces of about this size.
constexpr std::size_t kSpill = 1 << 16;
// JsonCpp's right margin: a list of scalars whose one-line text reaches it takes a line per entry.
constexpr std::size_t kRightMargin = 74;

} // namespace

StyledJson::StyledJson(std::ostream& out, Style style) : m_out(out), m_style(style), m_indent("\n") {
    m_buffer.reserve(kSpill + 4096);
}

StyledJson::~StyledJson() {
    spill();
}

void StyledJson::spill() {
    if (m_buffer.empty()) return;
    m_out.write(m_buffer.data(), static_cast<std::streamsize>(m_buffer.size()));
    m_buffer.clear();
}

void StyledJson::writeIndent() {
    m_buffer += m_indent;
}

void StyledJson::writeWithIndent(std::string_view s) {
    if (!m_indented) writeIndent();
    m_buffer += s;
    m_indented = false;
}

// The first key or entry of a container opens it; an empty one is written as "{}" or "[]" when it closes.
void StyledJson::open(char bracket) {
    Frame& f = m_frames.back();
    if (f.opened) {
        m_buffer += ',';
        return;
    }
    writeWithIndent(std::string_view(&bracket, 1));
    m_indent += m_style.indentation;
    f.opened = true;
}

void StyledJson::close(char bracket, const char* empty) {
    const bool opened = m_frames.back().opened;
    m_frames.pop_back();
    if (!opened) {
        m_buffer += empty;
        return;
    }
    m_indent.resize(m_indent.size() - std::string_view(m_style.indentation).size());
    writeWithIndent(std::string_view(&bracket, 1));
    if (m_buffer.size() >= kSpill) spill();
}

void StyledJson::beginObject() {
    m_frames.push_back(Frame{false, false});
}

void StyledJson::key(std::string_view name) {
    open('{');
    if (!m_indented) m_buffer += m_indent;
    appendQuoted(m_buffer, name);
    m_indented = false;
    m_buffer.append(" : ", 3);
}

void StyledJson::quotedKey(std::string_view json) {
    open('{');
    if (!m_indented) m_buffer += m_indent;
    m_buffer += json;
    m_indented = false;
    m_buffer.append(" : ", 3);
}

void StyledJson::endObject() {
    close('}', "{}");
}

void StyledJson::beginList() {
    m_frames.push_back(Frame{true, false});
}

void StyledJson::item() {
    // The entry before may have left the line as it found it (a short list of scalars).
    if (m_frames.back().opened) m_indented = false;
    open('[');
    if (!m_indented) writeIndent();
    m_indented = true;
}

void StyledJson::endList() {
    if (m_frames.back().opened) m_indented = false;
    close(']', "[]");
}

void StyledJson::text(std::string_view value) {
    appendQuoted(m_buffer, value);
}

void StyledJson::integer(long long value) {
    appendIntegerText(m_buffer, value);
}

void StyledJson::number(double value) {
    appendNumberText(m_buffer, value);
}

void StyledJson::boolean(bool value) {
    m_buffer += value ? "true" : "false";
}

void StyledJson::numbers(const std::vector<double>& values) {
    scalars(values, [](StyledJson& j, double v) { j.appendNumber(v); });
}

void StyledJson::integers(const std::vector<int>& values) {
    scalars(values, [](StyledJson& j, int v) { j.appendInteger(v); });
}

void StyledJson::writeScalarList() {
    const std::size_t size = m_ends.size();
    if (size == 0) {
        m_buffer += "[]";
        return;
    }
    const bool multiLine = size * 3 >= kRightMargin || 4 + (size - 1) * 2 + m_scratch.size() >= kRightMargin;
    std::size_t start = 0;
    if (!multiLine) {
        m_buffer += "[ ";
        for (std::size_t i = 0; i < size; ++i) {
            if (i > 0) m_buffer += ", ";
            m_buffer.append(m_scratch, start, m_ends[i] - start);
            start = m_ends[i];
        }
        m_buffer += " ]";
        return;
    }
    writeWithIndent("[");
    m_indent += m_style.indentation;
    for (std::size_t i = 0; i < size; ++i) {
        writeWithIndent(std::string_view(m_scratch).substr(start, m_ends[i] - start));
        start = m_ends[i];
        if (i + 1 < size) m_buffer += ',';
    }
    m_indent.resize(m_indent.size() - std::string_view(m_style.indentation).size());
    writeWithIndent("]");
}

// As JsonCpp quotes with UTF-8 kept (the quote, the backslash and the control characters escaped), as the
// document file's writer quotes too.
void StyledJson::appendQuoted(std::string& out, std::string_view text) const {
    kx_detail::appendJsonString(out, text);
}

void StyledJson::appendIntegerText(std::string& out, long long value) {
    char digits[24];
    const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, r.ptr);
}

// As JsonCpp writes a double: the significant digits asked for, and ".0" after a number that would
// otherwise read as a whole number.
void StyledJson::appendNumberText(std::string& out, double value) const {
    if (!std::isfinite(value)) {
        if (std::isnan(value))
            out += m_style.specialFloats ? "NaN" : "null";
        else if (value < 0)
            out += m_style.specialFloats ? "-Infinity" : "-1e+9999";
        else
            out += m_style.specialFloats ? "Infinity" : "1e+9999";
        return;
    }
    // A whole number of no more digits than the precision is written as its digits, as "%.*g" writes it
    // (the most numbers of a model: ids, counts, whole millimetres).
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                         1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};
    const int digitsAtMost = std::clamp(m_style.precision, 1, 17);
    if (value == std::trunc(value) && std::fabs(value) < kPowers[digitsAtMost]) {
        if (value == 0)
            out += std::signbit(value) ? "-0" : "0";
        else
            appendIntegerText(out, static_cast<long long>(value));
        out += ".0";
        return;
    }
    // The general format with a precision gives what printf's "%.*g" gives, without its parsing of a format.
    char digits[40];
    const std::to_chars_result r =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, m_style.precision);
    const std::string_view written(digits, static_cast<std::size_t>(r.ptr - digits));
    out += written;
    if (written.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void StyledJson::finish() {
    m_buffer += '\n';
    spill();
    m_out.flush();
}

} // namespace host::bek
