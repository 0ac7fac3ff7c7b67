/*
 * Checks the reader that turns a chapter's JSON into typed records, or into one error that names
 * the path, line and column of the fault. Small documents cover the rules for keys, numbers, nulls
 * and texts; a table of bad ones covers the errors. Further tests cover how long the texts live,
 * files that end at the edge of a memory page, and a document large enough to be read in parts,
 * which has to give the same records and positions as one read whole.
 */
#include "story/data/ChapterDocumentReader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <random>

#include "platform/data/Json.h"
#include "platform/ui/Utf8.h"
#include "support/TempFolder.h"

namespace kav {
namespace {

using Genders = std::vector<std::pair<std::string, std::string>>;

// Covers every reading rule that a well-formed document can exercise.
constexpr std::string_view kDocument =
    "\xEF\xBB\xBF"
    R"({
  "BGSPRITES": ["room", 7],
  "bgMusic": null,
  "unknownKey": {"deep": [1, 2.5, {"x": null}, "\u00e9"], "flag": true},
  "storyNodes": {
    "start": [
      {"TEXT": "Hello \"you\"\n\u00e9\ud83d\ude00", "characterid": "player_1", "type": "decisive",
       "nextNodeId": null, "JumpIndex": "7", "conditionFailJumpIndex": 3.0, "musicId": 12,
       "choices": [
         {"id": "c1", "value": 2, "conditionFailValue": -0, "secondConditionFailValue": 1.5,
          "price": " 15 ", "gemsGift": "-3", "nextNodeId": ""},
         {"ID": "c2", "extra": [[], {}]}
       ]},
      {"text": "next", "nextNodeId": ""}
    ],
    "n\u0032": []
  },
  "genders": {"player_f": "female", "player_m": "male", "bob": "male", "player_f2": "female", "player_m": "kid"},
  "storyCharacterConditions": [null, {"condition": "c1", "skin": "s", "characterId": ""}, {"skin": "t"}],
  "longestPath": 4
})";

