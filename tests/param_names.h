// Names of parametrised test cases that read as words in test listings ("PipeBeamNames/taken_by_another"
// instead of "/1 # GetParam() = 32-byte object <...>"): a description with every run of characters other
// than ASCII letters and digits turned into one "_", and none at either end; an apostrophe is left out
// ("a triangular beam's" gives "a_triangular_beams").
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace miru::testing {

inline std::string WordsName(std::string_view text) {
    std::string name;
    bool gap = false;
    for (const char c : text) {
        if (c == '\'') continue;
        const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!word) {
            gap = !name.empty();
            continue;
        }
        if (gap) name += '_';
        gap = false;
        name += c;
    }
    return name.empty() ? "case" : name;
}

// The name generator of cases that carry their description in `what`.
struct NamedByWhat {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return WordsName(info.param.what);
    }
};

} // namespace miru::testing
