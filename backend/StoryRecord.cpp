/*
 * Reads and repairs parts of a player's record without trusting their types: a missing or mistyped
 * member yields a default instead of an error. storyMap is the one helper here that changes the
 * record.
 */
#include "backend/StoryRecord.h"

namespace kav {

// Looks up without creating anything. The pointer leads into the record, so writes through it
// change the player's state.
Json* storyState(Json& record, const std::string& storyId) {
    const auto states = record.find("storiesState");
    if (states == record.end() || !states->is_object()) return nullptr;
    const auto state = states->find(storyId);
    return state == states->end() || !state->is_object() ? nullptr : &*state;
}

int chapterOf(const Json& state) {
    const Json* chapter = findMember(state, "chapterId");
    // A missing or unreadable chapter counts as the first.
    return static_cast<int>(chapter ? readIntStrict(*chapter).value_or(1) : 1);
}

bool hasChapterLeft(const Json& state) {
    const Json* count = findMember(state, "chapterCount");
    // Finishing the last chapter leaves chapterId one above the count, which is what makes this
    // false. Without a readable count it is 0, so chapter 1 is already past it.
    return chapterOf(state) <= (count ? readIntStrict(*count).value_or(0) : 0);
}

Json& storyMap(Json& record, std::string_view maps, const std::string& storyId) {
    Json& all = record[std::string(maps)];
    if (!all.is_object()) all = Json::object();
    Json& map = all[storyId];
    if (!map.is_object()) map = Json::object();
    return map;
}

// Returns a copy, so changing it leaves the record as it was.
Json recordMap(const Json& record, std::string_view maps) {
    const Json* map = findMember(record, maps);
    return map && map->is_object() ? *map : Json::object();
}

std::int64_t integerMember(const Json& object, std::string_view name, std::int64_t otherwise) {
    const Json* member = findMember(object, name);
    return member ? readIntStrict(*member).value_or(otherwise) : otherwise;
}

std::string textMember(const Json& object, std::string_view name) {
    const Json* member = findMember(object, name);
    return member && member->is_string() ? member->get<std::string>() : std::string();
}

// Members that are not text are dropped one by one rather than failing the whole map, so an object
// with none gives an empty map, not nullopt.
std::optional<Json> textMap(const Json* sent) {
    if (!sent || !sent->is_object()) return std::nullopt;
    Json texts = Json::object();
    for (const auto& [key, value] : sent->items())
        if (value.is_string()) texts[key] = value;
    return texts;
}

}  // namespace kav
