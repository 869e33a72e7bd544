// The model files' JSON writer against JsonCpp's stream writer: the same text for the same values.
#include "bek/styled_json.h"

#include <json/json.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A number as JsonCpp's stream writer writes it with the precision and the special-float setting.
std::string jsonCppNumber(double v, int precision, bool specialFloats) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["precision"] = precision;
    builder["useSpecialFloats"] = specialFloats;
    return Json::writeString(builder, Json::Value(v));
}

std::string ourNumber(double v, int precision, bool specialFloats) {
    std::ostringstream text;
    {
        host::bek::StyledJson out(text, host::bek::StyledJson::Style{"", precision, specialFloats});
        out.number(v);
        out.finish();
    }
    std::string s = text.str();
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}

// Whole numbers around the precision's digit count (written as digits up to it, with an exponent past
// it), zeros of both signs, fractions, the limits and the special values, at the precisions of model.json
// and of the project's model file.
TEST(StyledJson, NumbersAreWrittenAsJsonCppWritesThem) {
    std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 7.0, 1200.0, -70104.0, 0.5, -1.32, 0.1, 1.0 / 3.0,
                                  1054.54545455, 2.0e-7, 123456.789, 1e300, -1e-300, 5e-324,
                                  std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN(), 9007199254740993.0,
                                  std::ldexp(1.0, 60)};
    for (int digits = 10; digits <= 18; ++digits) {
        const double whole = std::pow(10.0, digits - 1);
        for (const double v : {whole, whole - 1, whole + 1, -whole, 10 * whole - 1, 10 * whole})
            values.push_back(v);
    }
    for (const int precision : {12, 17})
        for (const bool special : {false, true})
            for (const double v : values)
                EXPECT_EQ(jsonCppNumber(v, precision, special), ourNumber(v, precision, special))
                    << "value " << v << " precision " << precision << " special floats " << special;
}

} // namespace
