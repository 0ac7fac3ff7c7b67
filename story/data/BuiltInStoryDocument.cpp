/*
 * Reads a story from JSON text into a document, going from the top level down through nodes and
 * lines to choices. Each reader returns either its result or a message, and the first failure ends
 * the whole read, so a caller gets a complete document or none. Music and backgrounds are read as
 * names only; no file is opened here.
 */
#include "story/data/BuiltInStoryDocument.h"

#include "platform/data/Json.h"
#include "platform/data/JsonBinder.h"
#include "platform/data/SafePath.h"

namespace kav {
namespace {

using Problem = std::unexpected<std::string>;

std::expected<std::vector<std::string>, std::string> fileNames(const Json& document, std::string_view member) {
    std::vector<std::string> names;
    const Json* list = findMember(document, member);
    // A missing list counts as empty, whereas a member of another type is an error.
    if (list == nullptr) return names;
    if (!list->is_array()) return Problem(std::string(member) + " is not a list");
    for (const Json& name : *list) {
        // Each name must be a single path segment, so it cannot lead into another folder. One bad
        // name rejects the list.
        if (!name.is_string() || !isSafePathSegment(name.get<std::string>()))
            return Problem(std::string(member) + " holds " + jsonTextForm(name) + ", which is not a file name");
        names.push_back(name.get<std::string>());
    }
    return names;
}

StoryChoice readChoice(const Json& object) {
    StoryChoice choice;
    JsonBinder(object, "StoryChoice")
        .field("id", choice.id)
        .field("title", choice.title)
        .field("description", choice.description)
        .field("button", choice.button)
        .field("input", choice.input)
        .field("text", choice.text)
        .field("nextNodeId", choice.nextNodeId)
        .field("value", choice.value)
        .field("jumpIndex", choice.jumpIndex)
        .field("price", choice.price)
        .field("condition", choice.condition)
        .field("conditionFailNodeId", choice.conditionFailNodeId)
        .field("conditionFailValue", choice.conditionFailValue);
    return choice;
}

std::expected<StoryLine, std::string> readLine(const Json& object) {
    if (!object.is_object()) return Problem("a line is not an object");
    StoryLine line;
    JsonBinder binder(object, "StoryLine");
    binder.field("text", line.text)
        .field("characterName", line.characterName)
        .field("characterId", line.characterId)
        .field("skin", line.skin)
        .field("expression", line.expression)
        .field("musicId", line.musicId)
        .field("bgId", line.bgId);
    std::string type;
    // A line that gives no type keeps the default of StoryLine; a type that is given must be a
    // known one.
    if (binder.read("type", type)) {
        const auto kind = matchStoryLineType(type);
        if (!kind) return Problem("the line type \"" + type + "\" names no kind");
        line.type = *kind;
    }
    // Choices that are missing or not a list leave the line without any, and this is not an error.
    if (const Json* choices = findMember(object, "choices"); choices != nullptr && choices->is_array())
        for (const Json& choice : *choices) line.addChoice(readChoice(choice));
    return line;
}

std::expected<StoryNode, std::string> readNode(const Json& object, std::size_t index) {
    StoryNode node;
    if (!object.is_object()) return Problem("node " + std::to_string(index) + " is not an object");
    JsonBinder(object, "StoryNode").field("name", node.name);
    // A node without a list of lines is accepted and stays empty.
    if (const Json* lines = findMember(object, "lines"); lines != nullptr && lines->is_array()) {
        for (const Json& entry : *lines) {
            auto line = readLine(entry);
            // Adds the place to the message, counting nodes from 0: "node 4 (intro): a line is not
            // an object".
            if (!line) return Problem("node " + std::to_string(index) + " (" + node.name + "): " + line.error());
            node.lines.push_back(std::move(*line));
        }
    }
    return node;
}

std::expected<void, std::string> readCharacters(const Json& document, BuiltInStoryDocument& read) {
    const Json* list = findMember(document, "characterList");
    if (list == nullptr) return {};
    if (!list->is_array()) return Problem("characterList is not a list");
    for (const Json& entry : *list) {
        std::string name;
        std::string kind;
        // An entry that is not an object leaves the kind empty, so the check below rejects it.
        if (entry.is_object()) JsonBinder(entry, "StoryCharacter").field("name", name).field("kind", kind);
        if (kind != "male" && kind != "female" && kind != "kid")
            return Problem("the character \"" + name + "\" needs a kind: male, female or kid");
        // The two lists run in parallel: characterKinds[i] is the kind of characterList[i]. Both
        // must grow together.
        read.story.characterList.emplace_back(name);
        read.characterKinds.push_back(kind);
    }
    return {};
}

}  // namespace

std::expected<BuiltInStoryDocument, std::string> readBuiltInStoryDocument(std::string_view json) {
    auto document = parseJson(json);
    if (!document) return Problem(document.error());
    if (!document->is_object()) return Problem("the document is not an object");
    BuiltInStoryDocument read;
    JsonBinder(*document, "StoryDataStorage")
        .field("title", read.story.title)
        .field("description", read.story.description);
    auto music = fileNames(*document, "bgMusicList");
    if (!music) return Problem(music.error());
    read.musicNames = std::move(*music);
    auto backgrounds = fileNames(*document, "bgSprites");
    if (!backgrounds) return Problem(backgrounds.error());
    read.backgroundNames = std::move(*backgrounds);
    if (auto characters = readCharacters(*document, read); !characters) return Problem(characters.error());
    const Json* nodes = findMember(*document, "StoryNodes");
    // The nodes are the one part a story cannot do without; missing, of another type or empty,
    // they fail the read.
    if (nodes == nullptr || !nodes->is_array() || nodes->empty()) return Problem("the story has no StoryNodes");
    for (std::size_t i = 0; i < nodes->size(); ++i) {
        auto node = readNode((*nodes)[i], i);
        if (!node) return Problem(node.error());
        read.story.StoryNodes.push_back(std::move(*node));
    }
    return read;
}

}  // namespace kav
