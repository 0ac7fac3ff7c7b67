#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/DesktopNotifier.h"

namespace kav {

class WallClock;

struct NotificationChannel {
    enum class Importance { Low, Default, High };
    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

// Stands in for the device's local notification service: channels, notifications scheduled at now + a delay and
// cancelled all at once. A notification whose time has come while the app still runs is shown through the
// desktop's service when there is one. The pending ones are always listed, for a person to read, in a text file
// in the data folder; `kav --open-notification DATA` starts the app as a tap on one would.
class LocalNotifications {
public:
    LocalNotifications(const WallClock& clock, std::filesystem::path listFile);
    ~LocalNotifications();

    void setDesktopNotifier(std::unique_ptr<DesktopNotifier> notifier) { desktop_ = std::move(notifier); }

    void registerChannel(NotificationChannel channel);
    // Schedules on a registered channel, at the wall clock's now + `delay`; the number the service gave it, or
    // none for an unknown channel.
    std::optional<int> schedule(const std::string& channelId, std::chrono::seconds delay, std::string title,
                                std::string text, std::string intentData);
    // Cancels every scheduled notification and takes the shown ones away.
    void cancelAll();
    const std::vector<LocalNotification>& pending() const { return pending_; }
    const std::vector<NotificationChannel>& channels() const { return channels_; }

    // Shows the notifications whose time has come and takes them off the list.
    void deliverDue();

    // The data of the notification the app was opened from, handed out once.
    void setOpenedWith(std::string intentData) { opened_ = std::move(intentData); }
    std::optional<std::string> takeOpened();

private:
    void writeList() const;

    const WallClock& clock_;
    std::filesystem::path listFile_;
    std::unique_ptr<DesktopNotifier> desktop_;
    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> pending_;
    std::optional<std::string> opened_;
    int lastNumber_ = 0;
};

}  // namespace kav
