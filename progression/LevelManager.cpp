/*
 * Runs the level-up panel from its entrance to its closing. start launches the fade and a delayed
 * listing, while init works out what the new level unlocks and stores it in unlockedItems.
 * listUnlocks then fills one slot after another from that collection. moveTo goes from ENTRANCE
 * through LISTING to LISTED and decides what move does; the last step closes the panel and runs
 * the card refresh a purchase left in INIT_CARDS.
 */
#include "progression/LevelManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/MusicList.h"
#include "core/SoundManager.h"
#include "core/utility/PreferenceKeys.h"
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

constexpr double kEntranceSeconds = 3.0;
constexpr double kSlotSeconds = 0.3;
constexpr double kAppearSeconds = 0.5;
constexpr float kAppearScale = 0.8f;
constexpr std::int32_t kStockMarketLevel = 5;
constexpr std::int32_t kRealEstateLevel = 10;

struct RealEstateUnlock {
    std::int32_t level;
    const char* item;
};

constexpr std::array<RealEstateUnlock, 10> kRealEstateUnlocks = {{{10, "Small condo"},
                                                                  {20, "Small office"},
                                                                  {40, "Triplex"},
                                                                  {70, "Residential building"},
                                                                  {100, "Office building"},
                                                                  {130, "Commercial building"},
                                                                  {160, "School"},
                                                                  {190, "Shopping center"},
                                                                  {220, "Private Hospital"},
                                                                  {250, "Mall"}}};

std::string upperCase(std::string text) {
    // The unsigned char parameter matters: std::toupper is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Follows child indexes downwards: {0, 3, 0} means first child, its fourth child, then that one's
// first child, which must carry a Text.
Text& textAt(Node& slot, std::initializer_list<std::size_t> path) {
    Node* node = &slot;
    for (const std::size_t index : path) node = node->child(index);
    return *node->get<Text>();
}

}  // namespace

void LevelManager::start() {
    // The panel fades in and its card grows to size; the unlocks wait for the rest of the entrance.
    Node& panel = node();
    Node& card = *panel.child(0);
    panel.alpha = 0;
    appear_ = runTween(scene().scheduler(), kAppearSeconds, [&panel, &card](float progress) {
        panel.alpha = progress;
        // Grows from 0.8 to full size: at progress 0.5 the scale is 0.8 + 0.2 * 0.5 = 0.9.
        const float scale = kAppearScale + (1.0f - kAppearScale) * progress;
        card.rect.scale = {scale, scale};
    });
    startRoutine(entrance(), "level-up entrance");
    // Can follow the start of the entrance because that routine waits three seconds before it
    // reads unlockedItems.
    init();
}

Routine LevelManager::entrance() {
    co_await Wait::seconds(kEntranceSeconds);
    co_await listUnlocks();
}

void LevelManager::init() {
    unlockedItems.clear();
    const std::int32_t level = game_.currentPlayer.level;
    Preferences& preferences = game_.runtime().preferences();
    if (level == kStockMarketLevel) {
        unlockedItems["option"] = "STOCK MARKET";
        preferences.setInt(Utility::STOCK_MARKET_OPTION_UNLOCKED, 1);
        game_.updateFooterBadge();
    }
    // Adds no entry of its own: level 10 is also in the table below, which lists it as "SMALL
    // CONDO".
    if (level == kRealEstateLevel) {
        preferences.setInt(Utility::REAL_ESTATE_OPTION_UNLOCKED, 1);
        game_.updateFooterBadge();
    }
    // Only an exact match counts: level 20 gives "SMALL OFFICE", level 21 nothing.
    for (const RealEstateUnlock& unlock : kRealEstateUnlocks)
        if (unlock.level == level) unlockedItems["item"] = upperCase(unlock.item);
    if (const int* cards = game_.getFlagData(NEW_CARDS_UNLOCKED)) {
        unlockedItems["collectibles"] = std::to_string(*cards);
        // Deleted only after the count has been copied to text, since cards points at the flag's
        // data. Clearing it keeps the next level-up from showing the same count.
        game_.deleteFlag(NEW_CARDS_UNLOCKED);
    }
    if (level == Utility::LEADERBOARD_LEVEL_UNLOCK) unlockLeaderboard();
}

