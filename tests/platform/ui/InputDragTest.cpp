/*
 * Plays pointer gestures on a pad and compares the order of the press, release, click and drag
 * calls it hears. The handlers turn each call into a text line in `heard`, with the movement added
 * for begin and drag, so one comparison covers both order and distances.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"

namespace kav {
namespace {

using test::Lines;

class InputDrag : public test::UiFixture {
protected:
    InputDrag() {
        Node& pad = box(scene.root(), "Pad", {0, 0, 600, 600});
        pad.add<Image>();
        auto& handlers = pad.add<PointerHandlers>();
        // Makes a handler for one phase. It keeps the bare `phase` pointer, which is fine for
        // string literals as they live as long as the program.
        const auto record = [this](const char* phase, bool withDelta) {
            return [this, phase, withDelta](const PointerEvent& e) {
                std::string line = phase;
                if (withDelta)
                    line += " " + std::to_string(static_cast<int>(e.delta.x)) + "," +
                            std::to_string(static_cast<int>(e.delta.y));
                heard.push_back(line);
            };
        };
        handlers.onPress = record("press", false);
        handlers.onRelease = record("release", false);
        handlers.onClick = record("click", false);
        handlers.onBeginDrag = record("begin", true);
        handlers.onDrag = record("drag", true);
        handlers.onEndDrag = record("end", false);
    }

    // Presses at the first point, moves through the middle ones and releases at the last.
    void gesture(const std::vector<Vec2>& points) {
        scene.events().pointerDown(points.front());
        for (std::size_t i = 1; i + 1 < points.size(); ++i) scene.events().pointerMove(points[i]);
        scene.events().pointerUp(points.back());
    }

    Lines heard;
};

TEST_F(InputDrag, ThresholdSeparatesClicksFromDrags) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        Lines expected;
    };
    // The wobble never gets more than about 8.9 from the press, though its path is about 22.7
    // long, and it remains a click. In the drag case the move to 103 is silent; the one to 120
    // crosses the threshold and reports begin and drag with the full 20 from the press, not the
    // last 17. Releasing at a new point first sends the remaining movement as a drag, here 0,10.
    // Once a drag has begun there is no click, even back at the press point.
    const Case cases[] = {
        {"tap", {{100, 100}, {100, 100}}, {"press", "release", "click"}},
        {"wobble within the threshold",
         {{100, 100}, {108, 104}, {104, 108}, {103, 100}},
         {"press", "release", "click"}},
        {"drag",
         {{100, 100}, {103, 100}, {120, 100}, {120, 130}, {120, 140}},
         {"press", "begin 20,0", "drag 20,0", "drag 0,30", "drag 0,10", "release", "end"}},
        {"flick without moves", {{300, 300}, {300, 240}}, {"press", "begin 0,-60", "drag 0,-60", "release", "end"}},
        {"drag back to the press point",
         {{100, 100}, {130, 100}, {100, 100}},
         {"press", "begin 30,0", "drag 30,0", "drag -30,0", "release", "end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        gesture(c.points);
        EXPECT_EQ(heard, c.expected);
    }
}

}  // namespace
}  // namespace kav
