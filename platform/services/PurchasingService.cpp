/*
 * Gives each purchase failure reason a fixed text.
 */
#include "platform/services/PurchasingService.h"

namespace kav {

const char* purchaseFailureName(PurchaseFailureReason reason) {
    // There is no default label; a value outside the enum leaves the switch and also gives
    // "Unknown".
    switch (reason) {
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::Unknown: break;
    }
    return "Unknown";
}

}  // namespace kav
