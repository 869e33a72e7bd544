// Point picks, element selections and the save-as dialog, answered from the host's answer queue.
#include "bek/model.h"
#include "bek/model_state.h"

#include "p4k/p4k_testing.h"
#include "platform/wide_text.h"
#include "testing.h"
#include "win/cstring.h"

namespace libBEK {

// Returns false and leaves out as it was when takePick yields no point, so a caller must test the
// result before reading out. The call is logged before the pick is taken, so a pick that yields
// nothing still shows in the log.
bool PickPoint(gePoint3d& out, const std::string& prompt) {
    const host::bek::detail::CallClock clock;
    if (host::testing::callLogOn()) host::bek::detail::log("PickPoint", host::p4k::quoted(prompt));
    std::optional<host::p4k::Vec3> p = host::p4k::takePick(prompt);
    if (!p) return false;
    out = gePoint3d(p->x, p->y, p->z);
    return true;
}

// The kinds go only into the log text, where {1, 3} reads "[1 3], " before the quoted prompt; the
// ids come back as the queued answer holds them, not filtered by kind.
std::vector<int> SelectByKindEx(const std::vector<int>& kinds, const std::wstring& prompt) {
    const host::bek::detail::CallClock clock;
    const std::string narrow = platform::toNarrow(prompt);
    std::string args = "[";
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (i > 0) args += ' ';
        args += std::to_string(kinds[i]);
    }
    args += "], ";
    args += host::p4k::quoted(narrow);
    if (host::testing::callLogOn()) host::bek::detail::log("SelectByKindEx", args);
    host::testing::transcript(narrow);
    using host::testing::Answer;
    // Only looked at here: an answer of another kind stays queued for the call it fits, and this
    // call returns an empty list.
    const Answer* next = host::testing::peekAnswer();
    if (next == nullptr || next->kind != Answer::Kind::Select) {
        host::testing::transcript(next == nullptr ? "> nothing picked (no selection left)"
                                                  : "> nothing picked (next answer is not a selection: " +
                                                        host::testing::describe(*next) + ")");
        return {};
    }
    // From here the answer is used up, even when it holds no elements.
    std::vector<int> picked = host::testing::takeAnswer().elements;
    std::string line = picked.empty() ? "> nothing picked" : "> elements";
    for (int id : picked) {
        line += ' ';
        line += std::to_string(id);
    }
    host::testing::transcript(line);
    return picked;
}

void SwitchLineState() {
    const host::bek::detail::CallClock clock;
    if (host::testing::callLogOn()) host::bek::detail::log("SwitchLineState");
    ++host::bek::detail::state().lineStateSwitches;
}

CString SaveAs() {
    const host::bek::detail::CallClock clock;
    using host::testing::Answer;
    if (host::testing::callLogOn()) host::bek::detail::log("SaveAs");
    host::testing::transcript("save-as dialog");
    const Answer* next = host::testing::peekAnswer();
    // A queued cancel counts as an answer to this dialog and is taken below; any other kind stays
    // in the queue.
    if (next == nullptr || (next->kind != Answer::Kind::File && next->kind != Answer::Kind::FileCancel)) {
        host::testing::transcript(
            next == nullptr ? "> file cancel (no answer left)"
                            : "> file cancel (next answer is not a file: " + host::testing::describe(*next) + ")");
        return CString();
    }
    Answer a = host::testing::takeAnswer();
    host::testing::transcriptAnswer(a);
    if (a.kind == Answer::Kind::FileCancel) return CString();
    std::string path = a.text;
    const std::string extension = ".nadu";
    // The size test comes first because the subtraction would wrap for a path shorter than the
    // extension. One ending is cut, matched by case: "a.nadu" gives "a", "a.nadu.nadu" gives
    // "a.nadu", and "a.NADU" stays whole.
    if (path.size() >= extension.size() &&
        path.compare(path.size() - extension.size(), extension.size(), extension) == 0)
        path.erase(path.size() - extension.size());
    return CString(platform::toWide(path).c_str());
}

} // namespace libBEK
