#include "core/utility/LayoutHelpers.h"

#include "platform/ui/Node.h"
#include "platform/ui/ScrollView.h"

namespace kav::Utility {
namespace {

Vec2 currentSize(const Node& node) { return node.placement().local.size(); }

Vec2 pivotOnCanvas(const Node& node) {
    const Placement placed = node.placement();
    return placed.toCanvas(node.rect.pivotPoint(placed.local));
}

}  // namespace

// The layout keeps the pivot's place in `position`, so growing the size delta grows the rect around the pivot.
void SetSize(Node& node, Vec2 size) { node.rect.sizeDelta = node.rect.sizeDelta + (size - currentSize(node)); }

void SetWidth(Node& node, float width) { SetSize(node, {width, currentSize(node).y}); }

void SetHeight(Node& node, float height) { SetSize(node, {currentSize(node).x, height}); }

void SnapTo(const Node& target, const ScrollView& scrollView, Node& content) {
    // Layout is worked out whenever it is asked for, so there is nothing to bring up to date first.
    const float viewScale = scrollView.node().placement().scale.x;
    if (viewScale == 0.0f) return;
    content.rect.position.x = (pivotOnCanvas(content).x - pivotOnCanvas(target).x) / viewScale;
}

}  // namespace kav::Utility
