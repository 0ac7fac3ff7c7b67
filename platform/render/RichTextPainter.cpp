/*
 * Lays out marked-up text as lines of measured pieces and draws them from cached glyph textures. A
 * call to draw parses the string into runs, layout gathers their words into lines, and drawPiece
 * paints each piece's mark and then its sprite or glyphs. Font faces and textures are made on
 * first use and found again by key. Textures are stamped with frame_, which endFrame advances, so
 * it belongs after the draws of a frame.
 */
#include "platform/render/RichTextPainter.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/log/Log.h"
#include "platform/render/TextPlacement.h"
#include "platform/ui/Utf8.h"

namespace kav {

namespace {

// A texture last drawn at frame 10 stays up to frame 130 and goes in the endFrame call that
// reaches 131.
constexpr std::uint64_t kKeepUnusedFrames = 120;

// Bold italic monospace gives DejaVuSansMono-BoldOblique.ttf; with neither bold nor italic the
// dash is left out too.
std::string faceFile(bool bold, bool italic, bool monospace) {
    std::string file = std::string(KAV_FONT_DIR) + (monospace ? "/DejaVuSansMono" : "/DejaVuSans");
    if (bold || italic) file += std::string("-") + (bold ? "Bold" : "") + (italic ? "Oblique" : "");
    return file + ".ttf";
}

bool monospaced(const RichRun& run) { return run.monospace.has_value(); }

// Needs a sprite run: with no name the index is dereferenced unchecked. Index 3 gives "sprite 3".
std::string spriteName(const RichRun& run) {
    return run.sprite.empty() ? "sprite " + std::to_string(*run.spriteIndex) : run.sprite;
}

// Splits text at spaces and line breaks, keeping each separator as a piece of its own.
std::vector<std::string_view> words(std::string_view text) {
    // The pieces are views into the caller's text and must not outlive it. "a  b" gives "a", " ",
    // " ", "b", so repeated spaces keep their width.
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ' ' && text[i] != '\n') continue;
        if (i > start) out.push_back(text.substr(start, i - start));
        out.push_back(text.substr(i, 1));
        start = i + 1;
    }
    if (start < text.size()) out.push_back(text.substr(start));
    return out;
}

// 200 at alpha 0.5 gives 100; the clamp keeps an alpha above 1 from wrapping round in the byte.
std::uint8_t scaled(std::uint8_t value, float alpha) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value * alpha, 0.0f, 255.0f)));
}

}  // namespace

RichTextPainter::RichTextPainter(SDL_Renderer* renderer, SpriteDrawer drawSprite)
    : renderer_(renderer), drawSprite_(std::move(drawSprite)) {}

RichTextPainter::~RichTextPainter() {
    for (auto& [key, cached] : textures_) SDL_DestroyTexture(cached.texture);
    // Faces that failed to open are stored as null, hence the check.
    for (auto& [key, font] : faces_)
        if (font) TTF_CloseFont(font);
}

void RichTextPainter::draw(const SDL_FRect& area, float alpha, float scale, const Text& text) {
    if (text.text.empty() || area.w <= 0) return;
    // Tiny sizes round to 0, so the size is held at 1 pixel or more.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * scale)));
    // The default run's face sets the spacing of all lines, whatever faces their runs use.
    TTF_Font* regular = face(pixelSize, RichRun{});
    if (!regular) return;
    const float lineHeight = static_cast<float>(TTF_FontLineSkip(regular));
    // Pieces point into this vector, so it has to live until the last line is drawn.
    const std::vector<RichRun> runs = parseRichText(text.text);
    // Width 0 tells layout not to wrap; explicit line breaks still count.
    const std::vector<Line> lines = layout(runs, pixelSize, scale, text.wrap ? area.w : 0.0f);
    float top = alignedStart(text.vertical, area.y, area.h, lineHeight * static_cast<float>(lines.size()));
    for (const Line& line : lines) {
        float x = alignedStart(text.horizontal, area.x, area.w, line.width);
        for (const Piece& piece : line.pieces) {
            drawPiece(piece, x, top, lineHeight, pixelSize, scale, piece.run->color.value_or(text.color), alpha, text);
            x += piece.width;
        }
        top += lineHeight;
    }
}

