/*
 * Runs chooseHomeRoute over a table of inputs, without a game or a scene, and checks the kind of
 * route, the footer arrow and the story id. Some rows meet several conditions at once, which pins
 * the order in which they are tried.
 */
#include <gtest/gtest.h>

#include "core/HomeRoute.h"

namespace kav {
namespace {

using Kind = HomeRoute::Kind;

TEST(HomeRoute, TheFirstCaseThatHoldsDecides) {
    struct Case {
        const char* name;
        HomeRouteInputs inputs;
        Kind kind;
        std::optional<int> arrow;
    };
    // Step -1 stands for no step. Steps 3 and 4 point the arrow at footer children 1 and 2, and
    // step 5 has no arrow. A skipped questionnaire beats the tutorial but not the lack of stories.
    const Case cases[] = {
        {"no stories", {false, false, -1, false, {}}, Kind::FirstChapter, {}},
        {"no stories, a story to open", {false, true, 0, true, "STORY_B"}, Kind::FirstStoryDeeplink, {}},
        {"tutorial without a step", {true, true, -1, false, {}}, Kind::TutorialLibrary, {}},
        {"tutorial step 0", {true, true, 0, false, {}}, Kind::TutorialChapter, {}},
        {"tutorial step 2", {true, true, 2, false, {}}, Kind::TutorialChapter, {}},
        {"tutorial step 3", {true, true, 3, false, {}}, Kind::TutorialLibrary, 1},
        {"tutorial step 4", {true, true, 4, false, {}}, Kind::TutorialLibrary, 2},
        {"tutorial step 5", {true, true, 5, false, {}}, Kind::TutorialLibrary, {}},
        {"tutorial beats a deep link", {true, true, 5, true, "STORY_B"}, Kind::TutorialLibrary, {}},
        {"deep link", {true, false, -1, true, {}}, Kind::Deeplink, {}},
        {"library", {true, false, 5, false, {}}, Kind::Library, {}},
        {"skipped the questionnaire", {true, false, -1, false, {}, true}, Kind::Questionnaire, {}},
        {"skipped it, in the tutorial", {true, true, 3, false, {}, true}, Kind::Questionnaire, {}},
        {"skipped it, no stories yet", {false, false, -1, false, {}, true}, Kind::FirstChapter, {}},
    };
    for (const Case& c : cases) {
        const HomeRoute route = chooseHomeRoute(c.inputs);
        EXPECT_EQ(route.kind, c.kind) << c.name;
        EXPECT_EQ(route.arrowFooterChild, c.arrow) << c.name;
    }
    // Checked apart, since the table compares only kind and arrow.
    EXPECT_EQ(chooseHomeRoute({false, false, -1, true, "STORY_B"}).storyId, "STORY_B");
}

}  // namespace
}  // namespace kav
