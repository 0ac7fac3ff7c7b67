#pragma once

#include <memory>
#include <string>

#include "platform/media/SkeletonData.h"
#include "platform/ui/Behaviour.h"
#include "story/StoryDataStorageSerialized.h"

namespace kav {

class Button;
class InputField;
class Node;
class StorySerializedManager;
class Text;

// The picker a story line opens: one option of a face, outfit or player-character line at a time with arrows
// that stop at either end, or for a name line a field for the name. Confirming hands the pick back to the story
// player, which moves the chapter on.
class StoryCharacterCustomization : public Behaviour {
public:
    StorySerializedManager* manager = nullptr;
    Text* title = nullptr;
    Text* description = nullptr;
    Text* message = nullptr;
    Button* previousButton = nullptr;
    Button* nextButton = nullptr;
    Button* validateButton = nullptr;
    Text* validateText = nullptr;
    InputField* nameField = nullptr;

    void init(const StoryLineSerialized& line, std::shared_ptr<const SkeletonData> skeleton,
              const std::string& characterName, bool returnToCharacterScreen);
    void showOption(int index);
    void validateChoice();
    void validateName();

    const StoryLineSerialized& line() const { return line_; }
    int option() const { return option_; }

private:
    bool isNameLine() const;

    StoryLineSerialized line_;
    int option_ = 0;
};

// The option picker ("CharacterCustomization") or, with `forNames`, the name picker ("NameCustomization").
StoryCharacterCustomization& buildStoryPicker(Node& parent, bool forNames);

}  // namespace kav
