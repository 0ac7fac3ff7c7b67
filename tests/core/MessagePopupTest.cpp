/*
 * Checks what the message popup shows for each category of message and what its watch-ad button
 * leads to. A test hands a message to the game, advances the driver's time through the opening and
 * reads the popup by node path. Layout comes first: the popup can be closed and the ad offered
 * once that is done, so most tests wait before they tap. The later tests play ads through the
 * fixture's ad player and count the callbacks run on the way out. Tests that loop over cases close
 * the popup after each one, because an open message holds back the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/tool/PictureEncoding.h"
#include "core/GameFlags.h"
#include "core/MessageFixture.h"
#include "core/RewardedAdManager.h"
#include "core/utility/PreferenceKeys.h"
#include "platform/data/Files.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "support/TempFolder.h"

namespace kav::test {
namespace {

constexpr const char* card = "Game/MessagePopup/Card/";

struct MessagePopupTest : MessageFixture {
    // The placeholder keeps a missing text apart from an empty one.
    std::string shownText(const std::string& part) { return driver.text(card + part).value_or("<none>"); }
    bool partShown(const std::string& part) { return driver.visible(card + part); }
    std::string animation() { return popup().mainPanelAnimator->state(); }
    float badgeLineGap() {
        const RectLayout& first = driver.find(std::string(card) + "BadgePanel/Grid/Line0")->rect;
        const RectLayout& second = driver.find(std::string(card) + "BadgePanel/Grid/Line1")->rect;
        return second.position.y - first.position.y - first.sizeDelta.y;
    }
    // The watch-ad label, or nothing when the row is hidden.
    std::optional<std::string> offer() {
        if (!driver.visible(adRowPath)) return std::nullopt;
        return driver.text(watchAdLabelPath);
    }
    // Waits first because a tap is ignored until the layout is done, then lets the rewards land so
    // that the message leaves the queue. A failed ASSERT here leaves this helper but not the
    // calling test.
    void closePopup() {
        waitForLayout();
        tapAnywhere();
        ASSERT_TRUE(landed());
    }
    int flyingCount() { return static_cast<int>(popup().flyers.size()); }
};

TEST_F(MessagePopupTest, LevelLayoutShowsOldAndNewLevelAndTheLastRow) {
    // Level 5 has a previous level to show; level 1 has none, so its old-level node must stay
    // hidden.
    for (const char* level : {"5", "1"}) {
        SCOPED_TRACE(level);
        MessageInfo info = message(MessageCategory::LEVEL, MessageType::LEVELUP_MINING, "LEVEL UP",
                                   {row("OLD INCOME", ResourceType::CASH, 10, true),
                                    {"NEW INCOME", ResourceType::CRYPTO, RewardValue("0.125/Hour", 0, false)}});
        info.level = level;
        info.message = "Your mine digs faster";
        game().showMessage(info);
        EXPECT_EQ(animation(), "Panel_Opening04");
        EXPECT_TRUE(partShown("LevelUpAnimation"));
        // The two steps bracket the moment the panel appears: still hidden at 0.4 s, shown and
        // closable at 0.6 s.
        driver.advance(0.4);
        EXPECT_FALSE(partShown("LevelPanel"));
        EXPECT_FALSE(popup().canClose);
        driver.advance(0.2);
        EXPECT_TRUE(partShown("LevelPanel"));
        EXPECT_TRUE(popup().canClose);
        EXPECT_EQ(title(), "LEVEL UP");
        // Converted to a string so that the characters are compared, not the pointers.
        EXPECT_EQ(partShown("LevelPanel/OldLevel"), std::string(level) != "1");
        if (std::string(level) == "5") {
            EXPECT_EQ(shownText("LevelPanel/OldLevel"), "4");
        }
        EXPECT_EQ(shownText("LevelPanel/NewLevel"), level);
        EXPECT_EQ(shownText("LevelPanel/Message"), "Your mine digs faster");
        // Of the two rows the last one is displayed.
        EXPECT_EQ(shownText("LevelPanel/Reward/Title"), "NEW INCOME");
        EXPECT_EQ(shownText("LevelPanel/Reward/Value"), "0.125/Hour");
        EXPECT_EQ(popup().levelUpIcon->spriteName, popup().ethereumIcon);
        // The first row is marked as flying, yet this layout sends nothing to the top bar.
        EXPECT_EQ(flyingCount(), 0);
        EXPECT_FALSE(offer());
        closePopup();
    }
}

TEST_F(MessagePopupTest, BadgeLayoutFillsTheGridTwoByTwoAndEveryRowFlies) {
    struct Case {
        int rows;
        const char* animation;
        float spacing;
    };
    // The cases sit on the borders between the animations: up to 4 rows, 5 and 6, and 7 or more.
    // Two rows share a line, so 5 and 6 rows both make three lines, which get the wider spacing.
    for (const Case& c :
         {Case{4, "Panel_Opening01", 20}, Case{5, "Panel_Opening02", 50}, Case{6, "Panel_Opening02", 50},
          Case{7, "Panel_Opening03", 20}, Case{10, "Panel_Opening03", 20}}) {
        SCOPED_TRACE(c.rows);
        std::vector<MessageReward> rows;
        for (int i = 0; i < c.rows; ++i)
            rows.push_back(row("ROW " + std::to_string(i), ResourceType::GEMS, 100 + i, i % 2 == 0));
        // Even rows are marked as flying and odd ones are not, so the flyer count below shows that
        // this layout ignores the mark.
        game().showMessage(message(MessageCategory::BADGE, MessageType::PURCHASE, "PURCHASE", rows));
        EXPECT_EQ(animation(), c.animation);
        EXPECT_FLOAT_EQ(badgeLineGap(), c.spacing);
        // At 0.25 s the panel is there without lines; at 0.35 s the first line has appeared and
        // the second has not.
        driver.advance(0.25);
        EXPECT_TRUE(partShown("BadgePanel"));
        EXPECT_FALSE(partShown("BadgePanel/Grid/Line0"));
        driver.advance(0.1);
        EXPECT_TRUE(partShown("BadgePanel/Grid/Line0/Cell1")) << "the first line after 0.3 s";
        EXPECT_FALSE(partShown("BadgePanel/Grid/Line1"));
        EXPECT_FALSE(popup().canClose);
        waitForLayout();
        EXPECT_TRUE(popup().canClose);
        // Goes through all ten cells, not just the filled ones. Row 4 is Line2/Cell0; with 5 rows
        // its neighbour Line2/Cell1 must stay hidden.
        for (int i = 0; i < 10; ++i) {
            const std::string cell =
                "BadgePanel/Grid/Line" + std::to_string(i / 2) + "/Cell" + std::to_string(i % 2) + "/";
            EXPECT_EQ(partShown(cell), i < c.rows) << i;
            if (i >= c.rows) continue;
            EXPECT_EQ(shownText(cell + "Title"), "ROW " + std::to_string(i));
            EXPECT_EQ(shownText(cell + "Value/Amount"), std::to_string(100 + i));
        }
        EXPECT_EQ(flyingCount(), c.rows) << "rows fly here whatever their flag says";
        EXPECT_EQ(popup().adsRewardList.size(), static_cast<std::size_t>(c.rows));
        closePopup();
    }
}

// The popup shows the picture of each name in its tables from its folder, and keeps the name; a picture goes when
// no screen shows it any more.
TEST_F(MessagePopupTest, ThePicturesShownAreTheLoadedSpritesOfTheirNames) {
    TempFolder folder;
    Picture dot;
    dot.width = dot.height = 1;
    // One white, opaque pixel: four bytes of 255.
    dot.rgba.assign(4, 255);
    for (const char* name : {"header_purchase", "reward_gems", "particle_gems"})
        ASSERT_TRUE(writeFileAtomic(folder.path() / (std::string(name) + ".png"), encodePng(dot)));
    // Set before the message is shown, so that its images are looked up in this folder.
    popup().pictures = std::make_shared<const SpriteFolder>(folder.path());
    game().showMessage(message(MessageCategory::NORMAL, MessageType::PURCHASE, "Welcome Reward",
                               {row("GEMS", ResourceType::GEMS, 25, true)}));
    waitForLayout();
    // The flyer is a child node of the reward picture, so it is reached from there.
    const Image& flyer = *popup().normalRewardPicture->node().child(0)->get<Image>();
    for (const Image* image :
         std::initializer_list<const Image*>{popup().mainImage, popup().normalRewardPicture, &flyer}) {
        ASSERT_NE(image->sprite, nullptr) << image->spriteName;
        // Compares pointers: the image must hold the very sprite the folder hands out, not an
        // equal copy.
        EXPECT_EQ(image->sprite, popup().pictures->find(image->spriteName)) << "one decoded copy while shown";
        EXPECT_NE(image->sprite->picture, nullptr);
    }
    EXPECT_EQ(popup().mainImage->spriteName, "header_purchase");
    EXPECT_EQ(popup().normalRewardPicture->spriteName, "reward_gems");
    EXPECT_EQ(flyer.spriteName, "particle_gems");
}

TEST_F(MessagePopupTest, NormalLayoutShowsItsMessageAndOnlyFlyingRowsFly) {
    MessageInfo info = message(MessageCategory::NORMAL, MessageType::TRADING_WIN, "YOU WON",
                               {row("NEW INCOME", ResourceType::CASH, 2400, true)});
    info.message = "The market went your way";
    game().showMessage(info);
    EXPECT_EQ(animation(), "Panel_Opening04");
    waitForLayout();
    EXPECT_EQ(shownText("NormalPanel/Message"), "The market went your way");
    EXPECT_TRUE(partShown("NormalPanel/Reward"));
    EXPECT_EQ(shownText("NormalPanel/Reward/Value"), "2400");
    EXPECT_EQ(flyingCount(), 1);
    closePopup();

    game().showMessage(message(MessageCategory::NORMAL, MessageType::TRADING_LOSS, "YOU LOST",
                               {row("REFUND", ResourceType::CASH, 500, false)}));
    waitForLayout();
    // The row is displayed in the same way, but its flying mark is false, so nothing goes to the
    // top bar.
    EXPECT_EQ(flyingCount(), 0);
    closePopup();

    // With neither text nor rows the popup opens with a different animation and is soon closable;
    // 0.25 s and 0.35 s bracket that moment.
    game().showMessage(message(MessageCategory::NORMAL, MessageType::CHAPTER_ADS, "CHAPTER COMPLETED"));
    EXPECT_EQ(animation(), "Panel_Opening01");
    driver.advance(0.25);
    EXPECT_FALSE(popup().canClose);
    driver.advance(0.1);
    EXPECT_TRUE(popup().canClose) << "closable 0.3 s after opening";
    EXPECT_FALSE(partShown("NormalPanel/Reward"));
    EXPECT_FALSE(partShown("CloseMark")) << "the close mark is for the story's bonus only";
}

TEST_F(MessagePopupTest, TheWatchAdButtonFollowsTheKindOfMessage) {
    using enum MessageType;
    const auto cash = [](bool flying) { return std::vector{row("CASH", ResourceType::CASH, 1000, flying)}; };
    // Two rows, to show which one the bonus is worked out on: the cases below expect 120, the
    // last, and not 400.
    const std::vector<MessageReward> trade = {row("BID AMOUNT", ResourceType::CASH, 400, true),
                                              row("TRADE PROFIT", ResourceType::CASH, 120, true)};
    struct Case {
        MessageCategory category;
        MessageType type;
        std::vector<MessageReward> rows;
        std::optional<std::string> offer;
        // The values expected in adsRewardList. They can be there without an offer, as with a
        // purchase.
        std::vector<std::int64_t> bonusOn;
    };
    // The type alone does not decide. A trading win gets an offer as a normal message and none as
    // a badge, and a normal trading loss gets one when it has a row that does not fly, but not
    // with a flying row or no row.
    const std::vector<Case> cases = {
        {MessageCategory::NORMAL, TRADING_WIN, cash(true), "Get +20%", {1000}},
        {MessageCategory::NORMAL, TRADING_LOSS, cash(false), "Retrieve 50%", {1000}},
        {MessageCategory::NORMAL, TRADING_LOSS, cash(true), std::nullopt, {1000}},
        {MessageCategory::NORMAL, TRADING_LOSS, {}, std::nullopt, {}},
        {MessageCategory::NORMAL, CHAPTER_ADS, {}, "Get Free Diamond", {}},
        {MessageCategory::NORMAL, ADS_CHOICES, {}, "Get Free Diamond", {}},
        {MessageCategory::NORMAL, PURCHASE, cash(true), std::nullopt, {1000}},
        {MessageCategory::BADGE, REAL_ESTATE_INCOME, cash(true), "Get +20%", {1000}},
        {MessageCategory::BADGE, CRYPTO_CONVERSION, cash(false), "Get +20%", {1000}},
        {MessageCategory::BADGE, INSTANT_TRADING_PROFIT, trade, "Get +50%", {120}},
        {MessageCategory::BADGE, INSTANT_TRADING_LOSS, trade, "Retrieve 50%", {120}},
        {MessageCategory::BADGE, OFFERWALL, cash(true), std::nullopt, {1000}},
        {MessageCategory::BADGE, TRADING_WIN, cash(true), std::nullopt, {1000}},
        {MessageCategory::LEVEL, LEVELUP_REAL_ESTATE, cash(false), std::nullopt, {}},
    };
    // No case taps the button, so the ad is not used up and one load serves the whole table.
    ads.load();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "category " << static_cast<int>(c.category) << ", type "
                                        << static_cast<int>(c.type) << ", rows " << c.rows.size());
        MessageInfo info = message(c.category, c.type, "T", c.rows);
        // Needed by the level message; the other layouts get it too.
        info.level = "2";
        game().showMessage(info);
        EXPECT_FALSE(offer()) << "not before the layout is done";
        waitForLayout();
        EXPECT_EQ(offer(), c.offer);
        EXPECT_EQ(popup().adsRewardList, c.bonusOn);
        // Each bonus value has a matching text, so the two lists must stay the same length.
        EXPECT_EQ(popup().adsRewardTextList.size(), c.bonusOn.size());
        closePopup();
    }
}

// Each case first sees the offer with every condition met, then breaks one condition and expects
// it gone. Without the first half, a popup that lacked the button for another reason would pass.
TEST_F(MessagePopupTest, NoOfferWithoutAnAdOrWhileThePlayerMayNotSeeAds) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture and get the test as an
        // argument.
        void (*set)(MessagePopupTest&);
    };
    const Case cases[] = {
        {"ads not allowed on the device", [](MessagePopupTest&) { MaxManager::Instance->adsAllowed = false; }},
        {"test group without ads",
         [](MessagePopupTest& t) { t.runtime.preferences().setInt(Utility::SHOW_ADS_AB_TEST, 0); }},
        {"tutorial", [](MessagePopupTest& t) { t.runtime.preferences().setInt(Utility::TUTORIAL_ON_GOING, 1); }},
        {"level too low", [](MessagePopupTest& t) { Utility::LEVEL_FOR_ADS = t.game().currentPlayer.level + 1; }},
        {"too few chapters",
         [](MessagePopupTest& t) { Utility::CHAPTERS_FOR_ADS = t.game().currentPlayer.chaptersCompleted + 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads.load();
        // Undoes what earlier cases set. Both values are static and outlive a test, which is why
        // the fixture's constructor sets them as well.
        Utility::CHAPTERS_FOR_ADS = Utility::LEVEL_FOR_ADS = -1;
        runtime.preferences().deleteKey(Utility::SHOW_ADS_AB_TEST);
        runtime.preferences().deleteKey(Utility::TUTORIAL_ON_GOING);
        game().showMessage(message(MessageCategory::NORMAL, MessageType::TRADING_WIN, "T"));
        waitForLayout();
        EXPECT_EQ(offer(), "Get +20%") << "offered with every condition met";
        closePopup();
        // The condition changes between two messages, after the first has closed, so the second is
        // laid out under it.
        c.set(*this);
        game().showMessage(message(MessageCategory::NORMAL, MessageType::TRADING_WIN, "T"));
        waitForLayout();
        EXPECT_FALSE(offer());
        closePopup();
    }
}

TEST_F(MessagePopupTest, AWatchedAdKeepsThePopupOpenUntilItEndsWithoutAReward) {
    struct Case {
        const char* name;
        bool failsToShow;
        // Ends the ad and returns whether that worked. For an ad that failed to show there is
        // nothing to end, so it just confirms that none is showing.
        bool (*end)(AdPlayer&);
    };
    const Case cases[] = {
        {"closed early", false, [](AdPlayer& a) { return a.close(); }},
        {"failed to show", true, [](AdPlayer& a) { return !a.showing(); }},
        {"rewarded, no bonus granted", false, [](AdPlayer& a) { return a.watchToEnd(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads.load();
        // Must be set before the tap, since it applies to the next attempt to show an ad.
        if (c.failsToShow) ads.network().failNextShow("NO_FILL");
        // The network's count runs on over the cases, so each compares with its own starting
        // value.
        const int shownBefore = ads.network().adsShown();
        int closes = 0;
        game().showMessage(message(MessageCategory::NORMAL, MessageType::TRADING_WIN, "T",
                                   {row("CASH", ResourceType::CASH, 50, true)}));
        // Set after showMessage, because the action goes to the message queued last.
        popup().closeAct = [&closes] { ++closes; };
        waitForLayout();
        ASSERT_EQ(driver.tap(watchAdPath), TapResult::Tapped);
        driver.frames(1);
        EXPECT_EQ(ads.network().adsShown(), shownBefore + (c.failsToShow ? 0 : 1));
        // The tap takes the button away, so the same message cannot start a second ad.
        EXPECT_FALSE(offer());
        EXPECT_EQ(ads.showing(), !c.failsToShow);
        if (!c.failsToShow) {
            EXPECT_FALSE(popup().canClose) << "no closing while the ad plays";
            // While the ad plays, the flag's data names the unit it was opened for.
            const std::string* unit = game().getFlagData(AD_UNIT);
            ASSERT_TRUE(unit);
            EXPECT_EQ(*unit, "stock_reward");
        }
        ASSERT_TRUE(c.end(ads));
        // Lets pending replies arrive before the flag and the popup are checked.
        driver.landReplies();
        EXPECT_FALSE(game().isFlagOn(AD_UNIT)) << "the tag goes with the ad, rewarded or not";
        tapAnywhere();
        EXPECT_TRUE(landed());
        // Exactly one close, whether the ad was shown or not.
        EXPECT_EQ(closes, 1);
        game().deleteFlag(AD_UNIT);
    }
}

// What the story player does after a rewarded choice: one continuation, whichever way the popup is left.
TEST_F(MessagePopupTest, TheStoryBonusOfferRunsItsContinuationOnce) {
    struct Case {
        const char* name;
        bool watch;
        std::optional<bool> rewarded;  // how the ad ends; nothing: it fails to show
    };
    const Case cases[] = {
        {"closed without watching", false, false},
        {"ad closed early", true, false},
        {"ad failed to show", true, std::nullopt},
        {"ad watched, bonus granted", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads.load();
        // Tests whether the optional is empty, not whether it holds false: an ad closed early has
        // a value and must still be shown.
        if (c.watch && !c.rewarded) ads.network().failNextShow("NO_FILL");
        int continued = 0;
        MessageInfo offerInfo = message(MessageCategory::NORMAL, MessageType::ADS_CHOICES, "BONUS UNLOCKED");
        offerInfo.message = "BOOST YOUR REWARD BY WATCHING A VIDEO!";
        game().showMessage(offerInfo);
        // Both actions raise the same counter, so a final 1 means that exactly one of them ran,
        // once.
        popup().closeAct = [&continued] { ++continued; };
        popup().rvButtonAct = [&continued] { ++continued; };
        ASSERT_TRUE(game().maxManager().IsRewardedAdReady(RVAdUnits::MESSAGE_RV));
        waitForLayout();
        EXPECT_TRUE(partShown("CloseMark"));
        EXPECT_EQ(offer(), "Get Free Diamond");
        if (c.watch) {
            ASSERT_EQ(driver.tap(watchAdPath), TapResult::Tapped);
            // An empty optional equals neither true nor false, so an ad that failed to show takes
            // neither branch.
            if (c.rewarded == true) {
                // The answer is in place before the ad ends, because finishing it is what asks the
                // server for the bonus.
                server().setSwitch("rewardPlayerViaRV", {Switch::ScriptAnswer{R"({"status":"succeeded","rewardValue":3})"}});
                ads.watchToEnd();
            } else if (c.rewarded == false) {
                ads.close();
            }
            driver.landReplies();
        }
        // The offer, or the diamonds that replace it 0.1 s later, is closed by a tap.
        driver.advance(0.2);
        // Two rounds at most: one for the offer and one for the diamonds that may follow. The loop
        // ends early once nothing is shown, and the check below catches a popup that is still
        // open.
        for (int i = 0; i < 2 && shown(); ++i) {
            waitForLayout();
            tapAnywhere();
            landed();
        }
        EXPECT_FALSE(shown());
        EXPECT_EQ(continued, 1);
        EXPECT_TRUE(game().messageQueue.empty());
    }
}

}  // namespace
}  // namespace kav::test
