#include "model/MIRU_ConcreteGrade.h"

#include <vector>

#include "platform.h"

void ConcreteGradeToText(const MIRU_ConcreteGrade& grade, std::string& text) {
    UInt64ToText(grade.GetValue(), text);
}

void TextToConcreteGrade(const std::string& text, MIRU_ConcreteGrade& grade) {
    const std::vector<std::string> pieces = StringUtil::Split_Chars(text, ",");
    const std::int64_t number = pieces.size() == 1 ? _atoi64(pieces[0].c_str()) : 0;
    const bool isGrade = number >= static_cast<std::int64_t>(MIRU_ConcreteGrade::kLowest) &&
                         number <= static_cast<std::int64_t>(MIRU_ConcreteGrade::kHighest);
    grade.SetValue(isGrade ? static_cast<std::uint64_t>(number) : MIRU_ConcreteGrade::kDefault);
}
