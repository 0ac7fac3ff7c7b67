/*
 * Switches a tab bar from one tab and page to another. Tabs add themselves through subscribe, and
 * a click reaches onTabSelected, which leaves the old tab before entering the new one.
 * selectedIndex carries the choice from one call to the next.
 */
#include "core/TabGroup.h"

#include <string>

#include "core/TabButton.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"

namespace kav {
namespace {

void showBackground(TabButton& button, const std::shared_ptr<const Sprite>& sprite) {
    if (!button.background) return;
    button.background->sprite = sprite;
    button.background->spriteName = sprite ? sprite->name : std::string{};
}

// Null for an index outside the list, so a fourth tab with only three pages still runs its actions
// but shows no page.
Node* page(const std::vector<Node*>& pages, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < pages.size() ? pages[static_cast<std::size_t>(index)]
                                                                        : nullptr;
}

}  // namespace

void TabGroup::subscribe(TabButton& button) { tabButtons.push_back(&button); }

void TabGroup::resetTabs() {
    for (TabButton* button : tabButtons) showBackground(*button, tabIdle);
}

void TabGroup::onTabSelected(TabButton& button, bool sound) {
    const std::size_t index = button.node().siblingIndex();
    if (index >= tabButtons.size()) {
        Log::warning("tab \"" + button.node().name + "\" is not registered in the order of its siblings");
        return;
    }
    if (sound && playChooseSound) playChooseSound();
    resetTabs();
    if (selectedIndex != -1) {
        if (Node* shown = page(panelToShowList, selectedIndex)) shown->setActive(false);
        tabButtons[static_cast<std::size_t>(selectedIndex)]->deSelect();
    }
    // Set before the tab's action runs, so an action that reads selectedIndex sees the new tab;
    // its page becomes active only afterwards.
    selectedIndex = static_cast<int>(index);
    tabButtons[index]->select();
    if (Node* shown = page(panelToShowList, selectedIndex)) shown->setActive(true);
    showBackground(button, tabActive);
}

}  // namespace kav
