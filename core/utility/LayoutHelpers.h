#pragma once

#include "platform/ui/Geometry.h"

namespace kav {
class Node;
class ScrollView;
}  // namespace kav

namespace kav::Utility {

// Resizes the node's rect to `size` (in its parent's units) around its pivot: the pivot stays where it is.
void SetSize(Node& node, Vec2 size);
// As SetSize, keeping the other dimension.
void SetWidth(Node& node, float width);
void SetHeight(Node& node, float height);

// Scrolls `content` (the scroll view's content) horizontally so that `target`, a node inside it, lands at the
// content's anchor point: the content's x becomes the content's pivot minus the target's pivot, both in the
// scroll view's units. The content's y is kept.
void SnapTo(const Node& target, const ScrollView& scrollView, Node& content);

}  // namespace kav::Utility
