#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kav {

// Offer states that the backend keeps for the player, with their expiry.

struct StarterPackInfo {
    std::vector<std::string> itemIds;  // store item ids
    std::int64_t expirationDate = 0;
    bool purchased = false;
    bool expired = false;  // set when its countdown ends
};

struct FeaturedPackInfo {
    std::int64_t expirationDate = 0;
    bool purchased = false;
    std::string itemId;
    std::int32_t card = 0;
    std::int64_t cash = 0;
    std::int64_t diamonds = 0;
    std::int64_t extraDiamonds = 0;
    std::int64_t tickets = 0;
};

struct CoverFeaturedStoryInfo {
    std::string coverName;
    std::string coverUrl;
    std::string storyId;
};

}  // namespace kav
