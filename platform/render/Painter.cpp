/*
 * Draws a scene's draw list with an SDL renderer, converting canvas units to pixels by the scale
 * taken at the start of each paint. drawItem sets the clip for a node and sends each of its
 * components to the matching draw routine. Text and pictures become textures that are cached
 * between frames and stamped with the frame number when used. At the end of a paint, evictUnused
 * destroys those that have gone unused too long, so the pointers the caches return are meant for
 * immediate use only.
 */
#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string_view>
#include <vector>

#include "platform/log/Log.h"
#include "platform/media/Chart.h"
#include "platform/media/SkeletonView.h"
#include "platform/render/ChartPainter.h"
#include "platform/render/PixelChecks.h"
#include "platform/render/SdlLibraries.h"
#include "platform/render/SkeletonPainter.h"
#include "platform/render/TextPlacement.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"

namespace kav {

namespace {

// Counted in calls of paint(), not in time: a label last drawn in frame 100 survives frame 220 and
// goes at the end of frame 221.
constexpr std::uint64_t kKeepUnusedFrames = 120;
// A picture at its own size is as large as the picture itself, and once a scaled copy serves its draws nothing
// asks for it again: it goes soon.
constexpr std::uint64_t kKeepUnusedPictureFrames = 4;

// Clamped before the cast, since a product above 255 would not fit: 200 at alpha 0.5 gives 100, at
// alpha 2 gives 255.
std::uint8_t scaled(std::uint8_t value, float alpha) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value * alpha, 0.0f, 255.0f)));
}

// The weights add up to 1000, so white stays 255 and pure red becomes 76.
std::uint8_t luminance(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return static_cast<std::uint8_t>((r * 299 + g * 587 + b * 114) / 1000);
}

Color greyed(Color c) {
    const std::uint8_t l = luminance(c.r, c.g, c.b);
    return {l, l, l, c.a};
}

// 255 leaves the other factor unchanged; 128 with 128 gives 64, as the division drops the
// fraction.
Color modulate(Color a, Color b) {
    return {static_cast<std::uint8_t>(a.r * b.r / 255), static_cast<std::uint8_t>(a.g * b.g / 255),
            static_cast<std::uint8_t>(a.b * b.b / 255), static_cast<std::uint8_t>(a.a * b.a / 255)};
}

// A calm colour of its own for each sprite name, so placeholders tell apart at a glance.
Color placeholderColor(std::string_view name) {
    const std::size_t h = std::hash<std::string_view>{}(name);
    // Maps a byte of the hash to 110 to 230, light enough for the dark label: byte 128 gives 170.
    // Hash values may differ between runs of the program, and the colours with them.
    auto channel = [&](int shift) { return static_cast<std::uint8_t>(110 + ((h >> shift) & 0xFF) * 120 / 255); };
    return {channel(0), channel(8), channel(16), 255};
}

// The part of a sprite name worth printing on its placeholder.
std::string placeholderLabel(std::string_view name) {
    // "ui/icons/gold" becomes "gold"; a name without a separator is kept, up to the length limit
    // below.
    const std::size_t cut = name.find_last_of("/\\");
    if (cut != std::string_view::npos) name.remove_prefix(cut + 1);
    return std::string(name.substr(0, 14));
}