void RichTextPainter::endFrame() {
    ++frame_;
    std::erase_if(textures_, [this](auto& entry) {
        if (frame_ - entry.second.lastUsed <= kKeepUnusedFrames) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

// Greedy wrapping: a line breaks only at a space or a line break, so a word styled in several runs stays whole.
std::vector<RichTextPainter::Line> RichTextPainter::layout(const std::vector<RichRun>& runs, int pixelSize, float scale,
                                                           float wrapWidth) {
    // Starts with one line so that lines.back() is valid from the outset; a trailing line break
    // therefore leaves an empty last line that counts towards the height.
    std::vector<Line> lines(1);
    // Spaces wait here until the next word shows whether they fall inside a line or at a wrap.
    std::vector<Piece> word, spaces;
    float wordWidth = 0, spacesWidth = 0;
    auto flushWord = [&] {
        // Returns with the waiting spaces untouched, so several spaces in a row add up.
        if (word.empty()) return;
        Line& line = lines.back();
        // With a wrap width of 100, a line of 60, a space of 5 and a word of 40 make 105, so the
        // word opens a new line and the space is dropped. A word too wide for any line is placed
        // on an empty one and overflows, rather than leaving a blank line before it.
        if (wrapWidth > 0 && !line.pieces.empty() && line.width + spacesWidth + wordWidth > wrapWidth) {
            lines.emplace_back();
        } else {
            line.pieces.insert(line.pieces.end(), spaces.begin(), spaces.end());
            line.width += spacesWidth;
        }
        lines.back().pieces.insert(lines.back().pieces.end(), word.begin(), word.end());
        lines.back().width += wordWidth;
        word.clear();
        spaces.clear();
        wordWidth = spacesWidth = 0;
    };
    for (const RichRun& run : runs) {
        if (run.isSprite()) {
            // The sprite's cell is a square of one line height. The face cannot be null here,
            // because draw returns early when this same face fails to open.
            const float side = static_cast<float>(TTF_FontLineSkip(face(pixelSize, RichRun{})));
            // Joining the current word keeps a sprite on the same line as text that touches it.
            word.push_back({{}, &run, side});
            wordWidth += side;
            continue;
        }
        for (std::string_view part : words(run.text)) {
            if (part == "\n") {
                flushWord();
                // flushWord leaves spaces alone when no word is pending, so those before a line
                // break are dropped here and cannot widen the next line.
                spaces.clear();
                spacesWidth = 0;
                lines.emplace_back();
                continue;
            }
            Piece piece{std::string(part), &run, measure(std::string(part), run, pixelSize, scale)};
            if (part == " ") {
                flushWord();
                spacesWidth += piece.width;
                spaces.push_back(std::move(piece));
            } else {
                wordWidth += piece.width;
                word.push_back(std::move(piece));
            }
        }
    }
    // Places the last word. Spaces after it are never added, so they do not shift centred or
    // right-aligned lines.
    flushWord();
    return lines;
}

float RichTextPainter::measure(const std::string& text, const RichRun& run, int pixelSize, float scale) {
    // Five code points at an advance of 10 and scale 2 measure 100 pixels, whatever the glyphs'
    // own widths.
    if (monospaced(run)) return static_cast<float>(utf8Length(text)) * *run.monospace * scale;
    return naturalWidth(text, run, pixelSize);
}

float RichTextPainter::naturalWidth(const std::string& text, const RichRun& run, int pixelSize) {
    TTF_Font* font = face(pixelSize, run);
    int width = 0;
    // A missing face or failed measurement counts as zero width, so layout carries on.
    if (!font || TTF_SizeUTF8(font, text.c_str(), &width, nullptr) != 0) return 0;
    return static_cast<float>(width);
}

void RichTextPainter::drawPiece(const Piece& piece, float x, float top, float lineHeight, int pixelSize, float scale,
                                Color color, float alpha, const Text& text) {
    const RichRun& run = *piece.run;
    // Painted first so that glyphs and sprites land on top. Spaces get their mark too, which joins
    // the marks of neighbouring words into one band.
    if (run.mark) {
        const Color mark = *run.mark;
        const std::uint8_t opacity = scaled(mark.a, alpha);
        SDL_SetRenderDrawBlendMode(renderer_, opacity == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, mark.r, mark.g, mark.b, opacity);
        const SDL_FRect behind{x, top, piece.width, lineHeight};
        SDL_RenderFillRectF(renderer_, &behind);
    }
    if (run.isSprite()) {
        // A name wins over an index: the text's own inline pictures are looked up only when the
        // name is empty.
        const auto index = run.sprite.empty() ? run.spriteIndex : std::nullopt;
        std::shared_ptr<const Sprite> picture;
        // The cast turns a negative index into a huge value, so this one comparison rejects both
        // ends. The picture then stays null and the callback has only the name.
        if (index && static_cast<std::size_t>(*index) < text.inlineSprites.size())
            picture = text.inlineSprites[static_cast<std::size_t>(*index)];
        drawSprite_({x, top, piece.width, lineHeight}, alpha, spriteName(run), std::move(picture));
        return;
    }
    if (piece.text == " ") return;
    if (!monospaced(run)) {
        drawGlyphs(piece.text, run, x, top, pixelSize, color, alpha);
        return;
    }
    // Each code point centred in a cell of the fixed advance.
    const float cell = *run.monospace * scale;
    std::string_view rest = piece.text;
    for (; !rest.empty(); x += cell) {
        const std::size_t length = utf8SequenceLength(rest);
        const std::string glyph(rest.substr(0, length));
        rest.remove_prefix(length);
        // A glyph 12 wide in a cell of 20 starts 4 pixels in; one wider than the cell sticks out
        // equally on both sides.
        drawGlyphs(glyph, run, x + (cell - naturalWidth(glyph, run, pixelSize)) / 2, top, pixelSize, color, alpha);
    }
}

void RichTextPainter::drawGlyphs(const std::string& text, const RichRun& run, float x, float top, int pixelSize,
                                 Color color, float alpha) {
    const CachedTexture* cached = texture(text, run, pixelSize, color);
    if (!cached) return;
    const SDL_FRect target{x, top, static_cast<float>(cached->width), static_cast<float>(cached->height)};
    // Opacity is applied at drawing time, so text that fades reuses one texture instead of
    // rendering one for each step.
    SDL_SetTextureAlphaMod(cached->texture, scaled(color.a, alpha));
    SDL_RenderCopyF(renderer_, cached->texture, nullptr, &target);
}

TTF_Font* RichTextPainter::face(int pixelSize, const RichRun& run) {
    const FaceKey key{pixelSize, run.bold, run.italic, monospaced(run)};
    if (auto found = faces_.find(key); found != faces_.end()) return found->second;
    const std::string file = faceFile(run.bold, run.italic, monospaced(run));
    TTF_Font* opened = TTF_OpenFont(file.c_str(), pixelSize);
    if (!opened) Log::error("cannot open font " + file + ": " + TTF_GetError());
    // A null result is stored as well, so a missing font is logged once and not opened again on
    // each draw.
    return faces_[key] = opened;
}

const RichTextPainter::CachedTexture* RichTextPainter::texture(const std::string& text, const RichRun& run,
                                                               int pixelSize, Color color) {
    // Size 24, bold, upright, proportional, pure red appends "24bup255,0,0" after the separator.
    // Alpha is left out because drawGlyphs applies it; any new property that changes the rendered
    // pixels has to join the key.
    std::string key = text;
    key += '\x1f';
    key += std::to_string(pixelSize) + (run.bold ? "b" : "r") + (run.italic ? "i" : "u") +
           (monospaced(run) ? "m" : "p") + std::to_string(color.r) + ',' + std::to_string(color.g) + ',' +
           std::to_string(color.b);
    if (auto found = textures_.find(key); found != textures_.end()) {
        found->second.lastUsed = frame_;
        return &found->second;
    }
    TTF_Font* font = face(pixelSize, run);
    if (!font) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{color.r, color.g, color.b, 255});
    if (!surface) return nullptr;
    CachedTexture cached{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h, frame_};
    SDL_FreeSurface(surface);
    if (!cached.texture) return nullptr;
    SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    // Map entries keep their address when others are added, so the pointer holds until endFrame
    // drops the entry.
    return &(textures_[key] = cached);
}

}  // namespace kav
