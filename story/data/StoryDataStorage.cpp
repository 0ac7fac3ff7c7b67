/*
 * Appends choices to built-in story lines and writes lines and nodes as text for the log.
 */
#include "story/data/StoryDataStorage.h"

#include <utility>

namespace kav {

void StoryLine::addChoice(StoryChoice newChoice) {
    if (!choices) choices.emplace();
    choices->push_back(std::move(newChoice));
}

std::string toString(const StoryLine& line) {
    std::string text = "text: " + line.text;
    text += "\tmusic: " + std::to_string(line.musicId);
    text += "\tbackground: " + std::to_string(line.bgId);
    text += "\tcharacterName: " + line.characterName;
    text += "\tcharacterId: " + std::to_string(line.characterId);
    text += "\texpression: " + line.expression;
    // A line without a list logs "null", one with an empty list logs "0".
    text += "\tchoices: " + (line.choices ? std::to_string(line.choices->size()) : std::string("null"));
    text += "\ttype: ";
    // Appended on its own because the name is a string_view, which the string + used above may not
    // accept.
    text += storyLineTypeName(line.type);
    return text;
}

std::string toString(const StoryNode& node) {
    std::string text = "ref: " + node.name + "\n";
    for (const StoryLine& line : node.lines) text += toString(line) + "\n";
    return text;
}

}  // namespace kav
