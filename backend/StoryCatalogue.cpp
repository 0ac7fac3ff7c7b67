/*
 * Reads the stories on offer from JSON and builds from them the state a player's record keeps for
 * each story. New states and covers come straight from the catalogue, and catchUpWithCatalogue
 * merges later catalogue changes into records that already exist. Chapters count from 1 in records
 * and file names but from 0 in the chapters vector. Addresses are stored as paths under /content
 * without a host; the story scripts pass their answers through makeContentAddressesAbsolute.
 */
#include "backend/StoryCatalogue.h"

#include <algorithm>

#include "backend/StoryRecord.h"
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
    // At least one chapter is required because initialStoryState asks for chapter 1
    // unconditionally.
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
    // An empty list is accepted and gives a catalogue without stories.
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

// Chapter 2 of a story with id "abc" reads chapters[1] and is named "abc_2", with the archive
// /content/chapters/abc_2.zip. A chapter below 1 or above the count makes at() throw, so callers
// check the range first.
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

// The storyId lets catchUpWithCatalogue see that a story already has its cover.
Json featuredCover(const CatalogueStory& story) {
    return {{"coverName", story.featuredCoverName},
            {"coverUrl", "/content/featured/" + story.featuredCoverName},
            {"storyId", story.storyId}};
}

// Safe to repeat: once a record is level with the catalogue, another run changes nothing. Stories
// the catalogue no longer has stay in the record as they are.
void catchUpWithCatalogue(Json& record, const StoryCatalogue& catalogue) {
    Json& states = record["storiesState"];
    if (!states.is_object()) states = Json::object();
    Json& covers = record["storiesFeaturedCover"];
    if (!covers.is_array()) covers = Json::array();
    for (const CatalogueStory& story : catalogue.stories()) {
        const int chapters = static_cast<int>(story.chapters.size());
        // Indexing creates a null entry for an unknown story, which the next test then fills.
        Json& state = states[story.storyId];
        if (!state.is_object()) {
            state = initialStoryState(story);
            // The record may hold the cover without a usable state, and a second cover must not be
            // added then.
            const bool featured = std::ranges::any_of(
                covers, [&](const Json& cover) { return textMember(cover, "storyId") == story.storyId; });
            if (!featured) covers.push_back(featuredCover(story));
            continue;
        }
        const Json* count = findMember(state, "chapterCount");
        // Only growth matters: a catalogue with fewer chapters than the record counts leaves the
        // state alone. A missing or unreadable count reads as 0 and is brought up to date.
        if (count && readIntStrict(*count).value_or(0) >= chapters) continue;
        // Must be asked before the count is raised, since the higher count would make a finished
        // story look unfinished. With chapterId 4 and count 3 nothing is left; once the count is
        // 5, chapter 4 would seem to be in progress.
        const bool playedToTheEnd = !hasChapterLeft(state);
        state["chapterCount"] = chapters;
        const int chapter = chapterOf(state);
        // The range test keeps chapterData from throwing when the record's chapter lies beyond the
        // catalogue. A player still in the middle of the story gets only the new count.
        if (playedToTheEnd && chapter >= 1 && chapter <= chapters) {
            // A finished story's chapterId is already one past its old last chapter, so it names
            // the first new one without adding 1.
            state["chapterData"] = chapterData(story, chapter);
            state["chapterUnlocked"] = false;
            state["storyCompleted"] = false;
        }
    }
}

}  // namespace kav
