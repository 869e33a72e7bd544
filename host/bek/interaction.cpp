// Point picks and the save-as dialog, answered from the host's answer queue.
#include "bek/model.h"
#include "bek/model_state.h"

#include "p4k/p4k_testing.h"
#include "platform/wide_text.h"
#include "testing.h"
#include "win/cstring.h"

namespace libBEK {

bool PickPoint(gePoint3d& out, const std::string& prompt) {
    host::bek::detail::log("PickPoint", host::p4k::quoted(prompt));
    std::optional<host::p4k::Vec3> p = host::p4k::takePick(prompt);
    if (!p) return false;
    out = gePoint3d(p->x, p->y, p->z);
    return true;
}

CString SaveAs() {
    using host::testing::Answer;
    host::bek::detail::log("SaveAs");
    host::testing::transcript("save-as dialog");
    const Answer* next = host::testing::peekAnswer();
    if (next == nullptr || (next->kind != Answer::Kind::File && next->kind != Answer::Kind::FileCancel)) {
        host::testing::transcript(
            next == nullptr ? "> cancel (no answer left)"
                            : "> cancel (next answer is not a file: " + host::testing::describe(*next) + ")");
        return CString();
    }
    Answer a = host::testing::takeAnswer();
    if (a.kind == Answer::Kind::FileCancel) {
        host::testing::transcript("> cancel");
        return CString();
    }
    std::string path = a.text;
    const std::string extension = ".nadu";
    if (path.size() >= extension.size() &&
        path.compare(path.size() - extension.size(), extension.size(), extension) == 0)
        path.erase(path.size() - extension.size());
    host::testing::transcript("> file \"" + path + "\"");
    return CString(platform::toWide(path).c_str());
}

} // namespace libBEK
