/*
 * Holds the fixed rules for pictures and progress on the stage, each a function of its arguments
 * alone.
 */
#include "story/StageRules.h"

#include <algorithm>

#include "core/utility/TextFormat.h"

namespace kav {
namespace {

constexpr int kWideBackground = 1000;
constexpr int kSmallStaticWidth = 189;

}  // namespace

int expressionToPanelIndex(std::string_view expression) {
    const std::string name = Utility::toLowerAscii(expression);
    if (name == "smile") return 1;
    if (name == "frown" || name == "cryfrown") return 2;
    if (name == "shocked" || name == "skeptical") return 3;
    if (name == "cry" || name == "sad") return 4;
    return 0;
}

float backgroundScale(int textureWidth) { return textureWidth >= kWideBackground ? 0.525f : 1.8f; }

Sprite::PixelRect backgroundCrop(int textureWidth, int textureHeight) {
    // The crop of a wide picture has a fixed size and does not follow the measures passed in.
    if (textureWidth >= kWideBackground) return {0, 128, 1920, 1920};
    return {0, 0, textureWidth, textureHeight};
}

float staticPictureScale(int spriteWidth) { return spriteWidth == kSmallStaticWidth ? 1.6f : 0.4f; }

Sprite::PixelRect staticPictureCrop(int textureWidth) {
    if (textureWidth == kSmallStaticWidth) return {0, 0, 189, 570};
    return {0, 0, 754, 2275};
}

std::string jpeg(std::string_view path) {
    // Only the last letter is replaced, without a look at the extension: "bg.jpg" is cut to
    // "bg.jp" and becomes "bg.jpeg".
    if (path.empty()) return {};
    return std::string(path.substr(0, path.size() - 1)) + "eg";
}

float progressFill(int step, int longestPath) {
    // Keeps the division from meeting a zero. Otherwise 3 steps of 12 give 0.25, and 15 of 12 are
    // held at 1.
    if (longestPath == 0) return 0;
    return std::clamp(static_cast<float>(step) / static_cast<float>(longestPath), 0.0f, 1.0f);
}

}  // namespace kav
