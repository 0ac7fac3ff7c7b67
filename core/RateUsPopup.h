#pragma once

#include "platform/ui/Behaviour.h"

namespace kav {

// The rate-us popup as the game manager shows it (progression builds it): `init` runs each time it is shown.
class RateUsPopup : public Behaviour {
public:
    virtual void init() = 0;
};

}  // namespace kav
