#pragma once

#include <string>

namespace kav::Utility {

// Sets one entry of notificationData (what came with the notification that opened the app), creating the map
// on the first entry; a key set again takes the new value.
void addNotificationData(const std::string& key, std::string value);

}  // namespace kav::Utility
