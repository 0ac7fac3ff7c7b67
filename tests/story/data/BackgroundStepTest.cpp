/*
 * Checks which background a story line puts on the stage and whether it fades in, given the
 * picture shown before and whether that picture is loaded.
 */
#include <gtest/gtest.h>

#include "story/data/BackgroundStep.h"

namespace kav {
namespace {

TEST(BackgroundStep, ALineShowsItsBackgroundFadingFromAnotherAndANodeEnteredLowerShowsTheNearestAbove) {
    std::vector<StoryLineSerialized> node(4);
    node[0].bgId = "harbour";
    node[1].bgId = "beach";
    StoryLineSerialized withRoom;
    withRoom.bgId = "room";
    struct Case {
        const char* name;
        StoryLineSerialized line;
        int index;
        bool firstLine;
        std::optional<std::string> shown;
        bool loaded;
        BackgroundStep expected;
    };
    // The case at index 0 expects an empty step although node[0] names "harbour": only lines above
    // the index are searched, not the one at it.
    const Case cases[] = {
        {"another picture fades", withRoom, 3, false, "beach", true, {"room", true}},
        {"the same picture is shown again", withRoom, 3, false, "room", true, {"room", false}},
        {"nothing shown yet", withRoom, 3, false, std::nullopt, true, {"room", false}},
        {"a picture not loaded does not fade", withRoom, 3, false, "beach", false, {"room", false}},
        {"a first line further down takes the nearest above", {}, 3, true, "x", true, {"beach", false}},
        {"a first line at the top keeps it", {}, 0, true, "x", true, {}},
        {"a later line keeps it", {}, 3, false, "x", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(backgroundStep(node, c.index, c.line, c.firstLine, c.shown, c.loaded), c.expected);
    }
}

}  // namespace
}  // namespace kav
