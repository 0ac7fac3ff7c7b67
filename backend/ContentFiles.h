#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/Json.h"

namespace kav {

// The file below `root` that a "/content/<relative>" address names: every part of `relative` must be a plain
// name, so no address reaches outside the folder. nullopt for anything else or a file that is not there.
std::optional<std::filesystem::path> contentFile(const std::filesystem::path& root, std::string_view relative);
const char* contentType(const std::filesystem::path& file);

// Stored records keep content addresses relative ("/content/..."), so they survive the server moving to another
// port; answers carry them whole, as the client expects.
void makeContentAddressesAbsolute(Json& playerResult, const std::string& base);

}  // namespace kav
