#include <gtest/gtest.h>

#include <regex>

#include "backend/Switch.h"
#include "core/GameFixture.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/UtilityValues.h"
#include "platform/data/Files.h"

namespace kav::test {
namespace {

struct LoginTest : GameFixture, ::testing::Test {
    // Builds the game and plays until the home set-up has routed the player: the tutorial of a new player takes
    // them into the onboarding chapter.
    bool start() {
        runtime.scene().build();
        driver.frames(1);
        return driver.framesUntil(
            [this] { return home() || (GameManager::Instance && game().currentPrefabType == PrefabType::STORIES); });
    }
    // A second start of the game on the same device and backend: a new runtime, the same data.
    bool restart() {
        runtime.scene().root().destroyChildren();
        runtime.scene().flushDestroyed();
        runtime.preferences().save();
        return start();
    }
};

TEST_F(LoginTest, AFirstStartMakesAnAccountAndTheSecondFindsIt) {
    onANewDevice();
    ASSERT_TRUE(start());
    Preferences& preferences = runtime.preferences();
    const std::string customId = preferences.getString(Utility::PLAYER_ID);
    EXPECT_TRUE(std::regex_match(customId, std::regex("[0-9a-f]{16}[0-9]+-[0-9a-f]{12}"))) << "device, time, random";
    const std::string playerId = preferences.getString(Utility::PLAYFAB_ID);
    EXPECT_EQ(playerId, game().currentPlayer.id);
    EXPECT_EQ(preferences.getInt(Utility::TUTORIAL_ON_GOING), 1);
    EXPECT_EQ(preferences.getInt(Utility::ON_BOARDING_STEP, -1), 0);
    EXPECT_EQ(preferences.getString("goals_info_box"), "0_1000");
    EXPECT_EQ(preferences.getInt(Utility::EXISTING_ACCOUNT_ALREADY_CHECKED), 1);
    EXPECT_TRUE(preferences.has(Utility::CRYPTO_COLLECTION_TIMESTAMP));
    EXPECT_EQ(server().callCount("postCreationService"), 1);
    EXPECT_EQ(server().callCount("getPlayer"), 0);
    const auto record = server().playerRecord(playerId);
    ASSERT_TRUE(record);
    EXPECT_TRUE(std::regex_search(dumpJson(*record), std::regex("Guest[0-9]{1,8}"))) << "a guest name from the id";

    ASSERT_TRUE(restart());
    EXPECT_EQ(preferences.getString(Utility::PLAYER_ID), customId);
    EXPECT_EQ(game().currentPlayer.id, playerId);
    EXPECT_EQ(server().callCount("getPlayer"), 1);
    // Made public after the record came: the reply may follow the home panel.
    EXPECT_TRUE(driver.framesUntil([&] { return preferences.getInt(Utility::MAKE_PLAYER_INTERNAL_DATA_PUBLIC) == 1; }));
    EXPECT_EQ(server().callCount("makePlayerInternalDataPublic"), 1);

    ASSERT_TRUE(restart());
    EXPECT_EQ(server().callCount("makePlayerInternalDataPublic"), 1) << "made public once";
    EXPECT_EQ(server().callCount("postCreationService"), 1);
}

// A preferences file cut short before the login id keeps the player's account: the id has a file of its own.
TEST_F(LoginTest, ACutShortPreferencesFileKeepsTheAccount) {
    startGame();
    ASSERT_TRUE(homeShown);
    const std::string playerId = game().currentPlayer.id;
    runtime.scene().root().destroyChildren();
    runtime.scene().flushDestroyed();
    ASSERT_TRUE(runtime.preferences().save());
    const auto file = runtime.dataDirectory() / "preferences.json";
    ASSERT_TRUE(writeFileAtomic(file, readFile(file).value_or("").substr(0, 20)));
    runtime.preferences() = Preferences(file);  // as the next start reads it
    ASSERT_FALSE(runtime.preferences().has(Utility::PLAYER_ID));

    startGame();
    ASSERT_TRUE(homeShown);
    EXPECT_EQ(game().currentPlayer.id, playerId);
    EXPECT_EQ(server().callCount("postCreationService"), 1) << "no second account";
    EXPECT_EQ(server().callCount("getPlayer"), 1);
}

// A start-up whose login fails never leaves the splash up for good: OK asks whether to quit, and staying brings
// the retry back.
TEST_F(LoginTest, OkOnAStartUpErrorOffersTheRetryAgainOrTheQuit) {
    server().setSwitch("LoginWithCustomID", {Switch::Drop{}});
    runtime.scene().build();
    ASSERT_TRUE(driver.framesUntil([this] { return driver.visible("Game/ErrorPopup"); }));
    EXPECT_EQ(driver.text("Game/ErrorPopup/Card/Message/Text"), "NO NETWORK CONNECTION DETECTED");
    ASSERT_EQ(driver.tap("Game/ErrorPopup/Card/Buttons/CloseButton"), TapResult::Tapped);
    EXPECT_FALSE(driver.visible("Game/LoadingScreen"));
    ASSERT_TRUE(driver.visible("Game/QuitPopup")) << "the splash alone would be a dead end";
    ASSERT_EQ(driver.tap("Game/QuitPopup/Card/Buttons/StayButton"), TapResult::Tapped);
    ASSERT_TRUE(driver.visible("Game/ErrorPopup/Card/Buttons/RetryButton"));
    ASSERT_EQ(driver.tap("Game/ErrorPopup/Card/Buttons/RetryButton"), TapResult::Tapped);
    EXPECT_TRUE(driver.framesUntil([this] { return home(); }));

    // Once the game stands, OK only closes the popup.
    game().displayErrorPop(ErrorPop::SHOW, "UNKNOWN ERROR", ErrorPop::NO_RETRY, ErrorPop::NO_DYNAMIC_RETRY);
    ASSERT_EQ(driver.tap("Game/ErrorPopup/Card/Buttons/CloseButton"), TapResult::Tapped);
    EXPECT_FALSE(driver.visible("Game/QuitPopup"));
}

// A player result with members of the wrong shape is refused at once with a way to start over, never left
// behind an endless loading screen.
TEST_F(LoginTest, AMalformedPlayerResultIsToldAtOnceWithARetry) {
    startGame();
    ASSERT_TRUE(homeShown);
    for (const Json& changes :
         {Json{{"level", "high"}}, Json{{"storiesState", "not a map"}}, Json{{"virtualCurrency", Json{{"GM", "many"}}}},
          Json{{"storiesState", Json{{"STORY_B_LIGHTHOUSE", Json{{"chapterId", "two"}}}}}}}) {
        SCOPED_TRACE(dumpJson(changes));
        server().setSwitch("getPlayer", {Switch::ScriptAnswer{dumpJson(playerResult(changes))}});
        runtime.scene().root().destroyChildren();
        runtime.scene().flushDestroyed();
        runtime.scene().build();
        ASSERT_TRUE(driver.framesUntil([this] { return driver.visible("Game/ErrorPopup"); }));
        EXPECT_EQ(driver.text("Game/ErrorPopup/Card/Message/Text"), "Your game data could not be read. Please retry");
        EXPECT_FALSE(driver.visible("Game/LoadingScreen"));
        EXPECT_NE(game().currentPrefabType, PrefabType::LIBRARY);
    }
    ASSERT_EQ(driver.tap("Game/ErrorPopup/Card/Buttons/DynamicRetryButton"), TapResult::Tapped);
    EXPECT_TRUE(driver.framesUntil([this] { return home(); })) << "the retry starts over on a sound result";
}

struct TitleDataTest : ShellFixture, ::testing::Test {
    // The game against a backend serving `titleData` as its title data, where `failingScript` (when given) ends
    // with a script error.
    void startWith(const Json& titleData, const char* failingScript = nullptr) {
        const auto file = folder / "title.json";
        ASSERT_TRUE(writeFileAtomic(file, dumpJson(titleData)));
        BackendServerSettings settings;
        settings.dataDirectory = folder / "backend";
        settings.titleDataFile = file;
        server = std::make_unique<BackendServer>(settings);
        auto port = server->start();
        ASSERT_TRUE(port) << port.error();
        if (failingScript) server->setSwitch(failingScript, {Switch::ScriptError{"no new players today"}});
        installGame(runtime, onlineSettingsFor("http://127.0.0.1:" + std::to_string(*port), "KAV1"));
        runtime.scene().build();
        driver.frames(1);
    }
    bool popupSays(const char* path) { return driver.visible(path); }

