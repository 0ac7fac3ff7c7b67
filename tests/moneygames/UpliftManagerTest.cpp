/*
 * Plays the uplift word game through the real scene and compares what the panel, the player, the
 * backend and the analytics say about it. A test enters from the investments hub with play(), acts
 * by tapping helps, letters or the exit, and lets runEnd() carry a finished game back to the hub.
 * Gems and cash are read twice where it matters, from currentPlayer and from the backend's own
 * record, so that the two cannot drift apart unnoticed. The puzzle itself is read through the
 * panel, because its quote and starting letters are not fixed by the tests. Nothing here works
 * before SetUp() has reached the home screen and play() has put the panel up.
 */
#include "moneygames/UpliftManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/GameFixture.h"
#include "core/utility/PreferenceKeys.h"
#include "moneygames/InvestmentsManager.h"
#include "moneygames/KeyboardComponent.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "support/RecordingServices.h"

namespace kav::test {
namespace {

constexpr const char* kPanel = "Game/MainPanel/UpliftPanel/";
constexpr std::int64_t kCashPerLevel = 250;  // the stand-in's reward for each miss short of three

struct UpliftManagerTest : GameFixture, ::testing::Test {
    // The recorder is installed here, before SetUp() starts the game, so events sent during the
    // start are recorded too. The base classes are constructed first, which is why runtime can
    // already be used.
    UpliftManagerTest() : analytics(recordAnalytics(runtime)) {}

    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so no test taps through a hub
        // that was never reached. The tutorial key is deleted after the start, so each test plays
        // without it.
        startGame();
        ASSERT_TRUE(homeShown);
        runtime.preferences().deleteKey(Utility::TUTORIAL_ON_GOING);
    }

    // From the hub, as a player starts a game.
    void play() {
        // Waits twice: the hub must exist with its loading screen gone before its entry can be
        // tapped, and the panel must both exist and be the current prefab before a test reads it.
        // The function returns void because the ASSERT macros need that.
        game().showPrefab(PrefabType::INVESTMENTS);
        ASSERT_TRUE(driver.framesUntil([&] { return InvestmentsManager::Instance && !game().loadingScreen->activeSelf(); }));
        ASSERT_EQ(driver.tap("Game/MainPanel/InvestmentsPanel/Entries/Uplift"), TapResult::Tapped);
        ASSERT_TRUE(driver.framesUntil([&] { return UpliftManager::Instance && game().currentPrefabType == PrefabType::UPLIFT; }));
        driver.frames(2);
    }

    // Dereferences the instance unchecked, so call it only after play() has waited for the panel.
    UpliftManager& panel() { return *UpliftManager::Instance; }
    std::string at(const std::string& part) { return kPanel + part; }
    Button& help(const char* name) { return *driver.find(at(std::string("Helps/") + name))->get<Button>(); }
    // Reads the grey look and also checks what must go with it: the gem, which is the button's
    // second child, has the same material, and the button takes taps exactly when it is not grey.
    // A test that asks for the look therefore checks all three.
    bool grey(const char* name) {
        Node& node = help(name).node();
        const bool greyed = node.get<Image>()->material == ImageMaterial::Grey;
        EXPECT_EQ(node.child(1)->get<Image>()->material == ImageMaterial::Grey, greyed) << name << ": its gem too";
        EXPECT_EQ(help(name).interactable, !greyed) << name;
        return greyed;
    }

    // Letters of the quote still hidden, and letters it does not have at all.
    std::string hiddenLetters() {
        // A position is hidden when it is in neither clearIndexes, shown from the start, nor
        // solvedIndexes, revealed since. Signs are skipped, as they are never guessed. A letter
        // hidden in several places is listed several times, so the size counts positions: "DON"
        // with clear index 1 and nothing solved gives "DN".
        std::string letters;
        for (const Word& word : panel().puzzle.wordsList)
            for (std::int32_t i = 0; i < static_cast<std::int32_t>(word.original.size()); ++i)
                if (isLetterRun(word.original) && std::ranges::count(word.clearIndexes, i) == 0 &&
                    std::ranges::count(word.solvedIndexes, i) == 0)
                    letters += word.original[static_cast<std::size_t>(i)];
        return letters;
    }
    std::string absentLetters() {
        // Looks at the original words, not at what is shown, so the answer stays the same through
        // a game. The letters come in alphabetical order, and the callers take the first, the
        // second or the first three of them as sure misses.
        std::string letters;
        for (char c = 'A'; c <= 'Z'; ++c) {
            bool used = false;
            for (const Word& word : panel().puzzle.wordsList) used = used || word.original.find(c) != std::string::npos;
            if (!used) letters += c;
        }
        return letters;
    }
    TapResult tapKey(char letter) { return driver.tap(at(std::string("Keyboard/") + letter)); }
    // The end: the final board, the animations, and the answer of any call.
    void runEnd() {
        // The order matters: time has to pass for the end sequence before a reward call can be
        // waiting, then its reply lands, and the last frames let the hub settle. It serves lost
        // games too, where no reward is asked for.
        driver.advance(4.0);
        ASSERT_TRUE(driver.landReplies());
        driver.frames(5);
    }

