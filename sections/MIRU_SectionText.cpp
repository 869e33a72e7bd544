// Section names, display values and the JSON form of sections.
#include <json/json.h>

#include <cstdlib>
#include <optional>

#include "platform.h"
#include "sections/MIRU_Section.h"
#include "sections/MIRU_SectionKinds.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

using miru::sections::Kind;

// The decimal number at the start of the piece ("16.0" and "16.0mm" give 16): an optional sign, digits
// with at most one decimal point, at least one digit. Empty when the piece does not begin with one.
std::optional<double> LeadingDecimal(const std::string& piece) {
    std::size_t i = 0;
    if (i < piece.size() && (piece[i] == '+' || piece[i] == '-')) ++i;
    bool digits = false, point = false;
    for (; i < piece.size(); ++i) {
        const char c = piece[i];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            // A second point ends the number just as a letter does, so "1.2.3" gives 1.2.
            break;
        }
    }
    if (!digits) return std::nullopt;
    // Only the scanned part is converted, because strtod by itself would also take exponents:
    // "1e5" gives 1 here, not 100000.
    return std::strtod(piece.substr(0, i).c_str(), nullptr);
}

// Picks the name form by its number of pieces; a name that fits no form leaves the dimensions as
// they are. User sections return first, so their dimensions are not derived from the name.
template <class T> void ParseNameOf(T& self) {
    if (self.GetBeUser()) return;
    const std::vector<std::string> pieces =
        StringUtil::Split_Chars(self.GetSectionName(), Kind<T>::separators);
    for (const miru::sections::NameForm& form : Kind<T>::forms) {
        if (form.pieces != pieces.size()) continue;
        // All pieces are read before the first setter runs, so one unreadable piece leaves every
        // dimension unchanged.
        std::vector<double> values;
        for (const std::string& piece : pieces) {
            const std::optional<double> value = LeadingDecimal(piece);
            if (!value) return;
            values.push_back(*value);
        }
        const auto& dimensions = Kind<T>::dimensions;
        // pieceOfDimension needs one entry per dimension, each below form.pieces, because neither
        // index is checked. "L70X6" uses {0, 0, 1, 1}: both leg sizes get 70 and both thicknesses
        // get 6.
        for (std::size_t i = 0; i < dimensions.size(); ++i)
            (void)(self.*dimensions[i].set)(values[form.pieceOfDimension[i]]);
        return;
    }
}

template <class T> std::vector<SectionDisplayValue> DisplayValuesOf(const T& self) {
    std::vector<SectionDisplayValue> values;
    for (const auto& dimension : Kind<T>::dimensions)
        values.push_back({dimension.label, (self.*dimension.get)()});
    return values;
}

template <class T> bool ToJsonOf(const T& self, Json::Value& v) {
    // Indexing a Json::Value by key works only on null or an object, so other types are turned
    // away before the first access.
    if (!v.isNull() && !v.isObject()) return false;
    // Adds the class key when it is absent and leaves the other keys of v alone, so v may already
    // hold other data.
    Json::Value& fields = v[T::RTTI()->GetName()];
    if (!fields.isObject()) fields = Json::Value(Json::objectValue);
    fields["SectionName"] = self.GetSectionName();
    fields["BeUser"] = self.GetBeUser();
    for (const auto& dimension : Kind<T>::dimensions)
        fields[dimension.key] = (self.*dimension.get)();
    return true;
}

// Every key is required with its JSON type; a key of another type counts as missing.
template <class T> bool FromJsonOf(T& self, const Json::Value& v) {
    const std::string classKey = T::RTTI()->GetName();
    // All checks come before the first setter, so a false result leaves the section unchanged.
    if (!v.isObject() || !v.isMember(classKey)) return false;
    const Json::Value& fields = v[classKey];
    if (!fields.isObject()) return false;
    if (!fields.isMember("SectionName") || !fields["SectionName"].isString()) return false;
    if (!fields.isMember("BeUser") || !fields["BeUser"].isBool()) return false;
    for (const auto& dimension : Kind<T>::dimensions)
        if (!fields.isMember(dimension.key) || !fields[dimension.key].isNumeric()) return false;

    // The stored name can differ from the JSON one when that is already taken. The dimensions come
    // from their own keys, not from the name, so a suffix added here does not affect them.
    self.SetSectionName(MIRU_SectionBase::MakeUniqueName(fields["SectionName"].asString()));
    self.SetBeUser(fields["BeUser"].asBool());
    for (const auto& dimension : Kind<T>::dimensions)
        (void)(self.*dimension.set)(fields[dimension.key].asDouble());
    return true;
}

