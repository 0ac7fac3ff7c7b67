#pragma once

#include <optional>
#include <vector>

#include "platform/ui/Geometry.h"

namespace kav {

class Node;
class Scene;

// One active node as drawn: where it lands, how opaque it is after its ancestors, and the clip that its
// clipping ancestors put on it.
struct DrawItem {
    Node* node = nullptr;
    Rect rect;
    float alpha = 1.0f;
    std::optional<Rect> clip;
    int sortingOrder = 0;
};

// Every active node in drawing order, back to front: by sorting order (a node with an override and its
// subtree use the override; others inherit), then tree order. Hit-testing reads it front to back.
std::vector<DrawItem> buildDrawList(const Scene& scene);

}  // namespace kav
