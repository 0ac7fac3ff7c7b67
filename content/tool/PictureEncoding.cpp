/*
 * Encodes RGBA pictures as PNG or JPEG in memory with stb_image_write, and saves PNG bytes through
 * an atomic file write.
 */
#include "content/tool/PictureEncoding.h"

#include "platform/data/Files.h"

// Static, so the test program can hold another copy of the encoder beside this one.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace kav {
namespace {

// stb hands over the output piece by piece; `context` is the string that collects it, so it must
// outlive the encoding call.
void appendTo(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

std::string encodePng(const Picture& picture) {
    std::string bytes;
    stbi_write_png_to_func(appendTo, &bytes, picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4);
    return bytes;
}

// JPEG has no transparency: stb reads four channels a pixel but ignores the alpha.
std::string encodeJpeg(const Picture& picture, int quality) {
    std::string bytes;
    stbi_write_jpg_to_func(appendTo, &bytes, picture.width, picture.height, 4, picture.rgba.data(), quality);
    return bytes;
}

std::expected<void, std::string> writePicture(const std::filesystem::path& file, const Picture& picture) {
    namespace fs = std::filesystem;
    constexpr auto kReadable =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    // The picture is encoded in full before the file is touched.
    if (!writeFileAtomic(file, encodePng(picture), kReadable))
        return std::unexpected(file.string() + ": cannot be written");
    return {};
}

}  // namespace kav
