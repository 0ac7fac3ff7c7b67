// The game manager's panel switch, footer, top-bar modes and badges.
#include "core/ChangeNamePopup.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/HomePanel.h"
#include "core/SettingsManager.h"
#include "core/InfoManager.h"
#include "core/KAVMonoBehaviour.h"
#include "core/SoundManager.h"
#include "core/utility/ActionTrail.h"
#include "core/utility/CollectiblesBadges.h"
#include "core/utility/CryptoCollection.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/StoryIds.h"
#include "core/utility/UtilityValues.h"
#include "platform/data/Preferences.h"
#include "platform/log/Log.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

// How often showPrefabCoroutine looks at IsLoaded: a panel that is ready just after one look stays
// behind the loading screen for up to half a second more.
constexpr double kLoadCheckSeconds = 0.5;
constexpr float kRaisedIcon = 65.0f;
constexpr float kRestingIconScale = 0.7f;
constexpr Color kSelectedTab = Color::rgb(0x2C3E66);
constexpr Color kRestingTab = Color::rgb(0x1B2A49);

// The values are positions in footerButtons and the menuIndex that goToMenu takes, and tabTip
// derives its list position from them, so renumbering one moves its button, badge and tip.
enum Tab { LibraryTab = 0, InvestmentsTab = 1, CardsTab = 2, GoalsTab = 3, ShopTab = 4, MoreTab = 5 };

// Scales the node to nothing instead of switching it off: it stays active, and showing it again
// only restores the scale.
void setShown(Node& node, bool shown) { node.rect.scale = shown ? Vec2{1, 1} : Vec2{0, 0}; }

// The level from which a tab opens.
int unlockLevel(int tab) { return tab == CardsTab ? 6 : 2; }

// Said by a control whose panel this build does not have yet.
constexpr const char* kNotYet = "Coming soon";
constexpr int kTutorialCardsStep = 4;

// NONE stands for a tab without a panel of its own, such as MoreTab; goToMenu sends that one to
// the settings before it asks here.
PrefabType tabPanel(int tab) {
    switch (tab) {
        case LibraryTab: return PrefabType::LIBRARY;
        case InvestmentsTab: return PrefabType::INVESTMENTS;
        case CardsTab: return PrefabType::CARDS;
        case GoalsTab: return PrefabType::ACHIEVEMENT;
        case ShopTab: return PrefabType::SHOP;
        default: return PrefabType::NONE;
    }
}

}  // namespace

// Callers such as goToMenu raise the loading screen before they ask for a panel, so a missing
// panel has to lower it here or it would stay up.
void GameManager::showPrefab(PrefabType type) {
    if (!hasPanel(type)) {
        Log::warning(std::string("no ") + prefabTypeName(type) + " panel in this build");
        displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
        return;
    }
    // The newest switch wins: an earlier one still waiting for its panel ends here.
    prefabSwitch_ = scene().scheduler().start(showPrefabCoroutine(type), "panel switch");
}

HomePanel* GameManager::shownPanel() const {
    return currentPrefab != nullptr ? currentPrefab->get<HomePanel>() : nullptr;
}

HomePanel* GameManager::shownPanel(PrefabType type) const { return currentPrefabType == type ? shownPanel() : nullptr; }

bool GameManager::hasPanel(PrefabType type) const { return runtime_.prefabs().contains(prefabName(type)); }

