#pragma once

#include "platform/media/Tween.h"
#include "platform/ui/Geometry.h"

namespace kav {

class Node;

// Punches the node's scale by `punch` and lets it swing back over `duration`: `vibrato` half swings that shrink
// to nothing, the ones against the punch `elasticity` (0..1) as far as the ones with it. It ends exactly at
// the scale the node had when the punch started. Targets {&node, "scale"}; the node must outlive the tween.
[[nodiscard]] Tween punchScale(Scheduler& scheduler, Node& node, Vec2 punch, double duration, int vibrato = 10,
                               float elasticity = 1.0f);

}  // namespace kav
