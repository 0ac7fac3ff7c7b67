#pragma once

#include "platform/ui/Behaviour.h"
#include "platform/ui/SingleInstance.h"

namespace kav {

class AgeSelectorScroller;
class Button;
class GameManager;
class Image;
class Node;
struct CloudScriptResult;

// The first-run questionnaire: the player picks a gender and an age on the wheel, or skips, and the backend
// completes the player's data ("completeFirstPlayerData"). A reply with story states is a new player's first run:
// the guide speaks and the first chapter starts; one without is the in-game questionnaire of a player who skipped
// before, and the home page follows.
class WelcomePageManager : public Behaviour, public SingleInstance<WelcomePageManager> {
public:
    explicit WelcomePageManager(GameManager& game) : SingleInstance(this, "questionnaires"), game_(game) {}

    void start() override;
    // The gender buttons: 0 male, 1 female.
    void selectGender(int code);
    // The validate button (false) and the skip control (true).
    void validateButton(bool skip);
    // The validate button answers exactly when a gender and an age are chosen.
    void refreshValidate(int ageSelected);
    void setValidateInteractable(bool interactable);
    // The page comes back as it was before the answer was sent, so the player can send it again.
    void restorePage();

    Button* maleChoice = nullptr;
    Button* femaleChoice = nullptr;
    Button* validateBtn = nullptr;
    int genderCode = -1;
    Node* circleContainerM = nullptr;
    Node* containerM = nullptr;
    Node* circleContainerF = nullptr;
    Node* containerF = nullptr;
    AgeSelectorScroller* ageScroller = nullptr;
    Image* validateImage = nullptr;

private:
    Routine validation(bool skip);

    GameManager& game_;
};

// The answer of "completeFirstPlayerData", applied to the game whether or not the page is still there.
void onFirstPlayerData(GameManager& game, const CloudScriptResult& result, int genderCode, bool skip);

// "WelcomePagePanel": the questionnaire over the whole screen.
Node& buildWelcomePagePanel(Node& parent, GameManager& game);

}  // namespace kav
