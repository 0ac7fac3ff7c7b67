/*
 * Plays the property panel inside a running game the way a finger would: taps and drags go in
 * through the driver and the event system, and results are read from labels, the player record,
 * the backend's record, recorded analytics and recorded audio. The fixture starts the game and
 * puts equal balances on both sides, openFromHub brings the panel up, and the small helpers then
 * read it by node path. Tests that need another level or balance call setPlayer before the panel
 * opens. The last test needs no running game and compares the game's property list with the
 * backend's table.
 */
#include "moneygames/RealEstateManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "backend/RealEstateTable.h"
#include "content/tool/EstateArt.h"
#include "core/GameFixture.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/StoryIds.h"
#include "moneygames/RealEstateData.h"
#include "moneygames/RealEstatePanel.h"
#include "moneygames/RealEstateScrollSnap.h"
#include "platform/media/SilentAudio.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InertialScrollView.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "support/RecordingServices.h"

namespace kav::test {
namespace {

constexpr const char* kPanel = "Game/MainPanel/RealEstatePanel/";
constexpr const char* kPopupTitle = "Game/MessagePopup/Card/Message/Text";
constexpr float kCardPitch = 600 * 0.8f + 280;  // the default layout: cards 600 wide stand 760 apart

// The game with the build's sound effects, its player past the tutorial, made a property owner's level with the
// same balances on the backend and in the game.
struct RealEstateManagerTest : GameFixture, ::testing::Test {
    // The GameFixture base is built before the analytics member, so the runtime handed to
    // recordAnalytics already exists. Recording starts before SetUp launches the game, which keeps
    // the events of the launch too.
    RealEstateManagerTest()
        : GameFixture(buildContentDirectory().value_or("") / "sounds"), analytics(recordAnalytics(runtime)) {}

    void SetUp() override {
        startGame();
        // A fatal failure during SetUp makes gtest skip the test body, so no test goes on with a
        // game that never reached home.
        ASSERT_TRUE(homeShown);
        runtime.preferences().deleteKey(Utility::TUTORIAL_ON_GOING);
        setPlayer(10, 6000, 100);
    }

    // The backend record is edited by its JSON keys and the game's own record is moved to the same
    // values. Both sides have to match here, because the tests later compare them amount for
    // amount.
    void setPlayer(int level, std::int64_t cash, std::int64_t gems) {
        ASSERT_TRUE(server().editPlayerRecord(game().currentPlayer.id, [&](Json& record) {
            record["level"] = level;
            record["virtualCurrency"]["CS"] = cash;
            record["virtualCurrency"]["GM"] = gems;
        }));
        PlayerBean& player = game().currentPlayer;
        player.level = level;
        // The call gets the signed difference to the target, not the target itself: from 6000 down
        // to 4000 it passes -2000.
        game().consumeResources(ResourceType::CASH, cash - player.cash);
        game().consumeResources(ResourceType::GEMS, gems - player.gems);
    }

    // A failed ASSERT returns from this helper only; the calling test carries on with its next
    // line.
    void openFromHub() {
        game().showPrefab(PrefabType::INVESTMENTS);
        ASSERT_TRUE(driver.framesUntil([&] { return game().currentPrefabType == PrefabType::INVESTMENTS; }));
        driver.advance(0.6);
        ASSERT_EQ(driver.tap("Game/MainPanel/InvestmentsPanel/Entries/RealEstate"), TapResult::Tapped);
        // Instance can be null while the panel is not up, so it is tested before IsLoaded is read.
        ASSERT_TRUE(driver.framesUntil(
            [] { return RealEstateManager::Instance != nullptr && RealEstateManager::Instance->IsLoaded; }));
        driver.advance(1.0);  // the loading screen goes and the carousel settles on its first card
    }

