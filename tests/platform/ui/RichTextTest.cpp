/*
 * Checks the markup parser by comparing its output with expected lists of styled runs, one table
 * row per rule. Malformed or unknown tags are expected back as plain text, joined to the text
 * around them in a single run. A second test wraps escaped text in a bold tag and parses it, so
 * escaping and parsing are checked together.
 */
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

// Builds an expected run: R("x").b().in(colour)...
struct R : RichRun {
    explicit R(std::string t = {}) { text = std::move(t); }
    R& b() { return bold = true, *this; }
    R& i() { return italic = true, *this; }
    R& in(Color c) { return color = c, *this; }
    R& marked(Color c) { return mark = c, *this; }
    R& mono(float width) { return monospace = width, *this; }
    R& named(std::string name) { return sprite = std::move(name), *this; }
    R& indexed(int index) { return spriteIndex = index, *this; }
};

struct Case {
    // Also becomes the suffix of the generated test name, so it must be unique in the table and
    // made of letters and digits.
    const char* name;
    std::string markup;
    std::vector<RichRun> runs;
};

// A six-digit colour is expected with full alpha, 255; the seventh and eighth digits set it
// otherwise.
const Color kGreen{0x2E, 0xB0, 0x32, 255};
const Color kSand{0xED, 0xD6, 0xBF, 0x50};

// GoogleTest finds this by argument type and prints the name for a failing row instead of the raw
// bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class RichTextParse : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextParse, GivesTheRuns) { EXPECT_EQ(parseRichText(GetParam().markup), GetParam().runs); }

INSTANTIATE_TEST_SUITE_P(
    Table, RichTextParse,
    ::testing::Values(
        Case{"Empty", "", {}}, Case{"Plain", "Hello there", {R("Hello there")}},
        Case{"Bold", "a<b>b</b>c", {R("a"), R("b").b(), R("c")}}, Case{"Italic", "<i>x</i>", {R("x").i()}},
        Case{"Colour", "<color=#2EB032>ok</color>", {R("ok").in(kGreen)}},
        Case{"ColourWithAlpha", "<color=#2EB03280>ok</color>", {R("ok").in(Color{0x2E, 0xB0, 0x32, 0x80})}},
        Case{"Mark", "<mark=#edd6bf50>_</mark>", {R("_").marked(kSand)}},
        Case{"Monospace", "<mspace=50.0>c</mspace>", {R("c").mono(50.0f)}},
        Case{"SpriteByName", "a<sprite name=\"gem\">b", {R("a"), R().named("gem"), R("b")}},
        Case{"SpriteByIndex", "Make <sprite index= 0> 5", {R("Make "), R().indexed(0), R(" 5")}},
        Case{"Nesting",
             "<mark=#edd6bf50><b>a<i>b</i></b>c</mark>",
             {R("a").b().marked(kSand), R("b").b().i().marked(kSand), R("c").marked(kSand)}},
        Case{"InnerColourWins",
             "<color=#2EB032>a<color=#FFFFFF>b</color>c</color>",
             {R("a").in(kGreen), R("b").in(Color{255, 255, 255, 255}), R("c").in(kGreen)}},
        Case{"UnknownTag", "<u>x</u>", {R("<u>x</u>")}},
        Case{"BadColour", "<color=#12>x</color>", {R("<color=#12>x</color>")}},
        Case{"BadMonospace", "<mspace=wide>x", {R("<mspace=wide>x")}},
        Case{"UnquotedSpriteName", "<sprite name=gem>", {R("<sprite name=gem>")}},
        Case{"CloseWithoutOpen", "a</b>", {R("a</b>")}}, Case{"UnclosedTagAtEnd", "ab<col", {R("ab<col")}},
        Case{"LessThanBeforeATag", "1 < 2 <b>x</b>", {R("1 < 2 "), R("x").b()}},
        Case{"NoParse", "<noparse><b>x</b></noparse><b>y</b>", {R("<b>x</b>"), R("y").b()}},
        Case{"NoParseLeftOpen", "a<noparse><i>b", {R("a<i>b")}}, Case{"OpenLeftOpen", "<b>x", {R("x").b()}},
        Case{"Utf8AroundTags", "é<b>ü</b>日", {R("é"), R("ü").b(), R("日")}},
        Case{"Utf8BeforeACutTag", "日本<b", {R("日本<b")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichTextEscape, TypedTextComesBackAsItWasInsideTheStyle) {
    // The third string holds a closing noparse tag, which would end a plain noparse wrapper early
    // and let the italic tag after it take effect.
    for (const std::string typed : {"Ann", "<b>bold</b>", "x</noparse><i>y", "", "a<noparse>b"}) {
        const auto runs = parseRichText("<b>" + escapeRichText(typed) + "</b>!");
        // Empty text gives no run at all, not an empty bold one, so only the exclamation mark
        // remains.
        const std::vector<RichRun> expected =
            typed.empty() ? std::vector<RichRun>{R("!")} : std::vector<RichRun>{R(typed).b(), R("!")};
        EXPECT_EQ(runs, expected) << typed;
    }
}

}  // namespace
}  // namespace kav