    std::unique_ptr<BackendServer> server;
};

TEST_F(TitleDataTest, AVersionTheTitleDoesNotListShowsTheUpdatePopup) {
    startWith(Json{{"liveVersions", dumpJson(Json{{"0.9.0", {{"revision", 4}}}})}});
    ASSERT_TRUE(driver.framesUntil([this] { return driver.visible("Game/UpdatePopup"); }));
    // A new player's record is still made on the server, and its result is not used.
    ASSERT_TRUE(driver.framesUntil([this] { return server->callCount("postCreationService") == 1; }));
    driver.frames(5);
    EXPECT_NE(GameManager::Instance->currentPrefabType, PrefabType::LIBRARY);
}

TEST_F(TitleDataTest, AScriptErrorOfANewPlayersRecordIsToldOnAVersionTheTitleDoesNotList) {
    startWith(Json{{"liveVersions", dumpJson(Json{{"0.9.0", {{"revision", 4}}}})}}, "postCreationService");
    ASSERT_TRUE(driver.framesUntil([this] { return driver.visible("Game/ErrorPopup"); }));
    EXPECT_EQ(driver.text("Game/ErrorPopup/Card/Message/Text"), "UNKNOWN ERROR");
    EXPECT_TRUE(driver.visible("Game/UpdatePopup"));
}

TEST_F(TitleDataTest, TitleDataWithoutVersionsOffersAStartOver) {
    startWith(Json{{"config", dumpJson(Json{{"leaderBoardLevelUnlock", "5"}})}});
    ASSERT_TRUE(driver.framesUntil([this] { return driver.visible("Game/ErrorPopup"); }));
    EXPECT_EQ(driver.text("Game/ErrorPopup/Card/Message/Text"), "UNKNOWN ERROR");
    EXPECT_TRUE(driver.visible("Game/ErrorPopup/Card/Buttons/DynamicRetryButton"));
    EXPECT_EQ(Utility::LEADERBOARD_LEVEL_UNLOCK, 5) << "the config still applies";
}

}  // namespace
}  // namespace kav::test
