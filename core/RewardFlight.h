#pragma once

#include <vector>

#include "core/ResourceType.h"
#include "platform/media/Tween.h"

namespace kav {

class Node;
class Scene;

// A reward's particle on its way to the top-bar counter of its type (the counter tagged with the type's name).
struct RewardFlight {
    // Starts the particle from its place at rest (its layout's position zero) towards the counter's icon over
    // `seconds`: across linearly, down with a cubic ease-in. A type without a counter leaves it where it is.
    static RewardFlight start(Node& particle, ResourceType type, double seconds);
    // The icon of `type`'s counter, or null when the scene has none.
    static Node* counterIcon(const Scene& scene, ResourceType type);

    Node* icon = nullptr;  // where the particle lands; null when nothing flies
    std::vector<Tween> tweens;
};

}  // namespace kav
