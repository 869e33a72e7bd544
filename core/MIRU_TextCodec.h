// Text forms of persistent member values, shared by every class.
//
// A persistent member is stored in the document as one narrow text. The forms:
//   double        17 significant digits in the general form: "8000.", "0.5", "0.10000000000000001",
//                 "5.0000000000000003e-002", "1.e-003", "1.e+017"; "nan", "inf", "-inf"
//   int32/uint64  decimal ("-12", "1004"); an unsigned text is read with base 0 ("0x10" = 16, "010" = 8)
//   flag          "true"/"false"; reads true exactly when the text starts with 't' or 'T'
//   text          the value itself
//   KX_ID         the host's id text
//   point         "x,y,z", each coordinate as a double text; anything but three pieces: the default point
//   list          each element's text followed by ";"; an empty list is the empty text
//   record        the record's own text (a type with ToText()/FromText()), in lists followed by ";"
//
// Writers that take a list append to the text they are given; the others set it. Readers start from a
// fresh value (0, false, empty, the invalid id, the default point, the record's initial value): a text that
// cannot be read yields that value. Nothing here reports or throws.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <type_traits>
#include <string>
#include <vector>

#include "geo/point.h"
#include "kx.h"
#include "p4k/data_block.h"

// --- numbers -----------------------------------------------------------------------------------------

// The double in the 17-significant-digit general form (see above).
std::string DoubleToText(double value);
void DoubleToText(double value, std::string& text);
// The leading number of the text (atof); 0 when there is none.
double StringToDouble(const std::string& text);
void TextToDouble(const std::string& text, double& value);

void IntToText(std::int32_t value, std::string& text);
// The leading decimal integer (atoi); out-of-range values saturate; 0 when there is none.
void TextToInt(const std::string& text, std::int32_t& value);

void UInt64ToText(std::uint64_t value, std::string& text);
// strtoull with base 0: "0x"/"0X" hexadecimal, another leading "0" octal, else decimal.
void TextToUInt64(const std::string& text, std::uint64_t& value);

// --- flags, texts, ids, points -----------------------------------------------------------------------

void BoolToText(bool value, std::string& text);
bool TextToBool(const std::string& text, bool& value);

void StringToText(const std::string& value, std::string& text);
void TextToString(const std::string& text, std::string& value);

void IdToText(const KX_ID& id, std::string& text);
void TextToId(const std::string& text, KX_ID& id);

void PointToText(const gePoint3d& point, std::string& text);
void TextToPoint(const std::string& text, gePoint3d& point);

void DataBlockToText(const qDataBlock32& handle, std::string& text);
void TextToDataBlock(const std::string& text, qDataBlock32& handle);

// --- shared numeric helpers --------------------------------------------------------------------------

// |value| < tolerance, strictly; false for NaN.
bool IsNearZero(double value, double tolerance);
// Host element property texts: fixed notation with six decimals ("12.500000", "-3.000000").
std::string DoubleToString(double value);
// Decimal ("%d").
std::string IntToString(std::int32_t value);

// Splits a fixed record's text at ","; true (and the pieces) only when there are exactly `count` non-empty
// pieces. Record readers use it to keep their initial value on a wrong field count.
bool SplitRecordFields(const std::string& text, std::size_t count, std::vector<std::string>& pieces);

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

// A record type: writes its own text and reads it back into itself.
template <class R>
concept MIRU_TextRecord = requires(const R& cr, R& r, const std::string& s) {
    { cr.ToText() } -> std::convertible_to<std::string>;
    r.FromText(s);
};

