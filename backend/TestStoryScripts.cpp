/*
 * Turns the whole catalogue into one JSON object keyed by story id, with the chapters of each
 * story in an array in chapter order. Nothing is read from the player's record, so
 * "storyCompleted" is false for every story.
 */
#include "backend/TestStoryScripts.h"

namespace kav {
namespace {

ScriptResult getAllStoriesForTest(ScriptCall& call) {
    Json stories = Json::object();
    for (const CatalogueStory& story : call.catalogue.stories()) {
        Json chapters = Json::array();
        // Chapter numbers start at 1, so the last one equals the size of the list and the
        // comparison includes it.
        for (int chapter = 1; chapter <= static_cast<int>(story.chapters.size()); ++chapter) {
            Json data = chapterData(story, chapter);
            // The link from chapterData() is extended with this call's content base, as is the
            // cover's address below.
            data["downloadLink"] = call.contentBase + data["downloadLink"].get<std::string>();
            chapters.push_back(std::move(data));
        }
        stories[story.storyId] = {{"storyId", story.storyId},
                                  {"storyCompleted", false},
                                  {"chapters", std::move(chapters)},
                                  {"title", story.storyTitle},
                                  {"description", story.storyDescription},
                                  {"coverUrl", call.contentBase + "/content/covers/" + story.coverName},
                                  {"coverName", story.coverName}};
    }
    return Json{{"Data", std::move(stories)}};
}

}  // namespace

void addTestStoryScripts(ScriptRegistry& registry) { registry.add("GetAllStoriesForTest", getAllStoriesForTest); }

}  // namespace kav
