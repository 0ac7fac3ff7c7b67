#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Component.h"

namespace kav {

// Calls its listeners when clicked. A button that is not interactable still takes the click, so nothing
// behind it gets it, but does nothing.
class Button : public Component {
public:
    Button() = default;
    explicit Button(std::function<void()> listener) { addListener(std::move(listener)); }

    bool interactable = true;

    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    void click();

    bool isRaycastTarget() const override { return true; }
    bool handlesPointer(PointerPhase phase) const override { return phase == PointerPhase::Click; }
    void onPointer(const PointerEvent&) override { click(); }

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace kav
