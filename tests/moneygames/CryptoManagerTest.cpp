#include "moneygames/CryptoManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "backend/CryptoFacility.h"
#include "core/GameFixture.h"
#include "core/GameFlags.h"
#include "core/ResourceType.h"
#include "core/utility/PreferenceKeys.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "support/RecordingServices.h"

namespace kav::test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kPanel = "Game/MainPanel/CryptoMiningPanel/";
constexpr const char* kPopupTitle = "Game/MessagePopup/Card/Message/Text";

// The game and the stand-in on one calendar clock, at the start of an hour, with a player past the tutorial.
struct CryptoManagerTest : GameFixture, ::testing::Test {
    // The reference member has to be bound here, which also puts the recorder in place before
    // SetUp() starts the game.
    CryptoManagerTest() : analytics(recordAnalytics(runtime)) {}

    void SetUp() override {
        wallClock->advance(std::chrono::sys_days{std::chrono::year{2026} / 3 / 1}.time_since_epoch() + 10h);
        // Set before startGame(), so that whatever the server stamps during the start is already
        // on the game's clock.
        server().setClock([this] { return wallClock->utcNow(); });
        startGame();
        ASSERT_TRUE(homeShown);
        runtime.preferences().deleteKey(Utility::TUTORIAL_ON_GOING);
    }

    // Opens the panel as the hub does, with `map` as the "checkCryptoStatus" answer; or, without one, as a panel
    // opened with no answer in hand.
    void open(const Json* map = nullptr) {
        // The flag must be set before the panel is shown, because the panel takes its first
        // figures from it and clears it.
        if (map != nullptr) game().addOrUpdateFlag(CRYPTO_DATA, *map);
        game().showPrefab(PrefabType::CRYPTOMINING);
        ASSERT_TRUE(driver.framesUntil([this] { return CryptoManager::Instance && CryptoManager::Instance->IsLoaded; }));
        driver.advance(0.6);  // the panel switch's loading screen goes
    }

    // Remaining time, upgrade cost and production are strings in this answer, while the cryptoInfo
    // fields are numbers. The cost of 8000000000 does not fit in 32 bits, so a narrowed conversion
    // would show up on the label.
    static Json status(int level, double ether, int price, int remaining = 1800) {
        return {{"status", "succeeded"},
                {"cryptoInfo",
                 {{"etherumPrice", price}, {"facilityLevel", level}, {"cryptoAmount", ether}, {"lastTimeCollected", 0}}},
                {"remainingTimeToCollect", std::to_string(remaining)},
                {"nextUpgradeCost", "8000000000"},
                {"production", "0.125"}};
    }

    bool popupShows(const std::string& title) {
        return driver.visible("Game/MessagePopup") && driver.text(kPopupTitle) == title;
    }
    std::string text(const std::string& part) { return driver.text(kPanel + part).value_or("<none>"); }
    // Dereferences the node and its component unchecked, so the part must exist and carry a
    // Button.
    Button& button(const std::string& part) { return *driver.find(kPanel + part)->get<Button>(); }
    Image& face(const std::string& part) { return *driver.find(kPanel + part + "/Face")->get<Image>(); }
    std::int64_t nowSeconds() const {
        return std::chrono::duration_cast<std::chrono::seconds>(wallClock->utcNow().time_since_epoch()).count();
    }
    // Returns -1 when there is no record or no CS entry, so a failed lookup cannot pass for an
    // empty purse.
    std::int64_t backendCash() {
        std::optional<Json> record = server().playerRecord(game().currentPlayer.id);
        return record ? (*record)["Record"]["virtualCurrency"].value("CS", std::int64_t{-1}) : -1;
    }
    bool eventLogged(const std::string& name) {
        for (const auto& event : analytics.events)
            if (event.name == name) return true;
        return false;
    }
    // Searches from the newest event back. The fallback is static because the function returns a
    // reference, which must outlive the call.
    const Json& lastEvent(const std::string& name) {
        for (auto it = analytics.events.rbegin(); it != analytics.events.rend(); ++it)
            if (it->name == name) return it->parameters;
        static const Json none;
        return none;
    }