// Swaps the panel in steps: the old one goes, the new one is built and waited for, and only then
// do the crash trail, the current type and the top bar follow. A switch started meanwhile ends
// this one at its wait, so the last steps run just for a panel that finished loading.
Routine GameManager::showPrefabCoroutine(PrefabType prefab) {
    hideTips();
    // The bubble explained the panel that goes.
    infoBubble->closeInfoPanel();
    // After an interrupted switch this is the half-loaded panel of that switch, which goes the
    // same way as a finished one.
    if (currentPrefab != nullptr) currentPrefab->destroy();
    currentPrefab = runtime_.prefabs().instantiate(prefabName(prefab), *mainPanel);
    if (currentPrefab == nullptr) {
        displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
        co_return;
    }
    // A panel without this component counts as ready at once. IsLoaded is looked at before the
    // first wait, so a panel that is already loaded passes without the half-second delay.
    if (auto* loading = currentPrefab->get<KAVMonoBehaviour>()) {
        displayLoadingScreen(Overlay::SHOW, Overlay::OPAQUE);
        while (!loading->IsLoaded) co_await Wait::seconds(kLoadCheckSeconds);
        displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
    }
    runtime_.crashReporter().setCustomKey(
        "LAST_ACTIONS", Utility::pushAction(genericFlags, runtime_.wallClock(), prefabTypeName(prefab)));
    // Changes only after loading: until then shownPanel(type) and the already-shown test of
    // goToMenu go by the type before it.
    currentPrefabType = prefab;
    trophee->setActive(prefab != PrefabType::LEADERBOARD);
    const bool ticketsShown =
        prefab == PrefabType::LIBRARY || prefab == PrefabType::ACHIEVEMENT || prefab == PrefabType::SHOP;
    setShown(*ticketInfoContainer, ticketsShown);
}

// Takes a footer tap through its cases in order: tab already shown, settings, no panel yet, then
// the switch with its locked tabs. A case that returns leaves FROM_STORY as it was; one that
// breaks has opened something and clears it at the end.
void GameManager::goToMenu(int menuIndex) {
    // The shop is left out because a second tap on it has work to do in its own case below.
    const bool alreadyShown = (menuIndex == GoalsTab && currentPrefabType == PrefabType::ACHIEVEMENT) ||
                              (menuIndex == LibraryTab && currentPrefabType == PrefabType::LIBRARY) ||
                              (menuIndex == InvestmentsTab && currentPrefabType == PrefabType::INVESTMENTS) ||
                              (menuIndex == CardsTab && currentPrefabType == PrefabType::CARDS);
    if (alreadyShown) return;
    // One tip at a time: whatever this tap says replaces what an earlier one said.
    hideTips();
    if (menuIndex == MoreTab) {
        goTosettings();
        return;
    }
    const bool locked = tabLocked(menuIndex);
    if (!locked && !hasPanel(tabPanel(menuIndex))) {
        // Nothing to open yet: the tab says so and the screen stays as it is.
        if (Node* tip = tabTip(menuIndex)) displayTip(*tip, kNotYet);
        return;
    }
    if (!locked) {
        displayLoadingScreen(Overlay::SHOW, Overlay::OPAQUE);
        footerClick(menuIndex);
    }
    switch (menuIndex) {
        case LibraryTab:
            // Back from the shop for gems: into the chapter again, at its resume point.
            if (isFlagOn(FROM_STORY)) {
                // The onboarding chapter belongs to no story of the record: it starts as it did the first time.
                const bool onboarding = currentPlayer.currentStoryId == Utility::ONBOARDING_STORY_ID;
                startRoutine(startChapter(onboarding, true), "back into the chapter");
            } else {
                showPrefab(PrefabType::LIBRARY);
            }
            break;
        case InvestmentsTab:
        case CardsTab:
        case GoalsTab:
            if (locked) {
                displayTip(*tabTip(menuIndex), "Unlocks at level " + std::to_string(unlockLevel(menuIndex)));
                return;
            }
            // The catalogue and the goals come from the backend first; their panels open on the answer.
            if (menuIndex == CardsTab)
                getAllCards();
            else if (menuIndex == GoalsTab)
                getAllAchievements(true);
            else
                showPrefab(PrefabType::INVESTMENTS);
            break;
        case ShopTab:
            if (currentPrefabType != PrefabType::SHOP) {
                showPrefab(PrefabType::SHOP);
            } else if (HomePanel* shop = shownPanel()) {
                // No panel switch follows here that would lower the loading screen raised above.
                displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
                addOrUpdateFlag(SHOW_OFFERWALL_PANELS, 1);
                shop->tabPressedAgain();
            }
            // Returns without clearing FROM_STORY: a later tap on the library tab still leads back
            // into the chapter.
            return;
        default: return;
    }
    deleteFlag(FROM_STORY);
}

