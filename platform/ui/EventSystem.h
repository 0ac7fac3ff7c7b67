#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/ui/Geometry.h"
#include "platform/ui/PointerEvent.h"

namespace kav {

class Component;
class InputField;
class Node;
class Scene;

// Turns pointer and keyboard input into events on nodes, through the same hit-test for a finger and a test.
class EventSystem {
public:
    explicit EventSystem(Scene& scene) : scene_(scene) {}

    // Canvas units; a move beyond this from the press starts a drag.
    static constexpr float dragThreshold = 12.0f;

    // The topmost raycast target under the point, or null.
    Node* hitTest(Vec2 position) const;

    void pointerDown(Vec2 position);
    void pointerMove(Vec2 position);
    void pointerUp(Vec2 position);
    // Press and release at one point: a click on what is there, if anything takes it.
    void tap(Vec2 position) {
        pointerDown(position);
        pointerUp(position);
    }

    InputField* focused() const { return focused_; }
    void focus(InputField* field);
    // Keyboard text for the focused field; while no field has the focus, keys pressed on the keyboard, which
    // behaviours read during the next frame.
    void typeText(std::string_view text);
    const std::string& keysTyped() const { return keysTyped_; }
    // The keys typed since the last frame become this frame's.
    void beginFrame() { keysTyped_ = std::exchange(keysQueued_, {}); }
    void backspace();
    void submit();

    // Drops every reference into a subtree that is being destroyed.
    void forget(const Node& subtree);

private:
    Component* handlerFor(Node* hit, PointerPhase phase) const;
    InputField* editableField();
    void send(Component* target, PointerPhase phase, Vec2 position, Vec2 delta);

    Scene& scene_;
    Component* pressed_ = nullptr;
    Component* clickTarget_ = nullptr;
    Component* dragTarget_ = nullptr;
    bool dragging_ = false;
    bool down_ = false;
    Vec2 pressPosition_;
    Vec2 lastPosition_;
    InputField* focused_ = nullptr;
    std::string keysQueued_;
    std::string keysTyped_;
};

}  // namespace kav
