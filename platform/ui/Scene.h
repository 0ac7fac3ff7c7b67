#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/sched/Scheduler.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Node.h"

namespace kav {

class Behaviour;

// The tree of nodes the game shows, with the behaviours' life cycle and the input that reaches them.
class Scene {
public:
    explicit Scene(Scheduler& scheduler);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Node& root() { return *root_; }
    const Node& root() const { return *root_; }
    Scheduler& scheduler() { return scheduler_; }
    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }
    EventSystem& events() { return events_; }

    Node* find(std::string_view path) const { return root_->find(path); }
    std::vector<Node*> findWithTag(std::string_view tag) const;

    // Starts behaviours that have not started and updates every active one. Nodes added meanwhile wait for
    // the next frame.
    void update();
    // Destroys the nodes whose destroy() was called, calling onDestroy() on their behaviours.
    void flushDestroyed();
    // The back key as a behaviour sees it during the frame after it was pressed.
    void pressBack() { backQueued_ = true; }
    bool backPressed() const { return backPressed_; }
    void broadcastPause(bool paused);
    void broadcastQuit();

    // What builds the first scene; reload() runs it again after destroying every top-level node that is not
    // marked to survive reloads (their routines end with them). The reload happens at the end of the frame.
    void setBuilder(std::function<void(Scene&)> builder) { builder_ = std::move(builder); }
    void build();
    void reload() { reloadQueued_ = true; }

private:
    friend class Node;
    void queueDestroy(Node& node) { doomed_.push_back(&node); }
    void awaken(Behaviour& behaviour);
    void destroyNow(Node& node);
    void destroyQueued();
    std::vector<Behaviour*> activeBehaviours() const;

    Scheduler& scheduler_;
    Canvas canvas_;
    std::unique_ptr<Node> root_;
    EventSystem events_;
    std::vector<Node*> doomed_;
    std::function<void(Scene&)> builder_;
    bool reloadQueued_ = false;
    bool backQueued_ = false;
    bool backPressed_ = false;
};

}  // namespace kav
