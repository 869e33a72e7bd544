#include "sections/MIRU_Section.h"

#include <algorithm>

#include "platform.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kPi = 3.141592653589793;

// The decimal text of the whole part of a number text plus one ("600" gives "601", "12.5" gives "13",
// "007" gives "8"), for any length; a negative number counts as 0 and gives "1".
std::string NextNumberText(const std::string& number) {
    std::size_t i = 0;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) {
        if (number[i] == '-') return "1";
        ++i;
    }
    std::string digits;
    for (; i < number.size() && number[i] >= '0' && number[i] <= '9'; ++i)
        digits += number[i];
    const std::size_t first = digits.find_first_not_of('0');
    digits = first == std::string::npos ? "0" : digits.substr(first);
    for (std::size_t k = digits.size(); k-- > 0;) {
        if (digits[k] != '9') {
            ++digits[k];
            return digits;
        }
        digits[k] = '0';
    }
    return "1" + digits;
}

} // namespace

bool MIRU_SectionBase::IsSame(KX_ID other) const {
    MIRU_ObjPtr<MIRU_SectionBase> that(other);
    return that.Ptr() && that->GetBeUser() == m_BeUser;
}

std::string MIRU_SectionBase::MakeUniqueName(const std::string& name) {
    const std::vector<std::string> taken = MIRU_SectionMgr::Instance()->GetAllNames();
    const auto isTaken = [&](const std::string& candidate) {
        return std::find(taken.begin(), taken.end(), candidate) != taken.end();
    };
    // Each round appends to the whole name, so the candidate grows and the loop ends within as many rounds
    // as there are taken names.
    std::string candidate = name;
    while (isTaken(candidate)) {
        const std::vector<std::string> pieces = StringUtil::SplitByChar(candidate, '_');
        const bool numbered = !pieces.empty() && StringUtil::IsNumber(pieces.back());
        candidate += "_" + NextNumberText(numbered ? pieces.back() : "0");
    }
    return candidate;
}

double MIRU_SectionAngle::Area() const {
    return m_LegLength * m_LegHThickness + (m_LegHeight - m_LegHThickness) * m_LegVThickness;
}

double MIRU_SectionBox::Area() const {
    return m_BoxWidth * m_BoxHeight -
           (m_BoxWidth - 2.0 * m_BoxThickness) * (m_BoxHeight - 2.0 * m_BoxThickness);
}

double MIRU_SectionRectangle::Area() const {
    return m_BoxWidth * m_BoxHeight;
}

double MIRU_SectionCirclePipe::Area() const {
    const double d = GetInnerDiameter();
    return kQuarterPi * m_Diameter * m_Diameter - kQuarterPi * d * d;
}

double MIRU_SectionCircleSolid::Area() const {
    return 0.25 * m_Diameter * m_Diameter * kPi;
}
