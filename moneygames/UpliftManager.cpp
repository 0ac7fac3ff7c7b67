/*
 * Runs one game of the word puzzle on its panel. awake() finds the views, start() picks the quote,
 * and from then on guesses and bought helps each give a GuessResult that follow() turns into a new
 * board, a new miss view and, at the end of the game, the closing routine. That routine sets
 * block, plays the animations, and then asks the backend for the reward or goes back to the hub.
 * The last steps are free functions that work on the GameManager and a copied GameSummary instead
 * of the panel.
 */
#include "moneygames/UpliftManager.h"

#include <map>
#include <string>
#include <utility>

#include "core/BackendCalls.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/MessageInfo.h"
#include "core/SoundManager.h"
#include "moneygames/KeyboardComponent.h"
#include "moneygames/MoneyGameReply.h"
#include "platform/log/Log.h"
#include "platform/media/PunchScale.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

constexpr double kEndPause = 1.0;

void playSound(SFXList sound) {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(sound);
}

// A help's button with its picture and its second child's picture, grey and still.
void greyHelp(Button& help) {
    help.interactable = false;
    help.node().get<Image>()->material = ImageMaterial::Grey;
    // child(1) is the gem icon because buildHelp adds it right after the label; another child
    // order would point this at a different view.
    help.node().child(1)->get<Image>()->material = ImageMaterial::Grey;
}

// What the end of a game reports, kept apart from the panel: the reward's answer may come after it went.
struct GameSummary {
    std::int32_t playNumber = 0;
    std::int32_t miss = 0;
    std::int32_t diamondsUsed = 0;
};

GameSummary summaryOf(GameManager& game, const UpliftManager& panel) {
    // Without word game data on the player, the play number is reported as 0.
    const std::int32_t played =
        game.currentPlayer.upliftInfo ? game.currentPlayer.upliftInfo->dailyUpliftSessionCount : 0;
    return {played, panel.puzzle.miss, panel.diamondsUsed};
}

// The hub again, with the top bar and the footer; once, whoever asks first.
void backToHub(GameManager& game) {
    // The test keeps a late reward answer from pulling the player out of a panel opened in the
    // meantime.
    if (game.currentPrefabType == PrefabType::UPLIFT) game.showPrefab(PrefabType::INVESTMENTS);
    game.displayHudForStory(true);
}

// The helps' gems of a game, as its progression spent them.
std::map<std::string, std::int64_t> spentOn(const GameSummary& summary) {
    if (summary.diamondsUsed <= 0) return {};
    return {{"diamonds", summary.diamondsUsed}};
}

// Leaving without a reward: lost, abandoned, or the reward could not be had. The helps' gems, taken from the record
// at once, are spent on the backend too, so that both hold the same balance.
void leaveUnrewarded(GameManager& game, const GameSummary& summary) {
    backToHub(game);
    if (summary.diamondsUsed > 0) game.backend().consumeResources("GM", summary.diamondsUsed);
    EventManager::finishProgressionEvent(game.runtime(), "uplift", false, spentOn(summary), {}, -1);
    EventManager::logCustomEvent(game.runtime(), game.currentPlayer, "uplift_completed",
                                 Json{{"play_number", summary.playNumber},
                                      {"cash_balance", game.currentPlayer.cash},
                                      {"errors_number", summary.miss}});
}

MessageInfo rewardPopup(const std::string& shown, std::int64_t cash) {
    MessageInfo info;
    info.category = MessageCategory::BADGE;
    info.type = MessageType::UPLIFT;
    info.title = "UPLIFT";
    info.rewards.push_back({"CASH", ResourceType::CASH, RewardValue(shown, cash, true)});
    return info;
}

// A won game's cash: the popup flies it to the top bar and adds it to the record when it closes.
void takeReward(GameManager& game, const GameSummary& summary, const Json& map) {
    // The hub comes back before the reply is read, so a missing or unreadable reward cannot keep
    // the player on the finished game.
    backToHub(game);
    const Json* reward = findMember(map, "cashReward");
    if (reward == nullptr) return;
    const auto cash = readIntLenient(*reward);
    if (!cash) {
        Log::warning("upliftRewards: \"cashReward\" is no whole number: " + dumpJson(*reward));
        return;
    }
    // A reward sent as a string is displayed just as it came, while the parsed number is the
    // amount that counts.
    const std::string shown = reward->is_string() ? reward->get<std::string>() : std::to_string(*cash);
    game.showMessage(rewardPopup(shown, *cash));
    Runtime& runtime = game.runtime();
    EventManager::currencyAccrualEvent(runtime, "cash", static_cast<std::int32_t>(*cash), "uplift",
                                       CurrencyFlow::Earned);
    std::map<std::string, std::int64_t> earned;
    // A reward of 0 still finishes the progression as won, with an empty map of earnings.
    if (*cash > 0) earned["cash"] = *cash;
    EventManager::finishProgressionEvent(runtime, "uplift", true, spentOn(summary), earned, -1);
    // The record gains the cash only when the popup closes, so the balance is added up here: 500
    // held and 200 won are logged as 700.
    EventManager::logCustomEvent(runtime, game.currentPlayer, "uplift_completed",
                                 Json{{"play_number", summary.playNumber},
                                      {"cash_balance", game.currentPlayer.cash + *cash},
                                      {"cash_reward", static_cast<std::int32_t>(*cash)},
                                      {"errors_number", summary.miss}});
}

}  // namespace

