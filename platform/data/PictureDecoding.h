#pragma once

#include <expected>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/Picture.h"

namespace kav {

// Larger pictures are refused before any pixel memory is taken: no content of ours comes near it, and a
// forged header must not make us allocate gigabytes.
inline constexpr int kMaxPictureSide = 8192;

// PNG or JPEG data to RGBA (pictures without alpha come out opaque). Anything else, a damaged file or a side
// over kMaxPictureSide is an error that says why.
std::expected<Picture, std::string> decodePicture(std::string_view bytes);

// decodePicture of a file's bytes; the error names the file.
std::expected<Picture, std::string> loadPicture(const std::filesystem::path& file);

}  // namespace kav
