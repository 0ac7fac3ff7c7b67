#pragma once

#include <functional>

namespace kav {

class Node;

// The small popups of the app's life cycle, built inactive by buildPopup (PopupLayout.h): each blocks the
// screen behind it, and its buttons only call the handlers given here.

// "QuitPopup": QuitButton runs onConfirm, StayButton runs onCancel.
Node& buildQuitPopup(Node& parent, std::function<void()> onConfirm, std::function<void()> onCancel);

// "UpdatePopup": UpdateButton runs onUpdate. There is deliberately no way to close it: this version of the app
// is no longer served, so the game cannot go on with it.
Node& buildUpdatePopup(Node& parent, std::function<void()> onUpdate);

// "ExistingAccountPopup", for a sign-in already linked to another account: RestoreButton runs onRestore
// (switch to that account), KeepButton runs onKeep (stay on this one).
Node& buildExistingAccountPopup(Node& parent, std::function<void()> onRestore, std::function<void()> onKeep);

}  // namespace kav
