#pragma once

#include <expected>
#include <filesystem>
#include <string>

namespace kav {

// The crypto mining panel's pictures, into `folder`: mining_facility_1 to mining_facility_15 (the facility at each
// level: more mining racks and a brighter room as it grows) and mining_ether (an ether coin).
inline constexpr int kMiningFacilityLevels = 15;
std::expected<void, std::string> writeMiningPictures(const std::filesystem::path& folder);

}  // namespace kav
