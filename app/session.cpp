#include "session.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace miru::session {
namespace {

using host::testing::Answer;

struct Token {
    std::string text;
    bool quoted = false;
};

// Thrown inside the reader only; parse() turns it into the Error of the line being read.
struct Bad {
    std::string message;
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool validUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + n >= s.size()) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if ((n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

// Splits one line into words. A word is a run of non-blank characters, or a text in double quotes in
// which \" stands for a quote and \\ for a backslash. A "#" where a word would begin starts a comment.
std::vector<Token> tokenize(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        if (i == line.size() || line[i] == '#') break;
        Token t;
        if (line[i] == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    t.text += line[i++];
                    continue;
                }
                t.text += c;
            }
            if (!closed) throw Bad{"unterminated quote"};
            if (i < line.size() && !isBlank(line[i])) throw Bad{"a space must follow the closing quote"};
        } else {
            while (i < line.size() && !isBlank(line[i])) {
                if (line[i] == '"') throw Bad{"a quote inside a word (quote the whole text)"};
                t.text += line[i++];
            }
        }
        tokens.push_back(std::move(t));
    }
    return tokens;
}

template <typename T> bool readWhole(std::string_view s, T& value) {
    const char* first = s.data();
    const char* last = s.data() + s.size();
    if (first != last && *first == '+') {
        ++first;
        if (first != last && *first == '-') return false;
    }
    auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && end == last;
}

int controlId(const Token& t) {
    std::int64_t v = 0;
    const bool digitsOnly = !t.text.empty() && std::all_of(t.text.begin(), t.text.end(),
                                                           [](char c) { return c >= '0' && c <= '9'; });
    if (!digitsOnly) throw Bad{"bad control id \"" + t.text + "\""};
    if (!readWhole(t.text, v) || v < kMinControlId || v > kMaxControlId)
        throw Bad{"control id out of range (" + std::to_string(kMinControlId) + " to " +
                  std::to_string(kMaxControlId) + "): " + t.text};
    return static_cast<int>(v);
}

// A row or column of a cell: a whole number from 0.
int cellIndex(const Token& t, const char* what) {
    std::int64_t v = 0;
    const bool digitsOnly = !t.text.empty() && std::all_of(t.text.begin(), t.text.end(),
                                                           [](char c) { return c >= '0' && c <= '9'; });
    if (!digitsOnly || !readWhole(t.text, v) || v > kMaxCellIndex)
        throw Bad{std::string("bad ") + what + " \"" + t.text + "\" (a whole number from 0 to " +
                  std::to_string(kMaxCellIndex) + ")"};
    return static_cast<int>(v);
}

// An element id of the host model: a whole number from 1.
int elementId(const Token& t) {
    std::int64_t v = 0;
    const bool digitsOnly = !t.text.empty() && std::all_of(t.text.begin(), t.text.end(),
                                                           [](char c) { return c >= '0' && c <= '9'; });
    if (!digitsOnly || !readWhole(t.text, v) || v < 1 || v > kMaxElementId)
        throw Bad{"bad element id \"" + t.text + "\" (a whole number from 1 to " +
                  std::to_string(kMaxElementId) + ", or none alone)"};
    return static_cast<int>(v);
}

int messageNumber(const Token& t) {
    int v = 0;
    if (!readWhole(t.text, v)) throw Bad{"bad message number \"" + t.text + "\""};
    return v;
}

double coordinate(const Token& t) {
    double v = 0;
    if (!readWhole(t.text, v) || !std::isfinite(v)) throw Bad{"bad coordinate \"" + t.text + "\""};
    return v;
}

std::string projectName(const Token& t) {
    const std::string& s = t.text;
    if (s.empty()) throw Bad{"empty project name"};
    if (s == "." || s == ".." || s.find('/') != std::string::npos)
        throw Bad{"project name must be a plain file name: \"" + s + "\""};
    return s;
}

std::string boxButton(const Token& t) {
    std::string lower = t.text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    for (std::string_view b : kBoxButtons)
        if (lower == b) return lower;
    throw Bad{"unknown message-box button \"" + t.text + "\" (ok, cancel, yes, no, abort, retry, ignore)"};
}

Step answerStep(Answer answer) {
    Step s;
    s.kind = Step::Kind::Answer;
    s.answer = std::move(answer);
    return s;
}

Step plain(Step::Kind kind) {
    Step s;
    s.kind = kind;
    return s;
}

Step cellStep(Answer::Kind kind, const std::vector<Token>& a) {
    const int id = controlId(a[0]);
    const int row = cellIndex(a[1], "row");
    const int column = cellIndex(a[2], "column");
    return answerStep(Answer::cell(kind, id, row, column, a.size() > 3 ? a[3].text : std::string()));
}

// One row per step word: its usage (also the error text for a wrong argument count), the argument
// counts it takes, and how its arguments become a step.
struct Form {
    std::string_view word;
    std::string_view usage;
    std::size_t minArgs, maxArgs;
    Step (*make)(const std::vector<Token>& a);
};