    std::string text(const std::string& part) { return driver.text(kPanel + part).value_or("<none>"); }
    bool shown(const std::string& part) { return driver.visible(kPanel + part); }
    InertialScrollView& view() { return *driver.find(std::string(kPanel) + "Cards")->get<InertialScrollView>(); }
    // Gives -1 when the player has no record or the record lacks the currency, so a missing
    // balance is never taken for a balance of 0.
    std::int64_t backendBalance(const char* currency) {
        const std::optional<Json> record = server().playerRecord(game().currentPlayer.id);
        return record ? (*record)["Record"]["virtualCurrency"].value(currency, std::int64_t{-1}) : -1;
    }
    bool popupShows(const std::string& title) {
        return driver.visible("Game/MessagePopup") && driver.text(kPopupTitle) == title;
    }
    // The popup gets time to open before the tap, which goes to a canvas point rather than to a
    // named node. Waiting until the popup is hidden leaves the panel free for the next step.
    void closePopup() {
        driver.advance(1.5);
        runtime.scene().events().tap({40, 1880});
        ASSERT_TRUE(driver.framesUntil([&] { return !driver.visible("Game/MessagePopup"); }));
    }
    // Searches from the newest event backwards, so a repeated name gives its latest parameters.
    // The result refers into the recorded list; read it before further steps add events.
    const Json& lastEvent(const std::string& name) {
        for (auto it = analytics.events.rbegin(); it != analytics.events.rend(); ++it)
            if (it->name == name) return it->parameters;
        // Static, because the function returns a reference that must outlive the call.
        static const Json none;
        return none;
    }
    // The count runs from the start of the recording and is not reset between steps, so a test
    // expects 1, then 2, for successive sounds. Matching by prefix also counts clips whose names
    // go on after the effect's name.
    long effectsPlayed(const std::string& effect) {
        const auto& events = dynamic_cast<SilentAudio&>(runtime.audio()).events();
        return std::ranges::count_if(events, [&](const AudioEvent& e) {
            return e.kind == AudioEvent::Kind::PlayEffect && e.clip.starts_with(effect);
        });
    }
    // A finger drags the cards by `dx` over ten frames and holds still, or flicks them in two.
    void drag(float dx, bool fling = false) {
        EventSystem& events = runtime.scene().events();
        const Vec2 from = driver.find(std::string(kPanel) + "Cards")->canvasRect().center();
        events.pointerDown(from);
        const int steps = fling ? 2 : 10;
        // Each step is an equal share of dx: -450 over ten frames moves 45 a frame, while a flick
        // of -300 moves 150 in each of two frames.
        for (int i = 1; i <= steps; ++i) {
            events.pointerMove(from + Vec2{dx * static_cast<float>(i) / static_cast<float>(steps), 0});
            driver.frames(1);
        }
        // The still frames let the finger's speed die down before the release, which is what
        // separates a drag from a fling.
        if (!fling) driver.frames(3);
        events.pointerUp(from + Vec2{dx, 0});
        driver.frames(1);
    }

