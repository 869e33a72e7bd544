/*
 * Stores the scripted answers and everything recorded during a run in one process-wide object, and
 * puts answers into words for the transcript and messages. Answers join at the back of a queue and
 * leave from the front; the other records only grow until they are cleared. A separate list holds
 * the reset hooks, kept sorted as they are added. A full reset runs the hooks first and clears the
 * records last, so whatever the hooks record is dropped too.
 */
#include "testing.h"

#include <algorithm>
#include <charconv>

namespace host::testing {
namespace {

struct Records {
    std::deque<Answer> answers;
    std::vector<std::string> transcript;
    std::vector<std::string> calls;
    std::vector<std::string> violations;
    std::vector<std::string> unusable;
    bool logging = false;
};

// Function-local statics: usable from static initialisers of any translation unit.
Records& records() {
    static Records r;
    return r;
}

struct ResetEntry {
    int order;
    const char* name;
    ResetFn fn;
};

// Kept apart from Records and not cleared by resetHost, so a hook registered once runs at every
// later reset.
std::vector<ResetEntry>& resets() {
    static std::vector<ResetEntry> r;
    return r;
}

// The shortest text that reads back as the same number, as a session would write it.
std::string formatNumber(double v) {
    // Catches -0 as well, which to_chars would write as "-0".
    if (v == 0) return "0";
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating null, so the string is built from the range up to result.ptr.
    // The shortest form of a double fits well within 64 characters.
    return std::string(buf, result.ptr);
}

} // namespace

const char* kindName(Answer::Kind kind) {
    switch (kind) {
    case Answer::Kind::Set: return "set";
    case Answer::Kind::Check: return "check";
    case Answer::Kind::Choose: return "choose";
    case Answer::Kind::Click: return "click";
    case Answer::Kind::Ok: return "ok";
    case Answer::Kind::Cancel: return "cancel";
    case Answer::Kind::Box: return "box";
    case Answer::Kind::Pick: return "pick";
    case Answer::Kind::Esc: return "esc";
    case Answer::Kind::File: return "file";
    case Answer::Kind::FileCancel: return "file cancel";
    case Answer::Kind::Cell: return "cell";
    case Answer::Kind::CellClick: return "cellclick";
    case Answer::Kind::CellDoubleClick: return "celldblclick";
    case Answer::Kind::Select: return "select";
    }
    return "?";
}

std::string answerText(const Answer& a, std::string_view label) {
    std::string s = kindName(a.kind);
    const std::string control =
        " " + std::to_string(a.id) + (label.empty() ? std::string() : " (" + std::string(label) + ")");
    // Row comes before column: id 5, row 2, column 3 gives " 5 2 3". The leading space lets it
    // follow the kind name directly.
    const std::string cell = control + " " + std::to_string(a.row) + " " + std::to_string(a.column);
    switch (a.kind) {
    case Answer::Kind::Set:
    case Answer::Kind::Choose: s += control + " \"" + a.text + "\""; break;
    case Answer::Kind::Check: s += control + " " + a.text; break;
    case Answer::Kind::Click: s += control; break;
    case Answer::Kind::Box: s += " " + a.text; break;
    case Answer::Kind::Pick: s += " " + formatNumber(a.x) + " " + formatNumber(a.y) + " " + formatNumber(a.z); break;
    case Answer::Kind::File: s += " \"" + a.text + "\""; break;
    case Answer::Kind::Cell: s += cell + " \"" + a.text + "\""; break;
    case Answer::Kind::CellClick:
    case Answer::Kind::CellDoubleClick: s += cell; break;
    case Answer::Kind::Select:
        if (a.elements.empty()) s += " none";
        for (int e : a.elements) s += " " + std::to_string(e);
        break;
    // Ok, Cancel, Esc and FileCancel carry no data, so the kind name is the whole text.
    default: break;
    }
    return s;
}

std::string describe(const Answer& a) {
    std::string s = answerText(a);
    if (a.line > 0) s += " (line " + std::to_string(a.line) + ")";
    return s;
}

void transcriptAnswer(const Answer& a, std::string_view label, std::string_view note) {
    std::string line = "> " + answerText(a, label);
    if (!note.empty()) line += " (" + std::string(note) + ")";
    transcript(line);
}

void queueAnswer(Answer answer) { records().answers.push_back(std::move(answer)); }
bool hasAnswer() { return !records().answers.empty(); }
// Points into the queue itself: adding answers leaves it valid, but taking this answer or clearing
// the queue does not.
const Answer* peekAnswer() { return hasAnswer() ? &records().answers.front() : nullptr; }

Answer takeAnswer() {
    // front() on an empty deque is undefined, hence the need to ask hasAnswer() first.
    Answer a = std::move(records().answers.front());
    records().answers.pop_front();
    return a;
}

std::deque<Answer> remainingAnswers() { return records().answers; }
void clearAnswers() { records().answers.clear(); }

void transcript(std::string_view line) { records().transcript.emplace_back(line); }
void transcriptAt(std::size_t mark, std::string_view line) {
    auto& lines = records().transcript;
    lines.emplace(lines.begin() + static_cast<std::ptrdiff_t>(std::min(mark, lines.size())), line);
}
const std::vector<std::string>& transcriptLines() { return records().transcript; }

std::string transcriptText() {
    std::string out;
    for (const auto& l : records().transcript) {
        out += l;
        out += '\n';
    }
    return out;
}

void setCallLog(bool on) {
    records().logging = on;
}
bool callLogOn() {
    return records().logging;
}

void logCall(std::string_view name, std::string_view args) {
    if (!records().logging) return;
    std::string entry(name);
    entry += '(';
    entry += args;
    entry += ')';
    records().calls.push_back(std::move(entry));
}

// Reading the log while it is off would count nothing and pass in silence.
void requireCallLog() {
    // Only records a violation; the caller still gets the entries, which may date from when the
    // log was on.
    if (!records().logging) violation("the call log was read while it is off (record calls in a CallLogScope)");
}

const std::vector<std::string>& callLog() {
    requireCallLog();
    return records().calls;
}

std::size_t countCalls(std::string_view name) {
    requireCallLog();
    return std::count_if(records().calls.begin(), records().calls.end(), [&](const std::string& c) {
        // The "(" must follow the name at once, so counting "Move" leaves out "MoveTo(1)". The
        // size test comes first and keeps the index in range.
        return c.size() > name.size() && c.compare(0, name.size(), name) == 0 && c[name.size()] == '(';
    });
}

void violation(std::string_view what) { records().violations.emplace_back(what); }
const std::vector<std::string>& violations() { return records().violations; }

void unusable(const Answer& answer, std::string_view why) {
    std::string entry = answer.line > 0 ? std::to_string(answer.line) + ": " : std::string();
    entry += answerText(answer);
    entry += ": ";
    entry += why;
    // Has to run before entry is moved into the list below.
    transcript("miru-host: unusable answer: " + entry);
    records().unusable.push_back(std::move(entry));
}

const std::vector<std::string>& unusableAnswers() { return records().unusable; }

void registerReset(int order, const char* name, ResetFn fn) {
    auto& r = resets();
    auto same = [&](const ResetEntry& e) { return e.fn == fn; };
    if (std::find_if(r.begin(), r.end(), same) != r.end()) return;
    r.push_back({order, name, fn});
    // A stable sort keeps hooks of equal order in the sequence they were registered.
    std::stable_sort(r.begin(), r.end(), [](const ResetEntry& a, const ResetEntry& b) { return a.order < b.order; });
}

void resetHost() {
    // A hook must not register a new one here: the vector could reallocate under this loop.
    for (const auto& e : resets()) e.fn();
    Records& r = records();
    // Emptied one by one, since assigning a fresh Records would also switch logging off inside a
    // running CallLogScope.
    r.answers.clear();
    r.transcript.clear();
    r.calls.clear();
    r.violations.clear();
    r.unusable.clear();
}

} // namespace host::testing
