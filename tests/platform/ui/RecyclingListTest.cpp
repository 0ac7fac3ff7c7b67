/*
 * Scrolls lists with far more cells than fit and checks which cells exist, where they stand and
 * what the callbacks report. The fixture fills a horizontal list through its callbacks, then the
 * tests move it by jumps, reloads or simulated drags. Time passes only through frames, so gliding
 * and snapping advance just when a test runs them.
 */
#include "platform/ui/RecyclingList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Image.h"

namespace kav {
namespace {

// 40 cells of 200 in a list 700 wide at (100, 300): travel 7300.
class RecyclingListTest : public test::UiFixture {
protected:
    RecyclingListTest() {
        Node& view = box(scene.root(), "List", {100, 300, 700, 400});
        view.clipsChildren = true;
        view.add<Image>();
        Node& content = view.addChild("Cells");
        list = &view.add<RecyclingList>(content);
        list->cellSize = 200;
        list->cellCount = [this] { return count; };
        // Building only counts, while binding renames the cell after its index. A reused cell
        // therefore carries the name of what it shows now, and the count shows how many cells were
        // really made.
        list->buildCell = [this](Node&) { ++built; };
        list->cellView = [this](Node& cell, int index) {
            cell.name = "Item" + std::to_string(index);
            bound.push_back(index);
        };
        list->onSnapped = [this](int index) { snapped.push_back(index); };
        list->onScrollingChanged = [this](bool scrolling) { changes.push_back(scrolling); };
        // Comes last because it fills the list from the cell size and callbacks set above.
        list->reloadData();
    }

    // Press, then one move a frame of `step` each, then release where the last move ended: at once (a flick)
    // or after the finger rested for a frame.
    void drag(Vec2 from, Vec2 step, int moves, bool rest = false) {
        scene.events().pointerDown(from);
        Vec2 at = from;
        for (int i = 0; i < moves; ++i) {
            at = at + step;
            scene.events().pointerMove(at);
            frame();
        }
        if (rest) frame();
        scene.events().pointerUp(at);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    float offset() const { return list->scrollOffset().x; }
    // Sorted as text, so results don't depend on the order in which cells are visited; Item10
    // comes before Item9.
    std::vector<std::string> shown() const {
        std::vector<std::string> names;
        list->forEachCell([&](Node& cell, int) { names.push_back(cell.name); });
        std::ranges::sort(names);
        return names;
    }

    int count = 40;
    int built = 0;
    std::vector<int> bound;
    std::vector<int> snapped;
    std::vector<bool> changes;
    RecyclingList* list = nullptr;
};

TEST_F(RecyclingListTest, OnlyCellsInViewExistAndScrolledOutOnesAreReused) {
    EXPECT_EQ(shown(), (std::vector<std::string>{"Item0", "Item1", "Item2", "Item3"}));
    EXPECT_EQ(list->content().canvasRect().width, 8000);
    // The offset is 10 * 200 - 50 = 1950, so the window covers 1950 to 2650. It cuts cell 9 (1800
    // to 2000) and cell 13 (2600 to 2800), which makes five cells.
    list->jumpToDataIndex(10, 50);  // cell 10 starts 50 after the leading edge: cells 9 to 13 show
    EXPECT_FLOAT_EQ(offset(), 1950);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Item10", "Item11", "Item12", "Item13", "Item9"}));
    EXPECT_EQ(list->content().find("Item10")->canvasRect().x, 150);
    // Cell 39 starts at 7800, past the travel of 7300. At 7300 the window begins inside cell 36,
    // which starts at 7200.
    list->jumpToDataIndex(39);  // clamped at the trailing end
    EXPECT_FLOAT_EQ(list->position(), 1);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Item36", "Item37", "Item38", "Item39"}));
    EXPECT_EQ(built, 5) << "cells are made only for the most shown at once";

    count = 2;
    // Two cells take 400 of the 700 units, so there is no travel and the requested middle position
    // has no effect.
    list->reloadData(0.5f);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Item0", "Item1"}));
    EXPECT_FLOAT_EQ(list->position(), 0) << "content shorter than the list rests at its start";
    count = 0;
    list->reloadData();
    EXPECT_TRUE(shown().empty());
}

TEST_F(RecyclingListTest, ADragLetGoAtRestSnapsTheNearestCellToTheLeadingEdge) {
    struct Case {
        float dx;  // per frame, 10 frames
        int cell;
    };
    // The drags end at 300, 260 and 80, or 1.5, 1.3 and 0.4 cells. The exact half goes on to the
    // next cell.
    for (const Case c : {Case{-30, 2}, Case{-26, 1}, Case{-8, 0}}) {
        SCOPED_TRACE(c.dx);
        list->jumpToDataIndex(0);
        // Cleared after the jump, so only reports from this drag are compared.
        snapped.clear();
        changes.clear();
        drag({500, 500}, {c.dx, 0}, 10, true);
        EXPECT_FLOAT_EQ(offset(), -10 * c.dx);
        frames(30);
        EXPECT_FLOAT_EQ(offset(), 200.0f * static_cast<float>(c.cell));
        EXPECT_EQ(snapped, std::vector<int>{c.cell});
        EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    }
}

TEST_F(RecyclingListTest, AFlickGlidesOnSlowingDownThenSnaps) {
    drag({700, 500}, {-60, 0}, 5);  // 3600 units a second when released
    EXPECT_NEAR(list->velocity.x, -3600, 1);
    EXPECT_FLOAT_EQ(offset(), 300);
    frames(10);
    // At full speed ten frames would add 600 to the 300 already covered, so passing 700 leaves
    // room for the slowdown.
    EXPECT_GT(offset(), 700) << "still going";
    EXPECT_TRUE(snapped.empty());
    frames(200);
    ASSERT_EQ(snapped.size(), 1u);
    EXPECT_FLOAT_EQ(offset(), 200.0f * static_cast<float>(snapped[0]));
    EXPECT_GT(snapped[0], 6);
    EXPECT_EQ(list->velocity.x, 0);
    EXPECT_FALSE(list->scrolling());
}

TEST_F(RecyclingListTest, AVerticalListRecyclesDownwards) {
    Node& view = box(scene.root(), "Column", {900, 0, 400, 500});
    view.add<Image>();
    auto& column = view.add<RecyclingList>(view.addChild("Rows"), RecyclingList::Axis::Vertical);
    column.cellSize = 100;
    column.padding = 20;
    column.cellCount = [] { return 30; };
    std::vector<int> rows;
    column.cellView = [&](Node&, int index) { rows.push_back(index); };
    column.reloadData(1);
    EXPECT_FLOAT_EQ(column.scrollOffset().y, 3040 - 500);
    // Row i starts at 20 + 100 * i, and the window covers 2540 to 3040. Row 24 ends at 2520, so
    // row 25 is the first one in view.
    EXPECT_EQ(rows, (std::vector<int>{25, 26, 27, 28, 29}));
    column.jumpToDataIndex(3);
    EXPECT_FLOAT_EQ(column.scrollOffset().y, 320);
    EXPECT_FLOAT_EQ(column.scrollOffset().x, 0);
}

}  // namespace
}  // namespace kav
