/*
 * Schedules reminders when the app is paused or quits, and on return cancels them and works out
 * which ones came due. Three schedulers share one pattern: with pause true they send and store the
 * current time, with pause false they compare that time with now and move their state on. The
 * state is kept as text in the preferences, because the process may end between the two. The
 * message methods return the text and fill in the data that a tap brings back.
 */
#include "online/NotificationManager.h"

#include <array>
#include <charconv>
#include <chrono>

#include "core/GameManager.h"
#include "core/utility/PreferenceKeys.h"
#include "online/MobileNotificationManager.h"
#include "platform/shell/Runtime.h"

namespace kav {
namespace {

constexpr std::int64_t kDay = 86400;
// Delays are in seconds: 1200 is 20 minutes and 2400 is 40 minutes after the pause.
constexpr std::int64_t kFirstReminder = 1200;
constexpr std::int64_t kSecondReminder = 2400;
constexpr std::array<int, 6> kAbsenceDays = {2, 3, 7, 14, 30, 90};
constexpr const char* kReceived = "RECEIVED";
constexpr const char* kNothing = "0_0";

// Accepts a text only if all of it is one number that fits: "12" gives 12, while "", "12a" and a
// number too large for 64 bits give nothing.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// A stored "kind_time" (or "days_time"); a text that is not two whole numbers reads as the default "0_0".
struct StoredPair {
    std::int64_t first = 0;
    std::int64_t time = 0;
    bool absent = true;  // "0_0", or unreadable
};

// Splits at the first underscore: "1_5000" gives first 1 and time 5000, while "1_2_3" fails
// because "2_3" is no number. A failed read still has first 0, so the schedulers start from their
// first state.
StoredPair readPair(const Preferences& preferences, const char* key) {
    const std::string text = preferences.getString(key, kNothing);
    const auto separator = text.find('_');
    if (text == kNothing || separator == std::string::npos) return {};
    const auto first = wholeNumber(std::string_view(text).substr(0, separator));
    const auto time = wholeNumber(std::string_view(text).substr(separator + 1));
    if (!first || !time) return {};
    return {*first, *time, false};
}

std::string pairText(std::int64_t first, std::int64_t time) { return std::to_string(first) + "_" + std::to_string(time); }

}  // namespace

// Stays -1 until awake has run, and requestPermissionForNotifications asks for nothing before
// then.
int NotificationManager::androidVersion = -1;

NotificationManager::NotificationManager(Runtime& runtime, GameManager& game)
    : SingleInstance(this, "notification managers"), runtime_(runtime), game_(game) {}

Preferences& NotificationManager::preferences() { return runtime_.preferences(); }

// Counts local wall clock time in seconds, the same unit as the delays, so stored times and delays
// can be added directly.
std::int64_t NotificationManager::now() const {
    return std::chrono::duration_cast<std::chrono::seconds>(runtime_.wallClock().localNow().time_since_epoch())
        .count();
}

void NotificationManager::awake() {
    // Takes the notification that opened the app before the others are cancelled. The schedulers
    // then run with false, which sends nothing and only updates their state.
    MobileNotificationManager::initialize(runtime_.notifications());
    MobileNotificationManager::cancelAllNotification(runtime_.notifications());
    firstDayNotification(false);
    inactifPlayerNotification(false);
    longInactifPlayerNotification(false);
    androidVersion = androidMajorVersion(runtime_.device().operatingSystem);
}

void NotificationManager::onApplicationPause(bool paused) {
    // Cancelled even when reminders are switched off, so none set earlier appears while the player
    // is in the game.
    if (!paused) MobileNotificationManager::cancelAllNotification(runtime_.notifications());
    // A missing setting counts as on; a refused permission stores -1, which stops the schedulers.
    if (preferences().getInt(Utility::NOTIFS_ON, 1) == 1) runSchedulers(paused);
}

void NotificationManager::onApplicationQuit() {
    if (preferences().getInt(Utility::NOTIFS_ON, 1) == 1) runSchedulers(true);
}

void NotificationManager::runSchedulers(bool pause) {
    firstDayNotification(pause);
    inactifPlayerNotification(pause);
    longInactifPlayerNotification(pause);
}

// The data must stay a reference: callers fill it in the same argument list that passes it, and a
// copy could be made before it is filled.
void NotificationManager::send(int id, std::int64_t seconds, const std::string& text, const std::string& data) {
    MobileNotificationManager::sendNotification(runtime_.notifications(), std::to_string(id), seconds,
                                                NOTIFICATION_TITLE, text, data);
}

void NotificationManager::firstDayNotification(bool pause) {
    Preferences& stored = preferences();
    // An install time that is not a number reads as its default, long past: the first day is over.
    const std::int64_t install = wholeNumber(stored.getString(Utility::INSTALL_TIMESTAMP, "0")).value_or(0);
    const std::int64_t current = now();
    // The first day includes its last second: with an install at 1000, 87400 still belongs to it
    // and 87401 does not. After that, both keys are removed and nothing is sent.
    if (current - install > kDay) {
        stored.deleteKey(DAY_01_NOTIF);
        stored.deleteKey(DAY_02_NOTIF);
        return;
    }
    if (pause) {
        std::string data;
        // Until it is marked received, the reminder is set anew at each pause, and its stored time
        // moves along with it.
        if (stored.getString(DAY_01_NOTIF) != kReceived) {
            send(DAY_01_NOTIF_ID, kFirstReminder, firstDayZeroNotificationText(data), data);
            stored.setString(DAY_01_NOTIF, std::to_string(current));
        }
        if (stored.getString(DAY_02_NOTIF) != kReceived) {
            send(DAY_02_NOTIF_ID, kSecondReminder, secondDayZeroNotificationText(data), data);
            stored.setString(DAY_02_NOTIF, std::to_string(current));
        }
        return;
    }
    // "0" stands for a reminder that has not been scheduled yet.
    for (const char* key : {DAY_01_NOTIF, DAY_02_NOTIF})
        if (!stored.has(key)) stored.setString(key, "0");
    // A scheduled time that is not a number reads as "0": nothing was pending.
    auto scheduledAt = [&](const char* key) -> std::optional<std::int64_t> {
        const std::string text = stored.getString(key, "0");
        if (text == "0" || text == kReceived) return std::nullopt;
        return wholeNumber(text);
    };
    // Once the first reminder has come due, the second is given up as well. Paused at 1000 and
    // back at 2500, 1500 seconds exceed 1200 and both are marked received; back at 1600, both stay
    // open and are set again at the next pause.
    if (const auto first = scheduledAt(DAY_01_NOTIF); first && current - *first > kFirstReminder) {
        stored.setString(DAY_01_NOTIF, kReceived);
        stored.setString(DAY_02_NOTIF, kReceived);
    }
    if (const auto second = scheduledAt(DAY_02_NOTIF); second && current - *second > kSecondReminder)
        stored.setString(DAY_02_NOTIF, kReceived);
}

void NotificationManager::inactifPlayerNotification(bool pause) {
    Preferences& stored = preferences();
    const StoredPair daily = readPair(stored, INACTIF_PLAYER_NOTIF);
    const std::int64_t kind = daily.first;
    // Only kinds 0 to 2 have a message; another stored number ends here, before an empty text
    // could be sent.
    if (kind < 0 || kind > 2) return;
    const std::int64_t current = now();
    if (pause) {
        std::string data;
        const std::string text = inactifPlayerNotificationMessage(static_cast<int>(kind), data);
        send(INACTIF_PLAYER_NOTIF_ID, kDay, text, data);
        // The kind stays the same here and moves on only at a return after more than a day, so
        // short breaks repeat the same message.
        stored.setString(INACTIF_PLAYER_NOTIF, pairText(kind, current));
        return;
    }
    // From "1_1000", a return at 87401 stores "2_87401", as 1000 + 86400 lies before it; at 87400
    // nothing changes. After kind 2 comes 0 again.
    if (daily.absent || daily.time + kDay >= current) return;
    stored.setString(INACTIF_PLAYER_NOTIF, pairText((kind + 1) % 3, current));
}

// The stored pair holds the longest absence already come back from, in days, and the time of the
// last pause.
void NotificationManager::longInactifPlayerNotification(bool pause) {
    Preferences& stored = preferences();
    const StoredPair absence = readPair(stored, LONG_INACTIF_PLAYER_NOTIF);
    const std::int64_t longest = absence.first;
    const std::int64_t current = now();
    if (pause) {
        // The lengths of 2 and 3 days carry no gift and are set at each pause. With a longest
        // absence of 14, the reminders for 2, 3, 30 and 90 days are sent and those for 7 and 14
        // are left out.
        for (const int day : kAbsenceDays) {
            // A gem gift comes once for each length of absence the player has not yet come back from.
            if (day >= 5 && longest >= day) continue;
            std::string data;
            const std::string text = longInactifPlayerNotificationMessage(day, data);
            send(LONG_INACTIF_PLAYER_NOTIF_ID, day * kDay, text, data);
            // Only the time changes here; the longest absence must not grow before the player has
            // really returned.
            stored.setString(LONG_INACTIF_PLAYER_NOTIF, pairText(longest, current));
        }
        return;
    }
    if (absence.absent) return;
    std::int64_t cameBackFrom = longest;
    // The lengths must rise, so that the last one passed is the one kept: away for 8 days from a
    // record of 0, the loop stores 2, 3 and then 7. It compares with the pair read at the start,
    // so the new time it writes does not disturb later rounds.
    for (const int day : kAbsenceDays) {
        if (absence.time + day * kDay >= current || cameBackFrom >= day) continue;
        cameBackFrom = day;
        stored.setString(LONG_INACTIF_PLAYER_NOTIF, pairText(day, current));
    }
}

std::string NotificationManager::firstDayZeroNotificationText(std::string& data) const {
    data.clear();
    return "Pick up where you left off and discover where this success adventure goes \u23EF\U0001F680";
}

std::string NotificationManager::secondDayZeroNotificationText(std::string& data) const {
    // Used when no story is featured or the player has no state for the first featured one.
    std::string title = "a new story";
    const PlayerBean& player = game_.currentPlayer;
    if (!player.storiesFeaturedCover.empty())
        if (const StoryState* state = stateOf(player, player.storiesFeaturedCover.front().storyId))
            title = state->storyTitle;
    data = R"({"open_featured": "1"})";
    return "Are you ready for your next interactive adventure? Try " + title + " today.";
}

std::string NotificationManager::inactifPlayerNotificationMessage(int day, std::string& data) {
    data.clear();
    switch (day) {
        case 0: return "Are you willing to take the risk and see what the outcomes of your choices will be?";
        case 1:
            // The key must be one that takeNotificationData knows, or a tap on the reminder brings
            // nothing back.
            data = R"({"open_mining": "1"})";
            return "It's time to reap the benefits of your investment. Collect your reward now and increase your "
                   "returns through reinvestment.";
        case 2: return "Your daily rewards are now available. Don't forget to collect them!";
        default: return {};
    }
}

std::string NotificationManager::longInactifPlayerNotificationMessage(int day, std::string& data) {
    data.clear();
    // Each length in kAbsenceDays needs a case here, or its reminder goes out with an empty text.
    // The gems named in the text and in the data are written separately and must be changed
    // together.
    switch (day) {
        case 2: return "\U0001F4B0 Money grows on the tree of persistence\n \U0001F393 Learn more to earn more \U0001F4AA\U0001F4C8";
        case 3:
            return "New opportunities await! \U0001F929 \n Discover hidden business ventures and unlock new paths to "
                   "success!\U0001F680\U0001F451";
        case 7:
            data = R"({"gem_reward": "20"})";
            return "Take \U0001F48E20 ! Play now and seize this opportunity to succeed! \U0001F3C6";
        case 14:
            data = R"({"gem_reward": "30"})";
            return "You've got \U0001F48E30! Play now \U0001F3AE to achieve your dreams! \U0001F31F";
        case 30:
            data = R"({"gem_reward": "40"})";
            return "Don't look back! Collect \U0001F48E40 and explore new stories now! \U0001F50D";
        case 90:
            data = R"({"gem_reward": "50"})";
            return "Collect \U0001F48E50 and discover \U0001F575 new characters who need you! \U0001F31F";
        default: return {};
    }
}

void NotificationManager::requestPermissionForNotifications(Runtime& runtime) {
    NotificationPermission& permission = runtime.notificationPermission();
    // Android asks for this permission at run time only from version 13 on. The version is read in
    // awake, which must therefore have run first.
    if (permission.granted() || androidVersion <= 12) return;
    // The answer may come later, so the runtime has to live until then. Granted stores 1, which
    // the pause and quit handlers look for; other answers store -1.
    permission.request([&runtime](PermissionAnswer answer) {
        runtime.preferences().setInt(Utility::NOTIFS_ON, answer == PermissionAnswer::Granted ? 1 : -1);
    });
}

}  // namespace kav
