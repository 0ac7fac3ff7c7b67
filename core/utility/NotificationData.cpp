/*
 * Writes into the shared notificationData, moving each value in over any earlier one.
 */
#include "core/utility/NotificationData.h"

#include "core/utility/UtilityValues.h"

namespace kav::Utility {

void addNotificationData(const std::string& key, std::string value) {
    if (!notificationData) notificationData.emplace();
    (*notificationData)[key] = std::move(value);
}

}  // namespace kav::Utility
