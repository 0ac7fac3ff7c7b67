#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "moneygames/WordPuzzle.h"
#include "platform/media/Tween.h"
#include "platform/sched/Routine.h"
#include "platform/ui/Behaviour.h"
#include "platform/ui/SingleInstance.h"

namespace kav {

class Animator;
class Button;
class GameManager;
class KeyboardComponent;
class Node;
class Text;

// The daily word game: one game of the quote puzzle, started by the hub's "upliftBidding". The player guesses
// letters on the keyboard (on screen or, in a window, the real one), may buy one letter for 3 gems or every letter
// for 6, loses at the third wrong letter and wins by revealing the quote; a win asks the backend for its cash. The
// panel switch does not wait for it.
class UpliftManager : public Behaviour, public SingleInstance<UpliftManager> {
public:
    static constexpr std::int32_t MAX_WRONG_ANSWER = WordPuzzle::MAX_WRONG_ANSWER;
    static constexpr std::int32_t cutterPrice = 3;
    static constexpr std::int32_t jokerPrice = 6;

    UpliftManager(GameManager& game, std::vector<std::string> quotes);

    void awake() override;
    void start() override;
    // Letters typed on the real keyboard press their keys.
    void update() override;

    // Picks a quote and writes its board.
    void init();
    // One guess on the whole quote: true when it was right. A third miss or the last letter ends the game.
    bool checkAnswer(char key);
    void updateAttemptsBars(std::int32_t miss);
    // The helps and the exit button.
    void useCutter();
    void useJoker();
    void exit();
    // Back to the hub without a reward.
    void quit();

    Text* Board = nullptr;
    Node* attempts = nullptr;
    Button* jokerButton = nullptr;
    Button* cutterButton = nullptr;
    Animator* KeyboardPanel = nullptr;
    Animator* BoardPanel = nullptr;
    std::vector<KeyboardComponent*> keys;
    std::vector<std::string> quotes;
    WordPuzzle puzzle;
    bool block = false;
    std::int32_t diamondsUsed = 0;

private:
    void follow(GuessResult result);
    Routine endGame(bool win);
    Routine winAnimation();
    Routine loseAnimation();
    static Routine playLostKeyboard(Animator& animator);
    void upliftRewards();
    // Greys the joker when the gems no longer pay for it, and with `cutterToo` the cutter likewise.
    void greyUnaffordableHelps(bool cutterToo);
    // Takes a help's gems from the record and tells the analytics of the spending.
    void payHelp(std::int32_t price, const char* type);

    GameManager& game_;
    Tween boardMotion_;
    Tween keyboardMotion_;
};

}  // namespace kav
