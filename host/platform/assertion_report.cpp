/*
 * Records each reported assertion in three places: the call log, the transcript and a list that
 * tests can read. The list keeps the message and file text with their line breaks, while the other
 * two get a single-line form. Reports pile up until they are cleared.
 */
#include "platform/runtime.h"

#include <string>

#include "platform/platform_state.h"
#include "platform/platform_testing.h"
#include "platform/wide_text.h"
#include "testing.h"

namespace host::platform {
namespace {

std::vector<AssertionReport>& reports() {
    static std::vector<AssertionReport> r;
    return r;
}

// One line for the transcript: the message's and the file text's lines joined by " | ".
std::string oneLine(const std::string& text) {
    // Empty lines are skipped, so "a\n\nb\n" becomes "a | b".
    std::string out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) {
            if (!out.empty()) out += " | ";
            out.append(text, start, end - start);
        }
        start = end + 1;
    }
    return out;
}

} // namespace

const std::vector<AssertionReport>& assertionReports() { return reports(); }
void clearAssertionReports() { reports().clear(); }

namespace detail {
void resetAssertions() { reports().clear(); }
} // namespace detail

} // namespace host::platform

void ReportAssertion(const wchar_t* message, const wchar_t* fileText, unsigned line) {
    host::platform::AssertionReport r;
    r.message = message ? platform::toNarrow(message) : std::string();
    r.fileText = fileText ? platform::toNarrow(fileText) : std::string();
    r.line = line;
    const std::string shown = host::platform::oneLine(r.message) + " | " + host::platform::oneLine(r.fileText) +
                              " | line " + std::to_string(line);
    host::testing::logCall("ReportAssertion", host::platform::detail::quoted(shown));
    host::testing::transcript("assertion: " + shown);
    // Moving `r` has to come last, since the shown text is built from its fields.
    host::platform::reports().push_back(std::move(r));
}
