#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/Picture.h"

namespace kav {

// The investments hub's pictures, one for each money game's entry: hub_crypto, hub_stocks, hub_trading,
// hub_estate and hub_uplift.
std::vector<std::pair<std::string, Picture>> investmentPictures();

// Writes them as <name>.png into `folder`; stops at the first file that cannot be written.
std::expected<void, std::string> writeInvestmentPictures(const std::filesystem::path& folder);

}  // namespace kav
