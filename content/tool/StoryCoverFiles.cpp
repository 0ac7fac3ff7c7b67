/*
 * Finds a story's two colours and draws its two title pictures with them. readStoryColours yields
 * the StoryColours that writeStoryCovers hands to drawCover, once for each picture size, before
 * the PNG bytes go to disk. A failure comes back as text that begins with the path of the file
 * concerned.
 */
#include "content/tool/StoryCoverFiles.h"

#include "content/tool/ContentArt.h"
#include "content/tool/PictureEncoding.h"
#include "content/tool/SeededRandom.h"
#include "platform/data/Files.h"
#include "platform/data/Json.h"

namespace kav {
namespace {

// A missing member, one that is no string and text that is no colour all end as nullopt, so the
// caller has one case to report.
std::optional<Colour> colourMember(const Json& object, std::string_view name) {
    const Json* member = findMember(object, name);
    if (member == nullptr || !member->is_string()) return std::nullopt;
    return colourFromHex(member->get<std::string>());
}

}  // namespace

std::expected<StoryColours, std::string> readStoryColours(const std::filesystem::path& storyFolder,
                                                          const std::string& storyId) {
    const std::filesystem::path file = storyFolder / "story.json";
    if (!fileExists(file)) {
        SeededRandom random(storyId);
        const float hue = random.unit();
        // The accent's hue lies 0.45 past the cover's, so a drawn 0.8 hands colourFromHsv 1.25, a
        // hue beyond one full turn.
        return StoryColours{colourFromHsv(hue, 0.6f, 0.55f), colourFromHsv(hue + 0.45f, 0.7f, 0.9f)};
    }
    const auto fail = [&](const std::string& why) { return std::unexpected(file.string() + ": " + why); };
    const std::optional<std::string> text = readFile(file);
    if (!text) return fail("cannot be read");
    const auto json = parseJson(*text);
    if (!json) return fail(json.error());
    const std::optional<Colour> cover = colourMember(*json, "coverColor");
    const std::optional<Colour> accent = colourMember(*json, "accentColor");
    if (!cover || !accent) return fail("needs \"coverColor\" and \"accentColor\" as \"RRGGBB\"");
    return StoryColours{*cover, *accent};
}

std::expected<void, std::string> writeStoryCovers(const std::string& storyId, const std::string& title,
                                                  const StoryColours& colours,
                                                  const std::filesystem::path& coverFile,
                                                  const std::filesystem::path& featuredFile) {
    // Mode 0644: the owner may write, while group and others may only read the pictures.
    constexpr auto kReadable = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                               std::filesystem::perms::group_read | std::filesystem::perms::others_read;
    const auto write = [&](const std::filesystem::path& file, int width, int height) {
        return writeFileAtomic(file,
                               encodePng(drawCover(storyId, colours.cover, colours.accent, width, height, title)),
                               kReadable);
    };
    // A failed cover ends the call before the featured picture is drawn. If only the second write
    // fails, the new cover stays on disk.
    if (!write(coverFile, kCoverWidth, kCoverHeight))
        return std::unexpected(coverFile.string() + ": cannot be written");
    if (!write(featuredFile, kFeaturedWidth, kFeaturedHeight))
        return std::unexpected(featuredFile.string() + ": cannot be written");
    return {};
}

}  // namespace kav