// Keys match in any letter case, as "BGSPRITES" and "characterid" show, and an unknown key is
// skipped with all it holds. Text fields accept numbers and integer fields accept texts, so 7 is
// read as "7" and "7" as 7. The byte-order mark in front is ignored.
TEST(ChapterDocumentReaderTest, ReadsEveryRuleOfAWellFormedDocument) {
    const auto document = readChapterDocument(kDocument);
    ASSERT_TRUE(document) << document.error();

    EXPECT_EQ(document->bgSprites, (std::vector<std::string>{"room", "7"}));
    // A null leaves this list unset, whereas the same null for longestPath makes the document
    // unreadable.
    EXPECT_FALSE(document->bgMusic);
    EXPECT_TRUE(document->characterList.empty());
    EXPECT_EQ(document->characterTexturesNumber, 0);
    EXPECT_EQ(document->longestPath, 4);
    ASSERT_EQ(document->storyNodes.size(), 2u);
    EXPECT_TRUE(document->storyNodes.at("n2").empty());

    const auto& lines = document->storyNodes.at("start");
    ASSERT_EQ(lines.size(), 2u);
    const StoryLineSerialized& first = lines[0];
    EXPECT_EQ(first.text, "Hello \"you\"\n\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(first.characterId, "player_1");
    EXPECT_EQ(first.type, "decisive");
    // Null and an empty text stay apart: here the id is unset, while the second line's "" arrives
    // as a set but empty value.
    EXPECT_EQ(first.nextNodeId, std::nullopt);
    EXPECT_EQ(first.jumpIndex, 7);
    // 3.0 has no fraction and passes as the integer 3; a value such as 1.5 is refused for an
    // integer field.
    EXPECT_EQ(first.conditionFailJumpIndex, 3);
    EXPECT_EQ(first.musicId, "12");
    EXPECT_EQ(first.skin, "");
    EXPECT_EQ(lines[1].nextNodeId, std::optional<std::string>(""));

    ASSERT_EQ(first.choices.size(), 2u);
    const StoryChoiceSerialized& choice = first.choices[0];
    EXPECT_EQ(choice.id, "c1");
    EXPECT_EQ(choice.value, "2");
    // A number in a text field is written out again: -0 loses its sign, and 1.5 below keeps its
    // fraction.
    EXPECT_EQ(choice.conditionFailValue, "0");
    EXPECT_EQ(choice.secondConditionFailValue, "1.5");
    // The spaces around the digits in " 15 " are ignored, but a text with no digits or with
    // letters after them is an error.
    EXPECT_EQ(choice.price, 15);
    EXPECT_EQ(choice.gemsGift, -3);
    EXPECT_EQ(first.choices[1].id, "c2");

    // "player_m" occurs twice: the later "kid" replaces the value, but the entry keeps the place
    // where the key was first seen.
    EXPECT_EQ(document->genders,
              (Genders{{"player_f", "female"}, {"player_m", "kid"}, {"bob", "male"}, {"player_f2", "female"}}));

    // Three entries give two conditions, because a null in this list is dropped; a null among a
    // node's lines is an error instead.
    ASSERT_EQ(document->storyCharacterConditions.size(), 2u);
    EXPECT_EQ(document->storyCharacterConditions[0].condition, std::optional<std::string>("c1"));
    EXPECT_EQ(document->storyCharacterConditions[0].characterId, std::optional<std::string>(""));
    EXPECT_EQ(document->storyCharacterConditions[1].condition, std::nullopt);
    EXPECT_EQ(document->storyCharacterConditions[1].characterId, std::nullopt);
}

// The three spellings write to one field in document order, so it goes from 1 to 2 to 3 and the
// exact spelling gets no preference.
TEST(ChapterDocumentReaderTest, AnExactKeyAndAKeyInOtherLetterCaseFillTheSameFieldLastOneWins) {
    const auto document = readChapterDocument(R"({"LongestPath": 1, "longestPath": 2, "LONGESTPATH": 3})");
    ASSERT_TRUE(document) << document.error();
    EXPECT_EQ(document->longestPath, 3);
}

struct Unreadable {
    std::string_view document;
    std::string_view where;  // expected in the error
};

// GoogleTest finds this function by its argument's namespace and prints the document itself when a
// case fails, instead of the raw bytes of the struct.
void PrintTo(const Unreadable& unreadable, std::ostream* out) { *out << unreadable.document; }

class ChapterDocumentTypeErrorTest : public ::testing::TestWithParam<Unreadable> {};

TEST_P(ChapterDocumentTypeErrorTest, MakesTheWholeDocumentUnreadable) {
    const auto document = readChapterDocument(GetParam().document);
    ASSERT_FALSE(document);
    EXPECT_NE(document.error().find(GetParam().where), std::string::npos) << document.error();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChapterDocumentTypeErrorTest,
    ::testing::Values(
        Unreadable{R"({"longestPath": null})", "longestPath: expected a 32-bit integer, got null"},
        Unreadable{R"({"longestPath": "12a"})", "longestPath: expected a 32-bit integer, got the text \"12a\""},
        Unreadable{R"({"longestPath": ""})", "longestPath: expected a 32-bit integer"},
        Unreadable{R"({"longestPath": 2147483648})", "longestPath: expected a 32-bit integer, got 2147483648"},
        Unreadable{R"({"longestPath": 1.5})", "longestPath: expected a 32-bit integer, got 1.5"},
        Unreadable{R"({"longestPath": true})", "longestPath: expected a 32-bit integer, got a boolean"},
        Unreadable{R"({"bgSprites": "room"})", "bgSprites: expected an array, got a string"},
        Unreadable{R"({"bgSprites": ["a", null]})", "bgSprites[1]: expected a string, got null"},
        Unreadable{R"({"bgMusic": [false]})", "bgMusic[0]: expected a string, got a boolean"},
        Unreadable{R"({"storyNodes": []})", "storyNodes: expected an object, got an array"},
        Unreadable{R"({"storyNodes": {"start": null}})", "storyNodes[\"start\"]: expected an array, got null"},
        Unreadable{R"({"storyNodes": {"start": [{}, null]}})", "storyNodes[\"start\"][1]: expected an object"},
        Unreadable{R"({"storyNodes": {"start": [{"text": {}}]}})", "storyNodes[\"start\"][0].text: expected a string"},
        Unreadable{R"({"storyNodes": {"a": [{"Choices": [{}, {"price": "x"}]}]}})",
                   "storyNodes[\"a\"][0].Choices[1].price: expected a 32-bit integer"},
        Unreadable{R"({"storyNodes": {"a": [{"choices": {}}]}})", "storyNodes[\"a\"][0].choices: expected an array"},
        Unreadable{R"({"genders": {"bob": null}})", "genders[\"bob\"]: expected a string, got null"},
        Unreadable{R"({"genders": ["male"]})", "genders: expected an object"},
        Unreadable{R"({"storyCharacterConditions": [{"skin": []}]})", "storyCharacterConditions[0].skin"},
        Unreadable{R"({"storyCharacterConditions": ["rule"]})", "storyCharacterConditions[0]: expected an object"},
        Unreadable{R"(null)", "expected an object, got null"}, Unreadable{R"([])", "expected an object, got an array"},
        Unreadable{"", "unexpected end of the text"}, Unreadable{R"({"bgSprites": [],})", "expected a key"},
        Unreadable{R"({"bgSprites": [1,]})", "bgSprites[1]: expected a value"},
        Unreadable{R"({"bgSprites": [] "bgMusic": []})", "expected ',' or '}'"},
        Unreadable{R"({"longestPath": 01})", "expected ',' or '}'"},
        Unreadable{R"({"longestPath": 1} {})", "text after the document"},
        Unreadable{R"({"x": [1, {"y": tru}]})", "x: expected true or false"},
        Unreadable{"{\"x\": \"\xC3\x28\"}", "x: invalid UTF-8"},
        Unreadable{"{\"x\": \"a\tb\"}", "x: a control character"},
        Unreadable{R"({"x": "\ud800"})", "x: a high surrogate without a low one"},
        Unreadable{R"({"x": "\q"})", "x: unknown escape"},
        Unreadable{"\n\n  {\"bgSprites\": [1 2]}", "bgSprites[1]: expected ',' or ']' (line 3, column 20)"},
        // Faults of the text as a whole, which stop the reader before it starts, are still told where they are.
        Unreadable{"{\"storyNodes\": {\"a\": [{\"text\": \"ok\"}, {\"skin\": \"\xFF\"}]}}",
                   "storyNodes[\"a\"][1].skin: invalid UTF-8 in a string (line 1, column 49)"},
        Unreadable{"{\"bgSprites\": [\"a\", \"b", "bgSprites[1]: unterminated string"},
        Unreadable{R"({"storyNodes": {"a": [{"text": "x"}, )", "unexpected end of the text"},
        Unreadable{R"({"bgMusic" ["x"]})", "expected ':'"},
        Unreadable{R"({"skin": "a \" b" "bgId": "x"})", "expected ',' or '}'"},
        Unreadable{R"({"x": "\udc00"})", "x: a low surrogate"},
        Unreadable{R"({"longestPath": -})", "longestPath: expected a digit"}));

