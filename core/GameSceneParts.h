#pragma once

#include "core/Footer.h"
#include "core/TopBar.h"

namespace kav {

class ChangeNamePopup;
class Image;
class InfoManager;
class MessageManager;
class MissingResourcesOffer;
class Node;
class OnBoardingNarrator;
class RateUsPopup;
class SpecialPopManager;

// The scene objects the game manager drives, made by the scene builder. The game manager is made of them, so
// each is held once and read by its own name (`game.cash`, `game.errorPop`).
struct GameSceneParts : TopBar, Footer {
    Node* inputBlocker = nullptr;
    Node* mainPanel = nullptr;  // where the current main panel is shown
    Node* splash = nullptr;
    Node* loadingScreen = nullptr;
    Image* loadingBarImage = nullptr;
    Node* errorPop = nullptr;
    Node* quitPop = nullptr;
    Node* updatePop = nullptr;
    Node* existingAccountPop = nullptr;
    Node* firstScreenPanel = nullptr;
    MissingResourcesOffer* missingResourcesManager = nullptr;
    MessageManager* messageObject = nullptr;
    Node* loyaltyRewardPanel = nullptr;  // the login calendar, over the library
    Node* goalAchievedContainer = nullptr;           // the reached-goal banner
    OnBoardingNarrator* onBoardingPrefab = nullptr;  // the onboarding guide
    SpecialPopManager* specialPop = nullptr;         // the pack offers' popup
    InfoManager* infoBubble = nullptr;               // the help bubble panels fill
    ChangeNamePopup* changeNamePopup = nullptr;      // the display-name choice
    RateUsPopup* rateUsPopup = nullptr;              // asks for a rating after some chapters
    Node* settingsPanel = nullptr;                   // over the home panels, opened by the footer's last tab
};

}  // namespace kav
