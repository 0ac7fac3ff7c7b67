/*
 * Shows a help bubble only while its preference key exists, and uses that one string both to count
 * showings and to remember the last day. Both entry points, start for a panel's own bubble and
 * init for the shared one, end in decide, which hides the panel first and shows it only when every
 * check passes. A bubble is retired by deleting its key, after which allowed refuses it.
 */
#include "core/InfoManager.h"

#include <chrono>
#include <optional>

#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/SortingOrders.h"
#include "core/utility/NumberFormat.h"
#include "core/utility/PreferenceKeys.h"
#include "platform/data/Preferences.h"
#include "platform/log/Log.h"
#include "platform/sched/WallClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

constexpr int kLastShowing = 3;
constexpr float kMargin = 28.0f;
constexpr float kFontSize = 34.0f;
constexpr Color kFrame = Color::rgb(0xF4F1EA);
constexpr Color kEdge = Color::rgb(0xE2A93B);
constexpr Color kInk = Color::rgb(0x1B2A49);

std::string keyOf(const std::string& name) { return name + "_info_box"; }

// Day of the year, 1 to 366, of a local time.
int dayOfYear(std::chrono::system_clock::time_point local) {
    using namespace std::chrono;
    // The time point already carries local time, so flooring it gives the local date. 1 January
    // lies 0 days after itself, hence the + 1: 1 February gives 31 + 1 = 32.
    const sys_days day = floor<days>(local);
    const year_month_day date{day};
    return static_cast<int>((day - sys_days{date.year() / January / 1}).count()) + 1;
}

struct Showings {
    std::int64_t count;
    std::int64_t day;
};

// "<count>_<day>"; nullopt for a damaged value.
std::optional<Showings> readShowings(const std::string& text) {
    // "2_45" reads as count 2, day 45; a text without an underscore, or with a part that is not a
    // whole number, gives nullopt.
    const auto split = text.find('_');
    if (split == std::string::npos) return std::nullopt;
    const auto count = Utility::parseWholeNumber(std::string_view(text).substr(0, split));
    const auto day = Utility::parseWholeNumber(std::string_view(text).substr(split + 1));
    if (!count || !day) return std::nullopt;
    return Showings{*count, *day};
}

}  // namespace

void InfoManager::start() {
    // The shared bubble has no text or name of its own yet, so it waits for init to decide.
    if (!shared_) decide();
}

void InfoManager::init(const std::string& msg, const std::string& infoName, float width, float height) {
    infoText->text = msg;
    InfoBoxName = infoName;
    Node& frame = *infoText->node().parent();
    frame.rect.sizeDelta = {width, height};
    decide();
}

void InfoManager::showInfoPanel() { infoPanel->setActive(true); }

void InfoManager::closeInfoPanel() { infoPanel->setActive(false); }

bool InfoManager::allowed() const {
    return !preferences_.has(Utility::TUTORIAL_ON_GOING) && preferences_.has(keyOf(InfoBoxName)) &&
           !game_.isFlagOn(LOYALTY);
}

void InfoManager::decide() {
    closeInfoPanel();
    if (!allowed()) return;
    const std::string key = keyOf(InfoBoxName);
    const std::optional<Showings> shown = readShowings(preferences_.getString(key));
    if (!shown) {
        Log::warning("the help bubble " + InfoBoxName + " keeps a damaged count, so it does not show");
        return;
    }
    const int today = dayOfYear(clock_.localNow());
    // The days are compared for equality, not order, so day 1 after day 365 still counts as a new
    // day.
    if (shown->day == today) return;
    // Returning before the write below means that a held back "goals" bubble uses up none of its
    // showings.
    if (InfoBoxName == "goals" && preferences_.has(Utility::ACHIEVEMENT_CARD_ONBOARDING)) return;
    showInfoPanel();
    // With "1_45" stored, day 46 writes "2_46"; the next showing reaches 3 and deletes the key, so
    // it is the last one.
    const std::int64_t count = shown->count + 1;
    preferences_.setString(key, std::to_string(count) + "_" + std::to_string(today));
    if (count >= kLastShowing) preferences_.deleteKey(key);
}

InfoManager& buildInfoBubble(Node& parent, GameManager& game, Preferences& preferences, const WallClock& clock,
                             bool shared, const std::string& name) {
    Node& bubble = parent.addChild("InfoBubble");
    bubble.rect = RectLayout::fill();
    bubble.sortingOrder = SortingOrders::infoBubble;
    auto& manager = bubble.add<InfoManager>(game, preferences, clock, shared);
    manager.InfoBoxName = name;
    Node& panel = bubble.addChild("InfoPanel");
    panel.rect = RectLayout::fill();
    Node& frame = panel.addChild("Frame");
    frame.rect = RectLayout::at({0.5f, 0.5f}, {670, 370}, {0, -120});
    frame.add<Image>(kEdge);
    frame.add<Button>([&manager] { manager.closeInfoPanel(); });
    Node& inner = frame.addChild("Inner");
    inner.rect = RectLayout::fill(6, 6, 6, 6);
    inner.add<Image>(kFrame);
    Node& close = frame.addChild("Close");
    close.rect = RectLayout::at({1, 0}, {64, 64}, {-8, 8}, {1, 0});
    close.add<Text>("\u2715", 40, kInk);
    Node& text = frame.addChild("Text");
    text.rect = RectLayout::fill(kMargin, kMargin + 30, kMargin, kMargin);
    manager.infoText = &text.add<Text>("", kFontSize, kInk);
    manager.infoPanel = &panel;
    // Only the panel is hidden; the bubble node, which carries the manager, stays active.
    panel.setActive(false);
    return manager;
}

}  // namespace kav
