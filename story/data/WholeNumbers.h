#pragma once

#include <optional>
#include <string_view>

namespace kav {

// Whole numbers in decimal as chapter documents and stored keys write them: strictly (nullopt for anything else)
// or leniently (0 for anything else).
std::optional<int> strictInt(std::string_view text);
int lenientInt(std::string_view text);

}  // namespace kav
