#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/Picture.h"

namespace kav {

// The real-estate panel's pictures: one for each property of the game's list (estate_small_condo to estate_mall,
// growing from a condo to a mall) and the card frames estate_frame and estate_frame_locked.
std::vector<std::pair<std::string, Picture>> estatePictures();

// Writes them as <name>.png into `folder`; stops at the first file that cannot be written.
std::expected<void, std::string> writeEstatePictures(const std::filesystem::path& folder);

}  // namespace kav