// Sets every button on each call, so the tab at index ends up as the one selected and no earlier
// selection has to be remembered; an index outside the list leaves all of them resting.
void GameManager::footerClick(int index) {
    for (int i = 0; i < static_cast<int>(footerButtons.size()); ++i) {
        Node& button = *footerButtons[static_cast<std::size_t>(i)];
        const bool selected = i == index;
        button.get<Image>()->color = selected ? kSelectedTab : kRestingTab;
        Node& icon = *button.child(0);
        icon.rect.scale = selected ? Vec2{1, 1} : Vec2{kRestingIconScale, kRestingIconScale};
        icon.rect.position = selected ? Vec2{0, -kRaisedIcon} : Vec2{0, 0};
        button.child(1)->setActive(selected);
    }
}

// Works out the locks afresh from the player's level, so it has to run again when that changes. At
// level 3, investments and goals (2) are open and cards (6) are locked; at level 1 with the
// tutorial going on at step 4, cards alone of the three are open.
void GameManager::enableFooterButtons(bool /*active*/) {
    const int playerLevel = currentPlayer.level;
    const Preferences& preferences = runtime_.preferences();
    // After the trading lesson the tutorial leads to the cards, whatever the level: its card is bought there.
    const bool tutorialCard = preferences.has(Utility::TUTORIAL_ON_GOING) &&
                              preferences.getInt(Utility::ON_BOARDING_STEP, -1) == kTutorialCardsStep;
    setTabLocked(InvestmentsTab, playerLevel < unlockLevel(InvestmentsTab));
    setTabLocked(GoalsTab, playerLevel < unlockLevel(GoalsTab));
    setTabLocked(CardsTab, playerLevel < unlockLevel(CardsTab) && !tutorialCard);
}

void GameManager::setTabLocked(int tab, bool locked) {
    Node& button = *footerButtons[static_cast<std::size_t>(tab)];
    const ImageMaterial material = locked ? ImageMaterial::Grey : ImageMaterial::Normal;
    // The material is the record of the lock: tabLocked reads it back, so anything else that sets
    // it would lock or unlock the tab.
    button.get<Image>()->material = material;
    // The icon is lettering: it fades where a picture would turn grey.
    button.child(0)->alpha = locked ? 0.4f : 1.0f;
}

bool GameManager::tabLocked(int tab) const {
    return footerButtons[static_cast<std::size_t>(tab)]->get<Image>()->material == ImageMaterial::Grey;
}

// Without a text the label keeps what it says; with one, the first child that has a Text gets it
// and the others stay as they are.
void GameManager::displayTip(Node& gObject, const std::optional<std::string>& text) {
    gObject.setActive(true);
    if (!text) return;
    for (const auto& child : gObject.children())
        if (auto* label = child->get<Text>()) {
            label->text = *text;
            return;
        }
}

void GameManager::hideTip(Node& gObject) { gObject.setActive(false); }

// The list starts at the investments tab: tab 1 gives entry 0 and tab 3, the goals, gives entry 2.
// The other tabs have no tip and give null.
Node* GameManager::tabTip(int tab) const {
    if (tab >= InvestmentsTab && tab <= GoalsTab) return footerInfoBoxList[static_cast<std::size_t>(tab - 1)];
    return nullptr;
}

void GameManager::hideTips() {
    for (Node* tip : footerInfoBoxList) hideTip(*tip);
    hideTip(*trophee->child(1));
}

void GameManager::goTosettings() {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(SFXList::CHOOSE);
    settingsPanel->setActive(true);
    settingsPanel->get<SettingsManager>()->init();
}

void GameManager::showLeaderboards(Node& infoBox) {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(SFXList::CHOOSE);
    runtime_.preferences().deleteKey(Utility::LEADERBOARD_UNLOCKED);
    trophee->child(2)->setActive(false);
    // Comes before the new tip: the other way round, an infoBox among the tips cleared here would
    // vanish at once.
    hideTips();
    if (currentPlayer.level < Utility::LEADERBOARD_LEVEL_UNLOCK)
        displayTip(infoBox, "Unlocks at level " + std::to_string(Utility::LEADERBOARD_LEVEL_UNLOCK));
    else if (!hasPanel(PrefabType::LEADERBOARD))
        displayTip(infoBox, kNotYet);
    else if (currentPlayer.displayNameChosen)
        showPrefab(PrefabType::LEADERBOARD);
    else
        // Every row shows a name: a player without one of their own picks it first.
        showChangeNamePopup([this] { showPrefab(PrefabType::LEADERBOARD); });
}

