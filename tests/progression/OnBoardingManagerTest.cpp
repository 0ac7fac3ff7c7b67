/*
 * Plays the guide's lines through the overlay and checks what a tap, a choice, an Arrows line and
 * Skip each lead to. A script is handed over together with a callback that only counts, and taps
 * then move it one line at a time. The tutorial key is removed at the start, so a test begins
 * outside the tutorial and sets the key itself when it needs Skip. Steps sent to analytics are
 * read back from a recorder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameFixture.h"
#include "core/utility/PreferenceKeys.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "progression/OnBoardingManager.h"
#include "support/RecordingServices.h"

namespace kav::test {
namespace {

constexpr const char* kOverlay = "Game/OnBoarding";

struct OnBoardingManagerTest : GameFixture, ::testing::Test {
    OnBoardingManagerTest() {
        startGame();
        runtime.preferences().deleteKey(Utility::TUTORIAL_ON_GOING);
    }

    OnBoardingManager& guide() { return *OnBoardingManager::Instance; }
    void speak(std::vector<std::string> lines) {
        game().showTheMan(std::move(lines), [this] { ++callbacks; });
        driver.frames(1);
    }
    // A failed assertion in here leaves only this helper, not the test that called it.
    void tapOn() {
        ASSERT_EQ(driver.tap(std::string(kOverlay) + "/TapArea"), TapResult::Tapped);
        driver.frames(1);
    }
    std::string line() { return driver.text(std::string(kOverlay) + "/Bubble/Line").value_or(""); }
    // Each step is compared as JSON text: the number 3 becomes 3, while a string would keep its
    // quotes.
    std::vector<std::string> tutorialSteps() const {
        std::vector<std::string> steps;
        for (const Json& step : analytics.recordsOf("tutorial")) steps.push_back(step["step"].dump());
        return steps;
    }

    // This initializer runs before the constructor body, so the recorder is in place when
    // startGame runs.
    RecordingAnalytics& analytics = recordAnalytics(runtime);
    int callbacks = 0;
};

TEST_F(OnBoardingManagerTest, LinesShowOneATapAndTheTapAfterTheLastRunsTheCallbackOnce) {
    speak({"one", "two"});
    EXPECT_TRUE(driver.visible(kOverlay));
    EXPECT_EQ(line(), "one");
    tapOn();
    EXPECT_EQ(line(), "two");
    EXPECT_EQ(callbacks, 0);
    tapOn();
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(driver.visible(kOverlay)) << "the callback decides what follows";
    // The step keeps counting past the script: two lines and three taps make it 3.
    tapOn();
    EXPECT_EQ(callbacks, 1) << "a tap with no callback set only counts the step up";
    EXPECT_EQ(guide().currentStep, 3);

    speak({});
    EXPECT_EQ(callbacks, 2) << "no lines: the callback runs at once";
    EXPECT_EQ(line(), "two") << "and the text stays";
}

TEST_F(OnBoardingManagerTest, AChoiceLineFillsItsSlotsAndSendsItsStepBeyondTheFirstLine) {
    struct Case {
        std::vector<std::string> lines;
        int taps;
        std::vector<std::string> steps;
    };
    // The text in front of the [ch:...] marks is the line, and each mark labels one button in
    // order. At index 0 no step is sent; at index 3 exactly one is, with the value 3, so the plain
    // lines before it send none.
    const std::vector<Case> cases = {
        {{"Pick one[ch:Yes][ch:No thanks]"}, 0, {}},
        {{"a", "b", "c", "Pick one[ch:Yes][ch:No thanks]"}, 3, {"3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taps);
        // Records pile up over the cases, so the list is emptied for the exact comparison below.
        analytics.records.clear();
        speak(c.lines);
        for (int i = 0; i < c.taps; ++i) tapOn();
        EXPECT_EQ(line(), "Pick one");
        EXPECT_EQ(driver.text(std::string(kOverlay) + "/Choices/Choice0/Label"), "Yes");
        EXPECT_EQ(driver.text(std::string(kOverlay) + "/Choices/Choice1/Label"), "No thanks");
        EXPECT_FALSE(driver.visible(std::string(kOverlay) + "/Choices/Choice2"));
        EXPECT_FALSE(driver.visible(std::string(kOverlay) + "/TapArea")) << "only a choice moves on";
        EXPECT_FALSE(driver.visible(std::string(kOverlay) + "/Bubble/Hint"));
        EXPECT_EQ(tutorialSteps(), c.steps);
    }
    // Cleared so that the choice has something to change.
    game().onBoardingFinsihed = false;
    ASSERT_EQ(driver.tap(std::string(kOverlay) + "/Choices/Choice1"), TapResult::Tapped);
    EXPECT_TRUE(game().onBoardingFinsihed) << "a choice ends the onboarding, whichever it is";
    EXPECT_FALSE(driver.visible(kOverlay));
    EXPECT_TRUE(driver.visible("Game/LoadingScreen"));
    EXPECT_EQ(tutorialSteps().back(), "-2");
}

TEST_F(OnBoardingManagerTest, AnArrowsLineStepsAsideUntilACallerMovesTheGuideOn) {
    // Arrows is an instruction, not text: the bubble goes, and the background's alpha is 1 instead
    // of the 128 of a spoken line.
    speak({"Look at this", "Arrows", "Well done"});
    tapOn();
    EXPECT_FALSE(driver.visible(std::string(kOverlay) + "/Bubble"));
    EXPECT_EQ(guide().backgroundImage->color.a, 1);
    EXPECT_EQ(driver.reach("Game/Footer/Shop"), TapResult::Tapped) << "the panel beneath takes taps";
    // Called directly, because taps now reach the panel below instead of the guide.
    guide().nextLine();
    driver.frames(1);
    EXPECT_EQ(line(), "Well done");
    EXPECT_EQ(guide().backgroundImage->color.a, 128);
    EXPECT_NE(driver.reach("Game/Footer/Shop"), TapResult::Tapped);
}

TEST_F(OnBoardingManagerTest, SkipEndsTheTutorialItsHighlightsAndOpensTheStarterOffer) {
    Preferences& preferences = runtime.preferences();
    speak({"outside the tutorial"});
    EXPECT_FALSE(driver.visible(std::string(kOverlay) + "/Skip")) << "nothing to skip";
    // Set before the next speak, since a script shown outside the tutorial offers no Skip.
    preferences.setInt(Utility::TUTORIAL_ON_GOING, 1);
    preferences.setInt(Utility::ON_BOARDING_STEP, 3);
    Node& investments = *game().footer->child(1);
    // Taken before the highlight is put on the node, to prove below that Skip leaves the same
    // order, including none at all.
    const std::optional<int> ownOrder = investments.sortingOrder;
    game().enforceClickToContinue(investments, false, 207);
    speak({"Ready to make a move?", "Let's go"});
    ASSERT_EQ(driver.tap(std::string(kOverlay) + "/Skip"), TapResult::Tapped);
    // Server replies are delivered before the end state is checked.
    driver.landReplies();
    driver.frames(2);
    EXPECT_FALSE(driver.visible(kOverlay));
    EXPECT_EQ(callbacks, 0) << "the rest of the lines is not spoken";
    EXPECT_FALSE(preferences.has(Utility::TUTORIAL_ON_GOING));
    EXPECT_FALSE(preferences.has(Utility::ON_BOARDING_STEP));
    EXPECT_FALSE(driver.visible("Game/InputBlocker"));
    EXPECT_EQ(investments.sortingOrder, ownOrder);
    EXPECT_EQ(investments.child("TutorialArrow"), nullptr);
    EXPECT_EQ(server().callCount("unlockStarterpack"), 1);
    // The reported step is 0 although 3 was stored as the onboarding step.
    EXPECT_EQ(tutorialSteps(), std::vector<std::string>{"0"});
}

}  // namespace
}  // namespace kav::test
