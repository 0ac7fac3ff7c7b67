/*
 * Builds one error popup and reuses it: displayErrorPop rewrites the text, buttons and visibility
 * of the same node for each error. The close and plain retry handlers are fixed when the popup is
 * built, while the dynamic retry handler can change from call to call.
 */
#include "core/ErrorPopup.h"

#include <cstddef>
#include <string>

#include "core/PopupLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {

namespace {

// Positions in the `.buttons` list of buildErrorPopup; reordering that list means changing these
// as well.
constexpr std::size_t closeIndex = 0;
constexpr std::size_t retryIndex = 1;
constexpr std::size_t dynamicRetryIndex = 2;

}  // namespace

Node& buildErrorPopup(Node& parent, std::function<void()> onRetry, std::function<void()> onClose) {
    Node& popup = buildPopup(parent, {.name = "ErrorPopup",
                                      .message = "",
                                      .buttons = {{"CloseButton", "OK", nullptr, false},
                                                  {"RetryButton", "Retry", std::move(onRetry)},
                                                  {"DynamicRetryButton", "Retry", nullptr}},
                                      .sortingOrder = SortingOrders::errorPopup});
    popupButton(popup, closeIndex).addListener([&popup, onClose = std::move(onClose)] {
        popup.setActive(false);
        if (onClose) onClose();
    });
    // Both retry buttons start hidden, and the row is arranged again after the change, as
    // displayErrorPop does too.
    Node& row = popupButtonRow(popup);
    row.child(retryIndex)->setActive(false);
    row.child(dynamicRetryIndex)->setActive(false);
    arrangeButtonRow(row);
    return popup;
}

void displayErrorPop(Node& errorPop, bool val, std::string_view mainText, bool showRetryButton,
                     bool showDynamicRetryButton, std::function<void()> action) {
    popupMessage(errorPop).text = std::string(mainText);

    Node& row = popupButtonRow(errorPop);
    row.child(retryIndex)->setActive(showRetryButton);
    row.child(dynamicRetryIndex)->setActive(showDynamicRetryButton);
    arrangeButtonRow(row);

    // When the button is shown without an action, the handler of an earlier call stays bound.
    if (showDynamicRetryButton && action) {
        Button& dynamicRetry = popupButton(errorPop, dynamicRetryIndex);
        // Without this the handlers of earlier errors would pile up and run together on one press.
        dynamicRetry.removeAllListeners();
        dynamicRetry.addListener(std::move(action));
    }

    // Done last, so the popup appears with its new text and buttons in place.
    errorPop.setActive(val);
}

}  // namespace kav
