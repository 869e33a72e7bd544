// The operations the five section kinds share: sameness, reading the name, the display values and the JSON
// form, each written once over the kind's description (sections/MIRU_SectionKinds.h).
#include <json/json.h>

#include <cstdlib>
#include <optional>

#include "platform.h"
#include "sections/MIRU_Section.h"
#include "sections/MIRU_SectionKinds.h"

namespace {

constexpr double kSameTolerance = 0.000001;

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
            break;
        }
    }
    if (!digits) return std::nullopt;
    return std::strtod(piece.substr(0, i).c_str(), nullptr);
}

} // namespace

using miru::sections::Kind;

template <class T> bool MIRU_SectionKind<T>::IsSame(KX_ID other) const {
    MIRU_ObjPtr<T> that(other);
    if (!that.Ptr()) return false;
    for (const auto& dimension : Kind<T>::dimensions)
        if (!IsNearZero((Self().*dimension.get)() - (that.Ptr()->*dimension.get)(), kSameTolerance))
            return false;
    return MIRU_SectionBase::IsSame(other);
}

template <class T> void MIRU_SectionKind<T>::ParseName() {
    if (GetBeUser()) return;
    const std::vector<std::string> pieces = StringUtil::Split_Chars(GetSectionName(), Kind<T>::separators);
    for (const miru::sections::NameForm& form : Kind<T>::forms) {
        if (form.pieces != pieces.size()) continue;
        std::vector<double> values;
        for (const std::string& piece : pieces) {
            const std::optional<double> value = LeadingDecimal(piece);
            if (!value) return;
            values.push_back(*value);
        }
        const auto& dimensions = Kind<T>::dimensions;
        for (std::size_t i = 0; i < dimensions.size(); ++i)
            (void)(Self().*dimensions[i].set)(values[form.pieceOfDimension[i]]);
        return;
    }
}

template <class T> std::vector<SectionDisplayValue> MIRU_SectionKind<T>::GetDisplayValues() const {
    std::vector<SectionDisplayValue> values;
    for (const auto& dimension : Kind<T>::dimensions)
        values.push_back({dimension.label, (Self().*dimension.get)()});
    return values;
}

template <class T> bool MIRU_SectionKind<T>::ToJson(Json::Value& v) const {
    if (!v.isNull() && !v.isObject()) return false;
    Json::Value& fields = v[T::RTTI()->GetName()];
    if (!fields.isObject()) fields = Json::Value(Json::objectValue);
    fields["SectionName"] = GetSectionName();
    fields["BeUser"] = GetBeUser();
    for (const auto& dimension : Kind<T>::dimensions)
        fields[dimension.key] = (Self().*dimension.get)();
    return true;
}

// Every key is required with its JSON type; a key of another type counts as missing.
template <class T> bool MIRU_SectionKind<T>::FromJson(const Json::Value& v) {
    const std::string classKey = T::RTTI()->GetName();
    if (!v.isObject() || !v.isMember(classKey)) return false;
    const Json::Value& fields = v[classKey];
    if (!fields.isObject()) return false;
    if (!fields.isMember("SectionName") || !fields["SectionName"].isString()) return false;
    if (!fields.isMember("BeUser") || !fields["BeUser"].isBool()) return false;
    // A dimension the section refuses (0, too large) would leave the section a size the file does not give.
    for (const auto& dimension : Kind<T>::dimensions)
        if (!fields.isMember(dimension.key) || !fields[dimension.key].isNumeric() ||
            !(Self().*dimension.check)(fields[dimension.key].asDouble()))
            return false;

    SetSectionName(MakeUniqueName(fields["SectionName"].asString()));
    SetBeUser(fields["BeUser"].asBool());
    for (const auto& dimension : Kind<T>::dimensions)
        (void)(Self().*dimension.set)(fields[dimension.key].asDouble());
    return true;
}

template class MIRU_SectionKind<MIRU_SectionAngle>;
template class MIRU_SectionKind<MIRU_SectionBox>;
template class MIRU_SectionKind<MIRU_SectionCirclePipe>;
template class MIRU_SectionKind<MIRU_SectionCircleSolid>;
template class MIRU_SectionKind<MIRU_SectionRectangle>;
