#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/data/Sprite.h"
#include "platform/ui/Behaviour.h"

namespace kav {

class Node;
class TabButton;

// A tab bar: one page shown at a time, for the selected tab. A tab's place among its siblings indexes both
// `tabButtons` and `panelToShowList`, so the buttons' sibling order, their registration order and the page
// order must agree. The tabs and pages live as long as the group (they sit below its node).
class TabGroup : public Behaviour {
public:
    std::vector<TabButton*> tabButtons;  // in the order the tabs registered
    std::shared_ptr<const Sprite> tabIdle;
    std::shared_ptr<const Sprite> tabActive;
    std::vector<Node*> panelToShowList;  // one page per tab
    int selectedIndex = -1;              // -1 until a tab is selected
    // Plays the selection sound (CHOOSE); set by whoever owns the sounds.
    std::function<void()> playChooseSound;

    void subscribe(TabButton& button);
    // Leaves the selected tab (hiding its page) and selects `button`, showing its page. Selecting the selected
    // tab again hides and shows its page again and runs both of its actions.
    void onTabSelected(TabButton& button, bool sound);
    // Every registered tab gets the idle background.
    void resetTabs();
};

}  // namespace kav
