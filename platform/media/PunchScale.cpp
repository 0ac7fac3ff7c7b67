#include "platform/media/PunchScale.h"

#include <cmath>
#include <map>
#include <memory>
#include <numbers>

#include "platform/ui/Node.h"

namespace kav {
namespace {

// How far from the rest scale the punch is at `progress`, as a fraction of the punch.
float swing(float progress, int vibrato, float elasticity) {
    const float wave = std::sin(std::numbers::pi_v<float> * static_cast<float>(vibrato) * progress);
    return (1.0f - progress) * (wave < 0.0f ? wave * elasticity : wave);
}

// The rest scale of each node being punched, alive as long as its punch. A punch that replaces one still
// swinging keeps the first one's rest, so quick repeated punches do not leave the node grown.
std::shared_ptr<const Vec2> restScale(const Node& node) {
    static std::map<const Node*, std::weak_ptr<const Vec2>> resting;
    std::erase_if(resting, [](const auto& entry) { return entry.second.expired(); });
    if (auto swinging = resting[&node].lock()) return swinging;
    auto rest = std::make_shared<const Vec2>(node.rect.scale);
    resting[&node] = rest;
    return rest;
}

}  // namespace

Tween punchScale(Scheduler& scheduler, Node& node, Vec2 punch, double duration, int vibrato, float elasticity) {
    return runTween(
        scheduler, duration,
        [&node, rest = restScale(node), punch, vibrato, elasticity](float progress) {
            node.rect.scale = progress >= 1.0f ? *rest : *rest + punch * swing(progress, vibrato, elasticity);
        },
        {}, TweenTarget{&node, "scale"});
}

}  // namespace kav
