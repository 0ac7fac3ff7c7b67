#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/SortingOrders.h"

namespace kav {

class Button;
class Node;
class Text;

struct PopupButton {
    std::string name;               // node name, for lookups by path
    std::string label;              // what the button reads
    std::function<void()> onPress;  // may be empty: the caller adds listeners later
    bool primary = true;            // the emphasised colour; secondary buttons are muted
};

struct PopupContent {
    std::string name;
    std::string message;
    std::vector<PopupButton> buttons;
    int sortingOrder = SortingOrders::popup;
};

// A popup over the whole screen, built inactive. Its children by index, which the accessors below rely on:
//   <name>             dim backdrop that takes every tap behind the card
//     [0] Card
//           [0] Header   accent strip
//           [1] Message  [0] Text, the message
//           [2] Buttons  the buttons in the given order, side by side and centred
Node& buildPopup(Node& parent, const PopupContent& content);

// Parts of a popup made by buildPopup.
Node& popupCard(Node& popup);
Text& popupMessage(Node& popup);
Node& popupButtonRow(Node& popup);
Button& popupButton(Node& popup, std::size_t index);

// Places the row's active buttons side by side, centred; call it again after showing or hiding one.
void arrangeButtonRow(Node& row);

}  // namespace kav
