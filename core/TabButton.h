#pragma once

#include <functional>

#include "platform/ui/Behaviour.h"

namespace kav {

class Image;
class TabGroup;

// One tab of a TabGroup. On its first frame it takes its node's Image as its background and registers with
// its group; a click selects it.
class TabButton : public Behaviour {
public:
    TabGroup* tabGroup = nullptr;
    Image* background = nullptr;
    Image* icon = nullptr;  // optional
    std::function<void()> onTabSelected;
    std::function<void()> onTabDeselected;

    void start() override;
    // Selects this tab without the sound, as screens open their first tab.
    void showFirstElement();
    // Run this tab's own actions only.
    void select();
    void deSelect();
    // White at full size when selected, grey at 0.8 otherwise. Only for a tab with an icon.
    void changeIconStatus(bool selected);

    bool handlesPointer(PointerPhase phase) const override { return phase == PointerPhase::Click; }
    void onPointer(const PointerEvent&) override;
};

}  // namespace kav
