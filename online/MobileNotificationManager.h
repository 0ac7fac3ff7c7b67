#pragma once

#include <cstdint>
#include <string>

#include "platform/services/LocalNotifications.h"

namespace kav {

// The device's local notifications as the game uses them: one channel, notifications at now + a delay, and the
// notification the app was opened from.
class MobileNotificationManager {
public:
    static const NotificationChannel channel;

    // Registers the channel and hands the data of the notification that opened the app to the deep links.
    static void initialize(LocalNotifications& service);
    // `id` names the reminder for the reader only: the service numbers notifications itself.
    static void sendNotification(LocalNotifications& service, const std::string& id, std::int64_t seconds,
                                 const std::string& title, const std::string& text, const std::string& intentData);
    static void cancelAllNotification(LocalNotifications& service);
};

// The entries of a notification's data the deep links know, each a text: data from outside the game never brings
// another key in.
void takeNotificationData(const std::string& intentData);

}  // namespace kav
