/*
 * Turns raw pointer and key input into events for components. A press looks up its press, click
 * and drag handlers once, and the later moves and the release go to those, wherever the pointer is
 * by then. Text goes to the focused field, or into a queue when there is none. forget() drops
 * references into a subtree, so no event goes to a component there.
 */
#include "platform/ui/EventSystem.h"

#include <cmath>

#include "platform/sched/Guarded.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"

namespace kav {

namespace {

bool isRaycastTarget(const Node& node) {
    for (const auto& component : node.components())
        if (component->isRaycastTarget()) return true;
    return false;
}

bool owns(const Node& subtree, const Component* component) {
    return component && (&component->node() == &subtree || subtree.isAncestorOf(component->node()));
}

}  // namespace

Node* EventSystem::hitTest(Vec2 position) const {
    const auto items = buildDrawList(scene_);
    // Walks from the front, so the topmost target wins. Nodes without a raycast target let the hit
    // through to what lies behind them.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->rect.contains(position) || (it->clip && !it->clip->contains(position))) continue;
        if (isRaycastTarget(*it->node)) return it->node;
    }
    return nullptr;
}

Component* EventSystem::handlerFor(Node* hit, PointerPhase phase) const {
    for (Node* node = hit; node; node = node->parent())
        for (const auto& component : node->components())
            if (component->handlesPointer(phase)) return component.get();
    return nullptr;
}

void EventSystem::send(Component* target, PointerPhase phase, Vec2 position, Vec2 delta) {
    if (!target) return;
    runGuarded("pointer handler", [&] { target->onPointer(PointerEvent{phase, position, delta}); });
}

void EventSystem::pointerDown(Vec2 position) {
    Node* hit = hitTest(position);
    down_ = true;
    dragging_ = false;
    pressPosition_ = lastPosition_ = position;
    pressed_ = handlerFor(hit, PointerPhase::Press);
    clickTarget_ = handlerFor(hit, PointerPhase::Click);
    dragTarget_ = handlerFor(hit, PointerPhase::BeginDrag);
    // Pressing the focused field keeps its focus; a press elsewhere ends the edit before the Press
    // event goes out.
    if (focused_ && clickTarget_ != focused_) focus(nullptr);
    send(pressed_, PointerPhase::Press, position, {});
}

void EventSystem::pointerMove(Vec2 position) {
    if (!down_) return;
    const Vec2 fromPress = position - pressPosition_;
    if (!dragging_ && dragTarget_ && std::hypot(fromPress.x, fromPress.y) >= dragThreshold) {
        dragging_ = true;
        send(dragTarget_, PointerPhase::BeginDrag, position, fromPress);
        // The first drag step also counts from the press, so the steps add up to the whole movement.
        lastPosition_ = pressPosition_;
    }
    // With a threshold of 10, a press at x = 0 and moves to 4, 12 and 15 send BeginDrag with 12,
    // then Drag with 12 and 3. Without the reset above, the first Drag would carry 8.
    if (dragging_) send(dragTarget_, PointerPhase::Drag, position, position - lastPosition_);
    lastPosition_ = position;
}

void EventSystem::pointerUp(Vec2 position) {
    if (!down_) return;
    // Done while down_ is still set, so the last stretch of movement counts and can itself start a
    // drag, which then rules out the click.
    pointerMove(position);
    down_ = false;
    send(pressed_, PointerPhase::Release, position, {});
    if (dragging_) {
        send(dragTarget_, PointerPhase::EndDrag, position, {});
    } else if (clickTarget_ && handlerFor(hitTest(position), PointerPhase::Click) == clickTarget_) {
        // The release has to lead to the same handler, not the same node: pressing a button's
        // label and letting go on its edge still clicks.
        send(clickTarget_, PointerPhase::Click, position, {});
    }
    pressed_ = clickTarget_ = dragTarget_ = nullptr;
    dragging_ = false;
}

void EventSystem::focus(InputField* field) {
    if (field == focused_) return;
    // focused_ changes before either field is told, so endEdit() already sees the new focus.
    InputField* previous = std::exchange(focused_, field);
    if (previous) previous->endEdit();
    if (field) field->beginEdit();
}

InputField* EventSystem::editableField() {
    // A field hidden while it had the focus ends its edit, as if the player had tapped elsewhere.
    if (focused_ && !focused_->node().activeInHierarchy()) focus(nullptr);
    return focused_;
}

void EventSystem::typeText(std::string_view text) {
    if (InputField* field = editableField())
        field->insert(text);
    else
        keysQueued_ += text;
}

void EventSystem::backspace() {
    if (InputField* field = editableField()) field->erasePrevious();
}

void EventSystem::submit() { focus(nullptr); }

void EventSystem::forget(const Node& subtree) {
    if (owns(subtree, pressed_) || owns(subtree, clickTarget_) || owns(subtree, dragTarget_)) {
        pressed_ = clickTarget_ = dragTarget_ = nullptr;
        // Losing one target drops the whole gesture: moves and the release are ignored until the
        // next press.
        down_ = dragging_ = false;
    }
    // The focus is cleared directly, without endEdit() on the field.
    if (owns(subtree, focused_)) focused_ = nullptr;
}

}  // namespace kav
