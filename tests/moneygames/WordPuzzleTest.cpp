/*
 * Checks the rules of the word puzzle without a scene: how a quote is cut into words and signs,
 * how many letters start visible, and how guesses and helps lead to a win or a loss. Random
 * choices come from a seeded generator, so a run can be repeated. Where the exact text matters,
 * puzzleShowing() replaces the random starting letters by chosen ones, and the expected text is
 * put together letter by letter from the mark-up helpers.
 */
#include "moneygames/WordPuzzle.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/ui/RichText.h"

namespace kav {
// Declared by hand for the last test. Namespace and signature must match the definition, or the
// test does not link.
std::string_view upliftQuotes();
}

namespace kav::test {
namespace {

// Mark-up wraps single letters and signs, while the spaces between words stay bare, so expected
// lines are built by joining one piece for each character.
const std::string kHidden = hiddenMarkup();
std::string shown(const char* c) { return shownMarkup(c); }
std::string revealed(const char* c) { return revealedMarkup(c); }

std::vector<std::pair<std::string, std::string>> tokens(const WordPuzzle& puzzle) {
    std::vector<std::pair<std::string, std::string>> result;
    for (const Word& word : puzzle.wordsList) result.emplace_back(word.original, word.separator);
    return result;
}

// A puzzle of `quote` whose words show exactly the positions given, in quote order.
WordPuzzle puzzleShowing(const char* quote, const std::vector<std::vector<std::int32_t>>& clear) {
    // The seed does not matter, since the drawn positions are overwritten below. Signs count as
    // words and need an entry in `clear` too: "Cat, act" takes three. A wrong number is reported
    // by the check, and the loop's second bound keeps it from reading past the shorter list.
    std::mt19937 random(7);
    WordPuzzle puzzle;
    puzzle.init(quote, random);
    EXPECT_EQ(puzzle.wordsList.size(), clear.size());
    for (std::size_t i = 0; i < puzzle.wordsList.size() && i < clear.size(); ++i) {
        Word& word = puzzle.wordsList[i];
        word.clearIndexes = clear[i];
        // Writes the word's text again, so that it agrees with the positions just set.
        word.writeText('_', true);
    }
    return puzzle;
}

// Each run of letters becomes one upper-case word and each other character a word of its own.
// Spaces are not words: one or more of them become a single separator on the word before. The last
// word carries a separator as well, though no space follows it in the quote.
TEST(WordPuzzle, AQuoteIsCutIntoWordsAndSignsThatCarryTheSpaces) {
    using Tokens = std::vector<std::pair<std::string, std::string>>;
    const struct {
        const char* quote;
        Tokens words;
    } cases[] = {
        {"Don't stop, go", {{"DON", ""}, {"'", ""}, {"T", " "}, {"STOP", ""}, {",", " "}, {"GO", " "}}},
        {"a  b", {{"A", " "}, {"B", " "}}},
        {" Hi!", {{"HI", ""}, {"!", " "}}},          // a leading space: nothing to carry it
        {"<3 u", {{"<", ""}, {"3", " "}, {"U", " "}}},  // digits and marks are signs
        {"caf\xC3\xA9 ok", {{"CAF", ""}, {"\xC3\xA9", " "}, {"OK", " "}}},  // an accented letter is one sign
        {"x-ray.", {{"X", ""}, {"-", ""}, {"RAY", ""}, {".", " "}}},
    };
    for (const auto& c : cases) {
        std::mt19937 random(1);
        WordPuzzle puzzle;
        puzzle.init(c.quote, random);
        EXPECT_EQ(tokens(puzzle), c.words) << c.quote;
        for (const Word& word : puzzle.wordsList) {
            // Signs cannot be guessed, so they must be readable from the start whatever the seed.
            if (!isLetterRun(word.original)) {
                EXPECT_EQ(word.encrypted, shownMarkup(word.original)) << c.quote;
            }
        }
    }
}

// About half of a word is shown at the start: 2 of 4 letters, 3 of 6, and 2 or 3 of 5. Very short
// words have their own counts, as one letter is never given away and three letters show exactly
// one.
TEST(WordPuzzle, StartLettersFollowTheLengthRuleAtDistinctPositions) {
    const struct {
        const char* word;
        std::set<std::size_t> counts;
    } cases[] = {{"A", {0}}, {"AB", {0, 1}}, {"ABC", {1}}, {"ABCD", {2}}, {"ABCDE", {2, 3}}, {"ABCDEF", {3}},
                 {"ABCDEFG", {3, 4}}};
    for (const auto& c : cases) {
        // Collects the counts seen over 40 seeds and compares the whole set, so a count outside
        // the rule fails and so does an allowed one that never turns up.
        std::set<std::size_t> seen;
        for (unsigned seed = 0; seed < 40; ++seed) {
            std::mt19937 random(seed);
            const Word word(c.word, " ", random);
            // The set drops repeats, so a size below the vector's means that a position was drawn
            // twice.
            const std::set<std::int32_t> positions(word.clearIndexes.begin(), word.clearIndexes.end());
            EXPECT_EQ(positions.size(), word.clearIndexes.size()) << c.word << " draws a position once";
            for (std::int32_t p : positions) EXPECT_TRUE(p >= 0 && p < static_cast<std::int32_t>(word.original.size()));
            EXPECT_TRUE(word.solvedIndexes.empty());
            EXPECT_EQ(word.getRemainingCount(), static_cast<int>(word.original.size() - positions.size()));
            seen.insert(positions.size());
        }
        EXPECT_EQ(seen, c.counts) << c.word;
    }
}

TEST(WordPuzzle, GuessesRevealLettersInTheirMarkUp) {
    WordPuzzle puzzle = puzzleShowing("Cat, act", {{1}, {0}, {0}});
    // The last word's separator is not printed, so the text ends with its last letter.
    EXPECT_EQ(puzzle.printPuzzleQuote(), kHidden + shown("A") + kHidden + shown(",") + " " + shown("A") + kHidden +
                                             kHidden);

    EXPECT_EQ(puzzle.checkAnswer('T').right, true);
    // Both words already show their A, so the guess reveals nothing and costs a miss.
    EXPECT_EQ(puzzle.checkAnswer('A').right, false) << "only shown from the start";
    EXPECT_EQ(puzzle.miss, 1);
    EXPECT_EQ(puzzle.printPuzzleQuote(), kHidden + shown("A") + revealed("T") + shown(",") + " " + shown("A") +
                                             kHidden + revealed("T"));

    // The help takes the first word's lowest hidden letter and reveals it in every word.
    EXPECT_EQ(puzzle.showOneLetter().end, PuzzleEnd::Win);
    EXPECT_EQ(puzzle.printPuzzleQuote(), revealed("C") + shown("A") + revealed("T") + shown(",") + " " + shown("A") +
                                             revealed("C") + revealed("T"));
    // The final quote uses the plain shown mark-up throughout, whether a letter was there from the
    // start, guessed or given by the help.
    EXPECT_EQ(puzzle.printFinalQuote(),
              shown("C") + shown("A") + shown("T") + shown(",") + " " + shown("A") + shown("C") + shown("T"));
}

// Unlike a letter visible from the start, a letter that was revealed during play counts as right
// when guessed again: no miss, and its index is not stored a second time.
TEST(WordPuzzle, ThreeMissesLoseAndALetterRevealedByTheHelpIsStillRight) {
    WordPuzzle puzzle = puzzleShowing("gold mine", {{}, {}});
    EXPECT_EQ(puzzle.showOneLetter().right, true);  // G
    const GuessResult again = puzzle.checkAnswer('G');
    EXPECT_TRUE(again.right);
    EXPECT_EQ(again.end, PuzzleEnd::None);
    EXPECT_EQ(puzzle.miss, 0);
    EXPECT_EQ(puzzle.wordsList[0].solvedIndexes, std::vector<std::int32_t>{0}) << "revealed once";
    // The first two misses leave the puzzle open; the third one ends it.
    for (const char* wrong : {"X", "Y"}) EXPECT_EQ(puzzle.checkAnswer(*wrong).end, PuzzleEnd::None);
    const GuessResult third = puzzle.checkAnswer('Z');
    EXPECT_FALSE(third.right);
    EXPECT_EQ(third.end, PuzzleEnd::Loss);
    EXPECT_EQ(puzzle.miss, 3);
}

TEST(WordPuzzle, TheLastLetterOrTheAllLettersHelpWins) {
    WordPuzzle guessed = puzzleShowing("so", {{0}});
    EXPECT_EQ(guessed.checkAnswer('O').end, PuzzleEnd::Win);

    WordPuzzle helped = puzzleShowing("tea time", {{1}, {}});
    // Two misses bring the puzzle to the edge of a loss, and the help must still win it.
    helped.checkAnswer('Q');
    helped.checkAnswer('W');
    const GuessResult all = helped.showAllLetters();
    EXPECT_EQ(all.end, PuzzleEnd::Win);
    EXPECT_EQ(helped.remainingCount(), 0);
    // The E given at the start keeps its plain look, while the E of the second word, hidden until
    // now, gets the revealed one.
    EXPECT_EQ(helped.printPuzzleQuote(), revealed("T") + shown("E") + revealed("A") + " " + revealed("T") +
                                             revealed("I") + revealed("M") + revealed("E"));
}

// Sends a quote full of angle brackets through printing and parsing. The brackets must come out as
// text, with no run turned bold, while the puzzle's own monospace mark-up still works on every
// run. The runs are joined before comparing, so it does not matter where the parser splits them.
TEST(WordPuzzle, SignsThatLookLikeMarkUpStayText) {
    std::mt19937 random(3);
    WordPuzzle puzzle;
    puzzle.init("<b>bold</b>", random);
    puzzle.showAllLetters();
    std::string text;
    for (const RichRun& run : parseRichText(puzzle.printFinalQuote())) {
        EXPECT_FALSE(run.bold);
        EXPECT_EQ(run.monospace, 50.0f);
        text += run.text;
    }
    EXPECT_EQ(text, "<B>BOLD</B>");
}

TEST(WordPuzzle, EveryQuoteOfTheGameHasLettersToGuessAndStartsWithOne) {
    const std::vector<std::string> quotes = readQuotes(upliftQuotes());
    ASSERT_GE(quotes.size(), 10u);
    for (const std::string& quote : quotes) {
        // A leading sign would be fully visible, so the quote would not open with something to
        // guess.
        EXPECT_TRUE(isLetterRun(quote.substr(0, 1))) << quote;
        std::mt19937 random(5);
        WordPuzzle puzzle;
        puzzle.init(quote, random);
        EXPECT_GT(puzzle.remainingCount(), 0) << quote;
    }
    // Windows line ends are cut off, and lines that are empty or hold only spaces give no quote.
    EXPECT_EQ(readQuotes("One.\r\n\n  \nTwo"), (std::vector<std::string>{"One.", "Two"}));
}

}  // namespace
}  // namespace kav::test
