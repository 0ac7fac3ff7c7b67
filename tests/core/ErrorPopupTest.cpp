/*
 * Checks the error popup over a small home screen: which text and buttons it shows, what each
 * button runs and what it blocks below it. All tests use one popup built by the fixture and change
 * it through displayErrorPop. The handlers append to a shared log, so its text tells which of them
 * ran, how often and in what order.
 */
#include "core/ErrorPopup.h"

#include <string>

#include "core/LoadingScreen.h"
#include "core/OverlayFixture.h"
#include "platform/ui/Text.h"

namespace kav::test {
namespace {

constexpr const char* closePath = "ErrorPopup/Card/Buttons/CloseButton";
constexpr const char* retryPath = "ErrorPopup/Card/Buttons/RetryButton";
constexpr const char* dynamicPath = "ErrorPopup/Card/Buttons/DynamicRetryButton";

struct ErrorPopupTest : OverlayFixture {
    // The handler writes to log, which is built after the popup. That works because the handler
    // runs only on a tap, when both exist.
    Node& popup = buildErrorPopup(root(), [this] { log += "retry;"; });
    std::string log;
};

TEST_F(ErrorPopupTest, ChildrenByIndexAreTheOnesCallersUse) {
    // Callers reach these nodes by position, so the order is part of the contract: the message is
    // the card's second child, the buttons its third, with Retry and DynamicRetry second and third
    // among them. A node inserted before one of them would shift what callers get.
    Node& card = *popup.child(0);
    EXPECT_EQ(card.child(1)->child(0)->get<Text>(), driver.find("ErrorPopup/Card/Message/Text")->get<Text>());
    EXPECT_EQ(card.child(2)->child(1), driver.find(retryPath));
    EXPECT_EQ(card.child(2)->child(2), driver.find(dynamicPath));
}

TEST_F(ErrorPopupTest, ShowsTheTextAndTheAskedButtonsSideBySide) {
    struct Case {
        bool retry;
        bool dynamic;
    };
    EXPECT_FALSE(driver.visible("ErrorPopup"));
    // The same popup goes through all four combinations without being hidden, so a button left
    // over from one case, such as Retry in the third, would be noticed.
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "retry " << c.retry << ", dynamic " << c.dynamic);
        const std::string text = c.retry ? "NO NETWORK CONNECTION DETECTED" : "ERROR TIMEOUT";
        displayErrorPop(popup, ErrorPop::SHOW, text, c.retry, c.dynamic, {});
        EXPECT_EQ(driver.text("ErrorPopup/Card/Message/Text"), text);
        EXPECT_TRUE(driver.visible(closePath));
        EXPECT_EQ(driver.visible(retryPath), c.retry);
        EXPECT_EQ(driver.visible(dynamicPath), c.dynamic);
        // Shown buttons sit inside the card without covering each other.
        const Rect card = driver.find("ErrorPopup/Card")->canvasRect();
        // Starts at the card's left edge and moves to the right edge of each visible button. Every
        // button must begin at or after it, which proves both the gaps and the order Close, Retry,
        // DynamicRetry.
        float right = card.x;
        for (const char* path : {closePath, retryPath, dynamicPath}) {
            if (!driver.visible(path)) continue;
            const Rect button = driver.find(path)->canvasRect();
            EXPECT_GE(button.x, right);
            EXPECT_LE(button.max().x, card.max().x);
            right = button.max().x;
        }
    }
    displayErrorPop(popup, ErrorPop::HIDE, "", ErrorPop::NO_RETRY, ErrorPop::NO_DYNAMIC_RETRY, {});
    EXPECT_FALSE(driver.visible("ErrorPopup"));
}

TEST_F(ErrorPopupTest, DynamicRetryRunsTheLatestActionGiven) {
    displayErrorPop(popup, ErrorPop::SHOW, "The content could not be loaded! Please retry", ErrorPop::NO_RETRY,
                    ErrorPop::DYNAMIC_RETRY, [this] { log += "a;"; });
    // The second action must replace the first and not join it: one tap then logs "b;" once and no
    // "a;".
    displayErrorPop(popup, ErrorPop::SHOW, "The content could not be loaded! Please retry", ErrorPop::NO_RETRY,
                    ErrorPop::DYNAMIC_RETRY, [this] { log += "b;"; });
    EXPECT_EQ(driver.tap(dynamicPath), TapResult::Tapped);
    // Shown again without an action: the previous handler stays.
    displayErrorPop(popup, ErrorPop::SHOW, "The content could not be loaded! Please retry", ErrorPop::NO_RETRY,
                    ErrorPop::DYNAMIC_RETRY, {});
    EXPECT_EQ(driver.tap(dynamicPath), TapResult::Tapped);
    // Hidden with an action: the handler is not replaced.
    displayErrorPop(popup, ErrorPop::SHOW, "UNKNOWN ERROR", ErrorPop::NO_RETRY, ErrorPop::NO_DYNAMIC_RETRY,
                    [this] { log += "c;"; });
    displayErrorPop(popup, ErrorPop::SHOW, "The content could not be loaded! Please retry", ErrorPop::NO_RETRY,
                    ErrorPop::DYNAMIC_RETRY, {});
    EXPECT_EQ(driver.tap(dynamicPath), TapResult::Tapped);
    // One "b;" for each of the three taps; a handler that was added, lost or replaced would change
    // this text.
    EXPECT_EQ(log, "b;b;b;");
}

TEST_F(ErrorPopupTest, RetryRunsTheTemplateHandlerAndOkCloses) {
    displayErrorPop(popup, ErrorPop::SHOW, "NO NETWORK CONNECTION DETECTED", ErrorPop::RETRY,
                    ErrorPop::NO_DYNAMIC_RETRY, {});
    // While the popup is open it swallows taps meant for the screen below.
    EXPECT_EQ(driver.tap("Home/Play"), TapResult::Blocked);
    EXPECT_EQ(driver.tap(retryPath), TapResult::Tapped);
    EXPECT_EQ(log, "retry;");
    // This tap succeeds only because Retry has left the popup open.
    EXPECT_EQ(driver.tap(closePath), TapResult::Tapped);
    EXPECT_FALSE(driver.visible("ErrorPopup"));
    EXPECT_EQ(driver.tap("Home/Play"), TapResult::Tapped);
    EXPECT_EQ(log, "retry;");
    // One press, from the tap after closing; the blocked tap did not count.
    EXPECT_EQ(playPresses, 1);
}

TEST_F(ErrorPopupTest, StaysReachableOverTheLoadingOverlay) {
    // Built after the popup, so only the layers keep the overlay below it.
    Node& overlay = buildLoadingScreen(root());
    displayLoadingScreen(overlay, *overlay.child("LoadingBar")->get<Image>(), Overlay::SHOW, Overlay::TRANSPARENT);
    displayErrorPop(popup, ErrorPop::SHOW, "NO NETWORK CONNECTION DETECTED", ErrorPop::RETRY,
                    ErrorPop::NO_DYNAMIC_RETRY, {});
    EXPECT_EQ(driver.tap(retryPath), TapResult::Tapped);
    EXPECT_EQ(driver.tap(closePath), TapResult::Tapped);
    EXPECT_EQ(log, "retry;");
    // Closing the popup does not lift the overlay, which blocks taps even when transparent.
    EXPECT_EQ(driver.tap("Home/Play"), TapResult::Blocked);
}

}  // namespace
}  // namespace kav::test
