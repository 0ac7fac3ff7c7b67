/*
 * Runs a horizontal wheel of numbers and turns the cell under its centre into the chosen age.
 * buildAgeWheel makes the texts, init hands them to the recycling list through callbacks, and each
 * snap reads the cell two after the leading one and reports its age to the page. Scrolling
 * switches the page's validate control off, and the refresh after a snap settles it again.
 */
#include "progression/AgeSelectorScroller.h"

#include <charconv>
#include <cmath>

#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/Text.h"
#include "progression/WelcomePageManager.h"

namespace kav {
namespace {

constexpr int kFirstShown = 9;  // leading cell at the start: 21 under the circle
// Has to agree with kFirstShown: for minAge 13, cell 9 + 2 = 11 holds 21. That cell holds minAge +
// 8, so another minAge needs another pair.
constexpr int kFirstAge = 21;
constexpr int kCentreSlot = 2;
constexpr int kLastAgeCell = 87;
constexpr int kLastCell = 89;
constexpr Color kCentreInk = Color::rgb(0xFFFFFF);
constexpr Color kInk = Color::rgb(0x122344);
constexpr Color kCircle = Color::rgb(0x8C9EC1);

// The whole text must be a number. An empty cell fails to parse and gives 0, the same result as
// the "0" cell.
int ageOf(const std::string& value) {
    int age = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), age);
    return error == std::errc() && end == value.data() + value.size() ? age : 0;
}

}  // namespace

// The counter runs three ahead of the age, to make up for two blanks and the "0". With minAge 13,
// 16 gives "13" and 87 gives "84", 77 cells in all. The blanks at both ends let the "0" and the
// last age reach the middle slot.
std::vector<AgeInfoGroup> buildAgeWheel(int minAge) {
    std::vector<AgeInfoGroup> cells;
    for (int i = minAge; i <= kLastCell; ++i) {
        if (i < minAge + 2 || i > kLastAgeCell)
            cells.push_back({""});
        else if (i == minAge + 2)
            cells.push_back({"0"});
        else
            cells.push_back({std::to_string(i - 3)});
    }
    return cells;
}

void AgeSelectorScroller::start() {
    data = buildAgeWheel(minAge);
    init();
}

void AgeSelectorScroller::init() {
    myScroller.cellSize = cellSize;
    myScroller.cellCount = [this] { return static_cast<int>(data.size()); };
    myScroller.buildCell = [](Node& cell) {
        Node& number = cell.addChild("Number");
        number.rect = RectLayout::fill();
        number.add<Text>("", 84, kInk).bold = true;
    };
    myScroller.cellView = [this](Node& cell, int index) { bindCell(cell, index); };
    myScroller.onSnapped = [this](int index) { snapped(index); };
    myScroller.onScrollingChanged = [this](bool scrolling) { scrollingChanged(scrolling); };
    // Loaded only once the cell size and callbacks are set, since the list draws its cells through
    // them.
    myScroller.reloadData(0);
    myScroller.jumpToDataIndex(kFirstShown);
    // Set directly, so the starting age does not depend on the list reporting a snap for the jump.
    ageSelcted = kFirstAge;
    selectedIndex = kFirstShown;
    welcomePageManager.refreshValidate(ageSelcted);
    colourCentre();
}

void AgeSelectorScroller::update() {
    // At the very start the circle shows no age.
    if (myScroller.position() <= 0) welcomePageManager.setValidateInteractable(false);
    colourCentre();
}

void AgeSelectorScroller::snapped(int dataIndex) {
    selectedIndex = dataIndex;
    const int centre = dataIndex + kCentreSlot;
    // A centre past the last cell counts as age 0 instead of reading outside data.
    ageSelcted = centre < static_cast<int>(data.size()) ? ageOf(data[static_cast<std::size_t>(centre)].value) : 0;
    welcomePageManager.refreshValidate(ageSelcted);
}

void AgeSelectorScroller::scrollingChanged(bool scrolling) {
    isScrolling = scrolling;
    // The end of scrolling does not switch the control back on; that is left to refreshValidate in
    // snapped.
    if (scrolling) welcomePageManager.setValidateInteractable(false);
}

void AgeSelectorScroller::bindCell(Node& cell, int dataIndex) {
    // The cell bound last, not the chosen one, which is selectedIndex.
    currentIndex = dataIndex;
    cell.child("Number")->get<Text>()->text = data[static_cast<std::size_t>(dataIndex)].value;
}

void AgeSelectorScroller::colourCentre() {
    const Rect wheel = myScroller.node().canvasRect();
    const float middle = wheel.x + wheel.width / 2;
    myScroller.forEachCell([middle](Node& cell, int) {
        const Rect own = cell.canvasRect();
        // With cells 240 wide, a centre less than 120 from the middle is light. At exactly 120 two
        // neighbours meet there and neither is.
        const bool inside = std::abs(own.x + own.width / 2 - middle) < own.width / 2;
        cell.child("Number")->get<Text>()->color = inside ? kCentreInk : kInk;
    });
}

AgeSelectorScroller& buildAgeWheelView(Node& parent, WelcomePageManager& page) {
    Node& wheel = parent.addChild("AgeWheel");
    constexpr float kCell = 240.0f;
    wheel.rect = RectLayout::at({0.5f, 0}, {kCell * AgeSelectorScroller::cellsInView, 260}, {0, 1110}, {0.5f, 0});
    // Added before the strip so that it lies behind the numbers.
    Node& circle = wheel.addChild("Circle");
    circle.rect = RectLayout::at({0.5f, 0.5f}, {220, 220});
    circle.add<Image>(kCircle);
    Node& strip = wheel.addChild("Strip");
    strip.rect = RectLayout::fill();
    strip.clipsChildren = true;
    strip.add<Image>(Color::rgb(0x000000, 0));
    strip.addChild("Cells");
    auto& list = strip.add<RecyclingList>(*strip.child("Cells"));
    auto& scroller = strip.add<AgeSelectorScroller>(page, list);
    scroller.cellSize = kCell;
    return scroller;
}

}  // namespace kav
