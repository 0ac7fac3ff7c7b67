#pragma once

#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Json.h"

namespace kav {

struct CatalogueChapter {
    std::string title;
    std::string description;
};

struct CatalogueStory {
    std::string storyId;
    std::string storyTitle;
    std::string storyDescription;
    std::string coverName;
    std::string featuredCoverName;
    std::vector<CatalogueChapter> chapters;
};

// The stories the server offers, with the addresses of their chapter archives and covers.
class StoryCatalogue {
public:
    static std::expected<StoryCatalogue, std::string> parse(std::string_view text);

    const std::vector<CatalogueStory>& stories() const { return stories_; }
    const std::string& onboardingLink() const { return onboardingLink_; }

private:
    std::vector<CatalogueStory> stories_;
    std::string onboardingLink_;
};

// {title, description, fileName, downloadLink} of chapter `chapter` (from 1).
Json chapterData(const CatalogueStory& story, int chapter);
// The player's state in a story not yet started: chapter 1, nothing paid, nothing read.
Json initialStoryState(const CatalogueStory& story);
// {coverName, coverUrl, storyId}
Json featuredCover(const CatalogueStory& story);
// Brings a player's record up to the catalogue: a story the record lacks joins it not started, with its featured
// cover; a story that gained chapters counts them, and one the player had played to its end goes on at the next.
void catchUpWithCatalogue(Json& record, const StoryCatalogue& catalogue);

}  // namespace kav
