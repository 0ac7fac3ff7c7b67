#pragma once

#include <functional>

#include "platform/ui/Component.h"
#include "platform/ui/Geometry.h"

namespace kav {

// Drags a content node inside its own node (which should clip its children). The content lives as long
// as the view: it is a descendant of the view's node. The content is kept over the view: it cannot be
// dragged past its ends, and content smaller than the view rests at the top-left.
class ScrollView : public Component {
public:
    explicit ScrollView(Node& content, bool horizontal = false, bool vertical = true)
        : horizontal(horizontal), vertical(vertical), content_(&content) {}

    bool horizontal;
    bool vertical;
    std::function<void(Vec2)> onValueChanged;  // the normalized position after each move

    Node& content() const { return *content_; }
    // 0..1 on each axis: 0 at the left or top end, 1 at the right or bottom end.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    void scrollBy(Vec2 delta);

    bool isRaycastTarget() const override { return true; }
    bool handlesPointer(PointerPhase phase) const override;
    void onPointer(const PointerEvent& event) override;

private:
    // How far the content may move on each axis (never negative).
    Vec2 travel() const;
    // How far the content has moved from its rest position on each axis.
    Vec2 offset() const;

    Node* content_;
};

}  // namespace kav
