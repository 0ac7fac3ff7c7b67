/*
 * Turns the atlas text into pages and regions, then ties the pages to loaded pictures so that
 * regions can be cut out as sprites. parse() works line by line and stops at the first bad one;
 * regions refer to their page by index, and regionIndex_ maps a region name to its place in
 * regions_. attachPages() comes after parse(), and it is the step that compares region bounds with
 * picture sizes. sprite() then looks a region up and cuts it from its page.
 */
#include "platform/media/TextureAtlas.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ranges>
#include <span>

#include "platform/data/SpriteCut.h"
#include "platform/media/QuotedName.h"

namespace kav {
namespace {

// The words are views into the line, so they last only as long as the atlas text. Counting "\r" as
// a separator lets files with CRLF endings parse: "page male.png\r" gives "page" and "male.png".
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos) return words;
        // The last word of a line has no separator after it; find_first_of then gives npos, which
        // min turns into the line's end.
        const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
}

// The number must fill the whole word: "12" gives 12, while "12px", "1.5", "+5" and a value too
// large for int give nullopt.
std::optional<int> wholeNumber(std::string_view word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

// Reads "<x> <y> <width> <height>".
std::expected<Sprite::PixelRect, std::string> boundsOf(std::span<const std::string_view> words) {
    // Needs at least four words, as words[i] is not checked; parse() makes sure of it by asking
    // for exactly six words and passing on all but the first two.
    std::array<int, 4> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::optional<int> number = wholeNumber(words[i]);
        if (!number) return std::unexpected("\"" + std::string(words[i]) + "\" is not a whole number");
        numbers[i] = *number;
    }
    const Sprite::PixelRect bounds{numbers[0], numbers[1], numbers[2], numbers[3]};
    if (bounds.x < 0 || bounds.y < 0) return std::unexpected(std::string("negative position"));
    if (bounds.width <= 0 || bounds.height <= 0) return std::unexpected(std::string("empty size"));
    return bounds;
}

// The sums are made in long long because x and width may each be near the int limit. Touching the
// edge is allowed: x 96 with width 32 fits a page 128 wide, x 97 does not.
bool fitsIn(const Sprite::PixelRect& bounds, const Picture& picture) {
    return static_cast<long long>(bounds.x) + bounds.width <= picture.width &&
           static_cast<long long>(bounds.y) + bounds.height <= picture.height;
}

}  // namespace

std::expected<TextureAtlas, std::string> TextureAtlas::parse(std::string_view text) {
    TextureAtlas atlas;
    int lineNumber = 0;
    for (const auto piece : std::views::split(text, '\n')) {
        // Counted before blank lines and remarks are skipped, so the number in an error matches
        // the line in a text editor.
        ++lineNumber;
        const std::vector<std::string_view> words = wordsOf(std::string_view(piece.begin(), piece.end()));
        if (words.empty() || words[0].starts_with('#')) continue;
        const auto fail = [&](const std::string& why) {
            return std::unexpected("atlas line " + std::to_string(lineNumber) + ": " + why);
        };
        if (words[0] == "page") {
            if (words.size() != 2) return fail("expected: page <file name>");
            const bool known =
                std::ranges::any_of(atlas.pages_, [&](const AtlasPage& p) { return p.name == words[1]; });
            if (known) return fail("page " + quotedName(words[1]) + " is listed twice");
            atlas.pages_.push_back({std::string(words[1]), nullptr});
        } else if (words[0] == "region") {
            if (words.size() != 6) return fail("expected: region <name> <x> <y> <width> <height>");
            if (atlas.pages_.empty()) return fail("region " + quotedName(words[1]) + " comes before any page");
            if (atlas.regionIndex_.contains(words[1]))
                return fail("region " + quotedName(words[1]) + " is listed twice");
            const auto bounds = boundsOf(std::span(words).subspan(2));
            if (!bounds) return fail("region " + quotedName(words[1]) + ": " + bounds.error());
            // The index is taken before the push_back below, so it is the place the region is
            // about to get: 0 for the first one. A position stays right when the vector grows or
            // the atlas is moved, where a pointer would not.
            atlas.regionIndex_.emplace(std::string(words[1]), static_cast<int>(atlas.regions_.size()));
            // A region belongs to the page listed last: after two page lines its index is 1. The
            // check for an empty page list above keeps this from becoming -1.
            atlas.regions_.push_back({std::string(words[1]), static_cast<int>(atlas.pages_.size()) - 1, *bounds});
        } else {
            return fail("unknown statement " + quotedName(words[0]));
        }
    }
    return atlas;
}

const AtlasRegion* TextureAtlas::findRegion(std::string_view name) const {
    const auto found = regionIndex_.find(name);
    return found == regionIndex_.end() ? nullptr : &regions_[static_cast<std::size_t>(found->second)];
}

std::expected<void, std::string> TextureAtlas::attachPages(const PictureMap& pictures) {
    // Runs parallel to pages_: found[i] is the picture for pages_[i]. Gathering here first means
    // that an error return below has not yet touched any page.
    std::vector<std::shared_ptr<const Picture>> found;
    for (const AtlasPage& page : pages_) {
        const auto picture = pictures.find(page.name);
        if (picture == pictures.end() || !picture->second)
            return std::unexpected("atlas page " + quotedName(page.name) + " has no picture");
        found.push_back(picture->second);
    }
    for (const AtlasRegion& region : regions_) {
        const Picture& page = *found[static_cast<std::size_t>(region.page)];
        if (!fitsIn(region.bounds, page))
            return std::unexpected("atlas region " + quotedName(region.name) + " reaches outside its page " +
                                   quotedName(pages_[static_cast<std::size_t>(region.page)].name) + " (" +
                                   std::to_string(page.width) + "x" + std::to_string(page.height) + ")");
    }
    // Every page and region has passed by now, so the pictures go in together.
    for (std::size_t i = 0; i < pages_.size(); ++i) pages_[i].picture = std::move(found[i]);
    return {};
}

std::optional<Sprite> TextureAtlas::sprite(std::string_view regionName) const {
    // An unknown name gives nullopt; a known region gets a sprite even while its page's picture
    // pointer is still null.
    const AtlasRegion* region = findRegion(regionName);
    if (!region) return std::nullopt;
    return cutSprite(pages_[static_cast<std::size_t>(region->page)].picture, region->bounds, {0.5f, 0.5f},
                     region->name);
}

}  // namespace kav