// Holds what is baked into a text texture. The colour's alpha and the vertical alignment are left
// out because drawLabel applies them when it draws, so a fading label keeps using one texture.
std::string labelKey(const std::string& text, int pixelSize, bool bold, int wrapWidth, Color c, TextAlign align) {
    std::string key = text;
    key += '\x1f';
    key += std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(wrapWidth) + ':' + std::to_string(c.r) +
           ',' + std::to_string(c.g) + ',' + std::to_string(c.b) + ',' + std::to_string(static_cast<int>(align));
    return key;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

// Must run while the renderer and the font library are still alive, as the textures and fonts
// belong to them.
Painter::~Painter() {
    for (auto& [key, cached] : texts_) SDL_DestroyTexture(cached.texture);
    for (auto& [key, cached] : pictures_) SDL_DestroyTexture(cached.texture);
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

void Painter::paint(const Scene& scene) { paint(scene, buildDrawList(scene)); }

void Painter::paint(const Scene& scene, const std::vector<DrawItem>& items) {
    // Advanced before drawing, so whatever this frame uses is stamped with its number and has age
    // 0 in evictUnused.
    ++frame_;
    scale_ = scene.canvas().scaleFactor();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const DrawItem& item : items) drawItem(item);
    // The clip of the last item would otherwise stay in force on the renderer after this call.
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Only after the last draw: drawing code holds pointers into the caches that eviction could
    // leave dangling.
    evictUnused();
    scaled_.endFrame();
    richText_.endFrame();
}

void Painter::drawItem(const DrawItem& item) {
    if (item.alpha <= 0.0f) return;
    const SDL_FRect area{item.rect.x * scale_, item.rect.y * scale_, item.rect.width * scale_,
                         item.rect.height * scale_};
    // Every item that is drawn sets or clears the clip, so none inherits that of the item before
    // it.
    if (item.clip) {
        const SDL_Rect clip{static_cast<int>(std::floor(item.clip->x * scale_)),
                            static_cast<int>(std::floor(item.clip->y * scale_)),
                            static_cast<int>(std::ceil(item.clip->width * scale_)),
                            static_cast<int>(std::ceil(item.clip->height * scale_))};
        SDL_RenderSetClipRect(renderer_, &clip);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    // Components draw in their stored order, later ones on top. A rich Text has to be tested
    // before the plain one, whose cast would match it too.
    for (const auto& component : item.node->components()) {
        if (const auto* image = dynamic_cast<const Image*>(component.get())) {
            drawImage(area, item.alpha, *image);
        } else if (const auto* rich = dynamic_cast<const Text*>(component.get()); rich && rich->richText) {
            richText_.draw(area, item.alpha, scale_, *rich);
        } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
            drawLabel(
                area, item.alpha,
                {text->text, text->fontSize, text->color, text->horizontal, text->vertical, text->bold, text->wrap});
        } else if (const auto* field = dynamic_cast<const InputField*>(component.get())) {
            const bool empty = field->text.empty();
            // An empty field shows its placeholder, and a focused one ends in "|" either way. The
            // caret is part of the label's text, so gaining or losing focus selects another cached
            // texture.
            const std::string shown = (empty ? field->placeholder : field->text) + (field->focused() ? "|" : "");
            // Space kept free on the left and on the right: font size 20 at scale 2 gives 16
            // pixels each.
            const float pad = field->fontSize * 0.4f * scale_;
            drawLabel({area.x + pad, area.y, area.w - 2 * pad, area.h}, item.alpha,
                      {shown, field->fontSize, empty ? field->placeholderColor : field->color, TextAlign::Start,
                       TextAlign::Center, false, false});
        } else if (const auto* chart = dynamic_cast<const Chart*>(component.get())) {
            paintChart(renderer_, *chart, area, scale_, item.alpha);
        } else if (const auto* skeleton = dynamic_cast<const SkeletonView*>(component.get())) {
            paintSkeleton(
                renderer_, *skeleton, area, scale_, item.alpha,
                [this](const auto& picture) {
                    // Skeletons share the picture cache with images, so drawing one also keeps its
                    // texture from being evicted.
                    const CachedTexture* cached = pictureTexture(picture, false);
                    return cached ? cached->texture : nullptr;
                },
                [this](const auto& picture, const SDL_Rect& source, int width, int height) {
                    return scaled_.find(picture, source, width, height).texture;
                });
        }
    }
}

void Painter::fillRect(const SDL_FRect& area, Color color, float alpha) {
    const std::uint8_t opacity = scaled(color.a, alpha);
    // An invisible fill (a tap area) would still cost the software renderer a blend over its whole rect.
    if (opacity == 0) return;
    // Blending costs the software renderer a read per pixel; an opaque fill needs none.
    SDL_SetRenderDrawBlendMode(renderer_, opacity == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, opacity);
    SDL_RenderFillRectF(renderer_, &area);
}

// Draws a ring, or the arc of it that `fill` covers, as a strip of quads between an outer and an
// inner circle centred in `area`.
void Painter::fillRing(const SDL_FRect& area, Color color, float alpha, float fill) {
    const std::uint8_t opacity = scaled(color.a, alpha);
    if (opacity == 0 || fill <= 0) return;
    constexpr float kThickness = 0.22f;  // of the ring's outer radius
    constexpr int kFullSegments = 64;
    const float outer = std::min(area.w, area.h) / 2;
    const float inner = outer * (1 - kThickness);
    const float cx = area.x + area.w / 2, cy = area.y + area.h / 2;
    // Segments follow the arc's length, so a short arc is as smooth as a full ring: fill 0.25 uses
    // 16, and a tiny fill still gets one.
    const int segments = std::max(1, static_cast<int>(std::ceil(kFullSegments * fill)));
    const SDL_Color tint{color.r, color.g, color.b, opacity};
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(static_cast<std::size_t>(segments + 1) * 2);
    for (int i = 0; i <= segments; ++i) {
        // Clockwise on screen from twelve o'clock.
        const float angle = 2 * std::numbers::pi_v<float> * fill * static_cast<float>(i) / static_cast<float>(segments);
        // Screen y grows downwards, hence the minus: angle 0 points up, and a quarter turn gives
        // (1, 0), three o'clock.
        const float dx = std::sin(angle), dy = -std::cos(angle);
        vertices.push_back({{cx + dx * outer, cy + dy * outer}, tint, {0, 0}});
        vertices.push_back({{cx + dx * inner, cy + dy * inner}, tint, {0, 0}});
    }
    std::vector<int> indices;
    indices.reserve(static_cast<std::size_t>(segments) * 6);
    // Vertex 2i lies on the outer circle and 2i + 1 on the inner one. Each segment joins its pair
    // to the next pair with two triangles, which is why one pair more than there are segments was
    // added above.
    for (int i = 0; i < segments; ++i)
        for (int corner : {0, 1, 2, 1, 3, 2}) indices.push_back(2 * i + corner);
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// Draws one image in one of three ways: a ring for a radial fill without a sprite, a flat fill or
// placeholder when there is no picture, or else the sprite's region of its picture. The fill
// amount cuts the image short rather than squeezing it.
void Painter::drawImage(const SDL_FRect& area, float alpha, const Image& image) {
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (image.fillMethod == FillMethod::Radial && !image.sprite) {
        fillRing(area, image.material == ImageMaterial::Grey ? greyed(image.color) : image.color, alpha, fill);
        return;
    }
    // The part a partial fill leaves visible, measured from the left or top edge: 200 pixels wide
    // at 0.25 leaves 50. It also ends the call early when nothing would show, before any texture
    // is made.
    SDL_FRect shown = area;
    if (image.fillMethod == FillMethod::Horizontal)
        shown.w *= fill;
    else
        shown.h *= fill;
    if (shown.w <= 0 || shown.h <= 0) return;

    const bool grey = image.material == ImageMaterial::Grey;
    const Color tint = grey ? greyed(image.color) : image.color;
    if (!image.sprite || !image.sprite->picture) {
        if (image.spriteName.empty())
            fillRect(shown, tint, alpha);
        else
            drawPlaceholder(shown, alpha, image);
        return;
    }
    const Sprite& sprite = *image.sprite;
    if (!wholePicture(*sprite.picture)) return;
    SDL_Rect source{sprite.pixels.x, sprite.pixels.y, sprite.pixels.width, sprite.pixels.height};
    // A region without a size stands for the whole picture.
    if (source.w <= 0 || source.h <= 0) source = {0, 0, sprite.picture->width, sprite.picture->height};
    SDL_FRect target = area;
    if (image.preserveAspect) {
        // The smaller ratio fits both sides: a 50 by 50 source in an area of 200 by 100 gets
        // factor 2 and is drawn 100 by 100, starting 50 pixels in from the left.
        const float fit = std::min(area.w / source.w, area.h / source.h);
        target = {area.x + (area.w - source.w * fit) / 2, area.y + (area.h - source.h * fit) / 2, source.w * fit,
                  source.h * fit};
    }
    // Source and target shrink by the same share, so the picture keeps its proportions: at 0.25 a
    // region 64 pixels wide gives its first 16. At least one source pixel remains, however small
    // the fill.
    if (image.fillMethod == FillMethod::Horizontal) {
        source.w = std::max(1, static_cast<int>(std::lround(source.w * fill)));
        target.w *= fill;
    } else {
        source.h = std::max(1, static_cast<int>(std::lround(source.h * fill)));
        target.h *= fill;
    }
    const std::uint8_t opacity = scaled(tint.a, alpha);
    if (opacity == 0) return;
    const int width = static_cast<int>(std::lround(target.w)), height = static_cast<int>(std::lround(target.h));
    // A scaled copy is looked up only when the drawn size differs from the source. Grey images
    // skip this, because the grey pixels are made in pictureTexture.
    const ScaledPictures::Found prescaled = grey || (width == source.w && height == source.h)
                                                ? ScaledPictures::Found{}
                                                : scaled_.find(sprite.picture, source, width, height);
    // The picture at its own size only where no scaled copy serves: unused, it is let go of like any texture.
    const CachedTexture* cached = prescaled.texture ? nullptr : pictureTexture(sprite.picture, grey);
    if (!prescaled.texture && !cached) return;
    SDL_Texture* texture = prescaled.texture ? prescaled.texture : cached->texture;
    const bool opaque = prescaled.texture ? prescaled.opaque : cached->opaque;
    // The texture is cached and may serve several images with other tints, so colour, opacity and
    // blend mode are set anew for each draw.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, opacity);
    // A full-screen photograph blended pixel by pixel is the software renderer's dearest draw; opaque needs none.
    SDL_SetTextureBlendMode(texture, opaque && opacity == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The copy already holds just the source region at its final size. Drawn whole, at rounded
    // pixel positions and at that same size, it is not resampled a second time.
    if (prescaled.texture) {
        const SDL_Rect exact{static_cast<int>(std::lround(target.x)), static_cast<int>(std::lround(target.y)), width,
                             height};
        SDL_RenderCopy(renderer_, texture, nullptr, &exact);
    } else {
        SDL_RenderCopyF(renderer_, texture, &source, &target);
    }
}

void Painter::drawPlaceholder(const SDL_FRect& area, float alpha, const Image& image) {
    Color base = modulate(placeholderColor(image.spriteName), image.color);
    if (image.material == ImageMaterial::Grey) base = greyed(base);
    fillRect(area, base, alpha);
    const Color edge{static_cast<std::uint8_t>(base.r * 3 / 4), static_cast<std::uint8_t>(base.g * 3 / 4),
                     static_cast<std::uint8_t>(base.b * 3 / 4), base.a};
    // Three canvas units, but never thinner than a pixel.
    const float border = std::max(1.0f, 3.0f * scale_);
    for (const SDL_FRect& side :
         {SDL_FRect{area.x, area.y, area.w, border}, SDL_FRect{area.x, area.y + area.h - border, area.w, border},
          SDL_FRect{area.x, area.y, border, area.h}, SDL_FRect{area.x + area.w - border, area.y, border, area.h}})
        fillRect(side, edge, alpha);
    // Worked out in canvas units, as drawLabel multiplies by the scale itself. An area 100 units
    // high gets the maximum of 36; one 30 units high would get 12, below the limit, and goes
    // without a label.
    const float labelSize = std::min(36.0f, area.h / scale_ * 0.4f);
    if (labelSize >= 14.0f)
        drawLabel(area, alpha,
                  {placeholderLabel(image.spriteName),
                   labelSize,
                   {40, 40, 40, base.a},
                   TextAlign::Center,
                   TextAlign::Center,
                   false,
                   false});
}

void Painter::drawLabel(const SDL_FRect& area, float alpha, const Label& label) {
    if (label.text.empty() || area.w <= 0) return;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(label.fontSize * scale_)));
    // 0 tells textTexture to render a single line.
    const int wrapWidth = label.wrap ? std::max(1, static_cast<int>(area.w)) : 0;
    const CachedTexture* cached = textTexture(label, pixelSize, wrapWidth);
    if (!cached) return;
    // Placed by the texture's real size, so the text is never stretched to the area.
    const SDL_FRect target{alignedStart(label.horizontal, area.x, area.w, static_cast<float>(cached->width)),
                           alignedStart(label.vertical, area.y, area.h, static_cast<float>(cached->height)),
                           static_cast<float>(cached->width), static_cast<float>(cached->height)};
    // The texture was rendered with full alpha, so the label's own alpha and the node's are
    // applied together here.
    SDL_SetTextureAlphaMod(cached->texture, scaled(label.color.a, alpha));
    SDL_RenderCopyF(renderer_, cached->texture, nullptr, &target);
}

TTF_Font* Painter::font(int pixelSize, bool bold) {
    const auto key = std::make_pair(pixelSize, bold);
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    const std::string file = fontFile(bold);
    TTF_Font* opened = TTF_OpenFont(file.c_str(), pixelSize);
    if (!opened) Log::error("cannot open font " + file + ": " + TTF_GetError());
    // A failed open is stored as null too, so the error is logged once per size and weight instead
    // of in every frame. Fonts are not evicted; the destructor closes them.
    fonts_[key] = opened;
    return opened;
}

// Returns the texture for a label, rendering it on first use, or null when the font or the
// rendering fails. The pointer leads into the cache and the cache keeps ownership.
const Painter::CachedTexture* Painter::textTexture(const Label& label, int pixelSize, int wrapWidth) {
    const std::string key = labelKey(label.text, pixelSize, label.bold, wrapWidth, label.color, label.horizontal);
    if (auto found = texts_.find(key); found != texts_.end()) {
        found->second.lastUsed = frame_;
        return &found->second;
    }
    TTF_Font* face = font(pixelSize, label.bold);
    if (!face) return nullptr;
    const SDL_Color color{label.color.r, label.color.g, label.color.b, 255};
    // The alignment is a setting of the font, which other labels share, so it is set before each
    // rendering.
    TTF_SetFontWrappedAlign(face, label.horizontal == TextAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                  : label.horizontal == TextAlign::End  ? TTF_WRAPPED_ALIGN_RIGHT
                                                                        : TTF_WRAPPED_ALIGN_LEFT);
    SDL_Surface* surface = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(face, label.text.c_str(), color, wrapWidth)
                                         : TTF_RenderUTF8_Blended(face, label.text.c_str(), color);
    if (!surface) return nullptr;
    CachedTexture cached{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h, frame_, {}};
    SDL_FreeSurface(surface);
    if (!cached.texture) return nullptr;
    SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    return &(texts_[key] = cached);
}

// Returns the texture of a whole picture at its own size, in colour or grey; the two are separate
// entries. The entry refers to the picture only weakly, so the cache does not keep it in memory.
const Painter::CachedTexture* Painter::pictureTexture(const std::shared_ptr<const Picture>& picture, bool grey) {
    const auto key = std::make_pair(picture.get(), grey);
    if (auto found = pictures_.find(key); found != pictures_.end()) {
        // The address may belong to a newer picture once the old one is gone.
        if (found->second.source.lock() == picture) {
            found->second.lastUsed = frame_;
            return &found->second;
        }
        SDL_DestroyTexture(found->second.texture);
        pictures_.erase(found);
    }
    if (!wholePicture(*picture)) return nullptr;
    // A grey copy only where one is asked for: the texture is already the second copy of the picture.
    std::vector<std::uint8_t> greyPixels;
    if (grey) {
        greyPixels = picture->rgba;
        // Four bytes per pixel, the last of them alpha, which is left as it is. The luminance is
        // computed from all three channels before any of them is overwritten.
        for (std::size_t i = 0; i + 3 < greyPixels.size(); i += 4)
            greyPixels[i] = greyPixels[i + 1] = greyPixels[i + 2] =
                luminance(greyPixels[i], greyPixels[i + 1], greyPixels[i + 2]);
    }
    const std::vector<std::uint8_t>& pixels = grey ? greyPixels : picture->rgba;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture->width, picture->height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, pixels.data(), picture->width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Scanned once, when the texture is made, so that drawImage can choose its blend mode in later
    // frames without looking at the pixels.
    const bool opaque = opaquePixels(pixels.data(), picture->width, picture->height, picture->width * 4);
    return &(pictures_[key] = CachedTexture{texture, picture->width, picture->height, frame_, picture, opaque});
}

void Painter::evictUnused() {
    // A texture of a picture nobody holds any more (the chapter that showed it was left) is never drawn again.
    auto sweep = [this](auto& cache, std::uint64_t keep, bool ofPictures) {
        std::erase_if(cache, [this, keep, ofPictures](auto& entry) {
            // The flag is needed because text entries have an empty source, which always counts as
            // expired: without it each label would be dropped after every frame.
            const bool gone = ofPictures && entry.second.source.expired();
            if (frame_ - entry.second.lastUsed <= keep && !gone) return false;
            // Entries hold a plain pointer, so erasing one would not free its texture.
            SDL_DestroyTexture(entry.second.texture);
            return true;
        });
    };
    sweep(texts_, kKeepUnusedFrames, false);
    sweep(pictures_, kKeepUnusedPictureFrames, true);
}

}  // namespace kav
