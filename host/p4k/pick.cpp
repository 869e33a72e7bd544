/*
 * Turns the next queued test answer into a picked point: it peeks before it takes, so an answer of
 * another kind is reported but stays queued.
 */
#include "p4k/p4k_testing.h"

#include "testing.h"

namespace host::p4k {

std::optional<Vec3> takePick(std::string_view prompt) {
    using host::testing::Answer;
    host::testing::transcript(prompt);
    const Answer* next = host::testing::peekAnswer();
    if (next == nullptr) {
        host::testing::transcript("> esc (no answer left)");
        return std::nullopt;
    }
    if (next->kind != Answer::Kind::Pick && next->kind != Answer::Kind::Esc) {
        host::testing::transcript("> esc (next answer is not a pick: " + host::testing::describe(*next) +
                                  ")");
        return std::nullopt;
    }
    Answer a = host::testing::takeAnswer();
    host::testing::transcriptAnswer(a);
    // Esc is used up like a pick, so the next prompt sees the answer after it.
    if (a.kind == Answer::Kind::Esc) return std::nullopt;
    return Vec3{a.x, a.y, a.z};
}

} // namespace host::p4k