void LevelManager::unlockLeaderboard() {
    game_.runtime().preferences().setInt(Utility::LEADERBOARD_UNLOCKED, 1);
    unlockedItems["leaderboard"] = "LEADERBOARD";
    if (auto* trophy = game_.trophee->get<Image>()) trophy->material = ImageMaterial::Normal;
    game_.trophee->child(2)->setActive(true);
}

Routine LevelManager::listUnlocks() {
    if (moveTo == ENTRANCE) moveTo = LISTING;
    std::size_t index = 0;
    for (const auto& [key, value] : unlockedItems) {
        // Entries beyond the last slot are dropped with a warning; the panel still reaches LISTED
        // and can be closed.
        if (index >= unlockables.size()) {
            Log::warning("the level-up panel has no slot left for " + key);
            break;
        }
        Node& slot = *unlockables[index++];
        fillSlot(slot, key, value);
        slot.setActive(true);
        // The wait follows the last slot too, so three unlocks take about 0.9 s before the state
        // becomes LISTED.
        co_await Wait::seconds(kSlotSeconds);
    }
    if (moveTo == LISTING) moveTo = LISTED;
}

// The first look serves "option" and, with another icon, "leaderboard". For "collectibles" the
// value is a number, not a name: "4" goes to the count on the icon while the name reads
// "COLLECTIBLES".
void LevelManager::fillSlot(Node& slot, const std::string& key, const std::string& value) {
    struct Look {
        const char* title;
        std::string name;
        IconIndex icon;
        bool counted;
    };
    Look look{"NEW OPTION UNLOCKED", value, OPTION_ICON, false};
    if (key == "collectibles") look = {"NEW COLLECTIBLES UNLOCKED", "COLLECTIBLES", COLLECTIBLES_ICON, true};
    if (key == "leaderboard") look.icon = LEADERBOARD_ICON;
    if (key == "item") look = {"NEW ITEM UNLOCKED", value, ITEM_ICON, false};
    textAt(slot, {0, 0, 0}).text = look.title;
    textAt(slot, {0, 3, 0}).text = look.name;
    Node& icon = *slot.child(0)->child(2);
    const UnlockIcon& drawn = icons[look.icon];
    icon.get<Image>()->color = drawn.color;
    textAt(icon, {1}).text = drawn.glyph;
    Node& count = *icon.child(0);
    // Set for every key, so a slot that showed a count before does not keep it.
    count.setActive(look.counted);
    count.get<Text>()->text = look.counted ? value : "";
}

// During the entrance this starts the listing without the rest of the wait. While slots are being
// filled the call is ignored and action is not run; after that it closes the panel.
void LevelManager::move(std::function<void(std::int32_t)> action) {
    switch (moveTo) {
        case ENTRANCE: startRoutine(listUnlocks(), "level-up listing"); break;
        case LISTING: break;
        default: close(action); break;
    }
}

void LevelManager::close(const std::function<void(std::int32_t)>& action) {
    Log::debug(std::string("moveto==2 ==>") + (game_.isFlagOn(INIT_CARDS) ? "True" : "False"));
    if (const auto* refresh = game_.getFlagData(INIT_CARDS)) {
        // Copied before the flag is deleted, because refresh points into the flag's data. Deleting
        // first also means a flag set by the function itself is kept.
        const std::function<void()> run = *refresh;
        game_.deleteFlag(INIT_CARDS);
        if (run) run();
    }
    node().destroy();
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayMusic(MusicList::MENU, 0);
    game_.unlockLevelupPacks();
    if (action) action(0);
}

}  // namespace kav
