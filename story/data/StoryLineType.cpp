#include "story/data/StoryLineType.h"

#include <array>
#include <cstddef>

namespace kav {
namespace {

constexpr std::array<std::string_view, 19> kNames = {
    "REGULAR",
    "FACE",
    "OUTFIT",
    "INPUT",
    "SYSTEM",
    "THOUGHT",
    "DECISIVE",
    "DECISIVETHOUGHT",
    "OUTFITTHOUGHT",
    "CHAT",
    "EXIT_FAIL",
    "EXIT_SUCCESS",
    "PLAYER_CHARACTER",
    "PLAYER_CHARACTERTHOUGHT",
    "WHISPER",
    "EXIT",
    "DOOR",
    "VIDEO",
    "GHOST",
};

// The next character of `text` from `at`, case-folded to the upper-case ASCII letter it folds with, or
// 0 when it folds to nothing in ASCII. The names are ASCII, and besides A-Z and a-z only U+017F (long s)
// and U+212A (Kelvin sign) fold onto ASCII letters.
char foldedUpperAt(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        ++at;
        return (lead >= 'a' && lead <= 'z') ? static_cast<char>(lead - 'a' + 'A') : static_cast<char>(lead);
    }
    if (text.substr(at, 2) == "\xC5\xBF") {
        at += 2;
        return 'S';
    }
    if (text.substr(at, 3) == "\xE2\x84\xAA") {
        at += 3;
        return 'K';
    }
    return 0;
}

bool foldedEqual(std::string_view text, std::string_view upperName) {
    std::size_t at = 0;
    for (char expected : upperName) {
        if (at >= text.size() || foldedUpperAt(text, at) != expected) return false;
    }
    return at == text.size();
}

}  // namespace

std::string_view storyLineTypeName(StoryLineType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<StoryLineType> matchStoryLineType(std::string_view text) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (foldedEqual(text, kNames[i])) return static_cast<StoryLineType>(i);
    }
    return std::nullopt;
}

}  // namespace kav
