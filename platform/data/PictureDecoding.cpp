/*
 * Turns PNG or JPEG bytes, from memory or from a file, into RGBA pixels with stb_image. The header
 * is read first so that the size can be checked before the full decode. The pixels are then copied
 * into the picture and the decoder's own buffer is freed.
 */
#include "platform/data/PictureDecoding.h"

#include <climits>
#include <optional>

#include "platform/data/Files.h"

// The only copy of the decoder in the program; formats we never ship stay out of it.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>

namespace kav {
namespace {

const stbi_uc* asBytes(std::string_view bytes) { return reinterpret_cast<const stbi_uc*>(bytes.data()); }

std::string decoderError(const char* what) {
    const char* reason = stbi_failure_reason();
    return std::string(what) + ": " + (reason ? reason : "unknown error");
}

}  // namespace

std::expected<Picture, std::string> decodePicture(std::string_view bytes) {
    if (bytes.empty()) return std::unexpected(std::string("not a picture: no data"));
    // stb_image takes the length as an int, so a larger size could not be passed on correctly.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::unexpected(std::string("picture data too large"));
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(asBytes(bytes), length, &width, &height, &channels))
        return std::unexpected(decoderError("not a PNG or JPEG picture"));
    if (width > kMaxPictureSide || height > kMaxPictureSide)
        return std::unexpected("picture too large: " + std::to_string(width) + "x" + std::to_string(height) +
                               ", at most " + std::to_string(kMaxPictureSide) + " a side");
    // The final 4 asks for four channels whatever the file holds; channels still receives the
    // file's own count.
    stbi_uc* pixels = stbi_load_from_memory(asBytes(bytes), length, &width, &height, &channels, 4);
    if (!pixels) return std::unexpected(decoderError("damaged picture"));
    Picture picture{width, height, {}};
    // Multiplied as size_t. The largest picture let through, 8192 by 8192, takes 268435456 bytes.
    picture.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(pixels);
    return picture;
}

std::expected<Picture, std::string> loadPicture(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = readFile(file);
    if (!bytes) return std::unexpected("cannot read " + file.string());
    auto picture = decodePicture(*bytes);
    // decodePicture knows only bytes, so the file name is added to its error here.
    if (!picture) return std::unexpected(file.string() + ": " + picture.error());
    return picture;
}

}  // namespace kav
