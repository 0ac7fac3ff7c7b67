/*
 * Runs the questionnaire that asks for the player's gender and age, and applies the backend's
 * answer to the player record. The buttons made by buildWelcomePagePanel lead to validateButton,
 * whose routine hides the page, waits for the reward split test and calls the
 * "completeFirstPlayerData" script. The reply goes to onFirstPlayerData, a free function that does
 * not need the page to exist. It brings the page back if the answer was not applied; otherwise it
 * goes on to the first scenario or to the home page, depending on what the reply holds.
 */
#include "progression/WelcomePageManager.h"

#include <string>

#include "core/BackendCalls.h"
#include "core/CloudScriptReply.h"
#include "core/EventManager.h"
#include "core/Footer.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/LoadingScreen.h"
#include "core/OnBoardingNarrator.h"
#include "core/SortingOrders.h"
#include "core/SoundManager.h"
#include "core/TopBar.h"
#include "core/player/PlayerRecordJson.h"
#include "platform/data/JsonBinder.h"
#include "platform/services/Analytics.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "progression/AgeSelectorScroller.h"

namespace kav {
namespace {

constexpr Color kPage = Color::rgb(0xF4F1EA);
constexpr Color kInk = Color::rgb(0x122344);
constexpr Color kLabel = Color::rgb(0xFFFFFF);
constexpr Color kMuted = Color::rgb(0x5B6475);
constexpr Color kChoice = Color::rgb(0x2C3E66);
constexpr Color kSelected = Color::rgb(0xE2A93B);
constexpr Color kAction = Color::rgb(0x3563E9);
constexpr Color kDisabled = Color::rgb(0x5B6475);

// `skip` is tested first, so a gender picked before pressing Skip is reported as "unknown".
const char* genderText(int genderCode, bool skip) {
    if (skip) return "unknown";
    return genderCode == 1 ? "female" : "male";
}

Text& addText(Node& parent, const char* name, RectLayout rect, const char* text, float size, Color color) {
    Node& node = parent.addChild(name);
    node.rect = rect;
    return node.add<Text>(text, size, color);
}

// A gender button: its selected state (a filled look and a ring) shows only once it is chosen.
Button& addGender(Node& page, const char* name, float x, const char* label, Node*& ring, Node*& selected) {
    Node& choice = page.addChild(name);
    choice.rect = RectLayout::at({0.5f, 0}, {480, 480}, {x, 420}, {0.5f, 0});
    // `ring` and `selected` are references to the caller's pointers, so the manager's fields are
    // filled here directly. The ring reaches 16 units beyond the face on each side and is added
    // before it, which leaves just its rim to be seen.
    ring = &choice.addChild("Ring");
    ring->rect = RectLayout::fill(-16, -16, -16, -16);
    ring->add<Image>(kSelected);
    ring->setActive(false);
    Node& face = choice.addChild("Face");
    face.rect = RectLayout::fill();
    face.add<Image>(kChoice);
    selected = &face.addChild("Selected");
    selected->rect = RectLayout::fill(12, 12, 12, 12);
    selected->add<Image>(Color::rgb(0x3B5288));
    selected->setActive(false);
    addText(face, "Label", RectLayout::fill(), label, 64, kLabel).bold = true;
    return choice.add<Button>();
}

}  // namespace

// The button is disabled until the player answers, and the splash is shown before the loading
// screen goes away, so that something stands behind the page.
void WelcomePageManager::start() {
    setValidateInteractable(false);
    game_.splash->setActive(true);
    game_.displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
    game_.onBoardingFinsihed = false;
    game_.devToDevManager.AttributePlayerTutorialType();
}

// `code` is 0 for male and 1 for female. Each container and its ring are set from the same
// comparison, so choosing one gender always clears the other.
void WelcomePageManager::selectGender(int code) {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(SFXList::CHOOSE);
    containerM->setActive(code == 0);
    circleContainerM->setActive(code == 0);
    containerF->setActive(code == 1);
    circleContainerF->setActive(code == 1);
    setValidateInteractable(true);
    genderCode = code;
}

// A negative gender code means none is chosen yet, and an age of 0 or less does not count as an
// answer.
void WelcomePageManager::refreshValidate(int ageSelected) { setValidateInteractable(genderCode >= 0 && ageSelected > 0); }

// Button state and colour change together here; setting `interactable` elsewhere would leave the
// colour showing the old state.
void WelcomePageManager::setValidateInteractable(bool interactable) {
    validateBtn->interactable = interactable;
    validateImage->color = interactable ? kAction : kDisabled;
}

void WelcomePageManager::validateButton(bool skip) { startRoutine(validation(skip), "questionnaire"); }

Routine WelcomePageManager::validation(bool skip) {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(SFXList::VALIDATE);
    // The page is shrunk to nothing, not deactivated; restorePage undoes exactly this if the
    // answer has to be given again.
    node().rect.scale = {0, 0};
    game_.displayLoadingScreen(Overlay::SHOW, Overlay::TRANSPARENT);
    // The flag's data is dereferenced on the next line, so it must have arrived first. The loading
    // screen stays up during the wait.
    co_await Wait::until([this] { return game_.isFlagOn(SPLIT_TEST_REWARDS); });
    const bool byChest = *game_.getFlagData(SPLIT_TEST_REWARDS);
    game_.currentPlayer.getStoryRewardsByChest = byChest;
    Json parameters = Json::object();
    // The wheel's age only gates the button: the backend is told 0, as every other caller of the script does.
    parameters["age"] = 0;
    parameters["sexChosen"] = genderCode;
    parameters["skip"] = skip;
    // "skipped" is what a skipped first questionnaire leaves in the record, so finding it here
    // means the player is being asked again. Skipping that second time stores "skipped_2", which
    // no longer matches.
    parameters["inGame"] = game_.currentPlayer.playerSex == "skipped";
    parameters["getStoryRewardsByChest"] = byChest;
    // The callback takes the game and a copy of the gender code instead of `this`, because the
    // page may be gone by the time the reply comes.
    GameManager& game = game_;
    const int code = genderCode;
    game.backend().callCloudScript(
        "completeFirstPlayerData",
        [&game, code, skip](const CloudScriptResult& result) { onFirstPlayerData(game, result, code, skip); },
        parameters, Overlay::TRANSPARENT);
}

void WelcomePageManager::restorePage() {
    // The choice and the wheel keep their values while the page is hidden, so the button's state
    // is worked out again from them.
    node().rect.scale = {1, 1};
    refreshValidate(ageScroller->ageSelcted);
}

void onFirstPlayerData(GameManager& game, const CloudScriptResult& result, int genderCode, bool skip) {
    // An answer can fail in two ways: there is no readable map at all, or the map's status is not
    // "successful". Both bring the page back, but only the first also shows the script error.
    const std::optional<Json> reply = resultMap(result);
    const bool applied = reply && hasStatus(*reply, "successful");
    if (!applied) {
        // Nothing changed: the player answers again.
        game.displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
        if (!reply) showScriptError(game, result);
        // Instance is null when the page no longer exists; then there is nothing to restore.
        if (WelcomePageManager* page = WelcomePageManager::Instance) page->restorePage();
        return;
    }
    PlayerBean& player = game.currentPlayer;
    const Json event = {{"gender", genderText(genderCode, skip)}, {"status", !skip}};
    const char* answered = genderCode != 0 ? "female" : "male";
    JsonBinder binder(*reply, "completeFirstPlayerData");
    // The reply, not the "inGame" parameter sent, decides the path: a readable `storiesState`
    // means onboarding, and its absence means the questionnaire was asked in the game.
    if (auto states = readRecordMapMember<StoryState>(binder, "storiesState")) {
        EventManager::logCustomEvent(game.runtime(), player, "onboarding_questionary", event);
        player.storiesState = std::move(*states);
        // Optional in the reply, like the featured covers below: when either is missing, the
        // player's present value stays.
        if (const Json* id = findMember(*reply, "currentStoryId")) player.currentStoryId = jsonTextForm(*id);
        player.playerSex = skip ? "skipped" : answered;
        if (auto covers = readRecordListMember<CoverFeaturedStoryInfo>(binder, "storiesFeaturedCover"))
            player.storiesFeaturedCover = std::move(*covers);
        // The guide is activated before the first scenario starts, as start() has marked
        // onboarding as unfinished.
        game.onBoardingPrefab->node().setActive(true);
        EventManager::setUserProperties(game.runtime(), 0, genderCode, skip);
        game.proceedTofirstScenario();
    } else {
        EventManager::logCustomEvent(game.runtime(), player, "ingame_questionary", event);
        // No guide follows this questionnaire: nothing may wait for one.
        game.onBoardingFinsihed = true;
        player.playerSex = skip ? "skipped_2" : answered;
        EventManager::setUserProperties(game.runtime(), 0, genderCode, skip);
        game.startRoutine(game.setupHomePage(), "home page");
    }
}

// The manager is added before the controls because their handlers refer to it and its fields are
// bound as they are made. It must outlive these buttons.
Node& buildWelcomePagePanel(Node& parent, GameManager& game) {
    Node& page = parent.addChild("WelcomePagePanel");
    // Over the whole screen and the splash it stands on.
    page.rect = RectLayout::fill(0, -TopBar::height, 0, -Footer::height);
    page.sortingOrder = SortingOrders::welcomePage;
    page.add<Image>(kPage);
    auto& manager = page.add<WelcomePageManager>(game);
    addText(page, "Title", RectLayout::spanX(0.06f, 0.94f, 0, 120, 140), "WELCOME!", 90, kInk).bold = true;
    addText(page, "Question", RectLayout::spanX(0.06f, 0.94f, 0, 100, 280), "Who are you?", 60, kMuted);
    // The two 480 wide choices are centred 560 apart, which leaves 80 units between them, or 48
    // once both rings are showing.
    manager.maleChoice = &addGender(page, "Male", -280, "MALE", manager.circleContainerM, manager.containerM);
    manager.maleChoice->addListener([&manager] { manager.selectGender(0); });
    manager.femaleChoice = &addGender(page, "Female", 280, "FEMALE", manager.circleContainerF, manager.containerF);
    manager.femaleChoice->addListener([&manager] { manager.selectGender(1); });
    addText(page, "AgeQuestion", RectLayout::spanX(0.06f, 0.94f, 0, 100, 990), "How old are you?", 60, kMuted);
    manager.ageScroller = &buildAgeWheelView(page, manager);
    Node& validate = page.addChild("Validate");
    validate.rect = RectLayout::at({0.5f, 1}, {640, 170}, {0, -300}, {0.5f, 1});
    // Starts in the disabled colour, matching the state that start() sets.
    manager.validateImage = &validate.add<Image>(kDisabled);
    manager.validateBtn = &validate.add<Button>([&manager] { manager.validateButton(false); });
    addText(validate, "Label", RectLayout::fill(), "CONTINUE", 60, kLabel).bold = true;
    Node& skip = page.addChild("Skip");
    skip.rect = RectLayout::at({0.5f, 1}, {400, 110}, {0, -150}, {0.5f, 1});
    // Skip has no gate: it works with no gender or age chosen, and runs the same routine with
    // `skip` true.
    skip.add<Button>([&manager] { manager.validateButton(true); });
    addText(skip, "Label", RectLayout::fill(), "Skip", 48, kMuted);
    return page;
}

}  // namespace kav
