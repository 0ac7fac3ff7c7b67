/*
 * Turns a quote into a flat list of words and signs and plays letter guesses against it. `init`
 * has to come first, because it fills the list and zeroes the miss count. Guesses then change the
 * words in place, and both print functions join the list again, with each entry's separator
 * restoring the spaces. A win is worked out from the words' hidden counts and not stored. The last
 * two functions stand apart: they split a text into quotes and draw one.
 */
#include "moneygames/WordPuzzle.h"

#include <numeric>
#include <utility>

#include "platform/ui/Utf8.h"

namespace kav {
namespace {

// Changes only the bytes a-z, so the bytes of a multi-byte UTF-8 character, all 0x80 or above,
// pass through untouched.
std::string upperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

std::string trimmed(const std::string& text) {
    constexpr const char* kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

void WordPuzzle::init(std::string_view quote, std::mt19937& random) {
    wordsList.clear();
    miss = 0;
    const std::string upper = upperCase(quote);
    std::string_view rest = upper;
    // Every space cuts, so two in a row leave an empty piece between them.
    while (true) {
        const std::size_t space = rest.find(' ');
        // For the last piece `space` is npos, and `substr` then takes all that is left.
        cutPiece(rest.substr(0, space), random);
        if (space == std::string_view::npos) break;
        rest.remove_prefix(space + 1);
    }
}

// "DON'T" becomes DON, ' and T, with only T carrying the space; in "WAIT," the comma gets it at
// the end.
void WordPuzzle::cutPiece(std::string_view piece, std::mt19937& random) {
    if (isLetterRun(piece)) {
        wordsList.emplace_back(std::string(piece), " ", random);
        return;
    }
    std::string run;
    while (!piece.empty()) {
        const std::string_view c = piece.substr(0, utf8SequenceLength(piece));
        piece.remove_prefix(c.size());
        if (isLetterRun(c)) {
            run += c;
            continue;
        }
        if (!run.empty()) wordsList.emplace_back(std::exchange(run, {}), "", random);
        wordsList.emplace_back(std::string(c), "", random);
    }
    if (!run.empty()) {
        wordsList.emplace_back(std::move(run), " ", random);
        return;
    }
    // A piece that ends in a sign (or an empty one) carries the space to what follows; before the first word
    // there is nothing to carry it.
    if (!wordsList.empty()) wordsList.back().separator.assign(1, ' ');
}

std::string WordPuzzle::printPuzzleQuote() const {
    std::string board;
    for (const Word& word : wordsList) board += word.encrypted + word.separator;
    return trimmed(board);
}

std::string WordPuzzle::printFinalQuote() const {
    std::string board;
    for (const Word& word : wordsList) board += word.finalText() + word.separator;
    return trimmed(board);
}

GuessResult WordPuzzle::checkAnswer(char key) {
    GuessResult result;
    // `writeText` stands left of `||` so that every word receives the key even after an earlier
    // hit.
    for (Word& word : wordsList) result.right = word.writeText(key, false) || result.right;
    if (!result.right) {
        ++miss;
        if (miss >= MAX_WRONG_ANSWER) result.end = PuzzleEnd::Loss;
    }
    // Runs last, so a board with nothing hidden is a win whatever the miss count says.
    if (remainingCount() == 0) result = {true, PuzzleEnd::Win};
    return result;
}

GuessResult WordPuzzle::showOneLetter() {
    for (const Word& word : wordsList)
        if (word.getRemainingCount() > 0) return checkAnswer(word.firstHidden());
    return {};
}

GuessResult WordPuzzle::showAllLetters() {
    for (Word& word : wordsList) word.revealAll();
    return {true, PuzzleEnd::Win};
}

int WordPuzzle::remainingCount() const {
    return std::accumulate(wordsList.begin(), wordsList.end(), 0,
                           [](int sum, const Word& word) { return sum + word.getRemainingCount(); });
}

std::vector<std::string> readQuotes(std::string_view text) {
    std::vector<std::string> quotes;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string line(text.substr(0, end));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Only the blank test trims; the stored line keeps its outer spaces.
        if (!trimmed(line).empty()) quotes.push_back(std::move(line));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return quotes;
}

// The view points into `quotes`, so it is valid only while that vector lives unchanged.
std::string_view pickQuote(const std::vector<std::string>& quotes, std::mt19937& random) {
    std::uniform_int_distribution<std::size_t> index(0, quotes.size() - 1);
    return quotes[index(random)];
}

}  // namespace kav
