#pragma once

#include "platform/media/Tween.h"
#include "platform/ui/Behaviour.h"

namespace kav {

class Animator;
class Button;
class Image;
class Node;
class Text;

// One choice slot of the line panel. Its appearance runs the "Appear" state of its animator; the reveal of the
// next slot waits until that has ended.
class ChoiceAnimationManager : public Behaviour {
public:
    static constexpr const char* kAppear = "Appear";
    static constexpr double kAppearSeconds = 0.25;

    bool nextBlocked = true;
    Button* button = nullptr;
    Node* gemsHolder = nullptr;
    Text* lineText = nullptr;
    Text* gemsText = nullptr;

    void awake() override;
    // Activates the slot and plays its appearance from transparent.
    void appear();
    void launchNextChoiceAnimation() { nextBlocked = false; }

private:
    Animator* animator_ = nullptr;
    Tween fade_;
};

}  // namespace kav