    std::int64_t backendBalance(const char* currency) {
        // Gives -1 both for an unknown player and for a currency the record lacks, so a missing
        // balance is not mistaken for an empty one.
        std::optional<Json> record = server().playerRecord(game().currentPlayer.id);
        return record ? (*record)["Record"]["virtualCurrency"].value(currency, std::int64_t{-1}) : -1;
    }
    // Searches from the newest event back, because one test can play several games that each log
    // the same name. The pointer leads into the recorder's own list, so ask again once more events
    // may have been logged.
    const Json* lastEvent(const std::string& name) {
        for (auto it = analytics.events.rbegin(); it != analytics.events.rend(); ++it)
            if (it->name == name) return &it->parameters;
        return nullptr;
    }
    // Exactly one matching line is wanted, so a reward booked twice fails as well as one not
    // booked.
    bool accrued(const std::string& line) { return std::ranges::count(analytics.accruals, line) == 1; }

    RecordingAnalytics& analytics;
};

TEST_F(UpliftManagerTest, TheHubStartsAGameWithoutTheBarsAndTheHelpsGreyedByTheGems) {
    struct Case {
        std::int32_t gems;
        bool jokerGrey, cutterGrey;
    };
    // Counts the games across the loop, since the backend's calls, the daily session count and the
    // event's play_number all go on from one game to the next.
    int games = 0;
    // The joker costs 6 gems and the cutter 3. With 5 only the cutter can be paid, with 2 neither,
    // and with exactly 6 both, which shows that a price equal to the balance is still affordable.
    for (const Case& c : {Case{5, true, false}, Case{2, true, true}, Case{6, false, false}}) {
        SCOPED_TRACE(c.gems);
        game().currentPlayer.gems = c.gems;
        play();
        ++games;
        EXPECT_EQ(server().callCount("upliftBidding"), games);
        EXPECT_EQ(game().currentPlayer.upliftInfo->dailyUpliftSessionCount, games);
        // The footer is hidden by a zero scale, so its scale is what tells, here and after the
        // return to the hub.
        EXPECT_EQ(game().footer->rect.scale, (Vec2{0, 0}));
        EXPECT_FALSE(game().gemsPlus->activeInHierarchy());
        EXPECT_TRUE(game().gems->node().activeInHierarchy()) << "the gems stay in sight";
        EXPECT_EQ(grey("Joker"), c.jokerGrey);
        EXPECT_EQ(grey("Cutter"), c.cutterGrey);
        EXPECT_EQ(driver.text(at("Board/Text")), panel().puzzle.printPuzzleQuote());
        EXPECT_TRUE(driver.visible(at("Attempts/Three")));
        ASSERT_NE(lastEvent("uplift_opened"), nullptr);
        EXPECT_EQ(*lastEvent("uplift_opened"), Json({{"play_number", games},
                                                     {"cash_balance", game().currentPlayer.cash},
                                                     {"user_id", game().currentPlayer.id},
                                                     {"level", game().currentPlayer.level}}));
        ASSERT_EQ(driver.tap(at("Header/Exit")), TapResult::Tapped);
        ASSERT_TRUE(driver.framesUntil([&] { return game().currentPrefabType == PrefabType::INVESTMENTS; }));
        EXPECT_EQ(game().footer->rect.scale, (Vec2{1, 1}));
        EXPECT_TRUE(game().gemsPlus->activeInHierarchy());
    }
    EXPECT_EQ(server().callCount("upliftRewards"), 0) << "leaving asks for nothing";
}

TEST_F(UpliftManagerTest, TheCutterRevealsALetterForThreeGemsAndGreysTheJokerBelowSix) {
    // The grey look must follow the balance after the payment: 8 - 3 = 5 is too little for the
    // joker, 9 - 3 = 6 is just enough. Both remainders still pay for another cutter.
    for (const auto& [gems, jokerGrey] : {std::pair{8, true}, std::pair{9, false}}) {
        SCOPED_TRACE(gems);
        game().currentPlayer.gems = gems;
        play();
        const std::size_t hidden = hiddenLetters().size();
        ASSERT_EQ(driver.tap(at("Helps/Cutter")), TapResult::Tapped);
        // Less than, not one less, because a revealed letter can stand at several hidden positions
        // at once.
        EXPECT_LT(hiddenLetters().size(), hidden);
        EXPECT_EQ(panel().puzzle.miss, 0);
        EXPECT_EQ(game().currentPlayer.gems, gems - 3);
        // Still 3 in the second round, so the count belongs to one game and starts again with the
        // next.
        EXPECT_EQ(panel().diamondsUsed, 3);
        EXPECT_EQ(grey("Joker"), jokerGrey);
        EXPECT_FALSE(grey("Cutter"));
        ASSERT_EQ(driver.tap(at("Header/Exit")), TapResult::Tapped);
        driver.frames(3);
    }
    EXPECT_EQ(std::ranges::count(analytics.payments, "-3 diamonds hint_uplift"), 2);
}

// A cutter, a miss and the joker: the reward asks with 9 gems and 1 miss, and the stand-in's cash for one miss lands.
TEST_F(UpliftManagerTest, AWinIsRewardedOnTheHubWithTheGemsAndCashAgreeingWithTheBackend) {
    play();
    // The sums below rest on this start: 20 - 3 for the cutter - 6 for the joker = 11.
    ASSERT_EQ(game().currentPlayer.gems, 20);
    ASSERT_EQ(driver.tap(at("Helps/Cutter")), TapResult::Tapped);
    const char wrong = absentLetters().front();
    ASSERT_EQ(tapKey(wrong), TapResult::Tapped);
    EXPECT_TRUE(driver.visible(at(std::string("Keyboard/") + wrong + "/Red")));
    EXPECT_TRUE(driver.visible(at("Attempts/Two")));
    ASSERT_EQ(driver.tap(at("Helps/Joker")), TapResult::Tapped);
    EXPECT_TRUE(panel().block);
    EXPECT_EQ(driver.text(at("Board/Text")), panel().puzzle.printFinalQuote());
    // The tap reaches the button, but while the panel is blocked it does not leave, so the end
    // sequence and its reward call cannot be cut short.
    ASSERT_EQ(driver.tap(at("Header/Exit")), TapResult::Tapped);
    EXPECT_EQ(game().currentPrefabType, PrefabType::UPLIFT) << "the exit waits for the end";

    runEnd();
    EXPECT_EQ(server().callCount("upliftRewards"), 1);
    EXPECT_EQ(game().currentPrefabType, PrefabType::INVESTMENTS);
    ASSERT_TRUE(driver.visible("Game/MessagePopup"));
    EXPECT_EQ(driver.text("Game/MessagePopup/Card/Message/Text"), "UPLIFT");
    // Read after the reply has landed but before the popup is tapped: the cash reaches the player
    // only once the popup is closed.
    const std::int64_t cashBefore = game().currentPlayer.cash;
    // One miss leaves 3 - 1 = 2 paid steps, so a level 1 player wins 250 * 1 * 2 = 500.
    const std::int64_t won = kCashPerLevel * game().currentPlayer.level * 2;
    ASSERT_EQ(driver.tap("Game/MessagePopup"), TapResult::Tapped);
    ASSERT_TRUE(driver.framesUntil([&] { return game().currentPlayer.cash == cashBefore + won; }));
    // The client's total after the reward must be the one the backend holds.
    EXPECT_EQ(game().currentPlayer.cash, backendBalance("CS"));
    EXPECT_EQ(game().currentPlayer.gems, 11);
    EXPECT_EQ(backendBalance("GM"), 11);
    EXPECT_EQ(std::ranges::count(analytics.payments, "-6 diamonds joker_uplift"), 1);
    EXPECT_TRUE(accrued("+" + std::to_string(won) + " cash uplift"));
    ASSERT_NE(lastEvent("uplift_completed"), nullptr);
    EXPECT_EQ(*lastEvent("uplift_completed"),
              Json({{"play_number", 1},
                    {"cash_balance", cashBefore + won},
                    {"cash_reward", won},
                    {"errors_number", 1},
                    {"user_id", game().currentPlayer.id},
                    {"level", game().currentPlayer.level}}));
    // The last record is the one that belongs to this game's end.
    const Json finished = analytics.recordsOf("progression_finish").back();
    EXPECT_EQ(finished["name"], "uplift");
    EXPECT_EQ(finished["success"], true);
    EXPECT_EQ(finished["earned"], (Json{{"cash", won}}));
}

// The lost game's cutter gems are spent on the backend too, with the one call that spends gems.
TEST_F(UpliftManagerTest, TheThirdWrongKeyLosesAndReturnsToTheHubWithoutAReward) {
    play();
    ASSERT_EQ(driver.tap(at("Helps/Cutter")), TapResult::Tapped);
    const std::string wrong = absentLetters();
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(tapKey(wrong[static_cast<std::size_t>(i)]), TapResult::Tapped);
        // Each wrong key is switched off at once, so three misses need three different letters.
        EXPECT_FALSE(driver.find(at(std::string("Keyboard/") + wrong[static_cast<std::size_t>(i)]))->get<Button>()->interactable)
            << "a key guesses once";
    }
    EXPECT_TRUE(panel().block);
    for (const char* attempt : {"Three", "Two", "One"}) EXPECT_FALSE(driver.visible(at("Attempts/") + attempt));
    // The lose states have to be read here, since runEnd() goes on until the hub has replaced the
    // panel.
    driver.advance(1.2);
    EXPECT_EQ(panel().KeyboardPanel->state(), "Lose");
    EXPECT_EQ(panel().BoardPanel->state(), "Board_Lose");
    runEnd();
    EXPECT_EQ(game().currentPrefabType, PrefabType::INVESTMENTS);
    EXPECT_EQ(game().footer->rect.scale, (Vec2{1, 1}));
    EXPECT_EQ(server().callCount("upliftRewards"), 0);
    ASSERT_NE(lastEvent("uplift_completed"), nullptr);
    EXPECT_EQ((*lastEvent("uplift_completed"))["errors_number"], 3);
    // Only the cutter was paid: 20 - 3 = 17, on the client and, without any reward call, on the
    // backend.
    EXPECT_EQ(game().currentPlayer.gems, 17);
    EXPECT_EQ(backendBalance("GM"), 17);
}

