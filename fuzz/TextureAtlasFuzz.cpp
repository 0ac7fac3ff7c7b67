// The text atlas of a chapter's character pictures, with every page given a small picture.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/media/TextureAtlas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto atlas = kav::TextureAtlas::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!atlas) return 0;
    // Every page shares this one picture, whose buffer holds 256 * 256 * 4 = 262144 zero bytes, so
    // an atlas that names many pages costs no more pixel memory.
    auto picture = std::make_shared<kav::Picture>(kav::Picture{256, 256, std::vector<std::uint8_t>(256 * 256 * 4)});
    kav::TextureAtlas::PictureMap pictures;
    for (const kav::AtlasPage& page : atlas->pages()) pictures[page.name] = picture;
    // The regions are looked up twice: here while no picture is attached, and again below once
    // attachPages has accepted the pictures.
    for (const kav::AtlasRegion& region : atlas->regions()) atlas->sprite(region.name);
    if (!atlas->attachPages(pictures)) return 0;
    for (const kav::AtlasRegion& region : atlas->regions()) atlas->sprite(region.name);
    return 0;
}
