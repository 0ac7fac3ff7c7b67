#pragma once

#include <string>

#include "platform/ui/Behaviour.h"
#include "platform/ui/SingleInstance.h"

namespace kav {

// The offer-wall service's place in the game. There is no offer wall: it only remembers the player it would be
// for.
class IronSourceManager : public Behaviour, public SingleInstance<IronSourceManager> {
public:
    IronSourceManager() : SingleInstance(this, "offer-wall managers") {}

    void init() {}
    void setPlayerId(const std::string& id) { userId = id; }

    bool initialized = false;
    bool toBeSet = false;
    std::string userId;
};

}  // namespace kav
