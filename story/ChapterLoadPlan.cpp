/*
 * Turns a chapter's document and the listing of its folder into the lists of files to load,
 * without touching the disk itself. The checks run first and the first failure returns its
 * message, so a plan is built only from present fields and vetted names. Background and music
 * paths come from the document, while stills and texture pages come from the listing.
 */
#include "story/ChapterLoadPlan.h"

#include <algorithm>

#include "platform/data/SafePath.h"

namespace kav {
namespace {

// Ignores case, so "A.PNG" passes as well as "a.png".
bool hasPngExtension(const std::string& name) {
    if (name.size() < 4) return false;
    std::string extension = name.substr(name.size() - 4);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return extension == ".png";
}

// Names from the document become file names inside the chapter folder, never paths out of it.
template <class Names>
bool plainNames(const Names& names) {
    return std::ranges::all_of(names, [](const auto& name) { return isSafePathSegment(name); });
}

template <class Names>
std::vector<ChapterFileLoad> filesNamed(const Names& names, const std::filesystem::path& folder,
                                        const char* extension) {
    std::vector<ChapterFileLoad> loads;
    for (const auto& name : names) loads.push_back({folder / (std::string(name) + extension), std::string(name)});
    return loads;
}

// With player1 female, player2 female and player3 male, player1 and player3 are kept.
template <class Genders>
std::vector<std::pair<std::string, std::string>> playerVariantsOf(const Genders& genders) {
    std::vector<std::pair<std::string, std::string>> variants;
    for (const auto& [id, kind] : genders) {
        if (!id.starts_with("player")) continue;
        if (std::ranges::none_of(variants, [&](const auto& pair) { return pair.second == kind; }))
            variants.emplace_back(std::string(id), std::string(kind));
    }
    return variants;
}

}  // namespace

std::expected<ChapterLoadPlan, std::string> planChapterLoad(const StoryDataStorageSerialized& document,
                                                            const std::filesystem::path& folder,
                                                            const ChapterFolderListing& listing) {
    if (!document.bgSprites || !document.bgMusic || !document.genders)
        return std::unexpected("the document has no bgSprites, bgMusic or genders");
    // Must come before the joins below: a ".." would climb out of the folder, and an absolute name
    // would replace it.
    if (!plainNames(*document.bgSprites) || !plainNames(*document.bgMusic))
        return std::unexpected("the document names a file outside the chapter folder");
    if (!listing.characterFolder || !listing.atlas)
        return std::unexpected("the chapter has no ch/ folder or no ch/textures.atlas.txt");
    ChapterLoadPlan plan;
    plan.playerVariants = playerVariantsOf(*document.genders);
    plan.backgrounds = filesNamed(*document.bgSprites, folder / "bg", ".jpg");
    plan.music = filesNamed(*document.bgMusic, folder / "m", ".mp3");
    if (listing.stillFiles) {
        // Set before the loop, so an empty chs/ gives an empty list and not an absent one.
        plan.stills.emplace();
        for (const std::string& file : *listing.stillFiles)
            if (file.find(".png") != std::string::npos)
                plan.stills->push_back({folder / "chs" / file, file.substr(0, file.find(".png"))});
    }
    // Listing order is kept because a page's position is its slot; sorting here would renumber the
    // pages.
    for (const std::string& file : listing.characterFiles)
        if (hasPngExtension(file)) plan.pages.push_back({folder / "ch" / file, file.substr(0, file.size() - 4)});
    return plan;
}

}  // namespace kav
