/*
 * Turns a concrete grade into decimal text and back, checking the range only when reading.
 */
#include "model/MIRU_ConcreteGrade.h"

#include <vector>

#include "platform.h"

void ConcreteGradeToText(const MIRU_ConcreteGrade& grade, std::string& text) {
    UInt64ToText(grade.GetValue(), text);
}

bool TextToConcreteGrade(const std::string& text, MIRU_ConcreteGrade& grade) {
    std::int64_t number = 0;
    if (!ParseDecimalInteger(text, static_cast<std::int64_t>(MIRU_ConcreteGrade::kLowest),
                             static_cast<std::int64_t>(MIRU_ConcreteGrade::kHighest), number))
        return false;
    // Parsing has limited the number to 15 to 100, so the cast loses nothing.
    grade.SetValue(static_cast<std::uint64_t>(number));
    return true;
}
