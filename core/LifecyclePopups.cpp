/*
 * Describes three popups as data and leaves their layout to buildPopup. The handlers are taken by
 * value and moved into the button list, so whatever they capture must live as long as the popup's
 * buttons can be pressed.
 */
#include "core/LifecyclePopups.h"

#include <utility>

#include "core/PopupLayout.h"

namespace kav {

Node& buildQuitPopup(Node& parent, std::function<void()> onConfirm, std::function<void()> onCancel) {
    // The named fields must keep the order in which the popup's struct declares them, or the call
    // does not compile; the same holds for the other two builders.
    return buildPopup(parent, {.name = "QuitPopup",
                               .message = "Do you want to quit the game?",
                               .buttons = {{"QuitButton", "Quit", std::move(onConfirm), false},
                                           {"StayButton", "Stay", std::move(onCancel)}}});
}

Node& buildUpdatePopup(Node& parent, std::function<void()> onUpdate) {
    return buildPopup(parent, {.name = "UpdatePopup",
                               .message = "A new version is available",
                               .buttons = {{"UpdateButton", "Update", std::move(onUpdate)}}});
}

Node& buildExistingAccountPopup(Node& parent, std::function<void()> onRestore, std::function<void()> onKeep) {
    return buildPopup(parent, {.name = "ExistingAccountPopup",
                               .message = "This sign-in is already linked to another account. Restore that "
                                          "account, or keep this one?",
                               .buttons = {{"RestoreButton", "Restore", std::move(onRestore)},
                                           {"KeepButton", "Keep this one", std::move(onKeep), false}}});
}

}  // namespace kav
