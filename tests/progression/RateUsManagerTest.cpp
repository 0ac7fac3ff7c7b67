#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameFixture.h"
#include "core/RateUsGate.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/UtilityValues.h"
#include "platform/services/InAppReview.h"

namespace kav::test {
namespace {

constexpr const char* popupPath = "Game/RateUsPopup";
constexpr const char* storePage = "https://play.google.com/store/apps/details?id=com.velmora.kav";

struct RateUsManagerTest : GameFixture, ::testing::Test {
    RateUsManagerTest() {
        auto standIn = std::make_unique<StandInInAppReview>();
        // The runtime takes ownership on the next line; this plain pointer is usable only as long
        // as the runtime keeps that service.
        review = standIn.get();
        runtime.setReview(std::move(standIn));
        runtime.openWebPage = [this](const std::string& url) { opened.push_back(url); };
        startGame();
    }
    // Utility's values outlive a single test, and one test changes APP_REVIEWED, so they are put
    // back here.
    ~RateUsManagerTest() override { Utility::restoreDefaults(); }

    // The check after a chapter, with enough chapters to ask a player never asked.
    void askAfterAChapter() {
        game().checkRatingPopup(Utility::MINIMUM_COUNTER_REVIEW);
        driver.advance(1.1);
        ASSERT_TRUE(driver.visible(popupPath));
    }
    void press(const char* button) {
        ASSERT_EQ(driver.tap(std::string(popupPath) + "/Card/" + button), TapResult::Tapped);
        EXPECT_FALSE(driver.visible(popupPath));
    }
    std::string rating() { return runtime.preferences().getString(Utility::SHOW_RATING); }

    StandInInAppReview* review = nullptr;
    std::vector<std::string> opened;
};

TEST_F(RateUsManagerTest, TheCheckAsksAndEachAnswerMovesTheStoredRating) {
    game().checkRatingPopup(Utility::MINIMUM_COUNTER_REVIEW - 1);
    driver.advance(1.1);
    EXPECT_FALSE(driver.visible(popupPath)) << "too few chapters";
    // Putting the question off stores the UTC day of the year behind a prefix; the text is worked
    // out once for both cases that expect it.
    const std::string later = "6-" + std::to_string(utcDayOfYear(runtime.wallClock().utcNow()));
    const struct {
        const char* button;
        std::string stored;  // "0": the integer, never ask again
        bool opensTheStore;
    } cases[] = {{"Buttons/Later", later, false},
                 {"Close", later, false},
                 {"Buttons/Never", "0", false},
                 {"Buttons/Rate", "0", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Without this the answer of the previous case would decide whether the popup shows.
        runtime.preferences().deleteKey(Utility::SHOW_RATING);
        opened.clear();
        askAfterAChapter();
        press(c.button);
        // Read with -1 as the fallback, so a missing key cannot pass for a stored 0.
        if (c.stored == "0")
            EXPECT_EQ(runtime.preferences().getInt(Utility::SHOW_RATING, -1), 0);
        else
            EXPECT_EQ(runtime.preferences().getString(Utility::SHOW_RATING), c.stored);
        EXPECT_EQ(opened, c.opensTheStore ? std::vector<std::string>{storePage} : std::vector<std::string>{});
    }
    EXPECT_EQ(review->requests(), 0) << "without \"appReviewed\" the review prompt is never asked";
    // Builds on the last case, Rate, which left 0 stored: even 100 chapters do not bring the popup
    // back.
    game().checkRatingPopup(100);
    driver.advance(1.1);
    EXPECT_FALSE(driver.visible(popupPath)) << "rated: never asked again";
}

TEST_F(RateUsManagerTest, RatingThroughTheReviewPromptFallsBackToTheStorePage) {
    Utility::APP_REVIEWED = 1;
    // A token is asked for when the popup shows. If that fails, Rate asks once more, which makes 2
    // requests and 0 launches; if only the launch fails, the counts are 1 and 1. Both end on the
    // store page.
    const struct {
        const char* name;
        bool requestFails;
        bool launchFails;
        int requests, launches;
        bool opensTheStore;
    } cases[] = {
        {"the prompt shows", false, false, 1, 1, false},
        {"no token: asked again on rating, then the store", true, false, 2, 0, true},
        {"the launch fails: the store", false, true, 1, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto standIn = std::make_unique<StandInInAppReview>();
        review = standIn.get();
        runtime.setReview(std::move(standIn));
        // Failures are set before the popup shows, as the first request is made then.
        if (c.requestFails) review->failRequests("NETWORK_ERROR");
        if (c.launchFails) review->failLaunches("PLAY_STORE_NOT_FOUND");
        runtime.preferences().deleteKey(Utility::SHOW_RATING);
        opened.clear();
        askAfterAChapter();
        EXPECT_EQ(review->requests(), 1) << "each showing asks for a token";
        press("Buttons/Rate");
        EXPECT_EQ(review->requests(), c.requests);
        EXPECT_EQ(review->launches(), c.launches);
        EXPECT_EQ(opened, c.opensTheStore ? std::vector<std::string>{storePage} : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace kav::test
