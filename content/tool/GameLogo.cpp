/*
 * Paints the logo from back to front, with every measure taken as a fraction of the side so that
 * one drawing serves different sizes, and saves it at kLogoSize.
 */
#include "content/tool/GameLogo.h"

#include "content/tool/Canvas.h"
#include "content/tool/PictureEncoding.h"

namespace kav {

namespace {

constexpr Colour kClear{0, 0, 0, 0};
constexpr Colour kBadge{0xE2, 0xA9, 0x3B, 255};
constexpr Colour kRim{0xB8, 0x7E, 0x1F, 255};
constexpr Colour kPage{0xF4, 0xF1, 0xEA, 255};
constexpr Colour kLine{0x6C, 0x4A, 0xB6, 255};
constexpr Colour kSpine{0x1B, 0x2A, 0x49, 255};

}  // namespace

Picture drawGameLogo(int size) {
    Picture logo = blankPicture(size, size, kClear);
    const float s = static_cast<float>(size);
    // At 512 the radii are about 246 and 225, which leaves a rim of some 20 pixels.
    fillEllipse(logo, s / 2, s / 2, s * 0.48f, s * 0.48f, kRim);
    fillEllipse(logo, s / 2, s / 2, s * 0.44f, s * 0.44f, kBadge);
    // Two pages that fan out from the spine, each with a few lines of text.
    const int top = static_cast<int>(s * 0.3f), height = static_cast<int>(s * 0.38f);
    const int pageWidth = static_cast<int>(s * 0.26f), spine = static_cast<int>(s * 0.03f);
    // At 512 the pages are 133 wide and start at 116 and 263. The spine covers 249 to 264 and is
    // painted after them, hiding the inner edges.
    const int left = size / 2 - spine / 2 - pageWidth, right = size / 2 + spine / 2;
    fillRect(logo, left, top, pageWidth, height, kPage);
    fillRect(logo, right, top, pageWidth, height, kPage);
    fillRect(logo, size / 2 - spine / 2, top - spine, spine, height + 2 * spine, kSpine);
    for (int line = 0; line < 5; ++line) {
        const int y = top + height / 7 * (line + 1);
        // The added 1 keeps the lines visible at small sizes, where spine / 2 is 0.
        fillRect(logo, left + pageWidth / 8, y, pageWidth * 3 / 4, spine / 2 + 1, kLine);
        fillRect(logo, right + pageWidth / 8, y, pageWidth * 3 / 4, spine / 2 + 1, kLine);
    }
    return logo;
}

std::expected<void, std::string> writeGameLogo(const std::filesystem::path& file) {
    return writePicture(file, drawGameLogo(kLogoSize));
}

}  // namespace kav
