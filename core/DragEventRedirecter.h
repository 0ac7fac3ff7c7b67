#pragma once

#include <functional>
#include <string_view>

#include "platform/ui/Behaviour.h"

namespace kav {

class ScrollView;

// On an item of a scroll list inside another scroll list: passes each drag to the one of the two views that
// moves along it. A drag that starts at least as much vertical as horizontal (45 degrees counts as vertical)
// is vertical for the rest of the gesture; its mostly sideways movements are dropped, and the other way round.
class DragEventRedirecter : public Behaviour {
public:
    ScrollView* HorizontalScrollRect = nullptr;
    ScrollView* VerticalScrollRect = nullptr;
    // Receives "OnDragBegin" (once for each view that is set) and "OnDragEnd".
    std::function<void(std::string_view message)> DragMessageReceiver;
    // 0 no drag, 1 vertical drag, 2 horizontal drag. Screens read it to ignore the tap that ends a drag.
    int dragType = 0;

    bool handlesPointer(PointerPhase phase) const override;
    void onPointer(const PointerEvent& event) override;

private:
    void beginDrag(const PointerEvent& event);
    void drag(const PointerEvent& event);
    void endDrag(const PointerEvent& event);
    void send(std::string_view message) const;
};

}  // namespace kav