UpliftManager::UpliftManager(GameManager& game, std::vector<std::string> quotes)
    : SingleInstance(this, "word game panels"), quotes(std::move(quotes)), game_(game) {}

void UpliftManager::awake() {
    // All the views looked up from here on must already be in the tree under these names, so this
    // behaviour has to be added after them.
    Node& panel = node();
    Board = panel.find("Board/Text")->get<Text>();
    attempts = panel.find("Attempts");
    cutterButton = panel.find("Helps/Cutter")->get<Button>();
    jokerButton = panel.find("Helps/Joker")->get<Button>();
    Node& board = *panel.find("Board");
    Node& keyboard = *panel.find("Keyboard");
    BoardPanel = board.get<Animator>();
    KeyboardPanel = keyboard.get<Animator>();
    for (const auto& key : keyboard.children()) keys.push_back(key->get<KeyboardComponent>());
    // The end states move their views: the board and the keyboard bounce.
    Scheduler& scheduler = scene().scheduler();
    // The callback ignores the state's name: winning and losing bounce alike. The state gives the
    // length that endings wait for, and the tween gives the movement.
    BoardPanel->onPlay = [this, &scheduler, &board](const std::string&) {
        boardMotion_ = punchScale(scheduler, board, {0.08f, 0.08f}, 0.6);
    };
    KeyboardPanel->onPlay = [this, &scheduler, &keyboard](const std::string&) {
        keyboardMotion_ = punchScale(scheduler, keyboard, {0.05f, 0.05f}, 0.6);
    };
    game_.displayHudForStory(false);
    // The way into the shop for gems stays closed during a game; the hub opens it again.
    game_.gemsPlus->setActive(false);
}

void UpliftManager::start() {
    updateAttemptsBars(puzzle.miss);
    greyUnaffordableHelps(true);
    init();
    EventManager::startProgressionEvent(game_.runtime(), "uplift");
    EventManager::logCustomEvent(game_.runtime(), game_.currentPlayer, "uplift_opened",
                                 Json{{"play_number", summaryOf(game_, *this).playNumber},
                                      {"cash_balance", game_.currentPlayer.cash}});
}

void UpliftManager::update() {
    for (char typed : scene().events().keysTyped()) {
        // The keys carry capitals, so a typed q becomes Q before the comparison. Other characters
        // pass unchanged and match no key.
        if (typed >= 'a' && typed <= 'z') typed = static_cast<char>(typed - 'a' + 'A');
        for (KeyboardComponent* key : keys)
            if (key->letter->text == std::string(1, typed) && key->reachable()) key->onClick();
    }
}

void UpliftManager::init() {
    Board->text.clear();
    // Without this exit, a quote would have to be picked from an empty list.
    if (quotes.empty()) {
        Log::error("the word game has no quotes: back to the hub");
        quit();
        return;
    }
    puzzle.init(pickQuote(quotes, game_.runtime().random()), game_.runtime().random());
    Board->text = puzzle.printPuzzleQuote();
}

bool UpliftManager::checkAnswer(char key) {
    const GuessResult result = puzzle.checkAnswer(key);
    // By the time the caller gets its answer, the board and the miss view already show the guess.
    follow(result);
    return result.right;
}

// Guesses and both helps end here, so a quote completed with bought letters closes the game the
// same way as one completed by typing.
void UpliftManager::follow(GuessResult result) {
    Board->text = puzzle.printPuzzleQuote();
    if (result.end == PuzzleEnd::Loss) startRoutine(endGame(false), "word game lost");
    updateAttemptsBars(puzzle.miss);
    if (result.end == PuzzleEnd::Win) startRoutine(endGame(true), "word game won");
}

