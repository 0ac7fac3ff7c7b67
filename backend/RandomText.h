#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kav {

inline constexpr std::string_view kUpperHexDigits = "0123456789ABCDEF";
inline constexpr std::string_view kLowerHexDigits = "0123456789abcdef";

// `length` characters drawn from `alphabet` by the operating system's random source, so tickets and
// sign-in codes cannot be guessed from earlier ones.
std::string randomText(std::size_t length, std::string_view alphabet);

}  // namespace kav
