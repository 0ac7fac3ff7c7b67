#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "platform/media/SkeletonData.h"
#include "platform/sched/Routine.h"
#include "platform/sched/TaskHandle.h"
#include "platform/ui/Behaviour.h"
#include "story/data/StoryDataStorage.h"
#include "story/data/StoryDataStorageSerialized.h"
#include "story/data/StoryLineType.h"

namespace kav {

class Button;
class GameManager;
class InputField;
class Node;
class SkeletonView;
class StoryManager;
class StorySerializedManager;
class Text;

// The picker a story line opens. As the option picker it shows a face, outfit or player-character line one option
// at a time on the dressed character, with arrows that stop at either end; validating (gems permitting) marks the
// option and a tap confirms it. As the name panel it takes the lead's name, with a suggested one as placeholder.
// Either way the story player records the result and moves the chapter on.
class StoryCharacterCustomization : public Behaviour {
public:
    // What the tap area does next.
    enum class Status { Browsing = 0, CharacterAlone = 1, Validated = 3, Confirmed = 4 };

    // `random` draws the suggested names.
    // `game` is the game around the story, none for the built-in story.
    StoryCharacterCustomization(std::mt19937& random, GameManager* game) : random_(random), game_(game) {}

    StorySerializedManager* manager = nullptr;
    // The player of a built-in story, for the built-in entry.
    StoryManager* builtInManager = nullptr;

    // The option picker's views.
    Text* itemTitle = nullptr;
    Text* itemDescription = nullptr;
    Text* buttonText = nullptr;      // the plain validate button's label
    Text* gemsButtonText = nullptr;  // the paid validate button's label
    Text* gemsPriceText = nullptr;
    Button* nextButton = nullptr;
    Button* previousButton = nullptr;
    Node* textPanel = nullptr;
    Node* chosenCharacterBar = nullptr;  // child 0 is its text
    Node* tapButton = nullptr;
    std::array<Node*, 2> itemsSerialized{};  // child 0 of each is the validation effect
    float distance = 6;                      // x of the second character view at reset

    // The name panel's views.
    InputField* name = nullptr;
    Node* errorNameMessage = nullptr;  // carries the error's text

    void init(const StoryLineSerialized& line, std::shared_ptr<const SkeletonData> skeleton,
              const std::string& characterName, bool returnToCharacterScreen);
    // The built-in entry: a face, outfit or name line of a built-in story, shown on `character`. Prices are shown as
    // the story gives them; a built-in story keeps everything in memory, so nothing is charged.
    void init(const StoryLine& line, const StoryCharacter& character);

    void next();
    void previous();
    void validateChoice();
    void toggleUI();
    void backButtonAction();
    void validateName();

    const StoryLineSerialized& line() const { return storyLineSerialized_; }
    int currentChoiceIndex() const { return currentChoiceIndex_; }
    int currentItemIndex() const { return currentItemIndex_; }
    Status status() const { return status_; }
    bool clickStop() const { return clickStop_; }
    const StoryCharacter& mainCharacter() const { return mainCharacter_; }
    // The skeleton of the character view showing the option; null until the option's skin is applied.
    SkeletonView* currentSkeleton() const;

private:
    std::string storyId() const;

    std::mt19937& random_;
    GameManager* game_;
    StoryLineType lineType() const;
    bool nameLine() const;
    void reset();
    void setupCharacterChoice();
    void showCharactersList();
    void displayUI(bool show);
    void confirm();
    void setMood(std::string_view animation);
    void swapViews(std::string_view disappear, std::string_view appear);
    Routine showEffectBeforeNextNode();
    void setupSkeletonSerialized(StoryLineType type, std::string choiceId);
    // The built-in views: the option's skin on the story's first character, over the face chosen before.
    void setupSkeletonBuiltIn(StoryLineType type, const std::string& choiceId);
    int shownPrice(const StoryChoiceSerialized& choice) const;
    Routine skinRoutine(StoryLineType type, std::string choiceId, std::uint64_t generation);
    void applySkin(SkeletonView& view, StoryLineType type, const std::string& choiceId);
    // The player character that an option shows: the one its id names; for an id naming none, the one the picker
    // opened on, else the story's first. Empty when the story has no player characters.
    std::string characterOf(const std::string& choiceId) const;
    void chooseSuggestedName();
    // The error report of an operation: `stage`, the chapter's context and what went wrong.
    void report(const std::string& stage, std::string_view details) const;

    StoryLineSerialized storyLineSerialized_;
    std::optional<StoryLine> storyLine_;  // set only by the built-in entry
    StoryCharacter mainCharacter_;
    std::string openedOn_;  // the character the story player opened the picker on
    int currentChoiceIndex_ = -1;
    int currentItemIndex_ = 0;
    int lineCount_ = 0;
    Status status_ = Status::Browsing;
    bool clickStop_ = false;
    bool placeholderChosen_ = false;
    std::uint64_t skinGeneration_ = 0;
    TaskHandle skinRoutine_;
    TaskHandle effectRoutine_;
};

// The option picker ("CharacterCustomization") or, with `forNames`, the name panel ("NameCustomization").
StoryCharacterCustomization& buildStoryPicker(Node& parent, bool forNames, std::mt19937& random, GameManager* game);

}  // namespace kav
