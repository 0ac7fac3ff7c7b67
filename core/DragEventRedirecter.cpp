/*
 * Splits a drag gesture between two scroll views. The begin and end events go to both views, so
 * that both open and close the gesture, while the moves in between go to one view at most, chosen
 * by the direction that the begin event fixed.
 */
#include "core/DragEventRedirecter.h"

#include <cmath>

#include "platform/ui/ScrollView.h"

namespace kav {

bool DragEventRedirecter::handlesPointer(PointerPhase phase) const {
    return phase == PointerPhase::BeginDrag || phase == PointerPhase::Drag || phase == PointerPhase::EndDrag;
}

void DragEventRedirecter::onPointer(const PointerEvent& event) {
    switch (event.phase) {
        case PointerPhase::BeginDrag: beginDrag(event); break;
        case PointerPhase::Drag: drag(event); break;
        case PointerPhase::EndDrag: endDrag(event); break;
        default: break;
    }
}

void DragEventRedirecter::beginDrag(const PointerEvent& event) {
    for (ScrollView* view : {HorizontalScrollRect, VerticalScrollRect}) {
        if (!view) continue;
        send("OnDragBegin");
        // Set inside the loop, so with no view set it stays 0 and the moves are dropped.
        dragType = std::abs(event.delta.y) >= std::abs(event.delta.x) ? 1 : 2;
        view->onPointer(event);
    }
}

void DragEventRedirecter::drag(const PointerEvent& event) {
    const float across = std::abs(event.delta.x), along = std::abs(event.delta.y);
    // The movement must also agree with the fixed direction: with dragType 2, a delta of (8, 3) is
    // passed on and (3, 8) is dropped. An exact diagonal passes either test.
    if (dragType == 2 && HorizontalScrollRect && across >= along) HorizontalScrollRect->onPointer(event);
    if (dragType == 1 && VerticalScrollRect && across <= along) VerticalScrollRect->onPointer(event);
}

void DragEventRedirecter::endDrag(const PointerEvent& event) {
    // Cleared first, so a handler of the end event already reads 0.
    dragType = 0;
    for (ScrollView* view : {HorizontalScrollRect, VerticalScrollRect})
        if (view) view->onPointer(event);
    send("OnDragEnd");
}

void DragEventRedirecter::send(std::string_view message) const {
    if (DragMessageReceiver) DragMessageReceiver(message);
}

}  // namespace kav
