// Fuzzes the host model's project-file reader. Whatever the input:
//   - a refused text leaves the model as it was (empty) and gives a reason;
//   - an accepted one saves to a text that reads back to the same model and the same text.
// The host is reset after each input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bek/bek_testing.h"
#include "testing.h"

namespace {

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "model file reader inconsistent: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    host::testing::resetHost();
    const std::string empty = host::testing::modelJson();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (!host::bek::readModelFile(text, error)) {
        if (error.empty()) broken("a refused text gave no reason");
        if (host::testing::modelJson() != empty) broken("a refused text changed the model");
    } else {
        const std::string saved = host::bek::modelFileText();
        const std::string dump = host::testing::modelJson();
        host::testing::resetHost();
        if (!host::bek::readModelFile(saved, error)) broken("reading what was saved failed");
        if (host::bek::modelFileText() != saved) broken("save and read changed the file");
        if (host::testing::modelJson() != dump) broken("save and read changed the model");
    }
    host::testing::resetHost();
    return 0;
}
