/*
 * Validates display names by running the trimmed text through an ordered table of rules, each
 * pairing a test for failure with the message to show. The first failing test decides the message,
 * so reordering the table changes what players read. Character tests compare ASCII ranges
 * directly, independent of the locale, so bytes of other scripts are refused.
 */
#include "core/utility/Username.h"

#include <algorithm>
#include <array>

#include "platform/log/Log.h"
#include "platform/ui/Utf8.h"

namespace kav::Utility {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isLetterOrDigit(char c) { return isLetter(c) || (c >= '0' && c <= '9'); }
bool isNameCharacter(char c) { return isLetterOrDigit(c) || c == '_'; }

struct Rule {
    bool (*broken)(std::string_view name);
    const char* message;
};

// Checked in this order; every rule after the length rule may assume at least 3 characters. Together they leave
// only names of the full shape ^(?=.{3,15}$)(?![_])(?!.*[_]{2})[a-zA-Z0-9_]+(?<![_])$, which so needs no check of
// its own.
constexpr std::array<Rule, 6> kRules = {{
    {[](std::string_view name) {
         const std::size_t length = utf8Length(name);
         return length < 3 || length > 15;
     },
     "Number of characters must be between 3 and 15"},
    {[](std::string_view name) { return !isLetterOrDigit(name.front()); }, "Must start with a letter or number"},
    {[](std::string_view name) { return name.find("__") != std::string_view::npos; },
     "Cannot contain two consecutive symbols"},
    {[](std::string_view name) { return !std::ranges::all_of(name, isNameCharacter); },
     "Only alphanumeric and _ are allowed"},
    {[](std::string_view name) { return name.back() == '_'; }, "Cannot end with a symbol"},
    {[](std::string_view name) { return std::ranges::none_of(name, isLetter); }, "Must have at least one alphabet"},
}};

// "__a" breaks both the start rule and the double-underscore rule, but reports the start rule
// because that comes first.
std::optional<std::string> firstBrokenRule(std::string_view name) {
    for (const Rule& rule : kRules)
        if (rule.broken(name)) return rule.message;
    return std::nullopt;
}

}  // namespace

// The result views the caller's characters, so they must outlive it. checkUsername returns only a
// message; callers that want the name it checked trim with this function.
std::string_view trimmedName(std::string_view name) {
    while (!name.empty() && isSpace(name.front())) name.remove_prefix(1);
    while (!name.empty() && isSpace(name.back())) name.remove_suffix(1);
    return name;
}

std::optional<std::string> checkUsername(std::string_view name) {
    auto error = firstBrokenRule(trimmedName(name));
    // value_or copies the message here, leaving error intact for the return.
    Log::info("Error : " + error.value_or("none"));
    return error;
}

}  // namespace kav::Utility
