#pragma once

#include <string>
#include <string_view>

namespace kav::Utility {

// The game's package identifier in the platform store, which is also the running app's.
inline constexpr const char* APP_PACKAGE_ID = "com.velmora.kav";

// The store's app-details page of `packageId` on the store's web host (STORE_WEB_HOST).
std::string storePage(std::string_view packageId);

}  // namespace kav::Utility