TEST(ChapterDocumentReaderTest, UnknownValuesNestedTooDeeplyAreRefused) {
    // Every bracket is closed, so the depth is the only fault. The key "x" is unknown, which shows
    // that the limit also holds for values that are merely skipped.
    const std::string deep = "{\"x\": " + std::string(1000, '[') + std::string(1000, ']') + "}";
    const auto document = readChapterDocument(deep);
    ASSERT_FALSE(document);
    EXPECT_NE(document.error().find("nested too deeply"), std::string::npos) << document.error();
}

std::string utf8(char32_t codePoint) {
    std::string text;
    appendUtf8(text, codePoint);
    return text;
}

// Random texts (control characters, quotes, any plane) written by another JSON writer, with and without
// \u escapes, read back unchanged.
TEST(ChapterDocumentReaderTest, ReadsTextsAsAnotherJsonWriterWroteThem) {
    // The fixed seed gives the same texts on each run with the same standard library, so a failure
    // can be repeated.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::uint32_t> ascii(0, 0x7F);
    std::uniform_int_distribution<std::uint32_t> any(0x80, 0x10FFFF);
    Json lines = Json::array();
    std::vector<std::string> expected;
    for (int i = 0; i < 200; ++i) {
        std::string text;
        for (int c = 0; c < 12; ++c) {
            // Even places take ASCII, with its quotes and control characters, and odd places take
            // anything above it, so each text mixes characters that need escaping with ones of
            // several bytes.
            char32_t codePoint = c % 2 == 0 ? ascii(random) : any(random);
            // The values D800 to DFFF are halves of surrogate pairs and have no valid UTF-8 form;
            // left in, they would make the reader refuse the document.
            if (codePoint >= 0xD800 && codePoint <= 0xDFFF) codePoint = U'?';
            text += utf8(codePoint);
        }
        expected.push_back(text);
        lines.push_back({{"text", text}});
    }
    const Json root = {{"storyNodes", {{"start", lines}}}};
    for (bool escapeAllButAscii : {false, true}) {
        const auto document = readChapterDocument(root.dump(-1, ' ', escapeAllButAscii));
        ASSERT_TRUE(document) << document.error();
        const auto& read = document->storyNodes.at("start");
        ASSERT_EQ(read.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(read[i].text, expected[i]) << i;
    }
}

// The texts live as long as any record read with them: a line or a choice copied out keeps them after the
// document and every other record are gone, and the next document read does not overwrite them.
TEST(ChapterDocumentReaderTest, ARecordCopiedOutKeepsItsTextsAfterTheDocumentGoes) {
    std::string text = R"({"storyNodes": {"start": [{"text": "caf\u00e9 \"one\"", "skin": "casual", "jumpIndex": 2,
        "choices": [{"id": "c1", "value": 2.5, "text": "pick me"}]}]}})";
    // Both copies are declared outside the block, so that they outlive the document they are taken
    // from.
    std::optional<StoryLineSerialized> line;
    std::optional<StoryChoiceSerialized> choice;
    {
        auto document = readChapterDocument(text);
        ASSERT_TRUE(document) << document.error();
        line = document->storyNodes.at("start").front();
        choice = line->choices.front();
    }
    // The source is overwritten with blanks at its old size, so a record that still pointed into
    // it would show spaces instead of its text.
    text.assign(text.size(), ' ');
    ASSERT_TRUE(readChapterDocument(R"({"storyNodes": {"start": [{"text": "a later document", "skin": "formal"}]}})"));
    EXPECT_EQ(line->text, "caf\xC3\xA9 \"one\"");
    EXPECT_EQ(line->skin, "casual");
    EXPECT_EQ(line->choices.front().text, "pick me");
    // The line goes too, which leaves the choice copied from it as the last holder of its texts.
    line.reset();
    EXPECT_EQ(choice->id, "c1");
    EXPECT_EQ(choice->value, "2.5");
    EXPECT_EQ(choice->text, "pick me");
}

