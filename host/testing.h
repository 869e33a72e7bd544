// The one way tests and miru-host script the stand-in host and read what it recorded.
//
// Answers: everything a user would answer (dialog inputs, grid and list cells, message-box buttons, picks,
// element selections, file dialogs) is queued here in order and taken by whichever dialog, box or prompt
// runs next. Nothing ever waits: a consumer that finds no answer takes its documented default (a dialog
// cancels, a box gives IDOK, a pick gives Esc, a selection picks nothing, a file dialog cancels) and says
// so in the transcript. An answer that was taken but could not be applied (a control the dialog does not
// have, an action the control does not take, a cell that is not there or is read-only) is unusable: it is
// written to the transcript and kept in unusableAnswers(), and changes nothing.
//
// Records: the transcript holds what a user would have seen, in order (command-line texts, prompts,
// message boxes with caption and text, dialogs opened). The call log holds every platform call the module
// made, as "name(args)", while it is on (see setCallLog). Violations are calls made in a state the platform
// forbids (a model call outside its database bracket, a preview call with no current preview); a test asserts
// that there are none.
#pragma once

#include <cstddef>
#include <deque>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host::testing {

struct Answer {
    enum class Kind {
        Set, Check, Choose, Click, Ok, Cancel, Box, Pick, Esc, File, FileCancel,
        Cell, CellClick, CellDoubleClick, Select
    };
    Kind kind = Kind::Ok;
    int id = 0;         // control id for Set, Check, Choose, Click and the cell answers
    std::string text;   // Set/Choose/Cell text, Check "0"/"1", Box button name, File path (UTF-8)
    int row = 0, column = 0;     // Cell, CellClick, CellDoubleClick: from 0, fixed rows and columns included
    double x = 0, y = 0, z = 0;  // Pick point
    std::vector<int> elements;   // Select: host element ids; empty for "select none"
    int line = 0;       // session line that queued it, for messages

    static Answer make(Kind kind, int id = 0, std::string text = {}) {
        Answer a;
        a.kind = kind;
        a.id = id;
        a.text = std::move(text);
        return a;
    }
    static Answer cell(Kind kind, int id, int row, int column, std::string text = {}) {
        Answer a = make(kind, id, std::move(text));
        a.row = row;
        a.column = column;
        return a;
    }
    static Answer select(std::vector<int> elements) {
        Answer a = make(Kind::Select);
        a.elements = std::move(elements);
        return a;
    }
    static Answer pick(double x, double y, double z) {
        Answer a = make(Kind::Pick);
        a.x = x;
        a.y = y;
        a.z = z;
        return a;
    }
};

const char* kindName(Answer::Kind kind);
// The answer in the session's own words: "set 1001 \"8000\"", "pick 0 0 0", "box yes" ... A label (the
// text the dialog shows for the control) follows the control id in parentheses: "set 1001 (X向) \"8000\"".
std::string answerText(const Answer& answer, std::string_view label = {});
std::string describe(const Answer& answer);  // answerText and the session line: "pick 0 0 0 (line 7)"
// Writes an answer to the transcript as it is taken: "> " + answerText, then " (note)" when a note is given.
void transcriptAnswer(const Answer& answer, std::string_view label = {}, std::string_view note = {});

void queueAnswer(Answer answer);
bool hasAnswer();
const Answer* peekAnswer();  // null when none is left
Answer takeAnswer();         // precondition: hasAnswer()
std::deque<Answer> remainingAnswers();
void clearAnswers();

// Answers that could not be applied, in order, each as "LINE: WORDS: why" ("WORDS: why" for an answer
// queued without a session line); `unusable` also writes "miru-host: unusable answer: " and that text to
// the transcript.
void unusable(const Answer& answer, std::string_view why);
const std::vector<std::string>& unusableAnswers();

// What the user saw.
void transcript(std::string_view line);
// A line put before the lines written since `mark` (a transcriptLines().size() taken earlier): a dialog's
// "opened" line, written once its caption is the one it shows.
void transcriptAt(std::size_t mark, std::string_view line);
const std::vector<std::string>& transcriptLines();
std::string transcriptText();  // lines joined with '\n', ending with '\n' when not empty

// Every platform call the module made, in order, while the call log is on. It is off at start: building
// the texts of every call costs more than many calls themselves and the log grows without bound, so only
// the tests that read it turn it on (miru-host and the benchmarks run without it). resetHost() empties the
// log and leaves the switch as it is. A stand-in checks callLogOn() before it builds a call's text.
void setCallLog(bool on);
bool callLogOn();
// Turns the call log on for its lifetime (a test, a fixture) and back off after.
struct CallLogScope {
    CallLogScope() { setCallLog(true); }
    ~CallLogScope() { setCallLog(false); }
    CallLogScope(const CallLogScope&) = delete;
    CallLogScope& operator=(const CallLogScope&) = delete;
};
void logCall(std::string_view name, std::string_view args = {});
const std::vector<std::string>& callLog();
std::size_t countCalls(std::string_view name);

// Calls made in a forbidden state.
void violation(std::string_view what);
const std::vector<std::string>& violations();

// Hooks defined by one stand-in each (in its own folder); the session runner and tests reach them through here.
void setProject(const std::string& folder, const std::string& name);  // platform: project folder (ends "/") and name
std::string modelJson();                                                // bek: the host model, canonical JSON
void writeModelJson(std::ostream& out);                                 // bek: the same, record by record into out
bool writeViews(const std::string& dir, std::string* error);            // p4k: one SVG per view into dir
bool writeModelPictures(const std::string& dir, std::string* error);    // bek: model.svg and model.png into dir
int pumpMessages();                                                     // win: runs posted messages, returns how many
// win: while the folder is not empty, every dialog is pictured into it as PNG just before it closes
// ("NN-ID.png": NN its place in the order of closing, ID its template); the pictures that could not be
// written, with the reason. Setting the folder starts the numbering again.
void setDialogPictures(const std::string& folder);
std::vector<std::string> dialogPictureErrors();

// Each stand-in registers its reset once (from a static initialiser or on first use); resetHost() runs
// them all in ascending order of `order`, then clears the answers and the records above. Lower orders
// run first: the object framework destroys the domain before windows, scenes and the model are cleared.
using ResetFn = void (*)();
void registerReset(int order, const char* name, ResetFn fn);
void resetHost();

// A static helper for a stand-in's .cpp: `static host::testing::ResetRegistration r{10, "kx", &reset};`
struct ResetRegistration {
    ResetRegistration(int order, const char* name, ResetFn fn) { registerReset(order, name, fn); }
};

} // namespace host::testing
