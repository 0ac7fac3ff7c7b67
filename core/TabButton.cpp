/*
 * Passes a tab's click on to its group, which decides what is selected and calls select and
 * deSelect back to run the tab's own actions.
 */
#include "core/TabButton.h"

#include "core/TabGroup.h"
#include "core/utility/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"

namespace kav {

// Registration appends to the group's list, so the order in which tabs start becomes their index
// there.
void TabButton::start() {
    background = node().get<Image>();
    if (tabGroup) tabGroup->subscribe(*this);
}

void TabButton::onPointer(const PointerEvent&) {
    if (tabGroup) tabGroup->onTabSelected(*this, true);
}

void TabButton::showFirstElement() {
    if (tabGroup) tabGroup->onTabSelected(*this, false);
}

void TabButton::select() {
    if (onTabSelected) onTabSelected();
}

void TabButton::deSelect() {
    if (onTabDeselected) onTabDeselected();
}

void TabButton::changeIconStatus(bool selected) {
    if (!icon) return;
    icon->color = Utility::HexToColor(selected ? "FFFFFF" : "AEAEAE", 255).value_or(Color{});
    const float scale = selected ? 1.0f : 0.8f;
    icon->node().rect.scale = {scale, scale};
}

}  // namespace kav
