// Typed element properties, and reading element properties as numbers: the typed value first, else the
// text of the element's property map.
#include "bek/model.h"
#include "bek/model_state.h"

#include "p4k/p4k_testing.h"
#include "platform/wide_text.h"
#include "testing.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <optional>

namespace {

using host::bek::Element;
using host::bek::detail::findElement;

// A whole text as a finite decimal number; nothing for an empty text, trailing characters or overflow.
std::optional<double> parseNumber(std::string_view text) {
    double v = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // std::from_chars takes a minus sign but no plus, so a leading plus is stepped over here:
    // "+2.5" reads as 2.5. A lone "+" leaves nothing to parse and gives no number.
    if (first != last && *first == '+') ++first;
    auto [end, ec] = std::from_chars(first, last, v);
    // Each test catches a different text: "1e999" fails with a range error, "12 mm" stops before
    // the end, and "inf" or "nan", which from_chars accepts, fails the finite test.
    if (ec != std::errc() || end != last || first == last || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Looks in the doubles, then the ints, then the texts, and the first map that holds the key
// decides. A key set both as a double and as an int therefore reads as the double, and a text that
// is no number gives nothing.
std::optional<double> number(const Element& e, const std::string& key) {
    if (auto it = e.doubles().find(key); it != e.doubles().end()) return it->second;
    if (auto it = e.ints().find(key); it != e.ints().end()) return it->second;
    if (auto it = e.properties.find(key); it != e.properties.end()) return parseNumber(it->second);
    return std::nullopt;
}

// The element for a property setter, or null with a violation naming the call.
Element* elementForSetter(int id, std::string_view call) {
    // Checked before the lookup, so a call refused here leaves even a known element unchanged.
    if (!host::bek::requireBracket(call)) return nullptr;
    Element* e = findElement(id);
    if (e == nullptr) {
        std::string what = "libBEK::";
        what += call;
        what += " on unknown element " + std::to_string(id);
        host::testing::violation(what);
    }
    return e;
}

// Shared by both GetProperty_DOUBLE overloads, which start the clock themselves. An unknown
// element, a missing key and a text that is no number all read as 0, without a violation, so a
// caller cannot tell them from a stored 0.
double readDouble(int element, const std::string& key) {
    if (host::testing::callLogOn())
        host::bek::detail::log("GetProperty_DOUBLE", std::to_string(element) + ", " + host::p4k::quoted(key));
    const Element* e = findElement(element);
    if (e == nullptr) return 0;
    return number(*e, key).value_or(0.0);
}

} // namespace

namespace libBEK {

void SetProperty_DOUBLE(int element, const std::wstring& key, const double& value) {
    const host::bek::detail::CallClock clock;
    const std::string narrow = platform::toNarrow(key);
    if (host::testing::callLogOn())
        host::bek::detail::log("SetProperty_DOUBLE", std::to_string(element) + ", " +
                                                         host::p4k::quoted(narrow) + ", " +
                                                         host::bek::detail::text(value));
    // Replaces an earlier double of the key. An int or a text under the same key stays in its own
    // map, but number() no longer reaches it.
    if (Element* e = elementForSetter(element, "SetProperty_DOUBLE")) e->changeDoubles()[narrow] = value;
}

void SetProperty_INT(int element, const std::wstring& key, const int& value) {
    const host::bek::detail::CallClock clock;
    const std::string narrow = platform::toNarrow(key);
    if (host::testing::callLogOn())
        host::bek::detail::log("SetProperty_INT", std::to_string(element) + ", " + host::p4k::quoted(narrow) +
                                                      ", " + std::to_string(value));
    if (Element* e = elementForSetter(element, "SetProperty_INT")) e->changeInts()[narrow] = value;
}

int GetProperty_INT(int element, const std::wstring& key) {
    const host::bek::detail::CallClock clock;
    const std::string narrow = platform::toNarrow(key);
    if (host::testing::callLogOn())
        host::bek::detail::log("GetProperty_INT", std::to_string(element) + ", " + host::p4k::quoted(narrow));
    const Element* e = findElement(element);
    if (e == nullptr) return 0;
    // The int map comes first here, unlike in number(): with the int 3 and the double 2.5 under
    // one key, this call gives 3 and GetProperty_DOUBLE gives 2.5.
    if (auto it = e->ints().find(narrow); it != e->ints().end()) return it->second;
    // Only a whole number within the int range reads as an int.
    const std::optional<double> v = number(*e, narrow);
    // The range is tested before the cast, because converting a double outside the int range is
    // undefined. So 4.0 or the text "4.0" gives 4, while 4.5 and 3e9 give 0; a NaN set as a double
    // fails the comparison with its own trunc and gives 0 too.
    if (!v || *v != std::trunc(*v) || *v < INT_MIN || *v > INT_MAX) return 0;
    return static_cast<int>(*v);
}

double GetProperty_DOUBLE(int element, const std::wstring& key) {
    const host::bek::detail::CallClock clock;
    return readDouble(element, platform::toNarrow(key));
}

double GetProperty_DOUBLE(int element, const std::string& key) {
    const host::bek::detail::CallClock clock;
    return readDouble(element, key);
}

} // namespace libBEK