void UpliftManager::updateAttemptsBars(std::int32_t miss) {
    for (const auto& child : attempts->children()) child->setActive(false);
    // The miss count is the child's index: 0 lights "Three" and 2 lights "One". At 3 every view
    // stays hidden.
    if (miss >= 0 && miss < MAX_WRONG_ANSWER) attempts->child(static_cast<std::size_t>(miss))->setActive(true);
}

void UpliftManager::useCutter() {
    // Set once the closing routine runs, block keeps gems from being spent on a finished game.
    if (block) return;
    playSound(SFXList::CHOOSE);
    if (game_.currentPlayer.gems < cutterPrice) return;
    // Paying must come before the greying below, which reads the new balance: 8 gems fall to 5,
    // too few for the joker at 6.
    payHelp(cutterPrice, "hint");
    follow(puzzle.showOneLetter());
    // The cutter stays: a later press with too few gems only clicks.
    greyUnaffordableHelps(false);
}

void UpliftManager::useJoker() {
    if (block) return;
    playSound(SFXList::CHOOSE);
    if (game_.currentPlayer.gems < jokerPrice) return;
    follow(puzzle.showAllLetters());
    payHelp(jokerPrice, "joker");
    // Grey whatever the balance, since all letters are revealed and a second joker would have
    // nothing to open.
    greyHelp(*jokerButton);
    greyUnaffordableHelps(true);
}

void UpliftManager::payHelp(std::int32_t price, const char* type) {
    // Adds up over the game for the summary: one cutter and one joker make 9. The record takes the
    // price as a negative change, the analytics as a positive amount.
    diamondsUsed += price;
    game_.consumeResources(ResourceType::GEMS, -price);
    EventManager::virtualCurrencyPaimentEvent(game_.runtime(), "uplift", type, 1, "diamonds", price);
}

void UpliftManager::greyUnaffordableHelps(bool cutterToo) {
    if (game_.currentPlayer.gems < jokerPrice) greyHelp(*jokerButton);
    if (cutterToo && game_.currentPlayer.gems < cutterPrice) greyHelp(*cutterButton);
}

void UpliftManager::exit() {
    // The closing routine leaves the panel by itself; leaving here as well would report the same
    // game twice.
    if (block) return;
    playSound(SFXList::DELETE);
    quit();
}

// It does not test block, because endGame() calls it while block is set.
void UpliftManager::quit() { leaveUnrewarded(game_, summaryOf(game_, *this)); }

Routine UpliftManager::endGame(bool win) {
    // Nothing here clears block again: from now on the helps and the exit button do nothing.
    block = true;
    Board->text = puzzle.printFinalQuote();
    co_await Wait::seconds(kEndPause);
    if (puzzle.miss < MAX_WRONG_ANSWER)
        co_await winAnimation();
    else
        co_await loseAnimation();
    // A win leaves the panel once the backend has answered or failed; a loss leaves at once.
    if (win)
        upliftRewards();
    else
        quit();
}

Routine UpliftManager::winAnimation() {
    playSound(SFXList::CHEERS);
    KeyboardPanel->play("Win_03");
    BoardPanel->play("Board_Win");
    // The first play is waited out before the second starts. The second is covered by the fixed
    // pause, which is longer than the state.
    co_await Wait::until([this] { return !BoardPanel->playing(); });
    BoardPanel->play("Board_Win");
    co_await Wait::seconds(kEndPause);
}

Routine UpliftManager::loseAnimation() {
    playSound(SFXList::DEFEAT);
    // Started as a routine of its own so that the keyboard and the board move together; awaiting
    // it here would play one after the other.
    startRoutine(playLostKeyboard(*KeyboardPanel), "word game keyboard lost");
    BoardPanel->play("Board_Lose");
    co_await Wait::until([this] { return !BoardPanel->playing(); });
    BoardPanel->play("Board_Lose");
    co_await Wait::seconds(kEndPause);
}

// The routine holds the animator by reference across its wait, so the animator must outlive it.
Routine UpliftManager::playLostKeyboard(Animator& animator) {
    animator.play("Lose");
    co_await Wait::until([&animator] { return !animator.playing(); });
    animator.play("Lose");
}

void UpliftManager::upliftRewards() {
    // Capturing this local reference binds the callbacks to the GameManager itself, so they stay
    // valid after the function returns and need no pointer to the panel.
    GameManager& game = game_;
    const GameSummary summary = summaryOf(game, *this);
    sendMoneyGameScript(game, "upliftRewards",
                        Json{{"usedGems", summary.diamondsUsed}, {"missNumber", summary.miss}},
                        {.succeeded = [&game, summary](const Json& map) { takeReward(game, summary, map); },
                         // Every control of the panel has closed: the hub, with nothing won.
                         .failed = [&game, summary] { leaveUnrewarded(game, summary); }});
}

}  // namespace kav