const Form kForms[] = {
    {"project", "project NAME", 1, 1,
     [](const std::vector<Token>& a) {
         Step s = plain(Step::Kind::Project);
         s.name = projectName(a[0]);
         return s;
     }},
    {"message", "message N [P [Q]]", 1, 3,
     [](const std::vector<Token>& a) {
         Step s = plain(Step::Kind::Message);
         s.message = messageNumber(a[0]);
         for (std::size_t i = 1; i < a.size(); ++i)
             s.arguments.push_back(a[i].text);
         return s;
     }},
    {"start", "start", 0, 0, [](const std::vector<Token>&) { return plain(Step::Kind::Start); }},
    {"stop", "stop", 0, 0, [](const std::vector<Token>&) { return plain(Step::Kind::Stop); }},
    {"command", "command NAME", 1, 1,
     [](const std::vector<Token>& a) {
         if (a[0].text.empty()) throw Bad{"empty command name"};
         Step s = plain(Step::Kind::Command);
         s.name = a[0].text;
         return s;
     }},
    {"set", "set ID TEXT", 2, 2,
     [](const std::vector<Token>& a) {
         return answerStep(Answer::make(Answer::Kind::Set, controlId(a[0]), a[1].text));
     }},
    {"check", "check ID 0|1", 2, 2,
     [](const std::vector<Token>& a) {
         const int id = controlId(a[0]);
         if (a[1].text != "0" && a[1].text != "1") throw Bad{"check takes 0 or 1, not \"" + a[1].text + "\""};
         return answerStep(Answer::make(Answer::Kind::Check, id, a[1].text));
     }},
    {"choose", "choose ID TEXT", 2, 2,
     [](const std::vector<Token>& a) {
         return answerStep(Answer::make(Answer::Kind::Choose, controlId(a[0]), a[1].text));
     }},
    {"click", "click ID", 1, 1,
     [](const std::vector<Token>& a) {
         return answerStep(Answer::make(Answer::Kind::Click, controlId(a[0])));
     }},
    {"cell", "cell ID ROW COL TEXT", 4, 4,
     [](const std::vector<Token>& a) { return cellStep(Answer::Kind::Cell, a); }},
    {"cellclick", "cellclick ID ROW COL", 3, 3,
     [](const std::vector<Token>& a) { return cellStep(Answer::Kind::CellClick, a); }},
    {"celldblclick", "celldblclick ID ROW COL", 3, 3,
     [](const std::vector<Token>& a) { return cellStep(Answer::Kind::CellDoubleClick, a); }},
    {"select", "select ID... | select none", 1, SIZE_MAX,
     [](const std::vector<Token>& a) {
         if (a.size() == 1 && !a[0].quoted && a[0].text == "none") return answerStep(Answer::select({}));
         std::vector<int> elements;
         for (const Token& t : a)
             elements.push_back(elementId(t));
         return answerStep(Answer::select(std::move(elements)));
     }},
    {"ok", "ok", 0, 0, [](const std::vector<Token>&) { return answerStep(Answer::make(Answer::Kind::Ok)); }},
    {"cancel", "cancel", 0, 0,
     [](const std::vector<Token>&) { return answerStep(Answer::make(Answer::Kind::Cancel)); }},
    {"box", "box BUTTON", 1, 1,
     [](const std::vector<Token>& a) {
         return answerStep(Answer::make(Answer::Kind::Box, 0, boxButton(a[0])));
     }},
    {"pick", "pick X Y Z", 3, 3,
     [](const std::vector<Token>& a) {
         return answerStep(Answer::pick(coordinate(a[0]), coordinate(a[1]), coordinate(a[2])));
     }},
    {"esc", "esc", 0, 0,
     [](const std::vector<Token>&) { return answerStep(Answer::make(Answer::Kind::Esc)); }},
    {"file", "file PATH | file cancel", 1, 1,
     [](const std::vector<Token>& a) {
         if (!a[0].quoted && a[0].text == "cancel") return answerStep(Answer::make(Answer::Kind::FileCancel));
         if (a[0].text.empty()) throw Bad{"empty file path"};
         return answerStep(Answer::make(Answer::Kind::File, 0, a[0].text));
     }},
};

std::optional<Step> parseLine(std::string_view line) {
    if (line.find('\0') != std::string_view::npos) throw Bad{"NUL character"};
    if (!validUtf8(line)) throw Bad{"invalid UTF-8"};
    std::vector<Token> tokens = tokenize(line);
    if (tokens.empty()) return std::nullopt;
    const Token& word = tokens.front();
    const auto form = std::find_if(std::begin(kForms), std::end(kForms),
                                   [&](const Form& f) { return !word.quoted && f.word == word.text; });
    if (form == std::end(kForms)) throw Bad{"unknown step \"" + word.text + "\""};
    const std::vector<Token> args(tokens.begin() + 1, tokens.end());
    if (args.size() < form->minArgs || args.size() > form->maxArgs)
        throw Bad{"wrong number of arguments, expected: " + std::string(form->usage)};
    return form->make(args);
}

} // namespace

Session parse(std::string_view text) {
    Session session;
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (text.substr(0, bom.size()) == bom) text.remove_prefix(bom.size());
    int number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        try {
            if (std::optional<Step> step = parseLine(line)) {
                step->line = number;
                step->answer.line = step->kind == Step::Kind::Answer ? number : 0;
                session.steps.push_back(std::move(*step));
            }
        } catch (const Bad& bad) {
            session.steps.clear();
            session.error = Error{number, bad.message};
            return session;
        }
    }
    return session;
}

std::string formatError(const Error& error) {
    return std::to_string(error.line) + ": " + error.message;
}

} // namespace miru::session
