#pragma once

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "story/data/StoryDataStorageSerialized.h"

namespace kav {

// What a chapter folder holds beside its document, as the build finds it.
struct ChapterFolderListing {
    bool characterFolder = false;                        // ch/
    bool atlas = false;                                  // ch/textures.atlas.txt
    std::vector<std::string> characterFiles;             // the names in ch/, in listing order
    std::optional<std::vector<std::string>> stillFiles;  // the names in chs/; absent without that folder
};

// One file to load and the name it is kept under.
struct ChapterFileLoad {
    std::filesystem::path path;
    std::string name;
    friend bool operator==(const ChapterFileLoad&, const ChapterFileLoad&) = default;
};

// Everything a chapter's build loads, decided from its document and its folder before anything is loaded.
struct ChapterLoadPlan {
    // The player-character variants: the first "player" id of each kind, in the document's order.
    std::vector<std::pair<std::string, std::string>> playerVariants;
    std::vector<ChapterFileLoad> backgrounds;
    std::vector<ChapterFileLoad> music;
    std::optional<std::vector<ChapterFileLoad>> stills;  // absent when the chapter has no chs/ folder
    std::vector<ChapterFileLoad> pages;                  // the characters' texture pages; a page's slot is its place
    friend bool operator==(const ChapterLoadPlan&, const ChapterLoadPlan&) = default;
};

// The loads of the chapter in `folder`, or why it cannot be played: a document without bgSprites, bgMusic or
// genders, a name that would lead out of the folder, or no ch/ folder or atlas.
std::expected<ChapterLoadPlan, std::string> planChapterLoad(const StoryDataStorageSerialized& document,
                                                            const std::filesystem::path& folder,
                                                            const ChapterFolderListing& listing);

}  // namespace kav
