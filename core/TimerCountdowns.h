#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/sched/Routine.h"
#include "platform/sched/TaskHandle.h"

namespace kav {

class Behaviour;
class HomePanel;
struct PlayerBean;
struct TopBar;

// The once-a-second countdowns of the game manager's timer map: ticket recharge, free chest, daily reset and the
// two pack offers. Each routine belongs to the game manager and ends with it.
class TimerCountdowns {
public:
    // The parts of the game manager's record the countdowns change or wait for.
    struct Record {
        std::map<std::string, std::int64_t, std::less<>>& timers;  // milliseconds left, by timer
        PlayerBean& player;
        const bool& loginCompleted;
    };
    // What the countdowns call when they run out.
    struct Calls {
        std::function<void()> askTicketInfo;  // the backend says how many tickets there are now
        std::function<void()> chestReady;
        std::function<HomePanel*()> shownPanel;  // the home panel the countdowns show their time on, when any
        std::function<void()> unlockFeaturedPack;  // the featured pack is over: the backend has the next one
    };

    // The routines belong to `owner`; the ticket countdown shows on `bar`.
    TimerCountdowns(Behaviour& owner, Record record, const TopBar& bar, Calls calls)
        : owner_(owner), record_(record), bar_(bar), calls_(std::move(calls)) {}

    Routine reduceTimer();
    // One chest countdown at a time: a new start replaces the running one.
    void countDownChestRewardTimer(std::int64_t countDownStartValue);
    Routine launchDailyTimer(std::int64_t midnightTime);
    Routine launchStarterPackTimer(std::int64_t starterPackExpirationTime);
    Routine launchFeaturedPackTimer(std::int64_t featuredPackExpirationTime);

    // A backend result set the recharge time: the next time it runs out, the ticket state is asked for again.
    void setTicketRecharge(std::int64_t milliseconds);

private:
    Routine chestCountdown();
    Routine offerCountdown(const char* timer, std::int64_t start, void (HomePanel::*show)(std::int64_t),
                           std::function<void()> expired);
    void showTicketCountdown(std::int64_t remaining);
    void resetDay();
    std::int64_t* runningTimer(const char* name);

    Behaviour& owner_;
    Record record_;
    const TopBar& bar_;
    Calls calls_;
    TaskHandle chest_;
    bool ticketRefreshAsked_ = false;
};

// Hours, minutes and seconds of `energy` seconds, as 01:02:05; hours take as many digits as they need.
std::string convertEnergyTimerToText(std::int64_t energy);

}  // namespace kav
