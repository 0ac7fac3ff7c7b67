#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Behaviour.h"

namespace kav {

class Node;
class Text;

// The tutorial's narrator: a guide at the foot of the screen who says one line a tap.
class OnBoardingNarrator : public Behaviour {
public:
    // Shows the first line; each tap shows the next, and the tap after the last runs `afterLines`.
    void showLines(std::vector<std::string> lines, std::function<void()> afterLines);
    // A tap on the narrator.
    void next();

    Text* lineText = nullptr;

private:
    std::vector<std::string> lines_;
    std::size_t shown_ = 0;
    std::function<void()> afterLines_;
};

// "OnBoarding": the narrator over the whole screen, built hidden.
Node& buildOnBoardingNarrator(Node& parent);

}  // namespace kav
