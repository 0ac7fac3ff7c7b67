/*
 * Moves a reward particle to the icon of its top-bar counter with two tweens, one for each axis.
 * Their different easing bends the path into a curve.
 */
#include "core/RewardFlight.h"

#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"

namespace kav {

Node* RewardFlight::counterIcon(const Scene& scene, ResourceType type) {
    // When several nodes carry the tag, the first one found is used.
    const std::vector<Node*> counters = scene.findWithTag(resourceTypeName(type));
    return counters.empty() ? nullptr : counters.front()->child("Icon");
}

RewardFlight RewardFlight::start(Node& particle, ResourceType type, double seconds) {
    RewardFlight flight;
    // The reset comes before the distance is measured, or a particle used before would be measured
    // from where it last stopped.
    particle.rect.position = {0, 0};
    flight.icon = counterIcon(particle.scene(), type);
    if (flight.icon == nullptr || particle.parent() == nullptr) return flight;
    // Measured on the canvas, moved in the units of the particle's parent.
    const Vec2 scale = particle.parent()->placement().scale;
    // A distance of 300 on the canvas under a parent scaled by 2 becomes a tween to 150.
    const Vec2 travel = flight.icon->canvasRect().center() - particle.canvasRect().center();
    Scheduler& scheduler = particle.scene().scheduler();
    // The steps hold the particle by reference, so it has to outlive the running tweens.
    flight.tweens.push_back(startTween(scheduler, {.from = 0.0f,
                                                   .to = travel.x / scale.x,
                                                   .duration = seconds,
                                                   .onStep = [&particle](float x) { particle.rect.position.x = x; }}));
    flight.tweens.push_back(startTween(scheduler, {.from = 0.0f,
                                                   .to = travel.y / scale.y,
                                                   .duration = seconds,
                                                   .ease = Ease::CubicIn,
                                                   .onStep = [&particle](float y) { particle.rect.position.y = y; }}));
    return flight;
}

}  // namespace kav
