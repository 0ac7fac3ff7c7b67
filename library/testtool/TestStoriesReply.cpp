/*
 * Builds the request that asks the backend for the test stories and turns the reply's text into
 * TestStory records. readTestStories walks down the nested objects of the reply, and a missing
 * level ends in an error text for the caller to show, not in an exception. Single stories or
 * chapters that are no JSON objects are passed over without failing the rest.
 */
#include "library/testtool/TestStoriesReply.h"

#include "core/player/PlayerRecordJson.h"
#include "platform/data/Json.h"
#include "platform/data/JsonBinder.h"

namespace kav {
namespace {

TestStory readTestStory(const Json& object) {
    TestStory story;
    JsonBinder(object, "TestStory")
        .field("storyId", story.storyId)
        .field("storyCompleted", story.storyCompleted)
        .field("title", story.title)
        .field("description", story.description)
        .field("coverUrl", story.coverUrl)
        .field("coverName", story.coverName);
    if (const Json* chapters = findMember(object, "chapters"); chapters != nullptr && chapters->is_array()) {
        for (const Json& chapter : *chapters) {
            // Skipped entries leave no gap: if the second of three is no object, the third becomes
            // chapters[1] and is shown as chapter 2.
            if (!chapter.is_object()) continue;
            readRecord(chapter, story.chapters.emplace_back());
        }
    }
    return story;
}

// Gives null both for an absent member and for one of another type, so the callers need a single
// test for each level.
const Json* objectMember(const Json& object, std::string_view name) {
    const Json* member = findMember(object, name);
    return member != nullptr && member->is_object() ? member : nullptr;
}

}  // namespace

HttpRequest testStoriesRequest(const TestToolSettings& settings) {
    HttpRequest request;
    request.url = settings.backendUrl + "/Server/ExecuteCloudScript";
    request.headers = {{"Content-Type", "application/json"}, {"X-SecretKey", settings.developerKey}};
    request.body = dumpJson(Json{{"PlayFabId", settings.testPlayerId},
                                 {"FunctionName", "GetAllStoriesForTest"},
                                 {"RevisionSelection", "Latest"}});
    return request;
}

std::expected<std::vector<std::pair<std::string, TestStory>>, std::string> readTestStories(std::string_view body) {
    const auto reply = parseJson(body);
    if (!reply) return std::unexpected("the reply is not JSON: " + reply.error());
    // A refused call is reported at the top level of the reply, so this is checked before the
    // script's result is looked for.
    if (const Json* message = findMember(*reply, "errorMessage"); message != nullptr && message->is_string())
        return std::unexpected("the backend refused: " + message->get<std::string>());
    const Json* data = objectMember(*reply, "data");
    const Json* result = data != nullptr ? objectMember(*data, "FunctionResult") : nullptr;
    const Json* stories = result != nullptr ? objectMember(*result, "Data") : nullptr;
    if (stories == nullptr) {
        // A script can fail although the call itself went through; its message then stands under
        // "data"."Error".
        const Json* error = data != nullptr ? objectMember(*data, "Error") : nullptr;
        const Json* text = error != nullptr ? findMember(*error, "Message") : nullptr;
        return std::unexpected(text != nullptr && text->is_string() ? "the script failed: " + text->get<std::string>()
                                                                    : std::string("the reply holds no stories"));
    }
    std::vector<std::pair<std::string, TestStory>> read;
    for (const auto& [id, story] : stories->items())
        if (story.is_object()) read.emplace_back(id, readTestStory(story));
    // An empty "Data" object is a success with no stories, which startTool tells apart from a
    // failure.
    return read;
}

}  // namespace kav
