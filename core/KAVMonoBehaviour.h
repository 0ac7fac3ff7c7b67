#pragma once

#include "platform/ui/Behaviour.h"

namespace kav {

// A panel that needs frames to set itself up; the panel switch waits until it says it is loaded.
class KAVMonoBehaviour : public Behaviour {
public:
    bool IsLoaded = false;
};

}  // namespace kav
