#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "backend/ChapterChoices.h"
#include "backend/TitleData.h"

namespace kav {

// The chapter documents the server hands out, read from "<content>/documents/<story id>_<chapter>.json" (the
// content build writes them beside the archives) when a script first needs one, with the title's price rule.
class ChapterDocuments {
public:
    // The title data's "config"."defaultStoryGemsPrice" sets the default price; none without content.
    static ChapterDocuments open(std::optional<std::filesystem::path> contentDirectory, const TitleData& titleData);

    // nullptr when the chapter has no readable document.
    const ChapterChoices* chapter(const std::string& storyId, int chapter);
    // What the client pays for a choice: the title's default price replaces every price above 0 once it is 1
    // or more.
    int effectivePrice(const PricedChoice& choice) const;

private:
    ChapterDocuments(std::optional<std::filesystem::path> contentDirectory, int defaultGemsPrice)
        : contentDirectory_(std::move(contentDirectory)), defaultGemsPrice_(defaultGemsPrice) {}

    std::optional<std::filesystem::path> contentDirectory_;
    int defaultGemsPrice_;
    std::map<std::string, ChapterChoices> read_;  // by file name
};

}  // namespace kav
