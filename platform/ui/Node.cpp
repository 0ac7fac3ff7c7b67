/*
 * Implements the scene tree: a node owns its children and components, and holds plain pointers to
 * its parent and scene. Moving a node hands its unique_ptr from one list to another, so its
 * address stays the same. Destruction is only marked here and queued with the scene, and lookups
 * by name and activity checks respect that mark at once.
 */
#include "platform/ui/Node.h"

#include <algorithm>
#include <cassert>

#include "platform/ui/Behaviour.h"
#include "platform/ui/Scene.h"

namespace kav {

Node::Node(Scene& scene, Node* parent, std::string name) : name(std::move(name)), scene_(&scene), parent_(parent) {}

Node::~Node() = default;

bool Node::activeInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->active_ || n->destroyPending_) return false;
    return true;
}

void Node::startRoutine(Routine routine, std::string routineName) {
    owned_.own(scene_->scheduler().start(std::move(routine), std::move(routineName)));
}

void Node::destroy() {
    // A second call does nothing, and neither does a call on a node without a parent, such as the
    // root.
    if (destroyPending_ || !parent_) return;
    destroyPending_ = true;
    scene_->queueDestroy(*this);
}

Node& Node::addChild(std::string childName) {
    children_.push_back(std::unique_ptr<Node>(new Node(*scene_, this, std::move(childName))));
    return *children_.back();
}

Node* Node::child(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }

// Skips nodes awaiting destruction, so a replacement with the same name is found at once. The
// overload by index does not skip them.
Node* Node::child(std::string_view childName) const {
    for (const auto& c : children_)
        if (c->name == childName && !c->destroyPending_) return c.get();
    return nullptr;
}

std::size_t Node::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& n) { return n.get() == this; });
    return static_cast<std::size_t>(it - siblings.begin());
}

void Node::setSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const std::size_t from = siblingIndex();
    // The index is the place in the finished list: moving A to 2 in A B C D gives B C A D. Larger
    // values mean the last place.
    index = std::min(index, siblings.size() - 1);
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

// Needs a parent. The caller must keep the result, because dropping it deletes the node and its
// subtree.
std::unique_ptr<Node> Node::detach() {
    auto& siblings = parent_->children_;
    const std::size_t index = siblingIndex();
    auto self = std::move(siblings[index]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(index));
    parent_ = nullptr;
    return self;
}

void Node::setParent(Node& newParent) {
    // Moving a node under itself or a descendant would make a cycle of owners.
    assert(parent_ && !isAncestorOf(newParent) && &newParent != this);
    auto self = detach();
    parent_ = &newParent;
    // The node becomes the last child. Its rect is unchanged and now resolves against the new
    // parent.
    newParent.children_.push_back(std::move(self));
}

void Node::destroyChildren() {
    for (const auto& c : children_) c->destroy();
}

bool Node::isAncestorOf(const Node& other) const {
    for (const Node* n = other.parent_; n; n = n->parent_)
        if (n == this) return true;
    return false;
}

Node* Node::find(std::string_view path) const {
    const Node* current = this;
    while (current && !path.empty()) {
        const std::size_t slash = path.find('/');
        // Without a slash, substr() takes the whole rest. "Footer/Library" looks up Footer, then
        // Library in it; an empty path gives this node.
        current = current->child(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(current);
}

std::string Node::path() const {
    // The root adds no name, so a path starts at one of its children, as find() called on the root
    // expects.
    if (!parent_) return {};
    const std::string above = parent_->path();
    return above.empty() ? name : above + "/" + name;
}

Placement Node::placement() const {
    std::vector<const Node*> chain;
    for (const Node* n = this; n->parent_; n = n->parent_) chain.push_back(n);
    Placement placed = Placement::root(scene_->canvas().size());
    // Applied from the top down, because each rect resolves against its parent's placement. The
    // root's own rect is not used; the canvas size stands in its place.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) placed = placed.child((*it)->rect);
    return placed;
}

void Node::attach(std::unique_ptr<Component> component) {
    component->node_ = this;
    Component& added = *component;
    components_.push_back(std::move(component));
    // Comes last, so the behaviour already has its node and is in the component list when it is
    // awakened.
    if (auto* behaviour = dynamic_cast<Behaviour*>(&added)) scene_->awaken(*behaviour);
}

}  // namespace kav
