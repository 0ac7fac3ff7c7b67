#pragma once

#include <random>
#include <string>
#include <string_view>

namespace kav::Utility {

// "Guest" and up to eight of the id's digits in a shuffled order: the name a new player starts with.
std::string generateNameFromId(std::string_view id, std::mt19937& random);

}  // namespace kav::Utility
