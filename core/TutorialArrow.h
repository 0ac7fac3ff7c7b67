#pragma once

namespace kav {

class Node;

// The tutorial's pointer: an arrow over the control the player is to press. Taps pass through it.
Node& buildTutorialArrow(Node& parent);

}  // namespace kav
