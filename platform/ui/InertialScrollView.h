#pragma once

#include <functional>

#include "platform/ui/ScrollView.h"

namespace kav {

// A scroll view that keeps moving after a flick and slows down, and tells when a drag begins and ends. The
// velocity is the content's, in canvas units per second, measured frame by frame while the finger drags.
class InertialScrollView : public ScrollView {
public:
    InertialScrollView(Node& content, bool horizontal, bool vertical);

    Vec2 velocity;
    bool inertia = true;
    // The share of the velocity left after one second of gliding.
    float decelerationRate = 0.135f;
    std::function<void()> onBeginDrag;
    std::function<void()> onEndDrag;

    bool dragging() const { return dragging_; }
    // How far the content has moved from its rest position, in canvas units (0 at the top-left end).
    Vec2 scrollOffset() const;
    void setScrollOffset(Vec2 offset);

    void onPointer(const PointerEvent& event) override;

protected:
    // Once a frame, after the glide of that frame.
    virtual void afterFrame() {}
    // After every move of the content by a drag or a glide.
    virtual void moved() {}

private:
    void frame();
    void glide(float seconds);

    bool dragging_ = false;
    Vec2 draggedThisFrame_;
};

}  // namespace kav
