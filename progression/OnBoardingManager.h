#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/OnBoardingNarrator.h"
#include "platform/ui/SingleInstance.h"

namespace kav {

class Button;
class GameManager;
class Image;
class Text;

// One choice slot of the guide's text box: its label and its button.
struct OnBoardingChoice {
    Text* lineText = nullptr;
    Button* button = nullptr;
};

// The game's guide: a layer over the current panel with a dimmed backdrop and a text box that shows a list of lines,
// one a tap. A line that begins with "Arrows" hides the text box so the player can act beneath it; a line with
// "[ch:" segments offers choices, and a choice ends the first-run onboarding, which lets the first chapter show.
class OnBoardingManager : public OnBoardingNarrator, public SingleInstance<OnBoardingManager> {
public:
    // `authoredLines`: what the guide says on the first run, when it is shown without showLines.
    OnBoardingManager(GameManager& game, std::vector<std::string> authoredLines);

    void showLines(std::vector<std::string> lines, std::function<void()> callback) override;
    void nextLine() override;
    void skipTutorial() override;
    // Shows or hides the text box; the backdrop dims the panel beneath only while it shows.
    void activateContainer(bool active);
    // Shows line `currentStep`, or runs the callback once the lines are spent.
    void showTutoState();

    Text* text = nullptr;
    Node* container = nullptr;
    std::vector<std::string> textList;
    int currentStep = 0;
    Node* moveNext = nullptr;  // the full-screen tap area
    Image* backgroundImage = nullptr;
    Node* choiceHolder = nullptr;
    std::vector<OnBoardingChoice> choices;  // the slots of choiceHolder, in order
    Node* tapToMoveNextText = nullptr;
    std::function<void()> onFinishCallback;

private:
    void showChoices(const std::string& line);
    void choiceTapped();
    void logTutorialStep(int step);

    GameManager& game_;
};

// "OnBoarding": the guide over the whole screen, built hidden, with the first run's lines.
Node& buildOnBoardingOverlay(Node& parent, GameManager& game);

}  // namespace kav
