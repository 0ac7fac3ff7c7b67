/*
 * Passes the game's reminders to the device's notification service under one channel and filters
 * the data of the notification that opened the app. That data is JSON text, and only listed keys
 * with text values get through to the stored deep link data.
 */
#include "online/MobileNotificationManager.h"

#include <array>
#include <string_view>

#include "core/GameManager.h"
#include "core/utility/NotificationData.h"
#include "platform/data/Json.h"
#include "platform/log/Log.h"

namespace kav {
namespace {

// An entry under a key not listed here is dropped, so a new key that reminders send must be added
// here too.
constexpr std::array<std::string_view, 6> kKnownKeys = {"open_current", "open_featured", "open_story",
                                                        "gem_reward",   "open_mining",   "open_investment"};

bool knownKey(std::string_view key) {
    for (const std::string_view known : kKnownKeys)
        if (key == known) return true;
    return false;
}

}  // namespace

const NotificationChannel MobileNotificationManager::channel = {.id = "default",
                                                                .name = "Default Channel",
                                                                .description = "Generic notifications",
                                                                .importance = NotificationChannel::Importance::High};

void MobileNotificationManager::initialize(LocalNotifications& service) {
    service.registerChannel(channel);
    const auto opened = service.takeOpened();
    if (!opened) return;
    // Reminders without data are skipped here, as an empty text would only cause the JSON warning.
    if (GameManager::Instance != nullptr && !opened->empty()) takeNotificationData(*opened);
}

void MobileNotificationManager::sendNotification(LocalNotifications& service, const std::string& /*id*/,
                                                 std::int64_t seconds, const std::string& title,
                                                 const std::string& text, const std::string& intentData) {
    service.schedule(channel.id, std::chrono::seconds(seconds), title, text, intentData);
}

void MobileNotificationManager::cancelAllNotification(LocalNotifications& service) { service.cancelAll(); }

void takeNotificationData(const std::string& intentData) {
    const auto parsed = parseJson(intentData);
    if (!parsed || !parsed->is_object()) {
        Log::warning("the notification's data is not a JSON object: it was left out");
        return;
    }
    // Entries are judged one by one: {"gem_reward": "20", "other": "1"} keeps the first, while
    // {"gem_reward": 20} is dropped because its value is a number, not a text.
    for (const auto& [key, value] : parsed->items()) {
        if (!knownKey(key) || !value.is_string()) {
            // The key is cut to 40 characters, since it comes from outside and could be of any
            // length.
            Log::warning("the notification's data entry \"" + std::string(key.substr(0, 40)) + "\" was left out");
            continue;
        }
        Utility::addNotificationData(key, value.get<std::string>());
    }
}

}  // namespace kav
