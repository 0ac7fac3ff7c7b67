/*
 * Keeps one word of the quote and writes it as board mark-up, with each character shown, hidden or
 * revealed. The constructor settles what is shown from the start; writeText() and revealAll() then
 * add solved positions and rebuild the encrypted text. A position is in clearIndexes, in
 * solvedIndexes or, while hidden, in neither, but not in both, and the remaining count depends on
 * that. Positions count UTF-8 characters, not bytes.
 */
#include "moneygames/Word.h"

#include <algorithm>

#include "platform/ui/RichText.h"
#include "platform/ui/Utf8.h"

namespace kav {
namespace {

bool contains(const std::vector<std::int32_t>& positions, std::int32_t position) {
    return std::find(positions.begin(), positions.end(), position) != positions.end();
}

bool coinFlip(std::mt19937& random) { return std::uniform_int_distribution<int>(0, 1)(random) == 1; }

// How many letters of a word of `length` are shown from the start.
std::size_t shownCount(std::size_t length, std::mt19937& random) {
    // A single letter stays hidden. A word of 6 shows 3 letters, and a word of 5 shows 2 or 3 by
    // the coin.
    if (length <= 1) return 0;
    if (length == 2) return coinFlip(random) ? 1 : 0;
    if (length == 3) return 1;
    if (length % 2 == 0) return length / 2;
    return length / 2 + (coinFlip(random) ? 1 : 0);
}

// A sign such as "<" would open a tag of the board's mark-up: it is shown as it is.
std::string safeCharacter(std::string_view c) {
    if (c.find_first_of("<>") != std::string_view::npos) return escapeRichText(c);
    return std::string(c);
}

}  // namespace

bool isLetterRun(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

// Shown, hidden and revealed characters share the spacing of 50, so the line does not shift when a
// letter opens.
std::string shownMarkup(std::string_view c) { return "<mspace=50.0>" + safeCharacter(c) + "</mspace>"; }

std::string hiddenMarkup() { return "<mark=#edd6bf50><mspace=50.0>_</mspace></mark>"; }

std::string revealedMarkup(std::string_view c) {
    return "<color=#2EB032><mspace=50.0>" + safeCharacter(c) + "</mspace></color>";
}

Word::Word(std::string w, std::string separator, std::mt19937& random)
    : original(std::move(w)), separator(std::move(separator)) {
    // Only a lone character that is no plain letter, such as a comma, is shown outright. A mixed
    // word like "don't" goes through the draw, so its apostrophe can be hidden too.
    if (isLetterRun(original) || utf8Length(original) != 1) {
        encryptedWord(random);
        return;
    }
    encrypted = shownMarkup(original);
    // Marked as clear so that the remaining count is 0 and no guess is needed for it.
    clearIndexes = {0};
}

const std::string& Word::encryptedWord(std::mt19937& random) {
    const std::size_t length = characters().size();
    const std::size_t count = shownCount(length, random);
    std::uniform_int_distribution<std::int32_t> position(0, static_cast<std::int32_t>(length) - 1);
    // Repeated draws are dropped until there are enough different positions; the loop can end
    // because count is below the word's length.
    while (clearIndexes.size() < count) {
        const std::int32_t drawn = position(random);
        if (!contains(clearIndexes, drawn)) clearIndexes.push_back(drawn);
    }
    // With init set, everything not clear is written as hidden, so the key plays no part.
    writeText('_', true);
    return encrypted;
}

bool Word::writeText(char key, bool init) {
    bool hit = false;
    std::string text;
    const std::vector<std::string_view> shown = characters();
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(shown.size()); ++i) {
        const std::string_view c = shown[static_cast<std::size_t>(i)];
        // The match is exact and on one byte: E opens E but not e.
        const bool isKey = c.size() == 1 && c.front() == key;
        if (contains(clearIndexes, i)) {
            text += shownMarkup(c);
        } else if (init || (!contains(solvedIndexes, i) && !isKey)) {
            text += hiddenMarkup();
        } else {
            text += revealedMarkup(c);
            // A solved letter guessed again still counts as a hit, but a letter shown from the
            // start does not.
            hit = hit || isKey;
            if (!contains(solvedIndexes, i)) solvedIndexes.push_back(i);
        }
    }
    encrypted = std::move(text);
    return hit;
}

void Word::revealAll() {
    std::string text;
    const std::vector<std::string_view> shown = characters();
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(shown.size()); ++i) {
        const std::string_view c = shown[static_cast<std::size_t>(i)];
        if (contains(clearIndexes, i)) {
            text += shownMarkup(c);
            continue;
        }
        text += revealedMarkup(c);
        // Keeps solved positions unique; a duplicate would lower the remaining count twice.
        if (!contains(solvedIndexes, i)) solvedIndexes.push_back(i);
    }
    encrypted = std::move(text);
}

int Word::getRemainingCount() const {
    // A word of 5 with 2 clear and 1 solved has 2 left.
    return static_cast<int>(characters().size() - clearIndexes.size() - solvedIndexes.size());
}

char Word::firstHidden() const {
    const std::vector<std::string_view> shown = characters();
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(shown.size()); ++i)
        if (hidden(i)) return shown[static_cast<std::size_t>(i)].front();
    // 0 means that nothing is hidden.
    return 0;
}

std::string Word::finalText() const {
    std::string text;
    // Ignores what was guessed: every character gets the plain style, without the green of
    // revealed ones.
    for (const std::string_view c : characters()) text += shownMarkup(c);
    return text;
}

std::vector<std::string_view> Word::characters() const {
    std::vector<std::string_view> result;
    std::string_view rest = original;
    while (!rest.empty()) {
        const std::size_t length = utf8SequenceLength(rest);
        // The views point into original, so they must not outlive the word or a change to it.
        result.push_back(rest.substr(0, length));
        rest.remove_prefix(length);
    }
    return result;
}

bool Word::hidden(std::int32_t position) const {
    return !contains(clearIndexes, position) && !contains(solvedIndexes, position);
}

}  // namespace kav
