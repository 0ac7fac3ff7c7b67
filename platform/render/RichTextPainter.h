#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace kav {

// Draws a Text whose string holds mark-up: runs in the DejaVu faces, marks behind their runs, inline sprites at the
// line height, wrapped by words across runs. Textures of pieces are kept while used and let go a while after.
class RichTextPainter {
public:
    // Draws the named sprite, or its picture when the text has one, into a pixel rectangle (the owner knows
    // pictures and placeholders).
    using SpriteDrawer = std::function<void(const SDL_FRect& area, float alpha, const std::string& spriteName,
                                            std::shared_ptr<const Sprite> picture)>;

    RichTextPainter(SDL_Renderer* renderer, SpriteDrawer drawSprite);
    ~RichTextPainter();
    RichTextPainter(const RichTextPainter&) = delete;
    RichTextPainter& operator=(const RichTextPainter&) = delete;

    // `area` is in pixels; `scale` turns canvas units (font size, monospace width) into pixels.
    void draw(const SDL_FRect& area, float alpha, float scale, const Text& text);
    // Called once a frame: lets go of textures no longer drawn.
    void endFrame();

private:
    struct Piece {
        std::string text;
        const RichRun* run;
        float width;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0;
    };
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    using FaceKey = std::tuple<int, bool, bool, bool>;  // pixel size, bold, italic, monospace

    std::vector<Line> layout(const std::vector<RichRun>& runs, int pixelSize, float scale, float wrapWidth);
    float measure(const std::string& text, const RichRun& run, int pixelSize, float scale);
    float naturalWidth(const std::string& text, const RichRun& run, int pixelSize);
    void drawPiece(const Piece& piece, float x, float top, float lineHeight, int pixelSize, float scale, Color color,
                   float alpha, const Text& text);
    void drawGlyphs(const std::string& text, const RichRun& run, float x, float top, int pixelSize, Color color,
                    float alpha);
    TTF_Font* face(int pixelSize, const RichRun& run);
    const CachedTexture* texture(const std::string& text, const RichRun& run, int pixelSize, Color color);

    SDL_Renderer* renderer_;
    SpriteDrawer drawSprite_;
    std::uint64_t frame_ = 0;
    std::map<FaceKey, TTF_Font*> faces_;
    std::map<std::string, CachedTexture> textures_;
};

}  // namespace kav
