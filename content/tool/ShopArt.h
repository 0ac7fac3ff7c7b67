#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/Picture.h"

namespace kav {

// The shop's pictures, by the names the shop reads: shop_diamonds_0 to 4 (more gems for each bigger pack),
// shop_tickets_0 to 2, the deal badges shop_deal_0 ("HOT DEAL", red) and shop_deal_1 ("BEST OFFER", gold), the
// starter pack's gift box shop_starter, the featured pack's shop_featured and the card icon shop_card.
std::vector<std::pair<std::string, Picture>> shopPictures();

// Writes them into `folder` (the reward pictures' folder) as PNG files.
std::expected<void, std::string> writeShopPictures(const std::filesystem::path& folder);

}  // namespace kav
