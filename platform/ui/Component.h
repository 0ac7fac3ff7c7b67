#pragma once

#include "platform/sched/TaskOwner.h"
#include "platform/ui/PointerEvent.h"

namespace kav {

class Node;

// A part of a node: what it draws, what input it takes. Lives and dies with its node.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& node() const { return *node_; }

    // Whether a hit on this node's rect stops there (the way an opaque image stops a finger).
    virtual bool isRaycastTarget() const { return false; }
    // Whether this component takes pointer events of this phase; events go to the nearest node, from the
    // hit one up through its parents, that has such a component.
    virtual bool handlesPointer(PointerPhase) const { return false; }
    virtual void onPointer(const PointerEvent&) {}

    // Keeps a timer, frame callback or routine alive exactly as long as this component.
    void own(TaskHandle handle) { owned_.own(std::move(handle)); }

protected:
    Component() = default;

private:
    friend class Node;
    Node* node_ = nullptr;
    TaskOwner owned_;
};

}  // namespace kav
