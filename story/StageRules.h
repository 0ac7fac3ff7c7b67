#pragma once

#include <string>
#include <string_view>

#include "platform/data/Sprite.h"

namespace kav {

// Index into the expression pictures for an expression name, any letter case; 0 for a name it does not know.
int expressionToPanelIndex(std::string_view expression);

// Backgrounds come in two sizes: wide pictures (1000 pixels or more) are shown smaller.
float backgroundScale(int textureWidth);
// The square of a wide background above its bottom strip, or the whole of a narrow one; from the bottom-left.
Sprite::PixelRect backgroundCrop(int textureWidth, int textureHeight);

// Still speaker pictures come small (189 pixels wide) or large.
float staticPictureScale(int spriteWidth);
Sprite::PixelRect staticPictureCrop(int textureWidth);

// The other name a background may have: ".jpg" becomes ".jpeg".
std::string jpeg(std::string_view path);

// Chapter progress 0..1: node changes made over the longest path; 0 when the chapter gives no longest path.
float progressFill(int step, int longestPath);

}  // namespace kav
