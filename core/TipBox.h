#pragma once

#include "platform/ui/RectLayout.h"

namespace kav {

class Node;

// A small light box with one line of text that says why a control does not open yet; hidden until shown.
Node& buildTipBox(Node& parent, const char* name, RectLayout rect);

}  // namespace kav
