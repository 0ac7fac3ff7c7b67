#pragma once

#include <array>
#include <functional>

namespace kav {

class Node;
class Text;

// The tab bar at the bottom of the home panels. Each tab button's children by index: 0 the icon holder (raised
// and scaled by the highlight), 1 the highlight mark, 2 and 3 badge holders with a count label inside.
struct Footer {
    static constexpr float height = 200.0f;

    Node* footer = nullptr;
    // 0 library, 1 investments, 2 cards, 3 goals, 4 shop, 5 "More", which opens the settings.
    std::array<Node*, 6> footerButtons{};
    // Tips of the locked tabs: 0 investments, 1 cards, 2 goals.
    std::array<Node*, 3> footerInfoBoxList{};
    Node* goalNotification = nullptr;
    Text* goalNotificationText = nullptr;
};

// `onTab` runs with the tab's index when it is pressed; `onTip` with the tip's node when a tip is tapped.
Footer buildFooter(Node& parent, std::function<void(int)> onTab, std::function<void(Node&)> onTip);

}  // namespace kav