// The decimal text of the whole part of a number text plus one ("600" gives "601", "12.5" gives "13",
// "007" gives "8"), for any length; a negative number counts as 0 and gives "1".
std::string NextNumberText(const std::string& number) {
    std::string digits;
    std::size_t i = 0;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) {
        if (number[i] == '-') return "1";
        ++i;
    }
    // Stops at the first other character, which drops a fraction. Text without leading digits,
    // such as ".5", is treated as "0" and gives "1".
    for (; i < number.size() && number[i] >= '0' && number[i] <= '9'; ++i)
        digits += number[i];
    const std::size_t first = digits.find_first_not_of('0');
    digits = first == std::string::npos ? "0" : digits.substr(first);
    // Adds one digit by digit from the end, so no integer type limits the length. A 9 turns to 0
    // and carries: "199" gives "200", while "99" becomes "00" and gets a leading 1 after the loop.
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

// The base class handles no fields: both calls succeed without touching the value.
bool MIRU_SectionBase::FromJson(const Json::Value&) {
    return true;
}
bool MIRU_SectionBase::ToJson(Json::Value&) const {
    return true;
}

// Taken names are the library's names plus those of listed user sections; a listed section with
// BeUser false counts only if the library has its name.
std::string MIRU_SectionBase::MakeUniqueName(const std::string& name) {
    const std::vector<std::string> taken = MIRU_SectionMgr::Instance()->GetAllNames();
    const auto isTaken = [&](const std::string& candidate) {
        return std::find(taken.begin(), taken.end(), candidate) != taken.end();
    };
    // Each round appends to the whole name, so the candidate grows and the loop ends within as many rounds
    // as there are taken names.
    std::string candidate = name;
    while (isTaken(candidate)) {
        // The last piece after '_' decides the next number: if "A" and "A_1" are taken, "A"
        // becomes "A_1" and then "A_1_2".
        const std::vector<std::string> pieces = StringUtil::SplitByChar(candidate, '_');
        const bool numbered = !pieces.empty() && StringUtil::IsNumber(pieces.back());
        candidate += "_" + NextNumberText(numbered ? pieces.back() : "0");
    }
    return candidate;
}

// Inside each kind's method *this has the concrete class, and that selects the matching Kind
// description for the shared template.
void MIRU_SectionAngle::ParseName() {
    ParseNameOf(*this);
}
void MIRU_SectionBox::ParseName() {
    ParseNameOf(*this);
}
void MIRU_SectionCirclePipe::ParseName() {
    ParseNameOf(*this);
}
void MIRU_SectionCircleSolid::ParseName() {
    ParseNameOf(*this);
}
void MIRU_SectionRectangle::ParseName() {
    ParseNameOf(*this);
}

std::vector<SectionDisplayValue> MIRU_SectionAngle::GetDisplayValues() const {
    return DisplayValuesOf(*this);
}
std::vector<SectionDisplayValue> MIRU_SectionBox::GetDisplayValues() const {
    return DisplayValuesOf(*this);
}
std::vector<SectionDisplayValue> MIRU_SectionCirclePipe::GetDisplayValues() const {
    return DisplayValuesOf(*this);
}
std::vector<SectionDisplayValue> MIRU_SectionCircleSolid::GetDisplayValues() const {
    return DisplayValuesOf(*this);
}
std::vector<SectionDisplayValue> MIRU_SectionRectangle::GetDisplayValues() const {
    return DisplayValuesOf(*this);
}

bool MIRU_SectionAngle::FromJson(const Json::Value& v) {
    return FromJsonOf(*this, v);
}
bool MIRU_SectionBox::FromJson(const Json::Value& v) {
    return FromJsonOf(*this, v);
}
bool MIRU_SectionCirclePipe::FromJson(const Json::Value& v) {
    return FromJsonOf(*this, v);
}
bool MIRU_SectionCircleSolid::FromJson(const Json::Value& v) {
    return FromJsonOf(*this, v);
}
bool MIRU_SectionRectangle::FromJson(const Json::Value& v) {
    return FromJsonOf(*this, v);
}

// Writes under the class's own name, the same key FromJson looks for, so the result can be read
// back by a section of this class.
bool MIRU_SectionAngle::ToJson(Json::Value& v) const {
    return ToJsonOf(*this, v);
}
bool MIRU_SectionBox::ToJson(Json::Value& v) const {
    return ToJsonOf(*this, v);
}
bool MIRU_SectionCirclePipe::ToJson(Json::Value& v) const {
    return ToJsonOf(*this, v);
}
bool MIRU_SectionCircleSolid::ToJson(Json::Value& v) const {
    return ToJsonOf(*this, v);
}
bool MIRU_SectionRectangle::ToJson(Json::Value& v) const {
    return ToJsonOf(*this, v);
}
