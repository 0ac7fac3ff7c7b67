/*
 * Parses and prints JSON text and turns loosely typed JSON values into C++ integers, doubles,
 * booleans and strings. A reader returns an empty optional when the value does not fit, which
 * leaves the reaction to its caller. The lenient integer reader hands JSON integers to the strict
 * one and adds floats, booleans and text. Text is trimmed, loses one plus sign and must then be
 * used up by from_chars to the last character.
 */
#include "platform/data/Json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace kav {
namespace {

constexpr double kInt64Bound = 9223372036854775808.0;  // 2^63, exactly representable

// std::isspace depends on the locale and is undefined for a negative char, such as a byte of UTF-8
// text; this fixed set has neither problem.
bool isAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isAsciiSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isAsciiSpace(text.back())) text.remove_suffix(1);
    return text;
}

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    return true;
}

// from_chars takes a leading '-' but not '+'; this accepts either, once.
std::string_view withoutPlusSign(std::string_view text) {
    // "+5" becomes "5". "+-5" and a lone "+" keep their plus, which makes from_chars refuse them.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

std::optional<std::int64_t> parseDecimalInteger(std::string_view text) {
    text = withoutPlusSign(trimmed(text));
    std::int64_t result = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, result);
    // The end check refuses "12abc" and "3.0", where from_chars stops early. Empty text and
    // numbers beyond int64 come back as an error code.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return result;
}

std::optional<double> parseDecimalNumber(std::string_view text) {
    text = withoutPlusSign(trimmed(text));
    double result = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, result);
    // from_chars also reads "inf" and "nan" as doubles, so the finite check is needed on top of
    // the error code.
    if (error != std::errc{} || stop != end || !std::isfinite(result)) return std::nullopt;
    return result;
}

// Not std::nearbyint: that follows whatever rounding mode is current.
double roundHalfToEven(double value) {
    // floor makes the fraction non-negative for negative input too. 2.5 gives lower 2, which is
    // even, so 2; 3.5 gives 4; -2.5 gives lower -3, which is odd, so -2.
    double lower = std::floor(value);
    double fraction = value - lower;  // exact for doubles
    if (fraction > 0.5) return lower + 1;
    if (fraction < 0.5) return lower;
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

std::optional<std::int64_t> int64FromDouble(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    double rounded = roundHalfToEven(value);
    // The upper bound is excluded because 2^63 itself does not fit in int64, while -2^63 does.
    // Casting a double outside the range would be undefined.
    if (rounded < -kInt64Bound || rounded >= kInt64Bound) return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

std::string shortestText(double value) {
    char buffer[64];
    // Without a precision, to_chars writes the fewest digits that read back to the same double:
    // 0.1 gives "0.1" and 3.0 gives "3".
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string{};
}

}  // namespace

std::expected<Json, std::string> parseJson(std::string_view text) {
    try {
        // The parser reports bad text by throwing; the exception stops here and its message
        // becomes the error value.
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        return std::unexpected(std::string(e.what()));
    }
}

// An indent of -1 keeps the text on one line. The default error handler would throw on invalid
// UTF-8.
std::string dumpJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string jsonTextForm(const Json& value) {
    switch (value.type()) {
        case Json::value_t::string: return value.get_ref<const std::string&>();
        case Json::value_t::number_integer: return std::to_string(value.get<std::int64_t>());
        // The parser stores non-negative integers as unsigned, so a plain 5 in a reply comes
        // through here.
        case Json::value_t::number_unsigned: return std::to_string(value.get<std::uint64_t>());
        case Json::value_t::number_float: return shortestText(value.get<double>());
        case Json::value_t::boolean: return value.get<bool>() ? "True" : "False";
        case Json::value_t::null:
        case Json::value_t::discarded: return {};
        case Json::value_t::object:
        case Json::value_t::array:
        case Json::value_t::binary: return dumpJson(value);
    }
    return {};
}

std::optional<std::int64_t> readIntStrict(const Json& value) {
    // Asked first because is_number_integer is true for unsigned values as well, and reading one
    // above 2^63-1 as int64 would wrap to a negative number.
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    return std::nullopt;
}

std::optional<std::int64_t> readIntLenient(const Json& value) {
    // An integer too large for int64 ends as nullopt here and does not take the rounding path for
    // floats.
    if (value.is_number_integer()) return readIntStrict(value);
    if (value.is_number_float()) return int64FromDouble(value.get<double>());
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_string()) return parseDecimalInteger(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<double> readNumber(const Json& value) {
    // Integers beyond 2^53 may lose their lowest digits in a double.
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return parseDecimalNumber(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<bool> readBoolLenient(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_integer()) {
        auto number = readIntStrict(value);
        // An empty optional equals neither 0 nor 1, so an integer outside int64 is refused
        // together with 2 or -1.
        if (number == 0 || number == 1) return *number == 1;
        return std::nullopt;
    }
    if (value.is_string()) {
        std::string_view text = trimmed(value.get_ref<const std::string&>());
        if (equalsIgnoringCase(text, "true")) return true;
        if (equalsIgnoringCase(text, "false")) return false;
    }
    return std::nullopt;
}

const Json* findMember(const Json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    // With both "ID" and "id" present, the exact spelling wins. Otherwise the first match in
    // member order is taken. The pointer leads into the object, so it must not be used after the
    // object is changed or destroyed.
    if (auto exact = object.find(name); exact != object.end()) return &*exact;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (equalsIgnoringCase(it.key(), name)) return &*it;
    return nullptr;
}

}  // namespace kav
