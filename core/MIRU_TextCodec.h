// Text forms of persistent member values, shared by every class.
//
// A persistent member is stored in the document as one narrow text. The forms:
//   double        17 significant digits in the general form: "8000.", "0.5", "0.10000000000000001",
//                 "5.0000000000000003e-002", "1.e-003", "1.e+017" (a value that is not finite writes "nan",
//                 "inf" or "-inf", which no reader takes)
//   int32/uint64  canonical decimal ("-12", "0", "1004"): no sign but "-", no leading zero, no blank
//   flag          "true"/"false"
//   text          the value itself
//   KX_ID         the host's id text: decimal digits, "0" for an id that names nothing
//   point         "x,y,z", each coordinate as a double text
//   list          each element's text followed by ";"; an empty list is the empty text
//   record        the record's own text (a type with ToText()/FromText()), in lists followed by ";"
//
// Writers that take a list append to the text they are given; the others set it. Readers are strict: they
// take the whole text in its form or nothing. A reader returns true and sets the value (list readers append
// to the list) when the text is in the form, and returns false and leaves the value as it was when it is
// not: a number with anything before or after it, a number beyond its type's range or not finite, a list
// with an element that does not read, a record without exactly its fields. Nothing here reports or throws;
// the member readers pass the false on, so that the document read names the text it refused.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <string>
#include <string_view>
#include <vector>

#include "geo/point.h"
#include "kx.h"
#include "p4k/data_block.h"

// --- numbers -----------------------------------------------------------------------------------------

// The strict reader of a number stored as narrow text: the whole text is one finite decimal number, an
// optional "-", digits with an optional point and fraction, and an optional exponent ("8000.", "-0.5",
// ".5", "1.e-003", "12.500000"). Refused (false, value untouched): an empty text, blanks, "+", hexadecimal,
// "nan" and "inf", a number beyond the double range, anything after the number.
bool ParseFiniteNumber(std::string_view text, double& value);
// A canonical decimal integer within [lowest, highest]: "0" or an optional "-" and digits without a
// leading zero. False (value untouched) otherwise.
bool ParseDecimalInteger(std::string_view text, std::int64_t lowest, std::int64_t highest, std::int64_t& value);
// The same without a sign, over the whole unsigned 64-bit range.
bool ParseDecimalUnsigned(std::string_view text, std::uint64_t& value);

// The double in the 17-significant-digit general form (see above).
std::string DoubleToText(double value);
void DoubleToText(double value, std::string& text);
// The leading number of the text (atof); 0 when there is none. Lenient: for texts a user typed, not for
// stored values.
double StringToDouble(const std::string& text);
bool TextToDouble(const std::string& text, double& value);

void IntToText(std::int32_t value, std::string& text);
bool TextToInt(const std::string& text, std::int32_t& value);

void UInt64ToText(std::uint64_t value, std::string& text);
bool TextToUInt64(const std::string& text, std::uint64_t& value);

// --- flags, texts, ids, points -----------------------------------------------------------------------

void BoolToText(bool value, std::string& text);
// "true" or "false" exactly.
bool TextToBool(const std::string& text, bool& value);

void StringToText(const std::string& value, std::string& text);
bool TextToString(const std::string& text, std::string& value);

void IdToText(const KX_ID& id, std::string& text);
// Decimal digits as the host writes them; a number that names no live object reads as the invalid id (the
// object it named is gone), as does "0".
bool TextToId(const std::string& text, KX_ID& id);

void PointToText(const gePoint3d& point, std::string& text);
bool TextToPoint(const std::string& text, gePoint3d& point);

void DataBlockToText(const qDataBlock32& handle, std::string& text);
// "0" for the null handle, else a text the host's handle reader takes.
bool TextToDataBlock(const std::string& text, qDataBlock32& handle);

// --- shared numeric helpers --------------------------------------------------------------------------

// |value| < tolerance, strictly; false for NaN.
bool IsNearZero(double value, double tolerance);
// Host element property texts: fixed notation with six decimals ("12.500000", "-3.000000").
std::string DoubleToString(double value);
// Decimal ("%d").
std::string IntToString(std::int32_t value);

// Splits a fixed record's text at ","; true (and the pieces) only when there are exactly `count` pieces,
// empty ones counted ("1,,2" has three). Record readers refuse a text of another field count.
bool SplitRecordFields(const std::string& text, std::size_t count, std::vector<std::string>& pieces);

namespace miru {

// Every piece of the text between separators, empty ones included: "a,,b" gives "a", "", "b"; "a," gives
// "a", ""; the empty text gives one empty piece.
std::vector<std::string> SplitFields(const std::string& text, char separator);

// Each piece of SplitFields(text, ',') read with ParseFiniteNumber into the value of its place; false when
// the pieces are not exactly as many as the values or one does not read (every value untouched then).
bool ParseNumberFields(const std::string& text, std::initializer_list<double*> values);

} // namespace miru

// --- finite values -------------------------------------------------------------------------------------

// A value without NaN or infinity in it. Every member setter refuses a value that is not finite, so that
// neither a dialog nor a stored text can put one into the document or the host model. Doubles and points
// by their numbers, lists by every element, records by their own IsFinite() when they hold numbers;
// integers, flags, texts, ids and handles are always finite.
template <class R>
concept MIRU_FiniteRecord = requires(const R& r) {
    { r.IsFinite() } -> std::convertible_to<bool>;
};

