#pragma once

#include <string_view>

#include "platform/media/Tween.h"
#include "platform/ui/Component.h"
#include "platform/ui/RectLayout.h"

namespace kav {

class Animator;
class Node;

// A treasure chest drawn from flat shapes, with its two moves: "idleChest" (a slow settle, the chest waiting) and
// "claimableChest" (a hop with the lid lifting and a glow behind it). Each move plays once and the chest then
// rests, so a still screen stays still.
class ChestPicture : public Component {
public:
    ChestPicture(Animator& animator, Node& body, Node& lid, Node& glow)
        : animator_(animator), body_(body), lid_(lid), glow_(glow) {}

    // Plays the named state on the chest's animator and moves the chest to match it.
    void play(std::string_view state);

private:
    Animator& animator_;
    Node& body_;
    Node& lid_;
    Node& glow_;
    Tween motion_;
};

// "Chest" under `parent`, laid out by `rect`: glow, body, lid, bands and lock. The Animator and the ChestPicture sit
// on the returned node.
Node& buildChestPicture(Node& parent, const RectLayout& rect);

}  // namespace kav
