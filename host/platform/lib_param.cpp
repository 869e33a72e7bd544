/*
 * Keeps the runtime's parameters in one process-wide store. The libParam functions are the
 * caller's side and log each call, while the host::platform functions let a test preset JBFY, look
 * at stored vectors and count saves. resetParams replaces the whole store.
 */
#include "platform/lib_param.h"

#include <map>
#include <string>

#include "platform/decimal_digits.h"
#include "platform/platform_state.h"
#include "platform/platform_testing.h"
#include "testing.h"

namespace host::platform {
namespace {

struct ParamStore {
    double jbfy = 0.0;
    std::map<int, std::vector<float>> vectors;
    int saves = 0;
};

ParamStore& store() {
    static ParamStore s;
    return s;
}

// The length of each float-vector parameter that the store knows.
int vectorLength(int number) {
    // 0 stands for an unknown number; SetValueF32Vec reports it and stores nothing.
    switch (number) {
    case 2106: return 3;
    default: return 0;
    }
}

} // namespace

void setJBFY(double value) { store().jbfy = value; }

// Returns a copy, so later stores or a reset do not change what the caller holds.
std::optional<std::vector<float>> paramVector(int number) {
    const auto it = store().vectors.find(number);
    if (it == store().vectors.end()) return std::nullopt;
    return it->second;
}

int paramSaveCount() { return store().saves; }

namespace detail {
void resetParams() { store() = ParamStore{}; }
} // namespace detail

} // namespace host::platform

namespace libParam {

double GetJBFY() {
    host::testing::logCall("libParam::GetJBFY");
    return host::platform::store().jbfy;
}

void SetValueF32Vec(int number, float* values) {
    const int n = host::platform::vectorLength(number);
    std::string args = std::to_string(number);
    if (values != nullptr) {
        // Each float is widened to double before printing, so 0.1f is logged as
        // 0.10000000149011612. For an unknown number n is 0 and no value is read.
        for (int i = 0; i < n; ++i) args += "," + host::platform::shortestText(values[i]);
    }
    host::testing::logCall("libParam::SetValueF32Vec", args);
    if (values == nullptr) {
        host::testing::violation("libParam::SetValueF32Vec(" + std::to_string(number) + ") with no values");
        return;
    }
    if (n == 0) {
        host::testing::violation("libParam::SetValueF32Vec: unknown parameter number " + std::to_string(number));
        return;
    }
    // values must point to at least n floats. A second store under the same number replaces the
    // first.
    host::platform::store().vectors[number].assign(values, values + n);
}

void Save() {
    host::testing::logCall("libParam::Save");
    // Saving writes no file; the count is its whole effect.
    ++host::platform::store().saves;
}

} // namespace libParam
