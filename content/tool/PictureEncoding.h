#pragma once

#include <expected>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/data/Picture.h"

namespace kav {

// The content tool's picture files. Both encoders are deterministic: the same pixels give the same bytes.
std::string encodePng(const Picture& picture);
std::string encodeJpeg(const Picture& picture, int quality);
// The picture as a PNG file readable by all, written whole or not at all.
std::expected<void, std::string> writePicture(const std::filesystem::path& file, const Picture& picture);

}  // namespace kav
