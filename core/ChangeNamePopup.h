#pragma once

#include <functional>

#include "platform/ui/Behaviour.h"

namespace kav {

// The change-name popup as the game core opens it: the player picks the public display name, and `action` (the
// opener's next step, such as the leaderboards) runs once the backend has taken it. Closing it runs nothing.
class ChangeNamePopup : public Behaviour {
public:
    std::function<void()> action;
};

}  // namespace kav
