/*
 * Builds store links; packageId goes in unescaped, so it must suit a URL query.
 */
#include "core/utility/StorePage.h"

#include "core/utility/UtilityValues.h"

namespace kav::Utility {

std::string storePage(std::string_view packageId) {
    return STORE_WEB_HOST + "/store/apps/details?id=" + std::string(packageId);
}

}  // namespace kav::Utility
