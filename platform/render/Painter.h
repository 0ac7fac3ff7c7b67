/*
 * Declares a painter that works through draw items and hands rectangles, pictures and labels to
 * separate helpers, all drawing on one SDL renderer it is given. Marked-up text goes through its
 * own RichTextPainter, which calls back into drawImage for inline sprites, so both kinds of sprite
 * share one drawing path. Fonts and textures sit in maps owned by the object, and texture entries
 * carry the frame they were last used in.
 */
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/data/Picture.h"
#include "platform/render/RichTextPainter.h"
#include "platform/render/ScaledPictures.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace kav {

class Image;
class Scene;

// Draws a scene with an SDL renderer, window or software: rectangles, sprites, placeholders and text.
// Textures of text and pictures are kept while they are used and let go a while after.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void paint(const Scene& scene);
    // The same, from the scene's draw list built already.
    void paint(const Scene& scene, const std::vector<DrawItem>& items);

private:
    struct Label {
        std::string text;
        float fontSize;
        Color color;
        TextAlign horizontal;
        TextAlign vertical;
        bool bold;
        bool wrap;
    };
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
        // Weak, so a cached texture does not keep its picture's pixels in memory.
        std::weak_ptr<const Picture> source;
        bool opaque = false;  // every pixel has full alpha
    };

    void drawItem(const DrawItem& item);
    void drawImage(const SDL_FRect& area, float alpha, const Image& image);
    void drawPlaceholder(const SDL_FRect& area, float alpha, const Image& image);
    void drawLabel(const SDL_FRect& area, float alpha, const Label& label);
    void fillRect(const SDL_FRect& area, Color color, float alpha);
    void fillRing(const SDL_FRect& area, Color color, float alpha, float fill);
    TTF_Font* font(int pixelSize, bool bold);
    const CachedTexture* textTexture(const Label& label, int pixelSize, int wrapWidth);
    const CachedTexture* pictureTexture(const std::shared_ptr<const Picture>& picture, bool grey);
    void evictUnused();

    // Must stay declared ahead of scaled_ and richText_: their initialisers read it, and members
    // are initialised in declaration order. The renderer has to outlive this object, since both
    // members destroy textures in their destructors.
    SDL_Renderer* renderer_;
    float scale_ = 1.0f;
    std::uint64_t frame_ = 0;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<std::string, CachedTexture> texts_;
    std::map<std::pair<const Picture*, bool>, CachedTexture> pictures_;
    ScaledPictures scaled_{renderer_};
    // The callback holds this object's address, which stays right because the class can be neither
    // copied nor moved.
    RichTextPainter richText_{renderer_, [this](const SDL_FRect& area, float alpha, const std::string& name,
                                                std::shared_ptr<const Sprite> picture) {
                                  Image image(name);
                                  image.sprite = std::move(picture);
                                  image.preserveAspect = true;
                                  drawImage(area, alpha, image);
                              }};
};

}  // namespace kav
