/*
 * Flattens the node tree into a list, parents before children, handing opacity, clip and sorting
 * order down, and then sorts it by order. The root itself gets no item.
 */
#include "platform/ui/DrawList.h"

#include <algorithm>

#include "platform/ui/Node.h"
#include "platform/ui/Placement.h"
#include "platform/ui/Scene.h"

namespace kav {

namespace {

struct Walk {
    std::vector<DrawItem>& items;

    void visit(const Node& node, const Placement& placed, float alpha, std::optional<Rect> clip, int order) {
        // Returning here leaves out the whole subtree.
        if (!node.activeSelf() || node.destroyPending()) return;
        const float opacity = alpha * node.alpha;
        const int ownOrder = node.sortingOrder.value_or(order);
        const Rect rect = placed.canvasRect();
        items.push_back({const_cast<Node*>(&node), rect, opacity, clip, ownOrder});
        // Narrowed after the node's own item is stored, so a node's clip affects its descendants
        // but not itself.
        if (node.clipsChildren) clip = clip ? clip->intersect(rect) : rect;
        for (const auto& child : node.children()) visit(*child, placed.child(child->rect), opacity, clip, ownOrder);
    }
};

}  // namespace

std::vector<DrawItem> buildDrawList(const Scene& scene) {
    std::vector<DrawItem> items;
    const Node& root = scene.root();
    const Placement top = Placement::root(scene.canvas().size());
    Walk walk{items};
    for (const auto& child : root.children()) walk.visit(*child, top.child(child->rect), 1.0f, std::nullopt, 0);
    // Must be stable: nodes of equal order keep their tree order.
    std::stable_sort(items.begin(), items.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.sortingOrder < b.sortingOrder; });
    return items;
}

}  // namespace kav
