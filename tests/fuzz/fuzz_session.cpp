// Reads arbitrary bytes as a session. The reader must never crash or hang, and must give either steps
// or an error on a line that exists.
#include "session.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const miru::session::Session session = miru::session::parse(text);
    std::size_t lines = 1;
    for (char c : text)
        lines += c == '\n';
    if (session.error) {
        if (!session.steps.empty() || session.error->line < 1 ||
            static_cast<std::size_t>(session.error->line) > lines)
            std::abort();
        (void)miru::session::formatError(*session.error);
    }
    for (const auto& step : session.steps)
        if (step.line < 1 || static_cast<std::size_t>(step.line) > lines) std::abort();
    return 0;
}
