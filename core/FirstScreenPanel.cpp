/*
 * Builds the title panel hidden and later reveals it. The two functions share no pointers: the
 * second finds the start hint again by child position, so the order of the addChild calls matters.
 */
#include "core/FirstScreenPanel.h"

#include "core/SortingOrders.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {

Node& buildFirstScreenPanel(Node& parent) {
    Node& panel = parent.addChild("FirstScreen");
    panel.rect = RectLayout::fill();
    panel.sortingOrder = SortingOrders::firstScreen;
    panel.setActive(false);

    Node& background = panel.addChild("Background");
    background.rect = RectLayout::fill();
    background.add<Image>(Color::rgb(0x1B2A49));

    Node& content = panel.addChild("Content");
    content.rect = RectLayout::fill();

    Node& title = content.addChild("Title");
    title.rect = RectLayout::at({0.5f, 0.4f}, {1200, 160});
    title.add<Text>("KAV", 120.0f, Color::rgb(0xF4F1EA)).bold = true;

    Node& hint = content.addChild("StartHint");
    hint.rect = RectLayout::at({0.5f, 0.8f}, {1200, 100});
    hint.add<Text>("Tap to start", 56.0f, Color::rgb(0xB8C4DA));
    hint.setActive(false);
    return panel;
}

void showFirstScreen(Node& firstScreenPanel) {
    firstScreenPanel.setActive(true);
    // Content is child 1 of the panel and StartHint child 1 of Content. Neither step is checked
    // for null, so pass only a panel made by buildFirstScreenPanel.
    firstScreenPanel.child(1)->child(1)->setActive(true);
}

}  // namespace kav
