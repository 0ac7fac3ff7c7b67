/*
 * Checks the pure functions that turn story text, resume points, scores and picture sizes into
 * values for the stage. The tests compare results for literal inputs, so no scene has to run. Text
 * passes through replaceStoryVariables first and replaceBoldItalicText second, and parseRichText
 * then tells what a label would show.
 */
#include <gtest/gtest.h>

#include "platform/ui/RichText.h"
#include "story/StageRules.h"
#include "story/StoryTextForms.h"
#include "story/data/ResumePoint.h"

namespace kav {
namespace {

TEST(StoryTextForms, BoldAndItalicPairsBecomeMarkUp) {
    // A pair counts only when it is closed, on one line and has text inside, so "@@@@", "@@one"
    // and the split pair come back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"a @@bold@@ and ~~soft~~ word", "a <b>bold</b> and <i>soft</i> word"},
        {"@@@@", "@@@@"},
        {"@@a@@ @@b@@", "<b>a</b> <b>b</b>"},
        {"@@split\nline@@", "@@split\nline@@"},
        {"@@one", "@@one"},
        {"~~@@both@@~~", "<i><b>both</b></i>"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(replaceBoldItalicText(text), expected) << text;
}

// What a rich-text label shows for the mark-up, and whether any of it is bold.
std::pair<std::string, bool> shown(const std::string& markup) {
    // The runs are joined so that a test compares the visible text however the mark-up splits it;
    // one bold run is enough to set the flag.
    std::string text;
    bool bold = false;
    for (const RichRun& run : parseRichText(markup)) {
        text += run.text;
        bold = bold || run.bold;
    }
    return {text, bold};
}

TEST(StoryTextForms, VariablesGetACapitalAndLoseTheirMarkUp) {
    // The pet's value holds both a finished tag and an @@ pair, because the bold pass runs after
    // the variables are filled in and would otherwise turn the pair into a tag.
    const TextMap variables{{"playername", "robin"}, {"pet", "<b>rex</b>@@x@@"}};
    EXPECT_EQ(shown(replaceStoryVariables("Hi {playername}, {playername}!", variables)),
              std::make_pair(std::string("Hi Robin, Robin!"), false));
    EXPECT_EQ(replaceStoryVariables("{unknown} stays", variables), "{unknown} stays");
    EXPECT_EQ(shown(replaceBoldItalicText(replaceStoryVariables("{pet}", variables))).second, false)
        << "a typed name never turns bold";
}

TEST(ResumePoint, PartsReadLenientlyAndMissingPartsStayUnset) {
    struct Case {
        const char* text;
        std::string node;
        std::optional<int> line, limit;
    };
    // A part that is present but not a number reads as 0, while an absent part stays unset:
    // "harbour+3+x" has limit 0 and "harbour+3" has none. Parts after the third are ignored.
    for (const Case& c :
         {Case{"start", "start", {}, {}}, Case{"harbour+3", "harbour", 3, {}}, Case{"harbour+3+x", "harbour", 3, 0},
          Case{"harbour+x+2", "harbour", 0, 2}, Case{"looks+1+1+9", "looks", 1, 1}, Case{"", "", {}, {}}}) {
        const ResumePoint point = parseResumePoint(c.text);
        EXPECT_EQ(point.node, c.node) << c.text;
        EXPECT_EQ(point.lineIndex, c.line) << c.text;
        EXPECT_EQ(point.jumpIndexLimit, c.limit) << c.text;
    }
    EXPECT_EQ(resumePointText("looks", 2, 1), "looks+2+1");
    EXPECT_EQ(parseScoreParts("5_2_1_0_1"), (ScoreParts{5, 2, 1, 0, 1}));
    EXPECT_EQ(parseScoreParts("5_x_1"), (ScoreParts{5, 0, 1, 0, 0}));
    EXPECT_EQ(parseScoreParts(""), ScoreParts{});
}

TEST(StageRules, PicturesAndExpressionsByTheirSizesAndNames) {
    EXPECT_EQ(expressionToPanelIndex("Smile"), 1);
    EXPECT_EQ(expressionToPanelIndex("smirk"), 0);
    EXPECT_EQ(expressionToPanelIndex("cryfrown"), 2);
    EXPECT_EQ(expressionToPanelIndex("SKEPTICAL"), 3);
    EXPECT_EQ(expressionToPanelIndex("sad"), 4);
    EXPECT_EQ(expressionToPanelIndex("wink"), 0);
    EXPECT_FLOAT_EQ(backgroundScale(999), 1.8f);
    EXPECT_FLOAT_EQ(backgroundScale(1000), 0.525f);
    // The height is cut to 1920 and y takes up the rest, 2048 - 1920 = 128; the narrow picture is
    // kept whole.
    const Sprite::PixelRect wide = backgroundCrop(1920, 2048), narrow = backgroundCrop(999, 1400);
    EXPECT_EQ(std::tie(wide.x, wide.y, wide.width, wide.height), std::make_tuple(0, 128, 1920, 1920));
    EXPECT_EQ(std::tie(narrow.x, narrow.y, narrow.width, narrow.height), std::make_tuple(0, 0, 999, 1400));
    EXPECT_FLOAT_EQ(staticPictureScale(189), 1.6f);
    EXPECT_FLOAT_EQ(staticPictureScale(754), 0.4f);
    // Widths 189 and 190 stand on the two sides of the limit between the crops.
    EXPECT_EQ(staticPictureCrop(189).height, 570);
    EXPECT_EQ(staticPictureCrop(190).height, 2275);
    EXPECT_EQ(jpeg("bg/street.jpg"), "bg/street.jpeg");
    EXPECT_FLOAT_EQ(progressFill(2, 4), 0.5f);
    // A total of zero gives an empty bar instead of a division, and the next two show the clamp: 9
    // / 4 becomes 1 and -1 / 4 becomes 0.
    EXPECT_FLOAT_EQ(progressFill(3, 0), 0.0f);
    EXPECT_FLOAT_EQ(progressFill(9, 4), 1.0f);
    EXPECT_FLOAT_EQ(progressFill(-1, 4), 0.0f);
}

}  // namespace
}  // namespace kav
