#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/data/Sprite.h"
#include "platform/sched/Routine.h"
#include "platform/sched/TaskHandle.h"
#include "platform/ui/Behaviour.h"

namespace kav {

class Button;
class ChoiceAnimationManager;
class GameManager;
class Image;
class Node;
class StoryManager;
class StorySerializedManager;
class Text;
struct StoryLine;
struct StoryLineSerialized;

// The dialogue panel a line is shown on: the speaker title, the typed text in its dialogue or narration layout,
// the kind icons, the tap area, the back controls, the stage holders for the speaker and the choice slots. The
// story player sets its members; the panel's own logic is the typewriter and the staged reveal of choices.
class StoryLineComponent : public Behaviour {
public:
    StorySerializedManager* serializedManager = nullptr;
    GameManager* game = nullptr;  // the game around the story, none for the built-in story
    Text* title = nullptr;
    Text* lineText = nullptr;
    Text* systemLineText = nullptr;
    Node* textHolder = nullptr;
    Node* characterHolder = nullptr;
    Button* nextLineButton = nullptr;
    Node* skeletonHolder = nullptr;
    std::vector<Node*> choiceHolderList;
    std::vector<Sprite> expressionSprites;
    Node* expressionPanel = nullptr;
    Node* tapToMoveText = nullptr;
    Node* tapToMoveSystemText = nullptr;
    Node* bubbleImage = nullptr;
    Node* systemTextHolder = nullptr;
    Node* systemTriplePointTitleImage = nullptr;
    Text* systemTitleText = nullptr;
    Node* skeletonSilhouetteHolder = nullptr;
    Node* skeletonFemaleSilhouetteHolder = nullptr;
    Node* skeletonKidSilhouetteHolder = nullptr;
    Node* staticImage = nullptr;
    Node* whisperIcon = nullptr;
    Node* doorIcon = nullptr;
    Node* videoCallIcon = nullptr;
    Node* chatIcon = nullptr;
    Node* whisperAIIcon = nullptr;
    Node* doorAIIcon = nullptr;
    Node* videoCallAIIcon = nullptr;
    Node* chatAIIcon = nullptr;
    Sprite gemsHolderDecrease;
    Sprite gemsHolderIncrease;
    Button* systemBackButton = nullptr;
    Button* regularBackButton = nullptr;

    // Narrows the panel on very elongated screens.
    void start() override;

    // Types `text` (mark-up included) into the component, stopping the line still typing.
    void setAnimatedText(Text& component, const std::string& text);
    Routine textTypingAnimation(Text& component, std::string text, int perStep);

    // Lays the line's choices out one slot after another, on the game manager, so the reveal goes on while the
    // story's own objects are switched off; it ends with the panel.
    void initChoices(const StoryLineSerialized& line, const std::string& nodeName);
    Routine initChoicesCoroutine(StoryLineSerialized line);
    // The same for a line of a built-in story, whose choices carry no price and lead to `manager`'s makeChoice.
    void initChoices(const StoryLine& line, StoryManager& manager);
    void hideChoices();
    // The expression picture at `index` of expressionSprites.
    void showExpression(int index);

private:
    // A slot with its plain look, its label and what a tap does.
    static ChoiceAnimationManager& prepareSlot(Node& holder, std::string label, std::function<void()> tapped);
    // Shows the slot and waits until its appearance has ended.
    Routine revealSlot(ChoiceAnimationManager& slot);
    Routine revealBuiltInChoices(std::vector<std::string> labels, StoryManager& manager);

    TaskHandle choiceReveal_;
    TaskHandle typing_;  // the typing of a panel that no chapter player drives
};

// The panel with its layouts, holders, icons and `slots` choice slots, inside `parent`.
StoryLineComponent& buildStoryLinePanel(Node& parent, GameManager* game, std::size_t slots,
                                        std::string name = "Center");

}  // namespace kav
