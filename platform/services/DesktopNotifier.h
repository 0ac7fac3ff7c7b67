#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace kav {

// One notification of the app, scheduled or shown.
struct LocalNotification {
    int number = 0;  // given by the service
    std::string channelId;
    std::string title;  // may be empty: the notification then carries only its text
    std::string text;
    std::string intentData;  // what a tap on it hands to the app, a JSON object text; may be empty
    std::chrono::system_clock::time_point fireTime;
};

// Shows notifications on the desktop's own notification service.
class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;
    virtual void show(const LocalNotification& notification) = 0;
    // Takes every notification it showed off the screen.
    virtual void closeAll() = 0;
};

// The desktop's notification service through libnotify; none when this session has no such service (no session
// bus, or nothing on it that shows notifications).
std::unique_ptr<DesktopNotifier> openDesktopNotifier();

}  // namespace kav
