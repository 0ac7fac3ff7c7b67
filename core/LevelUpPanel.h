#pragma once

#include <cstdint>
#include <functional>

#include "platform/ui/Behaviour.h"

namespace kav {

class Text;

// The level-up panel as the game manager opens it: it writes the two levels and hands every tap on the panel to
// `move`, with the action the panel runs (with 0) once it has closed.
class LevelUpPanel : public Behaviour {
public:
    virtual void move(std::function<void(std::int32_t)> action) = 0;

    Text* previousLevelText = nullptr;
    Text* nextLevelText = nullptr;
};

}  // namespace kav