TEST_F(UpliftManagerTest, TheRealKeyboardPressesTheKeysAFingerCouldReach) {
    play();
    const char right = hiddenLetters().front();
    const char wrong = absentLetters().front();
    // The right letter is typed in lower case, 'T' becoming 't', to show that case does not
    // matter. The wrong one is typed twice, and the second press must not count.
    const std::string typed = {static_cast<char>(right - 'A' + 'a'), wrong, wrong};
    ASSERT_TRUE(driver.pressKeys(typed));
    EXPECT_TRUE(driver.visible(at(std::string("Keyboard/") + right + "/Green")));
    EXPECT_TRUE(driver.visible(at(std::string("Keyboard/") + wrong + "/Red")));
    EXPECT_EQ(panel().puzzle.miss, 1) << "a used key presses nothing";

    // Behind the quit popup the keys are covered.
    driver.back();
    driver.frames(3);
    // A letter not tried yet, because a used one would leave the miss count at 1 even with the
    // keys uncovered.
    const char other = absentLetters()[1];
    ASSERT_TRUE(driver.pressKeys(std::string(1, other)));
    EXPECT_EQ(panel().puzzle.miss, 1);
}

TEST_F(UpliftManagerTest, AFailedRewardReturnsToTheHubWithNothingWon) {
    play();
    const std::int64_t cash = game().currentPlayer.cash;
    // Set before the joker is tapped, as solving the puzzle is what leads to the reward call.
    server().setSwitch("upliftRewards", {Switch::ScriptError{"no rewards today"}});
    ASSERT_EQ(driver.tap(at("Helps/Joker")), TapResult::Tapped);
    runEnd();
    EXPECT_EQ(server().callCount("upliftRewards"), 1);
    EXPECT_EQ(game().currentPrefabType, PrefabType::INVESTMENTS);
    EXPECT_EQ(game().footer->rect.scale, (Vec2{1, 1}));
    EXPECT_EQ(game().currentPlayer.cash, cash);
    EXPECT_EQ(backendBalance("CS"), cash);
    // The failed reward gives no gems back: 20 - 6 = 14 on both sides, while the cash stays as it
    // was.
    EXPECT_EQ(backendBalance("GM"), 14) << "the joker's gems";
    EXPECT_EQ(game().currentPlayer.gems, 14);
}

}  // namespace
}  // namespace kav::test
