#include "backend/StoryCatalogue.h"

#include "platform/data/JsonBinder.h"

namespace kav {
namespace {

std::expected<CatalogueStory, std::string> readStory(const Json& entry) {
    CatalogueStory story;
    JsonBinder binder(entry, "story");
    binder.field("storyId", story.storyId)
        .field("storyTitle", story.storyTitle)
        .field("storyDescription", story.storyDescription)
        .field("coverName", story.coverName)
        .field("featuredCoverName", story.featuredCoverName);
    const Json* chapters = findMember(entry, "chapters");
    if (story.storyId.empty() || !chapters || !chapters->is_array() || chapters->empty())
        return std::unexpected("a catalogue story needs a \"storyId\" and chapters");
    for (const Json& chapter : *chapters) {
        CatalogueChapter read;
        JsonBinder(chapter, "chapter").field("title", read.title).field("description", read.description);
        story.chapters.push_back(std::move(read));
    }
    return story;
}

}  // namespace

std::expected<StoryCatalogue, std::string> StoryCatalogue::parse(std::string_view text) {
    auto document = parseJson(text);
    if (!document) return std::unexpected("story catalogue: " + document.error());
    const Json* stories = findMember(*document, "stories");
    if (!stories || !stories->is_array()) return std::unexpected("story catalogue: no \"stories\" list");
    StoryCatalogue catalogue;
    JsonBinder(*document, "catalogue").field("onboardingLink", catalogue.onboardingLink_);
    for (const Json& entry : *stories) {
        auto story = readStory(entry);
        if (!story) return std::unexpected("story catalogue: " + story.error());
        catalogue.stories_.push_back(std::move(*story));
    }
    return catalogue;
}

Json chapterData(const CatalogueStory& story, int chapter) {
    const CatalogueChapter& known = story.chapters.at(static_cast<std::size_t>(chapter - 1));
    const std::string fileName = story.storyId + "_" + std::to_string(chapter);
    return {{"title", known.title},
            {"description", known.description},
            {"fileName", fileName},
            {"downloadLink", "/content/chapters/" + fileName + ".zip"}};
}

Json initialStoryState(const CatalogueStory& story) {
    return {{"storyId", story.storyId},
            {"chapterId", 1},
            {"chapterCount", story.chapters.size()},
            {"chapterData", chapterData(story, 1)},
            {"storyTitle", story.storyTitle},
            {"storyDescription", story.storyDescription},
            {"chapterUnlocked", false},
            {"coverUrl", "/content/covers/" + story.coverName},
            {"coverName", story.coverName},
            {"storyCompleted", false},
            {"lastTimeRead", 0},
            {"storyIdToContinue", ""},
            {"allChaptersPayant", false}};
}

Json featuredCover(const CatalogueStory& story) {
    return {{"coverName", story.featuredCoverName},
            {"coverUrl", "/content/featured/" + story.featuredCoverName},
            {"storyId", story.storyId}};
}

}  // namespace kav
