#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/Behaviour.h"
#include "platform/ui/SingleInstance.h"

namespace kav {

class GameManager;
class Preferences;
class Runtime;

// Decides which reminders to schedule when the app goes to the background: a first-day pair 20 and 40 minutes
// after leaving (during the first day after install), a daily reminder that rotates among three texts, and the
// long-absence reminders after 2, 3, 7, 14, 30 and 90 days. A start or a return cancels everything pending, so
// only the reminders of the latest absence fire. Times are whole seconds of the local wall clock.
class NotificationManager : public Behaviour, public SingleInstance<NotificationManager> {
public:
    static constexpr const char* DAY_01_NOTIF = "DAY_01_NOTIF";
    static constexpr int DAY_01_NOTIF_ID = 121;
    static constexpr const char* DAY_02_NOTIF = "DAY_02_NOTIF";
    static constexpr int DAY_02_NOTIF_ID = 122;
    static constexpr const char* INACTIF_PLAYER_NOTIF = "INACTIF_PLAYER_NOTIF";
    static constexpr const char* LONG_INACTIF_PLAYER_NOTIF = "LONG_INACTIF_PLAYER_NOTIF";
    static constexpr int INACTIF_PLAYER_NOTIF_ID = 126;
    static constexpr int LONG_INACTIF_PLAYER_NOTIF_ID = 128;
    // Reminders carry only a text.
    static constexpr const char* NOTIFICATION_TITLE = "";

    // The device's Android major version, -1 when it is not Android; set when the manager is made.
    static int androidVersion;

    NotificationManager(Runtime& runtime, GameManager& game);

    void awake() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

    void firstDayNotification(bool pause);
    void inactifPlayerNotification(bool pause);
    void longInactifPlayerNotification(bool pause);

    std::string firstDayZeroNotificationText(std::string& data) const;
    std::string secondDayZeroNotificationText(std::string& data) const;
    static std::string inactifPlayerNotificationMessage(int day, std::string& data);
    static std::string longInactifPlayerNotificationMessage(int day, std::string& data);

    // Asks for the permission to show notifications, on a device that asks for it; the answer is stored in
    // "NOTIFS_ON".
    static void requestPermissionForNotifications(Runtime& runtime);

private:
    void runSchedulers(bool pause);
    void send(int id, std::int64_t seconds, const std::string& text, const std::string& data);
    std::int64_t now() const;
    Preferences& preferences();

    Runtime& runtime_;
    GameManager& game_;
};

}  // namespace kav
