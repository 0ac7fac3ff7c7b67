#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "moneygames/Word.h"

namespace kav {

// What a guess or a help led to: whether it was right, and whether it ended the game.
enum class PuzzleEnd { None, Win, Loss };
struct GuessResult {
    bool right = false;
    PuzzleEnd end = PuzzleEnd::None;
};

// The word game's puzzle: a quote cut into words and signs, most letters hidden, guessed letter by letter. Three
// wrong guesses lose; revealing every letter wins. Pure: the board is mark-up text, the random source is given.
class WordPuzzle {
public:
    static constexpr std::int32_t MAX_WRONG_ANSWER = 3;

    // Upper-cases the quote and cuts it at every space into words and signs, each drawing its start letters.
    void init(std::string_view quote, std::mt19937& random);

    // Each word's mark-up and separator, joined, with the white space at both ends removed.
    std::string printPuzzleQuote() const;
    // The solved board: every character plain.
    std::string printFinalQuote() const;

    // One guessed letter applied to the whole quote; a wrong one is a miss.
    GuessResult checkAnswer(char key);
    // The one-letter help: the first word's lowest hidden letter, guessed everywhere. Nothing when nothing is
    // hidden.
    GuessResult showOneLetter();
    // The all-letters help: every letter revealed; the game is won.
    GuessResult showAllLetters();

    int remainingCount() const;

    std::vector<Word> wordsList;
    std::int32_t miss = 0;

private:
    void cutPiece(std::string_view piece, std::mt19937& random);
};

// The quotes of a text, one a line; blank lines are left out.
std::vector<std::string> readQuotes(std::string_view text);
// The quote at a uniform random index (one must exist).
std::string_view pickQuote(const std::vector<std::string>& quotes, std::mt19937& random);

}  // namespace kav
