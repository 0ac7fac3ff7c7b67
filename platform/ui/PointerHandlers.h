#pragma once

#include <functional>

#include "platform/ui/Component.h"

namespace kav {

// Pointer events for a node that is not a button: press, release, click and drags.
class PointerHandlers : public Component {
public:
    using Handler = std::function<void(const PointerEvent&)>;

    Handler onPress;
    Handler onRelease;
    Handler onClick;
    Handler onBeginDrag;
    Handler onDrag;
    Handler onEndDrag;

    bool handlesPointer(PointerPhase phase) const override;
    void onPointer(const PointerEvent& event) override {
        if (const Handler& h = handler(event.phase)) h(event);
    }

private:
    const Handler& handler(PointerPhase phase) const;
};

}  // namespace kav
