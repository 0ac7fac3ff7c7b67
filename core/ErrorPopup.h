#pragma once

#include <functional>
#include <string_view>

namespace kav {

class Node;

// The error popup "ErrorPopup", built inactive, drawn at SortingOrders::errorPopup so that it stays reachable
// over the loading overlay. Callers rely on its children by index:
//   ErrorPopup                  dim backdrop that takes every tap behind the card
//     [0] Card
//           [0] Header
//           [1] Message         [0] Text, the error text
//           [2] Buttons         [0] CloseButton "OK": hides the popup, then runs onClose; always shown, so no
//                                   error leaves the player without a way out
//                               [1] RetryButton: runs onRetry
//                               [2] DynamicRetryButton: runs the action of the last displayErrorPop that gave one
Node& buildErrorPopup(Node& parent, std::function<void()> onRetry, std::function<void()> onClose = {});

// Named values of displayErrorPop's flags, for the calls to read.
namespace ErrorPop {
inline constexpr bool SHOW = true;
inline constexpr bool HIDE = false;
inline constexpr bool RETRY = true;
inline constexpr bool NO_RETRY = false;
inline constexpr bool DYNAMIC_RETRY = true;
inline constexpr bool NO_DYNAMIC_RETRY = false;
}  // namespace ErrorPop

// Sets the text, shows or hides each retry button, binds `action` (when given) as the dynamic retry button's
// only handler while that button is shown, then shows or hides the popup.
void displayErrorPop(Node& errorPop, bool val, std::string_view mainText, bool showRetryButton,
                     bool showDynamicRetryButton, std::function<void()> action);

}  // namespace kav