// A file is mapped, with zeros standing after it: a document that ends on a page's last byte, with a number
// simdjson reads past, reads as one in memory does; so do an empty file and one with a byte-order mark.
TEST(ChapterDocumentReaderTest, ReadsFilesEndingAnywhereInAPage) {
    test::TempFolder folder;
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::string head = R"({"storyNodes": {"start": [{"text": ")";
    const std::string tail = R"("}]}, "longestPath": 12345})";
    const std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // The sizes end a file exactly at a page's end, one byte before it, and at the end of a second
    // page. The last one is small: its filler is three letters without the mark and empty with it.
    for (const std::size_t size : {page, page - 1, 2 * page, head.size() + tail.size() + byteOrderMark.size()}) {
        for (const bool bom : {false, true}) {
            // The filler takes up whatever head, tail and mark leave over, so the file has exactly
            // the wanted size. With a page of 4096 bytes, head and tail take 36 + 27 = 63, which
            // leaves 4033 letters, or 4030 with the mark.
            const std::string filler(size - head.size() - tail.size() - (bom ? byteOrderMark.size() : 0), 'a');
            const std::string text = std::string(bom ? byteOrderMark : "") + head + filler + tail;
            ASSERT_EQ(text.size(), size);
            const auto document = readChapterDocumentFile(folder.write("source.json", text));
            ASSERT_TRUE(document) << size << ": " << document.error();
            EXPECT_EQ(document->longestPath, 12345) << size;
            EXPECT_EQ(document->storyNodes.at("start").front().text, filler) << size;
        }
    }
    // POSIX mmap refuses a length of zero, yet an empty file has to give the same error as an
    // empty text in memory.
    const auto empty = readChapterDocumentFile(folder.write("empty.json", ""));
    ASSERT_FALSE(empty);
    EXPECT_NE(empty.error().find("unexpected end of the text"), std::string::npos) << empty.error();
}

TEST(ChapterDocumentReaderTest, ReadsAFileAndReportsAMissingOne) {
    test::TempFolder folder;
    const auto path = folder.write("source.json", R"({"longestPath": 9, "storyNodes": {"start": []}})");
    const auto document = readChapterDocumentFile(path);
    ASSERT_TRUE(document) << document.error();
    EXPECT_EQ(document->longestPath, 9);

    const auto missing = readChapterDocumentFile(folder / "none.json");
    ASSERT_FALSE(missing);
    // The path has to be in the message, so that a reader of the error can tell which file was not
    // found.
    EXPECT_NE(missing.error().find("none.json"), std::string::npos);
}

}  // namespace
}  // namespace kav

