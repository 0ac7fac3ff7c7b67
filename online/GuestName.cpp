/*
 * Collects the id's digits and shuffles before cutting, so any digit may appear; an id without
 * digits gives plain "Guest".
 */
#include "online/GuestName.h"

#include <algorithm>
#include <iterator>

#include "core/utility/TextFormat.h"

namespace kav::Utility {

std::string generateNameFromId(std::string_view id, std::mt19937& random) {
    constexpr std::size_t kDigitsShown = 8;
    std::string digits;
    std::ranges::copy_if(id, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    return "Guest" + shuffle(digits, random).substr(0, kDigitsShown);
}

}  // namespace kav::Utility
