/*
 * Scans a number's sign, whole part, fraction and exponent from the front and stops at the first
 * character that cannot continue it, without converting to a value.
 */
#include "story/data/JsonNumber.h"

namespace kav {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Moves `at` past one or more digits; false when there is none.
bool skipDigits(std::string_view token, std::size_t& at) {
    if (at >= token.size() || !isDigit(token[at])) return false;
    while (at < token.size() && isDigit(token[at])) ++at;
    return true;
}

}  // namespace

std::expected<JsonNumber, JsonFault> scanJsonNumber(std::string_view token) {
    const auto noDigit = [](std::size_t at) { return std::unexpected(JsonFault{at, "expected a digit"}); };
    std::size_t at = 0;
    if (at < token.size() && token[at] == '-') ++at;
    // A leading 0 stands alone: `012` gives the text `0`, and the rest is left to the caller, who
    // can compare lengths.
    if (at < token.size() && token[at] == '0')
        ++at;
    else if (!skipDigits(token, at))
        return noDigit(at);
    bool integral = true;
    if (at < token.size() && token[at] == '.') {
        ++at;
        // `1.` fails here at offset 2, one past the point.
        if (!skipDigits(token, at)) return noDigit(at);
        integral = false;
    }
    if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
        ++at;
        if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
        if (!skipDigits(token, at)) return noDigit(at);
        integral = false;
    }
    return JsonNumber{token.substr(0, at), integral};
}

}  // namespace kav