namespace miru {

inline bool IsFiniteValue(double value) { return std::isfinite(value); }
inline bool IsFiniteValue(const gePoint3d& point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}
template <class T>
bool IsFiniteValue(const T& value) {
    if constexpr (std::is_floating_point_v<T>)
        return std::isfinite(value);
    else if constexpr (MIRU_FiniteRecord<T>)
        return static_cast<bool>(value.IsFinite());
    else
        return true;
}
template <class T>
bool IsFiniteValue(const std::vector<T>& list) {
    for (const T& element : list)
        if (!IsFiniteValue(element)) return false;
    return true;
}

} // namespace miru

// --- the generic codec -------------------------------------------------------------------------------

// A record type: writes its own text and reads it back into itself; FromText is strict like the other
// readers (true when the whole text is in the record's form, false otherwise).
template <class R>
concept MIRU_TextRecord = requires(const R& cr, R& r, const std::string& s) {
    { cr.ToText() } -> std::convertible_to<std::string>;
    { r.FromText(s) } -> std::same_as<bool>;
};

namespace miru {

// One value kind's text form: Write sets the text, Read parses the whole text (false, and the value as it
// was, when the text is not in the form).
template <class T>
struct Codec;

template <>
struct Codec<double> {
    static void Write(double v, std::string& t) { DoubleToText(v, t); }
    static bool Read(const std::string& t, double& v) { return TextToDouble(t, v); }
};
template <>
struct Codec<std::int32_t> {
    static void Write(std::int32_t v, std::string& t) { IntToText(v, t); }
    static bool Read(const std::string& t, std::int32_t& v) { return TextToInt(t, v); }
};
template <>
struct Codec<std::uint64_t> {
    static void Write(std::uint64_t v, std::string& t) { UInt64ToText(v, t); }
    static bool Read(const std::string& t, std::uint64_t& v) { return TextToUInt64(t, v); }
};
template <>
struct Codec<bool> {
    static void Write(bool v, std::string& t) { BoolToText(v, t); }
    static bool Read(const std::string& t, bool& v) { return TextToBool(t, v); }
};
template <>
struct Codec<std::string> {
    static void Write(const std::string& v, std::string& t) { StringToText(v, t); }
    static bool Read(const std::string& t, std::string& v) { return TextToString(t, v); }
};
template <>
struct Codec<KX_ID> {
    static void Write(const KX_ID& v, std::string& t) { IdToText(v, t); }
    static bool Read(const std::string& t, KX_ID& v) { return TextToId(t, v); }
};
template <>
struct Codec<gePoint3d> {
    static void Write(const gePoint3d& v, std::string& t) { PointToText(v, t); }
    static bool Read(const std::string& t, gePoint3d& v) { return TextToPoint(t, v); }
};
template <>
struct Codec<qDataBlock32> {
    static void Write(const qDataBlock32& v, std::string& t) { DataBlockToText(v, t); }
    static bool Read(const std::string& t, qDataBlock32& v) { return TextToDataBlock(t, v); }
};
template <MIRU_TextRecord R>
struct Codec<R> {
    static void Write(const R& v, std::string& t) { t = v.ToText(); }
    static bool Read(const std::string& t, R& v) { return v.FromText(t); }
};

// Lists: each element's text followed by ";", appended to the text given.
template <class T>
void ListToText(const std::vector<T>& list, std::string& text) {
    std::string piece;
    for (const T& element : list) {
        piece.clear();
        Codec<T>::Write(element, piece);
        text += piece;
        text += ';';
    }
}
// Every element's text, each followed by ";", parsed and appended in order; false (the list as it was)
// when an element does not read or the last one lacks its ";".
template <class T>
bool TextToList(const std::string& text, std::vector<T>& list) {
    std::vector<T> read;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find(';', start);
        if (end == std::string::npos) return false;
        T element{};
        if (!Codec<T>::Read(text.substr(start, end - start), element)) return false;
        read.push_back(std::move(element));
        start = end + 1;
    }
    list.insert(list.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    return true;
}

template <class T>
struct Codec<std::vector<T>> {
    static void Write(const std::vector<T>& v, std::string& t) {
        t.clear();
        ListToText(v, t);
    }
    static bool Read(const std::string& t, std::vector<T>& v) { return TextToList(t, v); }
};

} // namespace miru

// The named list forms.
inline void DoubleVectorToText(const std::vector<double>& list, std::string& text) { miru::ListToText(list, text); }
inline bool TextToDoubleVector(const std::string& text, std::vector<double>& list) { return miru::TextToList(text, list); }
inline void IdListToText(const std::vector<KX_ID>& list, std::string& text) { miru::ListToText(list, text); }
inline bool TextToIdList(const std::string& text, std::vector<KX_ID>& list) { return miru::TextToList(text, list); }
inline void PointListToText(const std::vector<gePoint3d>& list, std::string& text) { miru::ListToText(list, text); }
inline bool TextToPointList(const std::string& text, std::vector<gePoint3d>& list) { return miru::TextToList(text, list); }
template <MIRU_TextRecord R>
void RecordListToText(const std::vector<R>& list, std::string& text) {
    miru::ListToText(list, text);
}
template <MIRU_TextRecord R>
bool TextToRecordList(const std::string& text, std::vector<R>& list) {
    return miru::TextToList(text, list);
}

// The two wind coefficients of a component: shape coefficient ("体型系数") first, wind-vibration
// coefficient ("风振系数") second. No check. Text "%f,%f" (six decimals); the reader takes exactly two
// finite numbers.
struct LoadWindPair {
    double shape = 0.0;
    double vibration = 0.0;

    std::string ToText() const;
    bool FromText(const std::string& text);
    bool IsFinite() const { return std::isfinite(shape) && std::isfinite(vibration); }
    friend bool operator==(const LoadWindPair&, const LoadWindPair&) = default;
};