void GameManager::showChangeNamePopup(std::function<void()> action) {
    if (changeNamePopup == nullptr) {
        Log::error("the change-name popup is not in this scene");
        return;
    }
    // The action goes in before the popup is switched on, so it is in place by the time the player
    // can confirm.
    changeNamePopup->action = std::move(action);
    changeNamePopup->node().setActive(true);
}

void GameManager::displayHudForStory(bool show) {
    // A story keeps the gems in sight, above its own screen: choices are paid and gifts arrive there.
    Node& gemsCounter = *gems->node().parent();
    // Compares addresses among the direct children, so the gems counter stays in sight only while
    // it sits right under infoContainer.
    for (const auto& part : infoContainer->children()) setShown(*part, show || part.get() == &gemsCounter);
    Image& bar = *infoContainer->get<Image>();
    bar.color.a = show ? 255 : 0;
    // An invisible bar would still take the taps meant for the story under it.
    bar.raycastTarget = show;
    setShown(*footer, show);
}

void GameManager::displayFooter(bool show) { setShown(*footer, show); }

void GameManager::goToStore(int category) {
    if (category != 0) addOrUpdateFlag(STORE_POSITION, category);
    displayHudForStory(true);
    goToMenu(ShopTab);
}

void GameManager::unpressGemsButton() {
    // Back from the shop, the library tab takes the player into the chapter again.
    if (currentPrefabType == PrefabType::STORIES) addOrUpdateFlag(FROM_STORY, true);
    goToStore(1);
    addOrUpdateFlag(SHOW_OFFERWALL_PANELS, 1);
}

void GameManager::unPressTicketsButton() {
    goToStore(4);
    addOrUpdateFlag(SHOW_OFFERWALL_PANELS, 1);
}

void GameManager::showTicketInfoContainer() { setShown(*ticketInfoContainer, true); }

void GameManager::showSocialPointContainer() { setShown(*ticketInfoContainer, false); }

void GameManager::hideSocialPointTicketInfo() { setShown(*ticketInfoContainer, false); }

void GameManager::updateFooterBadge() {
    updateGoalNotification();
    updateInvestmentBadge();
    updateShopBadge();
    updateCollectiblesBadge();
    updateLibraryBadge();
}

// A count of zero or less hides the badge and leaves its old number, unseen, in the text.
void GameManager::showBadge(Node& badge, int count) {
    badge.setActive(count > 0);
    if (count > 0) badge.child(0)->get<Text>()->text = std::to_string(count);
}

void GameManager::updateGoalNotification() {
    showBadge(*goalNotification, runtime_.preferences().getInt(Utility::GOAL_NOTIFICATION));
}

void GameManager::updateInvestmentBadge() {
    const Preferences& preferences = runtime_.preferences();
    int count = preferences.getInt(Utility::STOCK_MARKET_OPTION_UNLOCKED) +
                preferences.getInt(Utility::REAL_ESTATE_OPTION_UNLOCKED);
    if (Utility::cryptoCollectionDue(preferences, runtime_.wallClock())) ++count;
    showBadge(*footerButtons[InvestmentsTab]->child(3), count);
}

void GameManager::updateShopBadge() {
    const Preferences& preferences = runtime_.preferences();
    showBadge(*footerButtons[ShopTab]->child(2),
              preferences.getInt(Utility::FEATURED_PACK_UNSEEN) + preferences.getInt(Utility::STARTER_PACK_UNSEEN));
}

// Adds up the numbers of every card in every group: 2 and 1 in one group and 3 in another show 6.
// While the tab is locked the count stays 0, and since the lock is read from the button,
// enableFooterButtons has to come first after a level change.
void GameManager::updateCollectiblesBadge() {
    int count = 0;
    if (runtime_.preferences().has(Utility::COLLECTIBLES_BADGES) && !tabLocked(CardsTab))
        for (const auto& [group, cards] : Utility::readCollectiblesBadges(runtime_.preferences()))
            for (const auto& [card, number] : cards) count += number;
    showBadge(*footerButtons[CardsTab]->child(3), count);
}

void GameManager::updateLibraryBadge() { footerButtons[LibraryTab]->child(2)->setActive(!newStoriesNotf.empty()); }

}  // namespace kav
