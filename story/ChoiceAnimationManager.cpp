/*
 * Fades a choice slot in with a tween while an animator state of equal length runs beside it; the
 * end of that state, not the tween's, clears nextBlocked.
 */
#include "story/ChoiceAnimationManager.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"

namespace kav {

void ChoiceAnimationManager::awake() {
    animator_ = &node().add<Animator>();
    animator_->addState(kAppear, kAppearSeconds);
    animator_->onEnd = [this](const std::string&) { launchNextChoiceAnimation(); };
}

// Needs awake to have run, which sets animator_.
void ChoiceAnimationManager::appear() {
    Node& slot = node();
    slot.setActive(true);
    slot.alpha = 0;
    fade_ = startTween(
        scene().scheduler(),
        {.from = 0, .to = 1, .duration = kAppearSeconds, .ease = Ease::CubicOut, .onStep = [&slot](float alpha) {
             slot.alpha = alpha;
         }});
    animator_->play(kAppear);
}

}  // namespace kav