namespace kav {
namespace {

// A document large enough to be read in parts: lists at its root before the nodes, texts that hold brackets and
// quotes, the node "node7" given twice (early and late), and an optional fault in the node "node4000".
std::string largeDocument(bool fault) {
    std::string nodes;
    const auto addNode = [&](const std::string& name, const std::string& text, const std::string& jump) {
        // Each node starts on a new line, which gives a fault in the middle of the document a line
        // number that can be checked.
        nodes += (nodes.empty() ? "\n    \"" : ",\n    \"") + name + "\": [";
        for (int line = 0; line < 12; ++line) {
            nodes += line ? ", " : "";
            // The text looks like the end of a list and the start of another key. A search for
            // places to divide the document has to know that it is inside a string, or it would
            // cut here.
            nodes += R"({"text": ")" + text + R"( ],\"x\":[ ", "jumpIndex": )" + jump + R"(, "choices": [{"id": "c"}]})";
        }
        nodes += "]";
    };
    for (int n = 0; n < 16000; ++n) {
        const std::string name = "node" + std::to_string(n);
        // The faulty node has true in place of the integer in all its twelve lines; the error is
        // expected for the first of them.
        addNode(name, "line of " + name, fault && n == 4000 ? "true" : std::to_string(n % 50));
    }
    addNode("node7", "the later node7", "1");
    return R"({"bgSprites": ["room"], "bgMusic": ["theme"], "storyNodes": {)" + nodes +
           "\n  },\n  \"genders\": {\"a\": \"female\"}, \"longestPath\": 16000\n}";
}

TEST(ChapterDocumentReaderTest, ALargeDocumentReadsAsOnePieceWouldReadIt) {
    const std::string text = largeDocument(false);
    // 12 << 20 is 12582912 bytes. The check guards the test itself: if the built text shrank, the
    // reading in parts might no longer be exercised.
    ASSERT_GT(text.size(), std::size_t{12} << 20) << "large enough to be read in several parts";
    const auto document = readChapterDocument(text);
    ASSERT_TRUE(document) << document.error();
    // 16001 nodes are written, but "node7" is among them twice and counts once.
    EXPECT_EQ(document->storyNodes.size(), 16000u);
    EXPECT_EQ(document->bgSprites, std::optional<std::vector<std::string>>({"room"}));
    EXPECT_EQ(document->longestPath, 16000);
    ASSERT_EQ(document->genders->size(), 1u);
    // The samples take in the first and last nodes and some between, so records from different
    // stretches are checked. The expected jump follows from the number: 12345 % 50 is 45.
    for (const int n : {0, 1, 3999, 8000, 12345, 15999}) {
        const std::string name = "node" + std::to_string(n);
        const auto& lines = document->storyNodes.at(name);
        ASSERT_EQ(lines.size(), 12u) << name;
        EXPECT_EQ(std::string(lines[5].text), "line of " + name + " ],\"x\":[ ") << name;
        EXPECT_EQ(lines[5].jumpIndex, n % 50) << name;
        ASSERT_EQ(lines[11].choices.size(), 1u) << name;
        EXPECT_EQ(std::string(lines[11].choices[0].id), "c") << name;
    }
    EXPECT_EQ(std::string(document->storyNodes.at("node7")[0].text), "the later node7 ],\"x\":[ ")
        << "a node named twice is the later one";
}

TEST(ChapterDocumentReaderTest, AFaultInAPartOfALargeDocumentIsToldWhereItIs) {
    const std::string text = largeDocument(true);
    const auto document = readChapterDocument(text);
    ASSERT_FALSE(document);
    // The search for "true" starts at the node's quoted name, so it finds the value in that node's
    // first line.
    const std::size_t fault = text.find("true", text.find("\"node4000\""));
    const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(fault), '\n') + 1;
    // The whole message is compared, so line and column have to count from the start of the
    // document and not from the part being read. The column is the distance from the last line
    // break, which makes the first character after it column 1.
    EXPECT_EQ(document.error(), "unreadable chapter document: storyNodes[\"node4000\"][0].jumpIndex: expected a "
                                "32-bit integer, got a boolean (line " + std::to_string(line) + ", column " +
                                    std::to_string(fault - text.rfind('\n', fault)) + ")");
}

}  // namespace
}  // namespace kav