    // A reference to the recorder that recordAnalytics hands back; the fixture does not own it.
    RecordingAnalytics& analytics;
};

// The seeded scenario of a property owner: the small condo bought in cash, then upgraded with the shortfall bought
// in gems; the game, the popups and the backend agree on every amount.
TEST_F(RealEstateManagerTest, TheSmallCondoIsBoughtThenUpgradedWithAShortfallBoughtInGems) {
    openFromHub();
    EXPECT_EQ(text("Cards/Row/Card0/Title"), "SMALL CONDO");
    // The property is not owned yet, so Income already shows what level 1 would earn and NextLevel
    // stays hidden. After the purchase NextLevel shows 210, and after the upgrade Income takes
    // that value over.
    EXPECT_EQ(text("Cards/Row/Card0/Income/Value"), "100");
    EXPECT_FALSE(shown("Cards/Row/Card0/NextLevel"));
    EXPECT_FALSE(shown("Cards/Row/Card0/RequiredLevel"));
    // At level 10 the second card is locked: the required level is shown, the income is not, and
    // the picture is drawn grey.
    EXPECT_TRUE(shown("Cards/Row/Card1/RequiredLevel")) << "the small office needs level 20";
    EXPECT_EQ(text("Cards/Row/Card1/RequiredLevel/Text"), "LEVEL 20");
    EXPECT_FALSE(shown("Cards/Row/Card1/Income"));
    EXPECT_EQ(driver.find(std::string(kPanel) + "Cards/Row/Card1/Picture")->get<Image>()->material,
              ImageMaterial::Grey);
    EXPECT_EQ(text("Action/Main/Label"), "PURCHASE");
    EXPECT_EQ(text("Action/Main/Cost/Value"), "5000");
    EXPECT_EQ(text("Action/Limit/Value"), "0 / 10");
    EXPECT_EQ(lastEvent("estate_opened").value("episodes", ""), Utility::episodesText(game().currentPlayer));

    ASSERT_EQ(driver.tap(std::string(kPanel) + "Action/Main"), TapResult::Tapped);
    // The popup is the sign that the purchase went through, so the balances are compared only
    // after it: 6000 - 5000 = 1000 on both sides.
    ASSERT_TRUE(driver.framesUntil([&] { return popupShows("Purchase"); }));
    EXPECT_EQ(game().currentPlayer.cash, 1000);
    EXPECT_EQ(backendBalance("CS"), 1000);
    EXPECT_EQ(game().currentPlayer.realEstateInfo.assets.at("Small condo").level, 1);
    EXPECT_EQ(text("Cards/Row/Card0/NextLevel/Value"), "210");
    EXPECT_EQ(text("Action/Main/Label"), "UPGRADE");
    EXPECT_EQ(text("Action/Main/Cost/Value"), "6000");
    EXPECT_EQ(text("Action/Limit/Value"), "1 / 10");
    const Json& bought = lastEvent("estate_purchased");
    EXPECT_EQ(bought.value("estate_name", ""), "Small condo");
    EXPECT_EQ(bought.value("cash_spent", 0), 5000);
    EXPECT_EQ(bought.value("cash_balance", 0), 1000);
    EXPECT_EQ(analytics.payments.back(), "-5000 cash estate_Small condo") << "paid in cash";
    closePopup();

    // 6000 for level 2 with 1000 held: 5000 short, which 77 gems buy at 65 cash a gem (5005, 5 left over).
    ASSERT_EQ(driver.tap(std::string(kPanel) + "Action/Main"), TapResult::Tapped);
    ASSERT_TRUE(driver.framesUntil([this] { return driver.visible("Game/MissingResourcesPopup"); }));
    // 77 is the smallest number of gems that covers the gap: 76 would buy 4940, still 60 short of
    // 5000.
    ASSERT_EQ(driver.tap("Game/MissingResourcesPopup/Card/Buttons/BuyButton"), TapResult::Tapped);
    ASSERT_TRUE(driver.framesUntil([&] { return popupShows("Upgrade"); }));
    EXPECT_EQ(driver.text("Game/MessagePopup/Card/LevelPanel/Message"),
              "Congratulations, you have upgraded your Small condo to the next level!");
    EXPECT_EQ(game().currentPlayer.realEstateInfo.assets.at("Small condo").level, 2);
    EXPECT_EQ(game().currentPlayer.cash, backendBalance("CS"));
    // 1000 held + 5005 bought - 6000 paid leaves 5 cash, and 100 - 77 leaves 23 gems.
    EXPECT_EQ(game().currentPlayer.cash, 5);
    EXPECT_EQ(game().currentPlayer.gems, backendBalance("GM"));
    EXPECT_EQ(game().currentPlayer.gems, 23);
    EXPECT_EQ(text("Cards/Row/Card0/Income/Value"), "210");
    EXPECT_EQ(text("Action/Limit/Value"), "2 / 10");
    EXPECT_EQ(lastEvent("estate_upgrade").value("estate_level", 0), 2);
    // The cash the player had and the gems that bought the rest: one payment with both.
    const std::vector<std::string> paid(analytics.payments.end() - 2, analytics.payments.end());
    // Vector equality checks the order as well, cash before gems. The cash entry is the 1000 held
    // before, not the 6000 price, and the 5005 bought on the way has no entry among these two.
    EXPECT_EQ(paid, (std::vector<std::string>{"-1000 cash estate_Small condo", "-77 diamonds estate_Small condo"}));
    EXPECT_EQ(game().currentPlayer.dailyIncome, server().playerRecord(game().currentPlayer.id).value()["Record"]
                                                    .value("dailyIncome", std::int64_t{-1}));
}

// The three cases run one after another on the same game, so each must leave cash, property and
// button as it found them or the next one starts from a wrong state.
TEST_F(RealEstateManagerTest, APurchaseThatFailsOrIsRefusedGivesBackWhatTheGateTook) {
    openFromHub();
    // Pairs a backend answer with the tip it should bring. A null tip means that the tip must stay
    // hidden, as line by line the loop checks both its visibility and its text.
    const struct {
        Switch failure;
        const char* tip;  // none after a script error: its popup says so
    } cases[] = {{{Switch::ScriptError{"the property burnt down"}}, nullptr},
                 {{Switch::ScriptAnswer{R"({"status": "levelTooLow"})"}}, "Not done, nothing was spent"},
                 {{Switch::ScriptAnswer{R"({"status": "maxLevel"})"}}, "Highest level reached"}};
    for (const auto& [failure, tip] : cases) {
        server().setSwitch("purchaseRealEstate", failure);
        ASSERT_EQ(driver.tap(std::string(kPanel) + "Action/Main"), TapResult::Tapped);
        driver.landReplies();
        driver.advance(0.5);
        // The amount is checked in three places that could drift apart: the player record, the top
        // bar's label and the backend.
        EXPECT_EQ(game().currentPlayer.cash, 6000);
        EXPECT_EQ(driver.text("Game/TopBar/Cash/Value"), "6000");
        EXPECT_EQ(backendBalance("CS"), 6000);
        EXPECT_TRUE(game().currentPlayer.realEstateInfo.assets.empty());
        EXPECT_EQ(text("Action/Main/Label"), "PURCHASE");
        EXPECT_EQ(shown("Action/Tip"), tip != nullptr);
        if (tip != nullptr) {
            EXPECT_EQ(text("Action/Tip/Text"), tip);
        }
        // Runs on each pass, so an error popup raised by one case is gone before the next tap on
        // the panel.
        game().displayErrorPop(ErrorPop::HIDE, "", ErrorPop::NO_RETRY, ErrorPop::NO_DYNAMIC_RETRY);
    }
}

// Leaving while the gate's popup asks for gems, then buying: the property they paid for is still bought.
TEST_F(RealEstateManagerTest, GemsBoughtAfterThePanelWasLeftStillBuyTheProperty) {
    // 4000 is 1000 short of the 5000 price, which brings up the gem offer instead of a direct
    // purchase.
    setPlayer(10, 4000, 100);
    openFromHub();
    ASSERT_EQ(driver.tap(std::string(kPanel) + "Action/Main"), TapResult::Tapped);
    ASSERT_TRUE(driver.framesUntil([this] { return driver.visible("Game/MissingResourcesPopup"); }));
    // The offer hangs under Game and not under MainPanel, so it stays up and can still be tapped
    // when the panel below is replaced.
    game().showPrefab(PrefabType::INVESTMENTS);
    driver.advance(1.0);
    // Proves that the panel is gone before the gems are bought; the purchase that follows has to
    // finish without it.
    ASSERT_EQ(RealEstateManager::Instance, nullptr);
    ASSERT_EQ(driver.tap("Game/MissingResourcesPopup/Card/Buttons/BuyButton"), TapResult::Tapped);
    ASSERT_TRUE(driver.framesUntil([&] { return popupShows("Purchase"); }));
    EXPECT_TRUE(game().currentPlayer.realEstateInfo.assets.contains("Small condo"));
    EXPECT_EQ(game().currentPlayer.cash, backendBalance("CS"));
    EXPECT_EQ(game().currentPlayer.gems, backendBalance("GM"));
}

// Every property unlocked, so the action area shows for each card the carousel centres.
TEST_F(RealEstateManagerTest, TheCarouselGlidesToTheNearestCardOneWaitAfterTheReleaseAndTheArrowsMoveItToo) {
    setPlayer(250, 6000, 100);
    openFromHub();
    const long pops = effectsPlayed("ACTIVITY_POP");
    EXPECT_EQ(pops, 0) << "the first card is centred silently";

    // The cards stand 760 apart, so the middle is at 380; an offset of 450 lies nearer to the
    // second card.
    drag(-450);  // past the middle between the first two cards
    EXPECT_FALSE(shown("Action")) << "hidden while the finger is down and until the glide";
    EXPECT_NEAR(view().scrollOffset().x, 450, 1);
    EXPECT_EQ(effectsPlayed("SWIPE"), 0) << "a slow release is silent";
    driver.advance(0.25);
    EXPECT_NEAR(view().scrollOffset().x, 450, 1) << "the row rests for the wait";
    // Long enough for the rest of the wait and the whole glide, so the offset is read at its final
    // place.
    driver.advance(3);
    EXPECT_NEAR(view().scrollOffset().x, kCardPitch, 2);
    EXPECT_EQ(effectsPlayed("ACTIVITY_POP"), 1);
    EXPECT_TRUE(shown("Action"));
    EXPECT_EQ(text("Action/Main/Cost/Value"), "15K") << "the small office";
    EXPECT_FLOAT_EQ(driver.find(std::string(kPanel) + "Cards/Row/Card1")->rect.scale.x, 1.0f);
    EXPECT_FLOAT_EQ(driver.find(std::string(kPanel) + "Cards/Row/Card0")->rect.scale.x, 0.8f);

    // Off the card and back onto it: the pop marks it again.
    drag(-150);
    // The offset goes 760, 910, 760. No time passes between the two drags, so the second begins
    // before the first one's wait is over and no glide comes between them.
    drag(150);
    driver.advance(3);
    EXPECT_EQ(effectsPlayed("ACTIVITY_POP"), 2);
    EXPECT_NEAR(view().scrollOffset().x, kCardPitch, 2);

    // The arrows glide the carousel, and the action area acts on the card they bring.
    ASSERT_EQ(driver.tap(std::string(kPanel) + "Next"), TapResult::Tapped);
    // The second tap follows with no time in between, so it has to count from the card the first
    // one is heading for. From card 1 that makes card 3, at 3 x 760 = 2280.
    ASSERT_EQ(driver.tap(std::string(kPanel) + "Next"), TapResult::Tapped);
    driver.advance(4);
    EXPECT_NEAR(view().scrollOffset().x, 3 * kCardPitch, 2);
    EXPECT_EQ(text("Action/Limit/Value"), "0 / 12") << "the residential building";
    EXPECT_EQ(text("Action/Main/Cost/Value"), "100K");
    ASSERT_EQ(driver.tap(std::string(kPanel) + "Previous"), TapResult::Tapped);
    driver.advance(4);
    EXPECT_EQ(text("Action/Main/Cost/Value"), "40K") << "the triplex";

    drag(-300, true);
    // A count of 1 also shows that the slow drags and the arrow taps before it played no swipe.
    EXPECT_EQ(effectsPlayed("SWIPE"), 1) << "a fling is heard at the release";
}

// Builds the panel straight under a bare host node, with its own property list, since the
// catalogue cannot give a list this short. Dragging and stepping must neither move to a missing
// neighbour nor read a card from an empty list.
TEST_F(RealEstateManagerTest, ACarouselOfOneCardOrNoneStandsStill) {
    const std::vector<RealEstateData> lists[] = {{realEstateCatalogue().front()}, {}};
    for (const auto& properties : lists) {
        SCOPED_TRACE(properties.size());
        Node& host = runtime.scene().root().addChild("Host");
        Node& panel = buildRealEstatePanel(host, game(), nullptr, properties);
        driver.frames(2);
        const Vec2 middle = panel.find("Cards")->canvasRect().center();
        runtime.scene().events().pointerDown(middle);
        runtime.scene().events().pointerMove(middle + Vec2{-300, 0});
        driver.frames(2);
        runtime.scene().events().pointerUp(middle + Vec2{-300, 0});
        driver.advance(2);
        EXPECT_FALSE(panel.find("Next")->activeSelf());
        EXPECT_FALSE(panel.find("Previous")->activeSelf());
        // The one card still offers its action; with no card there is nothing to buy and the area
        // stays hidden.
        EXPECT_EQ(panel.find("Action")->activeSelf(), !properties.empty());
        // Called directly, because the hidden arrow cannot be tapped. The step passes if the call
        // and the second after it run through.
        panel.get<RealEstateManager>()->next();
        driver.advance(1);
        // Both passes name their node "Host", so the first is destroyed and given two frames to go
        // before the second is built.
        host.destroy();
        driver.frames(2);
    }
}

// The game and the backend each hold a list of the properties. If they drifted apart, the panel
// would show a cost, income or level limit other than the one the backend applies.
TEST(RealEstateCatalogue, TheGameListsTheStandInsPropertiesWithTheirPictures) {
    const auto& table = realEstateTable();
    ASSERT_TRUE(table) << table.error();
    const std::vector<RealEstateData>& game = realEstateCatalogue();
    // Fatal, because the loop reads both lists with one index. Entries are compared position by
    // position, so their order counts too.
    ASSERT_EQ(game.size(), table->properties().size());
    std::vector<std::string> drawn;
    for (const auto& [name, picture] : estatePictures()) drawn.push_back(name);
    for (std::size_t i = 0; i < game.size(); ++i) {
        const RealEstateProperty& served = table->properties()[i];
        SCOPED_TRACE(served.title);
        EXPECT_EQ(game[i].title, served.title);
        EXPECT_EQ(game[i].cost, served.cost);
        EXPECT_EQ(game[i].revenue, served.revenue);
        EXPECT_EQ(game[i].maxLevel, served.maxLevel);
        EXPECT_EQ(game[i].requiredLevel, served.requiredLevel);
        // The sprite must be among the drawn pictures; on failure its name is printed.
        EXPECT_NE(std::ranges::find(drawn, game[i].sprite), drawn.end()) << game[i].sprite;
    }
}

}  // namespace
}  // namespace kav::test
