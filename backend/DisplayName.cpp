/*
 * Decides whether a player may take a display name, testing its length first so that a name of the
 * wrong size needs no store lookup.
 */
#include "backend/DisplayName.h"

#include <algorithm>

namespace kav {
namespace {

constexpr std::size_t kShortest = 3;
constexpr std::size_t kLongest = 25;

// Counts code points, not bytes: "Zoë" with a single code point for its last letter takes 4 bytes
// but counts as 3, just long enough.
std::size_t characterCount(const std::string& text) {
    // UTF-8 continuation bytes do not start a character.
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

std::expected<void, ApiError> checkDisplayName(PlayerStore& store, const std::string& name,
                                               const std::string& playFabId) {
    const std::size_t length = characterCount(name);
    if (length < kShortest || length > kLongest)
        return std::unexpected(ApiError{ApiErrorKind::InvalidParams, "a display name holds 3 to 25 characters"});
    auto taken = store.displayNameTaken(name, playFabId);
    // A failed lookup is reported as a server error, so it is not mistaken for a taken name.
    if (!taken) return std::unexpected(ApiError{ApiErrorKind::InternalServerError, taken.error()});
    if (*taken) return std::unexpected(ApiError{ApiErrorKind::NameNotAvailable, "that display name is taken"});
    return {};
}

}  // namespace kav
