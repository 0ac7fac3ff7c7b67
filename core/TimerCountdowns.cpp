/*
 * Runs the once-a-second countdowns for tickets, the chest, the day and the two shop offers. The
 * time left sits in the record's timer map in milliseconds, and each routine takes one tick off
 * its entry per pass, so other code can change or remove an entry between passes. Tickets and the
 * chest report their end through callbacks, the day restarts itself, and an offer erases its
 * entry. Launching the day or an offer while its entry exists does nothing.
 */
#include "core/TimerCountdowns.h"

#include "core/HomePanel.h"
#include "core/TopBar.h"
#include "core/player/PlayerBean.h"
#include "core/utility/UtilityValues.h"
#include "platform/ui/Behaviour.h"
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

// Takes seconds, not milliseconds: 3725 gives "01:02:05" and 36000 gives "10:00:00". Hours are not
// wrapped into days.
std::string convertEnergyTimerToText(std::int64_t energy) {
    const std::int64_t hours = energy / 3600;
    const std::int64_t minutes = (energy % 3600) / 60;
    const std::int64_t seconds = (energy % 3600) % 60;
    return (energy < 36000 ? "0" : "") + std::to_string(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
}

Routine TimerCountdowns::reduceTimer() {
    while (true) {
        co_await Wait::seconds(1);
        auto ticket = record_.timers.find(kTicketTimer);
        // A negative value means the time has run out, and the entry then rests until
        // setTicketRecharge writes a new one.
        if (!record_.loginCompleted || ticket == record_.timers.end() || ticket->second < 0) continue;
        ticket->second -= kTick;
        // Zero is still shown: 1000 becomes 0 and reads "00:00:00", and the next tick makes it
        // -1000 and asks for fresh ticket data.
        if (ticket->second >= 0) {
            ticketRefreshAsked_ = false;
            showTicketCountdown(ticket->second);
        } else if (!ticketRefreshAsked_) {
            ticketRefreshAsked_ = true;
            calls_.askTicketInfo();
        }
    }
}

void TimerCountdowns::showTicketCountdown(std::int64_t remaining) {
    // Whole seconds only, so 1999 ms reads as one second; the bar's fill is the share of the full
    // recharge time still left.
    const std::int64_t seconds = remaining / 1000;
    bar_.ticketsTimerText->text = convertEnergyTimerToText(seconds);
    bar_.ticketsTimerImage->fillAmount =
        static_cast<float>(static_cast<double>(seconds) / static_cast<double>(Utility::TICKET_MAX_TIME_VALUE));
}

void TimerCountdowns::setTicketRecharge(std::int64_t milliseconds) {
    record_.timers[kTicketTimer] = milliseconds;
    ticketRefreshAsked_ = false;
    // The countdown reads right from the start, not only after its first tick.
    if (milliseconds >= 0) showTicketCountdown(milliseconds);
}

void TimerCountdowns::countDownChestRewardTimer(std::int64_t countDownStartValue) {
    record_.timers[kChestTimer] = countDownStartValue;
    chest_ = owner_.scene().scheduler().start(chestCountdown(), "chest countdown");
}

// The tick comes off before the wait, so 3000 takes three waits of a second before chestReady. A
// start of zero or less calls it without waiting, and a removed entry reads as zero, which ends
// the countdown the same way.
Routine TimerCountdowns::chestCountdown() {
    while (record_.timers[kChestTimer] > 0) {
        record_.timers[kChestTimer] -= kTick;
        co_await Wait::seconds(1);
    }
    calls_.chestReady();
}

// The entry while it has time left; null once it ran out or someone removed it.
std::int64_t* TimerCountdowns::runningTimer(const char* name) {
    const auto entry = record_.timers.find(name);
    return entry != record_.timers.end() && entry->second > 0 ? &entry->second : nullptr;
}

Routine TimerCountdowns::launchDailyTimer(std::int64_t midnightTime) {
    // This routine does not remove the entry, so its presence keeps a second launch from taking
    // two ticks a second.
    if (record_.timers.contains(kDailyTimer)) co_return;
    record_.timers[kDailyTimer] = midnightTime;
    while (true) {
        // The reset comes before the tick, so a timer at 0 becomes 86400000 and the panel is shown
        // 86399000.
        if (record_.timers[kDailyTimer] <= 0) resetDay();
        record_.timers[kDailyTimer] -= kTick;
        if (HomePanel* panel = calls_.shownPanel()) {
            panel->showDailyAdRewardTimer();
            panel->showDailyTimer();
        }
        co_await Wait::seconds(1);
    }
}

// Starts a new 24 hours and gives back the day's ad reward, ad chances and session counts; a
// feature the player has no record for is left alone.
void TimerCountdowns::resetDay() {
    PlayerBean& player = record_.player;
    record_.timers[kDailyTimer] = kDay;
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
    return offerCountdown(kStarterPackTimer, starterPackExpirationTime, &HomePanel::showStarterPackExpirationDate,
                          [this] {
                              if (record_.player.starterPackInfo) record_.player.starterPackInfo->expired = true;
                              // The shop's rebuild leaves the expired offer out.
                              if (HomePanel* panel = calls_.shownPanel()) panel->loadItems();
                          });
}

// The caller supplies what happens at the end; an empty callback is allowed, as offerCountdown
// checks it.
Routine TimerCountdowns::launchFeaturedPackTimer(std::int64_t featuredPackExpirationTime) {
    return offerCountdown(kFeaturedPackTimer, featuredPackExpirationTime, &HomePanel::showFeaturedPackExpirationDate,
                          calls_.unlockFeaturedPack);
}

// A running countdown of the same offer goes on; this one then ends at once. Each second the shown panel, when it is
// the shop, writes the time left.
Routine TimerCountdowns::offerCountdown(const char* timer, std::int64_t start, void (HomePanel::*show)(std::int64_t),
                                        std::function<void()> expired) {
    if (record_.timers.contains(timer)) co_return;
    record_.timers[timer] = start;
    // The entry is looked up afresh on each pass because it may be removed during the wait. A
    // start of 2000 shows 1000, then 0, and expires a second after that.
    while (std::int64_t* remaining = runningTimer(timer)) {
        *remaining -= kTick;
        if (HomePanel* panel = calls_.shownPanel()) (panel->*show)(*remaining);
        co_await Wait::seconds(1);
    }
    // Erased before the callback, so the same offer can be launched again from then on. An entry
    // removed from outside ends the loop too and also runs the callback.
    record_.timers.erase(timer);
    if (expired) expired();
}

}  // namespace kav
