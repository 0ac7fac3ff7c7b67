/*
 * Checks the special-offer popup with its starter and featured panels: what opens it, what it
 * displays and when it must stay shut. An offer arrives through an unlock call, a level-up flag or
 * a player result. Unlock calls are answered by the server, so replies have to be landed before
 * the popup is inspected, while a player result needs just a frame. Outcomes are read from the
 * popup's texts, the countdowns in timerSet and the unseen preferences.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameFixture.h"
#include "core/GameFlags.h"
#include "core/HomePanel.h"
#include "core/utility/PreferenceKeys.h"
#include "platform/ui/Node.h"

namespace kav::test {
namespace {

// Parent of both offer panels, so finding it hidden rules out either offer.
constexpr const char* kPopup = "Game/SpecialPop";
constexpr const char* kStarter = "Game/SpecialPop/StarterPackPanel";
constexpr const char* kFeatured = "Game/SpecialPop/FeaturedPackPanel";
// In milliseconds, the unit of the countdowns in timerSet and of expirationRemainingTime.
constexpr std::int64_t kHour = 3600 * 1000;

struct OfferPopupTest : GameFixture, ::testing::Test {
    OfferPopupTest() { startGame(); }

    // The featured unlock asks after a short wait under the overlay.
    void landUnlock() {
        // The order matters: the request goes out only after the wait, so landing replies first
        // would find nothing to land.
        driver.advance(0.3);
        driver.landReplies();
    }
    // The fallback turns a missing text into a readable mismatch instead of an access to an empty
    // optional.
    std::string text(const std::string& path) { return driver.text(path).value_or("<none>"); }
    // Builds the path of one value in a pack's column: cell(2, "Cash") reads
    // Packs/Pack2/Cash/Value below the starter panel.
    std::string cell(int pack, const char* part) {
        return text(std::string(kStarter) + "/Packs/Pack" + std::to_string(pack) + "/" + part + "/Value");
    }
    std::string featured(const char* row) { return text(std::string(kFeatured) + "/Contents/" + row + "/Value"); }
    int preference(const char* key) { return runtime.preferences().getInt(key); }
    // Makes the server answer the named script with result as JSON text. By default this holds for
    // one call; UntilCleared keeps it until clearSwitches.
    void answer(const char* script, const Json& result, Switch::Lasting lasting = Switch::Lasting::Once) {
        server().setSwitch(script, {Switch::ScriptAnswer{dumpJson(result)}, lasting});
    }
    // Starts from a complete successful reply and applies changes as a JSON merge patch: given
    // members replace those of the reply, and a null member is removed from it.
    static Json featuredReply(const Json& changes) {
        Json reply = {{"status", "succeeded"},
                      {"expirationRemainingTime", 48 * kHour},
                      {"new", true},
                      {"featuredPackInfo",
                       {{"itemId", "com.velmora.kav.featured.2"},
                        {"diamonds", 120},
                        {"extraDiamonds", 30},
                        {"cash", 0},
                        {"tickets", 10},
                        {"card", 1}}}};
        reply.merge_patch(changes);
        return reply;
    }
};

TEST_F(OfferPopupTest, ALevelUpOpensTheStarterOfferOnceWithItsPacksAndTimeLeft) {
    game().addOrUpdateFlag(LEVELUP_DATA, TextMap{{"unlockStarterPack", "1"}});
    game().unlockLevelupPacks();
    // The flag is consumed by the call itself, before any reply has landed.
    EXPECT_FALSE(game().isFlagOn(LEVELUP_DATA));
    driver.landReplies();
    ASSERT_TRUE(driver.visible(kStarter));
    EXPECT_FALSE(driver.visible(kFeatured));
    // The offer runs for 72 hours. With a moment already gone and seconds left out, that reads 2d
    // 23h 59min.
    EXPECT_EQ(text(std::string(kStarter) + "/Timer"), "ends in 2d 23h 59min (Purchase Limit: 1)");
    const struct {
        int pack;
        const char* discount;
        const char* diamonds;
        const char* tickets;
        const char* cash;
    } packs[] = {{1, "50% OFF!", "100", "5", "5000"},
                 {2, "60% OFF!", "250", "10", "15000"},
                 {3, "70% OFF!", "600", "25", "40000"}};
    for (const auto& p : packs) {
        EXPECT_EQ(cell(p.pack, "Discount"), p.discount) << p.pack;
        EXPECT_EQ(cell(p.pack, "Diamonds"), p.diamonds) << p.pack;
        EXPECT_EQ(cell(p.pack, "Tickets"), p.tickets) << p.pack;
        EXPECT_EQ(cell(p.pack, "Cash"), p.cash) << p.pack;
    }
    // The countdown runs while the reply is handled, so up to 2 seconds may be missing from the 72
    // hours.
    EXPECT_GE(game().timerSet.at("starterPackTimer"), 72 * kHour - 2000);
    ASSERT_TRUE(game().currentPlayer.starterPackInfo);
    EXPECT_EQ(game().currentPlayer.starterPackInfo->itemIds.size(), 3u);
    EXPECT_EQ(preference(Utility::STARTER_PACK_UNSEEN), 1);

    ASSERT_EQ(driver.tap(std::string(kStarter) + "/Close"), TapResult::Tapped);
    EXPECT_FALSE(driver.visible(kPopup));
    game().unlockStarterpack();
    driver.landReplies();
    EXPECT_FALSE(driver.visible(kPopup)) << "the starter offer opens once per player";
}

TEST_F(OfferPopupTest, AShortPackListFillsOnlyTheCellsItHas) {
    // Copies the first catalogue entry alone, so the list must hold at least one. Changing the
    // copy's discount leaves the game's own catalogue as it was.
    std::vector<ShopItem> packs(game().shopData.startePackItems.begin(), game().shopData.startePackItems.begin() + 1);
    packs[0].oCustomData.discount = 0.35f;
    // 61 seconds is just over a minute. The text drops seconds and leaves out empty days and
    // hours, hence "1min".
    game().showStarterpackPop(packs, 61 * 1000);
    driver.frames(1);
    EXPECT_EQ(cell(1, "Discount"), "35% OFF!");
    EXPECT_EQ(text(std::string(kStarter) + "/Timer"), "ends in 1min (Purchase Limit: 1)");
    EXPECT_FALSE(driver.visible(std::string(kStarter) + "/Packs/Pack2"));
    EXPECT_FALSE(driver.visible(std::string(kStarter) + "/Packs/Pack3"));
}

TEST_F(OfferPopupTest, WhileALevelUpsStoryPopupStandsTheStarterOfferWaitsForItToClose) {
    // The flag alone stands for the open story popup here. When the reply finds it, the flag is
    // cleared and the waiting offer is remembered in a preference instead.
    game().addOrUpdateFlag(NEXT_CHAPTER_POP_OPEN, 1);
    game().unlockStarterpack();
    driver.landReplies();
    EXPECT_FALSE(driver.visible(kPopup));
    EXPECT_FALSE(game().isFlagOn(NEXT_CHAPTER_POP_OPEN));
    EXPECT_EQ(preference(Utility::NEXT_CHAPTER_POP_OPEN_DELAYED), 1);

    // Closing the popup releases the waiting offer, which appears a frame later and takes its
    // preference away so that it is not shown again.
    game().shownPanel(PrefabType::LIBRARY)->closePopup();
    driver.frames(1);
    EXPECT_TRUE(driver.visible(kStarter));
    EXPECT_FALSE(runtime.preferences().has(Utility::NEXT_CHAPTER_POP_OPEN_DELAYED));
}

TEST_F(OfferPopupTest, AFeaturedPackShowsItsGoodsAndItsClaimOpensTheShop) {
    game().unlockFeaturedPack();
    landUnlock();
    ASSERT_TRUE(driver.visible(kFeatured));
    EXPECT_FALSE(driver.visible(kStarter));
    const FeaturedPackInfo& pack = game().currentPlayer.featuredPackInfo;
    EXPECT_FALSE(pack.itemId.empty());
    // Compares just the leading number, since the row may continue with a bonus, as in "120 + 30
    // bonus".
    EXPECT_EQ(featured("Diamonds").starts_with(std::to_string(pack.diamonds)), true) << featured("Diamonds");
    EXPECT_GE(game().timerSet.at("featuredPackTimer"), 48 * kHour - 2000);
    EXPECT_EQ(preference(Utility::FEATURED_PACK_UNSEEN), 1);

    ASSERT_EQ(driver.tap(std::string(kFeatured) + "/Claim"), TapResult::Tapped);
    // Waits for the panel itself instead of a fixed time, because the kind changes only once the
    // shop has loaded.
    driver.framesUntil([this] { return game().currentPrefabType == PrefabType::SHOP; });
    EXPECT_FALSE(driver.visible(kPopup));
    EXPECT_EQ(game().currentPrefabType, PrefabType::SHOP);

    game().unlockFeaturedPack();
    landUnlock();
    EXPECT_FALSE(driver.visible(kPopup)) << "the running pack is no new one";
}

TEST_F(OfferPopupTest, FeaturedRepliesWithoutTimeKeepTheCountdownAndNeverReaskEachSecond) {
    // A pack with no time left starts no countdown that would run out and ask again at once.
    answer("unlockFeaturedPack", featuredReply({{"expirationRemainingTime", 0}, {"new", false}}),
           Switch::Lasting::UntilCleared);
    game().unlockFeaturedPack();
    landUnlock();
    EXPECT_FALSE(game().timerSet.contains("featuredPackTimer"));
    // Landing the first reply may have written this key. With it deleted, its return would betray
    // another unlock.
    runtime.preferences().deleteKey(Utility::FEATURED_PACK_UNSEEN);
    // Long enough for several one-second ticks, and the lasting answer would serve every repeated
    // request in that time.
    driver.advance(5);
    driver.landReplies();
    EXPECT_FALSE(runtime.preferences().has(Utility::FEATURED_PACK_UNSEEN)) << "no unlock was asked again";
    server().clearSwitches();

    game().launchFeaturedPackTimer(5 * kHour);
    // The null removes the member, so this reply carries no time at all, unlike the zero above.
    // The five hours started by hand must survive it.
    answer("unlockFeaturedPack", featuredReply({{"expirationRemainingTime", nullptr}}));
    game().unlockFeaturedPack();
    landUnlock();
    ASSERT_TRUE(driver.visible(kFeatured)) << "the goods show, not an error";
    EXPECT_FALSE(driver.visible("Game/ErrorPopup"));
    EXPECT_EQ(featured("Diamonds"), "120 + 30 bonus");
    EXPECT_EQ(featured("Cards"), "1 collectible card");
    // The reply's cash is 0, and a row with nothing to give is hidden.
    EXPECT_FALSE(driver.visible(std::string(kFeatured) + "/Contents/Cash"));
    // Ten characters cover "ends in 4h" and leave out the minutes.
    EXPECT_EQ(text(std::string(kFeatured) + "/Timer").substr(0, 10), "ends in 4h");
    EXPECT_GE(game().timerSet.at("featuredPackTimer"), 5 * kHour - 3000) << "the running countdown goes on";
}

TEST_F(OfferPopupTest, AnUnlockThatFailsChangesNothing) {
    // Remembers whether a pack was there beforehand, so the last check catches one being added as
    // well as one being dropped.
    const auto starter = game().currentPlayer.starterPackInfo.has_value();
    server().setSwitch("unlockStarterpack", {Switch::ScriptError{"no offer"}});
    game().unlockStarterpack();
    driver.landReplies();
    EXPECT_TRUE(driver.visible("Game/ErrorPopup"));
    EXPECT_EQ(driver.text("Game/ErrorPopup/Card/Message/Text"), "UNKNOWN ERROR");
    // The other kind of failure: the script answers, but with a failed status. The time and the
    // new mark are filled in so that the status alone can hold the offer back.
    answer("unlockFeaturedPack", {{"status", "failed"}, {"expirationRemainingTime", 5000}, {"new", true}});
    game().unlockFeaturedPack();
    landUnlock();
    EXPECT_FALSE(driver.visible(kPopup));
    EXPECT_FALSE(game().timerSet.contains("starterPackTimer"));
    EXPECT_FALSE(game().timerSet.contains("featuredPackTimer"));
    EXPECT_EQ(game().currentPlayer.starterPackInfo.has_value(), starter);
}

TEST_F(OfferPopupTest, ANewOfferInThePlayerResultShowsAtStartUp) {
    game().getPlayerDataFromServer(
        playerResult(
            {{"starterPackCatalog", {{"status", "succeeded"}, {"expirationRemainingTime", 9 * kHour}, {"new", true}}}}),
        "7F3A91C2D4E5B6A8");
    driver.frames(1);
    EXPECT_TRUE(driver.visible(kStarter));
    EXPECT_EQ(text(std::string(kStarter) + "/Timer"), "ends in 8h 59min (Purchase Limit: 1)");

    Json featuredOnly = playerResult();
    // The outer object is the catalogue entry with its new mark; the inner one of the same name
    // holds the goods.
    featuredOnly["featuredPackInfo"]["new"] = true;
    // Set here so that the displayed 45 can be traced to this result, while the bonus of 10 comes
    // from the unchanged base result.
    featuredOnly["featuredPackInfo"]["featuredPackInfo"]["diamonds"] = 45;
    game().getPlayerDataFromServer(featuredOnly, "7F3A91C2D4E5B6A8");
    driver.frames(1);
    ASSERT_TRUE(driver.visible(kFeatured));
    EXPECT_EQ(featured("Diamonds"), "45 + 10 bonus") << "the pack this result brings";
}

}  // namespace
}  // namespace kav::test
