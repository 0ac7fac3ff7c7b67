#include "platform/ui/Scene.h"

#include <utility>
#include <vector>

#include "platform/sched/Guarded.h"
#include "platform/ui/Behaviour.h"

namespace kav {

namespace {

template <class Visit>
void forEachNode(Node& node, const Visit& visit) {
    visit(node);
    for (const auto& child : node.children()) forEachNode(*child, visit);
}

// Collected before any is called: a callback may add nodes or components, which moves the tree's vectors.
std::vector<Behaviour*> behavioursIn(Node& node) {
    std::vector<Behaviour*> found;
    forEachNode(node, [&](Node& n) {
        for (const auto& component : n.components())
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) found.push_back(behaviour);
    });
    return found;
}

void callOnDestroy(Node& node) {
    for (Behaviour* b : behavioursIn(node)) runGuarded("onDestroy", [&] { b->onDestroy(); });
}

}  // namespace

Scene& Behaviour::scene() const { return node().scene(); }

void Behaviour::startRoutine(Routine routine, std::string name) {
    own(scene().scheduler().start(std::move(routine), std::move(name)));
}

Scene::Scene(Scheduler& scheduler)
    : scheduler_(scheduler), root_(std::unique_ptr<Node>(new Node(*this, nullptr, "root"))), events_(*this) {
    root_->rect = RectLayout::fill();
}

Scene::~Scene() {
    // Behaviours see onDestroy() even when the whole scene goes at once.
    callOnDestroy(*root_);
}

std::vector<Node*> Scene::findWithTag(std::string_view tag) const {
    std::vector<Node*> found;
    forEachNode(*root_, [&](Node& n) {
        if (n.tag == tag && n.activeInHierarchy()) found.push_back(&n);
    });
    return found;
}

void Scene::awaken(Behaviour& behaviour) {
    runGuarded("awake", [&] { behaviour.awake(); });
}

std::vector<Behaviour*> Scene::activeBehaviours() const {
    auto active = behavioursIn(*root_);
    std::erase_if(active, [](const Behaviour* b) { return !b->enabled || !b->node().activeInHierarchy(); });
    return active;
}

void Scene::update() {
    backPressed_ = std::exchange(backQueued_, false);
    events_.beginFrame();
    // Destruction waits for flushDestroyed(), so every pointer in the list stays valid through the pass.
    for (Behaviour* behaviour : activeBehaviours()) {
        if (!behaviour->enabled || !behaviour->node().activeInHierarchy()) continue;
        if (!behaviour->started_) {
            behaviour->started_ = true;
            if (!runGuarded("start", [&] { behaviour->start(); })) continue;
        }
        runGuarded("update", [&] { behaviour->update(); });
    }
}

void Scene::broadcastPause(bool paused) {
    for (Behaviour* behaviour : activeBehaviours())
        runGuarded("onApplicationPause", [&] { behaviour->onApplicationPause(paused); });
}

void Scene::broadcastQuit() {
    for (Behaviour* behaviour : activeBehaviours())
        runGuarded("onApplicationQuit", [&] { behaviour->onApplicationQuit(); });
}

void Scene::destroyNow(Node& node) {
    callOnDestroy(node);
    events_.forget(node);
    auto gone = node.detach();
}

void Scene::destroyQueued() {
    while (!doomed_.empty()) {
        // Keep only the topmost of each doomed subtree; the others go with it.
        std::vector<Node*> batch;
        for (Node* node : std::exchange(doomed_, {})) {
            bool covered = false;
            for (const Node* up = node->parent(); up && !covered; up = up->parent()) covered = up->destroyPending();
            if (!covered) batch.push_back(node);
        }
        // Mark every subtree of the batch before any onDestroy() runs, so one that destroys a node in any of
        // them queues nothing that is about to be freed.
        for (Node* node : batch) forEachNode(*node, [](Node& n) { n.destroyPending_ = true; });
        for (Node* node : batch) destroyNow(*node);
    }
}

void Scene::flushDestroyed() {
    if (std::exchange(reloadQueued_, false)) {
        for (const auto& child : root_->children())
            if (!child->surviveReload) child->destroy();
        destroyQueued();
        build();
    }
    destroyQueued();
}

void Scene::build() {
    if (builder_) runGuarded("scene build", [&] { builder_(*this); });
}

}  // namespace kav
