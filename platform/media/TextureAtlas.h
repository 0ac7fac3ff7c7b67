#pragma once

#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Sprite.h"

namespace kav {

// The text atlas of the character pictures ("textures.atlas.txt"). One statement a line, words separated by
// spaces or tabs; blank lines and lines starting with "#" are skipped:
//
//   page <file name>                          a texture page, named by its picture's file name ("male.png")
//   region <name> <x> <y> <width> <height>    a region of the page above it, in whole pixels measured from the
//                                             page's top-left corner; x, y >= 0, width, height > 0
//
// Names hold no whitespace. Page names are unique, and so are region names across all pages. Region bounds are
// checked against the page sizes when the pictures are attached, because the text alone does not know them.
struct AtlasPage {
    std::string name;
    std::shared_ptr<const Picture> picture;  // empty until attachPages
};

struct AtlasRegion {
    std::string name;
    int page = 0;  // index into pages()
    Sprite::PixelRect bounds;
};

class TextureAtlas {
public:
    using PictureMap = std::map<std::string, std::shared_ptr<const Picture>, std::less<>>;

    // Errors name the line and what is wrong with it.
    static std::expected<TextureAtlas, std::string> parse(std::string_view text);

    const std::vector<AtlasPage>& pages() const { return pages_; }
    const std::vector<AtlasRegion>& regions() const { return regions_; }
    const AtlasRegion* findRegion(std::string_view name) const;

    // Gives every page the picture filed under its name. A page without a picture, or a region that reaches
    // outside its page, is an error and leaves the atlas as it was.
    std::expected<void, std::string> attachPages(const PictureMap& pictures);

    // The region cut from its page, centre pivot; a placeholder sprite before the pages are attached.
    std::optional<Sprite> sprite(std::string_view regionName) const;

private:
    std::vector<AtlasPage> pages_;
    std::vector<AtlasRegion> regions_;
    std::map<std::string, int, std::less<>> regionIndex_;
};

}  // namespace kav
