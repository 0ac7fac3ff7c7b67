#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sched/Routine.h"
#include "platform/sched/TaskOwner.h"
#include "platform/ui/Component.h"
#include "platform/ui/Placement.h"
#include "platform/ui/RectLayout.h"

namespace kav {

class Scene;

// One object of the scene graph: a rect with children and components.
class Node {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    std::string name;
    std::string tag;
    RectLayout rect;
    float alpha = 1.0f;  // multiplies down the tree
    // Draws (and takes taps) in its own layer: higher orders above lower ones, whatever the tree order.
    std::optional<int> sortingOrder;
    bool clipsChildren = false;
    bool surviveReload = false;

    Scene& scene() const { return *scene_; }
    Node* parent() const { return parent_; }

    bool activeSelf() const { return active_; }
    void setActive(bool active) { active_ = active; }
    bool activeInHierarchy() const;
    // Destroyed at the end of the frame, with its children; until then it takes no input and cannot be found.
    void destroy();
    bool destroyPending() const { return destroyPending_; }
    // Starts a routine owned by this node: it ends when the node is destroyed.
    void startRoutine(Routine routine, std::string routineName = "routine");

    Node& addChild(std::string childName);
    std::size_t childCount() const { return children_.size(); }
    Node* child(std::size_t index) const;
    Node* child(std::string_view childName) const;
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    void setParent(Node& newParent);
    void destroyChildren();
    bool isAncestorOf(const Node& other) const;

    // Finds a descendant by a path of names, "Footer/Library".
    Node* find(std::string_view path) const;
    // This node's path from the scene root, the form find() takes.
    std::string path() const;

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    template <class T>
    T* get() const {
        for (const auto& component : components_)
            if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

    // The rect in canvas units, after every ancestor's layout and scale.
    Rect canvasRect() const { return placement().canvasRect(); }
    // How this node's layout maps onto the canvas; its scale is what one unit of its children's layout spans.
    Placement placement() const;

private:
    friend class Scene;
    Node(Scene& scene, Node* parent, std::string name);
    void attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> detach();

    Scene* scene_;
    Node* parent_;
    bool active_ = true;
    bool destroyPending_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Node>> children_;
    // Last, so owned routines end before the children and components they may use.
    TaskOwner owned_;
};

}  // namespace kav