    RecordingAnalytics& analytics;
};

TEST_F(CryptoManagerTest, TheAnswerInTheFlagFillsThePanelAndSetsItsButtons) {
    struct Case {
        int level;
        double ether;
        int price;
        const char* stock;
        const char* sellValue;
        bool sellable, upgradable;
    };
    // The sale value is ether times price with the fraction cut off: 0.0009 * 1000 = 0.9 gives 0
    // and disables Sell, although the stock is rounded up to 0.001. A product a hair below 1 or
    // 9999 would show as 0 or 9998, so those rows also guard the arithmetic. From 10000 on the
    // label is shortened to 10K. Upgrading is possible at level 14 and no longer at 15.
    const Case cases[] = {{14, 0.0009, 1000, "0.001", "0", false, true},  // 0.9 cash is cut to 0
                          {15, 0.001, 1000, "0.001", "1", true, false},
                          {3, 9.999, 1000, "9.999", "9999", true, true},
                          {3, 10.0, 1000, "10.000", "10K", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const Json map = status(c.level, c.ether, c.price);
        open(&map);
        EXPECT_FALSE(game().isFlagOn(CRYPTO_DATA)) << "read once";
        EXPECT_EQ(text("Facility/Level/Value"), std::to_string(c.level));
        EXPECT_EQ(text("Stats/Ether/Value"), c.stock);
        EXPECT_EQ(text("Stats/Price/Value"), std::to_string(c.price));
        EXPECT_EQ(text("Stats/Production/Value"), "0.125/HOUR");
        EXPECT_EQ(text("Upgrade/Cost"), "8000000000") << "a 64-bit price";
        EXPECT_EQ(text("Sell/Content/Value"), c.sellValue);
        EXPECT_EQ(button("Sell").interactable, c.sellable);
        EXPECT_EQ(face("Sell/Content").material, c.sellable ? ImageMaterial::Normal : ImageMaterial::Grey);
        EXPECT_EQ(button("Upgrade").interactable, c.upgradable);
        EXPECT_EQ(face("Upgrade").material, c.upgradable ? ImageMaterial::Normal : ImageMaterial::Grey);
        EXPECT_EQ(game().currentPlayer.cryptoInfo.facilityLevel, c.level);
        // The preference holds the moment at which collection is due, not the time left, so it is
        // the current time plus the answer's 1800 seconds.
        EXPECT_EQ(runtime.preferences().getString(Utility::CRYPTO_COLLECTION_TIMESTAMP),
                  std::to_string(nowSeconds() + 1800));
        EXPECT_EQ(text("Timer/Value"), "30min 0s");
    }
    EXPECT_TRUE(eventLogged("mining_opened"));
}

// The countdown asks the backend when it ends, also when a pause took the time away; the backend's answer starts it
// again (the stand-in's player is at level 1, not at the answer's level 14).
TEST_F(CryptoManagerTest, TheCountdownAsksTheBackendWhenItEndsAndStartsAgainFromTheAnswer) {
    struct Case {
        int remaining;
        std::chrono::seconds paused;
        int stepsBeforeAsking;
    };
    // The first case asks at once, the second after three steps of one second. In the third the
    // pause outlasts the countdown: 60 - 100 leaves -40, and the next step has to ask even though
    // the count never stood at exactly 0.
    for (const Case& c : {Case{0, 0s, 0}, Case{3, 0s, 3}, Case{60, 100s, 1}}) {
        SCOPED_TRACE(c.remaining);
        const Json map = status(14, 0, 1000, c.remaining);
        open(&map);
        if (c.paused > 0s) {
            runtime.setPaused(true);
            wallClock->advance(c.paused);
            runtime.setPaused(false);
            EXPECT_EQ(CryptoManager::Instance->remainingSeconds, c.remaining - c.paused.count());
        }
        for (int step = 0; step < c.stepsBeforeAsking; ++step) {
            EXPECT_EQ(text("Facility/Level/Value"), "14") << step;
            driver.advance(1.0);
        }
        ASSERT_TRUE(driver.framesUntil([this] { return text("Facility/Level/Value") == "1"; }));
        const int remaining = CryptoManager::Instance->remainingSeconds;
        EXPECT_GT(remaining, 0);
        // The bar shows the share of an hour that is left: 1800 seconds would fill half of it.
        EXPECT_LE(remaining, 3600);
        EXPECT_FLOAT_EQ(driver.find(std::string(kPanel) + "Timer/Bar")->get<Image>()->fillAmount,
                        static_cast<float>(remaining) / 3600);
    }
}

TEST_F(CryptoManagerTest, AnUpgradeIsPaidAtOnceAndTheBackendsAnswerShowsTheNewLevel) {
    open();  // no answer in hand: the panel asks for one
    ASSERT_TRUE(driver.framesUntil([this] { return text("Upgrade/Cost") == std::to_string(facilityUpgradeCost(1)); }));
    const std::int64_t cash = game().currentPlayer.cash;
    ASSERT_GE(cash, facilityUpgradeCost(1));
    ASSERT_EQ(driver.tap(std::string(kPanel) + "Upgrade"), TapResult::Tapped);
    // No frame has run since the tap, so this sees the charge made before the backend answers.
    EXPECT_EQ(game().currentPlayer.cash, cash - facilityUpgradeCost(1)) << "taken at once";
    ASSERT_TRUE(driver.framesUntil([this] { return text("Facility/Level/Value") == "2"; }));
    EXPECT_EQ(text("Upgrade/Cost"), std::to_string(facilityUpgradeCost(2)));
    // The game and the backend each subtract the cost on their own; equal sums show that it was
    // not taken twice.
    EXPECT_EQ(backendCash(), game().currentPlayer.cash);
    ASSERT_TRUE(driver.framesUntil([this] { return popupShows("Upgrade"); }));
    const Json& upgrade = lastEvent("mining_upgrade");
    // The event carries the level reached, 2, while the cost is that of leaving level 1.
    EXPECT_EQ(upgrade.value("upgrade_number", 0), 2);
    EXPECT_EQ(upgrade.value("cash_spent", std::int64_t{0}), facilityUpgradeCost(1));
    EXPECT_GT(game().currentPlayer.dailyIncome, 0);
    EXPECT_EQ(analytics.payments.back(), "-" + std::to_string(facilityUpgradeCost(1)) + " cash mining_mining");
}

TEST_F(CryptoManagerTest, ARefusedUpgradeGivesBackWhatTheGateTook) {
    open();
    ASSERT_TRUE(driver.framesUntil([this] { return text("Facility/Level/Value") == "1"; }));
    const std::int64_t cash = game().currentPlayer.cash;
    // The prepared answer replaces the script's own, so the backend takes no cash. The game has
    // already taken the price at the tap and must put it back in the player's record and on the
    // top bar.
    server().setSwitch("upgradeCryptoFacility", {Switch::ScriptAnswer{R"({"status": "maxLevel"})"}});
    ASSERT_EQ(driver.tap(std::string(kPanel) + "Upgrade"), TapResult::Tapped);
    driver.landReplies();
    driver.advance(0.5);
    EXPECT_EQ(game().currentPlayer.cash, cash);
    EXPECT_EQ(driver.text("Game/TopBar/Cash/Value"), std::to_string(cash));
    EXPECT_EQ(text("Facility/Level/Value"), "1");
    EXPECT_EQ(backendCash(), cash);
}

// Leaving while the gate's popup asks for gems, then buying: the upgrade they paid for still happens.
TEST_F(CryptoManagerTest, GemsBoughtAfterThePanelWasLeftStillPayForTheUpgrade) {
    open();
    ASSERT_TRUE(driver.framesUntil([this] { return text("Facility/Level/Value") == "1"; }));
    // A negative amount takes cash away. What is taken is everything above the cost less 100, so
    // the player ends up exactly 100 short and the tap brings up the popup for missing resources.
    game().consumeResources(ResourceType::CASH, -(game().currentPlayer.cash - (facilityUpgradeCost(1) - 100)));
    ASSERT_EQ(driver.tap(std::string(kPanel) + "Upgrade"), TapResult::Tapped);
    ASSERT_TRUE(driver.framesUntil([this] { return driver.visible("Game/MissingResourcesPopup"); }));
    game().showPrefab(PrefabType::INVESTMENTS);
    driver.advance(1.0);
    // With the panel gone, the purchase has to finish the upgrade without it; that is why the
    // player's data is checked next, not a label.
    ASSERT_EQ(CryptoManager::Instance, nullptr);
    ASSERT_EQ(driver.tap("Game/MissingResourcesPopup/Card/Buttons/BuyButton"), TapResult::Tapped);
    ASSERT_TRUE(driver.framesUntil([this] { return game().currentPlayer.cryptoInfo.facilityLevel == 2; }));
    EXPECT_EQ(server().callCount("upgradeCryptoFacility"), 1);
}

// Selling after two hours of mining: the popup's cash flies to the top bar; a reply that comes after the panel was
// left still lands in the record and its popup.
TEST_F(CryptoManagerTest, SoldEtherFliesToTheCashCounterEvenAfterThePanelWasLeft) {
    for (const bool leaveFirst : {false, true}) {
        SCOPED_TRACE(leaveFirst);
        // Two hours of mining leave something to sell in both rounds, since the first round sells
        // the whole stock.
        wallClock->advance(2h);
        open();
        ASSERT_TRUE(driver.framesUntil([this] { return text("Sell/Content/Value") != "0"; }));
        const std::int64_t cash = game().currentPlayer.cash;
        // stoll stops at the first character that is no digit, so a label of 10K would be read as
        // 10. The stock sold here has to be worth less than 10000.
        const std::int64_t sellValue = std::stoll(text("Sell/Content/Value"));
        if (leaveFirst) server().setSwitch("convertCrypto", {Switch::Hold{}});
        ASSERT_EQ(driver.tap(std::string(kPanel) + "Sell"), TapResult::Tapped);
        if (leaveFirst) {
            // Waits until the request has reached the server, so the panel is left while the reply
            // is truly outstanding. The hold has to be set before the tap for the same reason.
            ASSERT_TRUE(server().awaitHeld("convertCrypto", 5s));
            game().showPrefab(PrefabType::INVESTMENTS);
            driver.frames(2);
            ASSERT_EQ(CryptoManager::Instance, nullptr);
            server().release("convertCrypto");
        }
        ASSERT_TRUE(driver.framesUntil([this] { return popupShows("CONVERSION COMPLETED"); }));
        EXPECT_EQ(game().currentPlayer.cryptoInfo.cryptoAmount, 0.0f);
        EXPECT_EQ(game().currentPlayer.cash, cash) << "the popup adds it when it closes";
        EXPECT_EQ(lastEvent("mining_sell").value("cash_earned", std::int64_t{0}), sellValue);
        driver.advance(1.5);
        // Taps a bare point of the scene to close the popup; the cash reaches the player only
        // after that.
        runtime.scene().events().tap({40, 1880});
        ASSERT_TRUE(driver.framesUntil([&] { return game().currentPlayer.cash == cash + sellValue; }));
        EXPECT_EQ(backendCash(), game().currentPlayer.cash);
        ASSERT_TRUE(driver.framesUntil([this] { return !driver.visible("Game/MessagePopup"); }));
        server().clearSwitches();
    }
}

}  // namespace
}  // namespace kav::test
