/*
 * Chooses the first screen from a snapshot of inputs by an ordered chain of checks: the first
 * match wins and the library is the fallback.
 */
#include "core/HomeRoute.h"

namespace kav {
namespace {

constexpr int kFirstArrowStep = 3;
constexpr int kLastArrowStep = 4;

HomeRoute tutorialRoute(int step) {
    // The -1 test has to come before the next line, where -1 < 3 would send the player back into
    // the first chapter.
    if (step == -1 || step > kLastArrowStep) return {HomeRoute::Kind::TutorialLibrary, std::nullopt, {}};
    if (step < kFirstArrowStep) return {HomeRoute::Kind::TutorialChapter, std::nullopt, {}};
    // Step 3 points at the investments tab (footer child 1), step 4 at the cards tab (child 2).
    return {HomeRoute::Kind::TutorialLibrary, step - kFirstArrowStep + 1, {}};
}

}  // namespace

HomeRoute chooseHomeRoute(const HomeRouteInputs& inputs) {
    if (!inputs.hasStories) {
        if (inputs.notificationStory)
            return {HomeRoute::Kind::FirstStoryDeeplink, std::nullopt, *inputs.notificationStory};
        return {HomeRoute::Kind::FirstChapter, std::nullopt, {}};
    }
    // A skipped questionnaire outranks both a running tutorial and a notification.
    if (inputs.questionnaireSkipped) return {HomeRoute::Kind::Questionnaire, std::nullopt, {}};
    if (inputs.tutorialOngoing) return tutorialRoute(inputs.onBoardingStep);
    if (inputs.hasNotificationData) return {HomeRoute::Kind::Deeplink, std::nullopt, {}};
    return {HomeRoute::Kind::Library, std::nullopt, {}};
}

}  // namespace kav
