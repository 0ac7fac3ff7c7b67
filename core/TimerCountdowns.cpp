#include "core/TimerCountdowns.h"

#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/HomePanel.h"
#include "core/utility/UtilityValues.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

constexpr std::int64_t kTick = 1000;
constexpr std::int64_t kDay = 86400000;
constexpr const char* kTicketTimer = "remainingSecondsToRecharge";
constexpr const char* kChestTimer = "chestTime";
constexpr const char* kDailyTimer = "dailyTimer";
constexpr const char* kStarterPackTimer = "starterPackTimer";
constexpr const char* kFeaturedPackTimer = "featuredPackTimer";

std::string twoDigits(std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

std::string convertEnergyTimerToText(std::int64_t energy) {
    const std::int64_t hours = energy / 3600;
    const std::int64_t minutes = (energy % 3600) / 60;
    const std::int64_t seconds = (energy % 3600) % 60;
    return (energy < 36000 ? "0" : "") + std::to_string(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
}

Routine TimerCountdowns::reduceTimer() {
    while (true) {
        co_await Wait::seconds(1);
        auto ticket = game_.timerSet.find(kTicketTimer);
        if (!game_.loginCompleted || ticket == game_.timerSet.end() || ticket->second < 0) continue;
        ticket->second -= kTick;
        if (ticket->second >= 0) {
            ticketRefreshAsked_ = false;
            showTicketCountdown(ticket->second);
        } else if (!ticketRefreshAsked_) {
            ticketRefreshAsked_ = true;
            game_.askTicketInfo();
        }
    }
}

void TimerCountdowns::showTicketCountdown(std::int64_t remaining) {
    const std::int64_t seconds = remaining / 1000;
    game_.ticketsTimerText->text = convertEnergyTimerToText(seconds);
    game_.ticketsTimerImage->fillAmount =
        static_cast<float>(static_cast<double>(seconds) / static_cast<double>(Utility::TICKET_MAX_TIME_VALUE));
}

void TimerCountdowns::setTicketRecharge(std::int64_t milliseconds) {
    game_.timerSet[kTicketTimer] = milliseconds;
    ticketRefreshAsked_ = false;
    // The countdown reads right from the start, not only after its first tick.
    if (milliseconds >= 0) showTicketCountdown(milliseconds);
}

void TimerCountdowns::countDownChestRewardTimer(std::int64_t countDownStartValue) {
    game_.timerSet[kChestTimer] = countDownStartValue;
    chest_ = game_.scene().scheduler().start(chestCountdown(), "chest countdown");
}

Routine TimerCountdowns::chestCountdown() {
    while (game_.timerSet[kChestTimer] > 0) {
        game_.timerSet[kChestTimer] -= kTick;
        co_await Wait::seconds(1);
    }
    game_.addOrUpdateFlag(CHEST_READY, true);
    if (HomePanel* library = game_.shownPanel(); library != nullptr && game_.currentPrefabType == PrefabType::LIBRARY)
        library->chestReady();
}

// The entry while it has time left; null once it ran out or someone removed it.
std::int64_t* TimerCountdowns::runningTimer(const char* name) {
    const auto entry = game_.timerSet.find(name);
    return entry != game_.timerSet.end() && entry->second > 0 ? &entry->second : nullptr;
}

Routine TimerCountdowns::launchDailyTimer(std::int64_t midnightTime) {
    if (game_.timerSet.contains(kDailyTimer)) co_return;
    game_.timerSet[kDailyTimer] = midnightTime;
    while (true) {
        if (game_.timerSet[kDailyTimer] <= 0) resetDay();
        game_.timerSet[kDailyTimer] -= kTick;
        co_await Wait::seconds(1);
    }
}

void TimerCountdowns::resetDay() {
    PlayerBean& player = game_.currentPlayer;
    game_.timerSet[kDailyTimer] = kDay;
    player.dailyAdReward = 1;
    if (player.instantTradingInfo) {
        player.instantTradingInfo->adChance = true;
        player.instantTradingInfo->dailyTradingSessionCount = 0;
    }
    if (player.upliftInfo) {
        player.upliftInfo->adChance = true;
        player.upliftInfo->dailyUpliftSessionCount = 0;
    }
}

Routine TimerCountdowns::launchStarterPackTimer(std::int64_t starterPackExpirationTime) {
    return offerCountdown(kStarterPackTimer, starterPackExpirationTime, [this] {
        if (game_.currentPlayer.starterPackInfo) game_.currentPlayer.starterPackInfo->expired = true;
    });
}

Routine TimerCountdowns::launchFeaturedPackTimer(std::int64_t featuredPackExpirationTime) {
    return offerCountdown(kFeaturedPackTimer, featuredPackExpirationTime, {});
}

// A running countdown of the same offer goes on; this one then ends at once.
Routine TimerCountdowns::offerCountdown(const char* timer, std::int64_t start, std::function<void()> expired) {
    if (game_.timerSet.contains(timer)) co_return;
    game_.timerSet[timer] = start;
    while (std::int64_t* remaining = runningTimer(timer)) {
        *remaining -= kTick;
        co_await Wait::seconds(1);
    }
    game_.timerSet.erase(timer);
    if (expired) expired();
}

}  // namespace kav
