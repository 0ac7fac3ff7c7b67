#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

// One token of the word game's quote: a run of the letters A-Z, or one character that is no such letter (a sign,
// always shown). Positions count characters; a run of letters has one byte a character, a sign is one whole
// UTF-8 character. A position is hidden while it is in neither list.
struct Word {
    // A run of letters, or a piece of any other length, draws its start letters from `random`; a single sign
    // is shown.
    Word(std::string w, std::string separator, std::mt19937& random);

    // Draws the positions shown from the start by the word's length and writes the start view.
    const std::string& encryptedWord(std::mt19937& random);
    // Applies a guessed letter (or, with `init`, writes the start view); true when the key hit a hidden or
    // revealed position of this word. A key that equals only letters shown from the start gives false.
    bool writeText(char key, bool init);
    // Every position not shown from the start becomes revealed.
    void revealAll();
    int getRemainingCount() const;
    // The lowest hidden position's letter; 0 when nothing is hidden.
    char firstHidden() const;
    // Every character plain, as the solved board shows it.
    std::string finalText() const;

    std::string original;   // upper case
    std::string encrypted;  // as shown, in mark-up
    std::vector<std::int32_t> clearIndexes;
    std::vector<std::int32_t> solvedIndexes;
    std::string separator;  // " " or empty

private:
    std::vector<std::string_view> characters() const;
    bool hidden(std::int32_t position) const;
};

// True when `text` is one or more of the letters a-z and A-Z, and nothing else.
bool isLetterRun(std::string_view text);

// The rich-text mark-up of one character in each of its states.
std::string shownMarkup(std::string_view c);
std::string hiddenMarkup();
std::string revealedMarkup(std::string_view c);

}  // namespace kav