namespace miru {

// One value kind's text form: Write sets the text, Read parses into a value that starts fresh.
template <class T>
struct Codec;

template <>
struct Codec<double> {
    static void Write(double v, std::string& t) { DoubleToText(v, t); }
    static void Read(const std::string& t, double& v) { TextToDouble(t, v); }
};
template <>
struct Codec<std::int32_t> {
    static void Write(std::int32_t v, std::string& t) { IntToText(v, t); }
    static void Read(const std::string& t, std::int32_t& v) { TextToInt(t, v); }
};
template <>
struct Codec<std::uint64_t> {
    static void Write(std::uint64_t v, std::string& t) { UInt64ToText(v, t); }
    static void Read(const std::string& t, std::uint64_t& v) { TextToUInt64(t, v); }
};
template <>
struct Codec<bool> {
    static void Write(bool v, std::string& t) { BoolToText(v, t); }
    static void Read(const std::string& t, bool& v) { TextToBool(t, v); }
};
template <>
struct Codec<std::string> {
    static void Write(const std::string& v, std::string& t) { StringToText(v, t); }
    static void Read(const std::string& t, std::string& v) { TextToString(t, v); }
};
template <>
struct Codec<KX_ID> {
    static void Write(const KX_ID& v, std::string& t) { IdToText(v, t); }
    static void Read(const std::string& t, KX_ID& v) { TextToId(t, v); }
};
template <>
struct Codec<gePoint3d> {
    static void Write(const gePoint3d& v, std::string& t) { PointToText(v, t); }
    static void Read(const std::string& t, gePoint3d& v) { TextToPoint(t, v); }
};
template <>
struct Codec<qDataBlock32> {
    static void Write(const qDataBlock32& v, std::string& t) { DataBlockToText(v, t); }
    static void Read(const std::string& t, qDataBlock32& v) { TextToDataBlock(t, v); }
};
template <MIRU_TextRecord R>
struct Codec<R> {
    static void Write(const R& v, std::string& t) { t = v.ToText(); }
    static void Read(const std::string& t, R& v) { v.FromText(t); }
};

// Splits a list text at ";" into its non-empty pieces (an empty text gives none).
std::vector<std::string> SplitListText(const std::string& text);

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
// Each non-empty piece parsed into a fresh element and appended, in order.
template <class T>
void TextToList(const std::string& text, std::vector<T>& list) {
    for (const std::string& piece : SplitListText(text)) {
        T element{};
        Codec<T>::Read(piece, element);
        list.push_back(std::move(element));
    }
}

template <class T>
struct Codec<std::vector<T>> {
    static void Write(const std::vector<T>& v, std::string& t) {
        t.clear();
        ListToText(v, t);
    }
    static void Read(const std::string& t, std::vector<T>& v) { TextToList(t, v); }
};

} // namespace miru

// The named list forms.
inline void DoubleVectorToText(const std::vector<double>& list, std::string& text) { miru::ListToText(list, text); }
inline void TextToDoubleVector(const std::string& text, std::vector<double>& list) { miru::TextToList(text, list); }
inline void IdListToText(const std::vector<KX_ID>& list, std::string& text) { miru::ListToText(list, text); }
inline void TextToIdList(const std::string& text, std::vector<KX_ID>& list) { miru::TextToList(text, list); }
inline void PointListToText(const std::vector<gePoint3d>& list, std::string& text) { miru::ListToText(list, text); }
inline void TextToPointList(const std::string& text, std::vector<gePoint3d>& list) { miru::TextToList(text, list); }
template <MIRU_TextRecord R>
void RecordListToText(const std::vector<R>& list, std::string& text) {
    miru::ListToText(list, text);
}
template <MIRU_TextRecord R>
void TextToRecordList(const std::string& text, std::vector<R>& list) {
    miru::TextToList(text, list);
}

// The two wind coefficients of a component: shape coefficient ("体型系数") first, wind-vibration
// coefficient ("风振系数") second. No check. Text "%f,%f" (six decimals); a text that does not split into
// exactly two pieces at "," reads as (0, 0).
struct LoadWindPair {
    double shape = 0.0;
    double vibration = 0.0;

    std::string ToText() const;
    void FromText(const std::string& text);
    bool IsFinite() const { return std::isfinite(shape) && std::isfinite(vibration); }
    friend bool operator==(const LoadWindPair&, const LoadWindPair&) = default;
};
