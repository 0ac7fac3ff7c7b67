/*
 * Fills and builds the cells of the test tool's cover list. buildTestStoryCoverCell creates a
 * cell's views once, and SetData then points them at one story, asking the TestStoriesManager
 * instance for its cover and title. A tap on the cover goes back to that manager, which opens the
 * popup.
 */
#include "library/testtool/TestStoryCoverManager.h"

#include <memory>

#include "core/DragEventRedirecter.h"
#include "library/testtool/TestStoriesManager.h"
#include "library/testtool/TestStoryCoverScroller.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

constexpr Color kCoverShown = Color::rgb(0xFFFFFF);
constexpr Color kNoCover = Color::rgb(0x3A3F58);
constexpr Color kInk = Color::rgb(0xF4F1EA);

}  // namespace

// A recycled cell still shows its former story, so each view is written on every call, including
// the empty cover.
void TestStoryCoverManager::SetData(const StoryCoverElement& element, int index, TestStoryCoverScroller& scroller) {
    currentData = element;
    currentDataIndex = index;
    const std::string& storyId = element.storyState.storyId;
    node().name = storyId;
    const TestStoriesManager* tool = TestStoriesManager::Instance;
    const Sprite* cover = tool != nullptr ? tool->coverOf(storyId) : nullptr;
    coverImage->sprite = cover != nullptr ? std::make_shared<const Sprite>(*cover) : nullptr;
    coverImage->color = cover != nullptr ? kCoverShown : kNoCover;
    titleText->text = tool != nullptr ? tool->titleOf(storyId) : storyId;
    // The title stands in for a missing cover and is hidden once there is one.
    titleText->node().setActive(cover == nullptr);
    redirecter->HorizontalScrollRect = scroller.myScroller;
    redirecter->VerticalScrollRect = scroller.verticalScroll;
    coverButton->interactable = element.showPoup;
}

void TestStoryCoverManager::openStoryInfo() {
    // A dragType other than 0 marks a drag, whose release must not count as a tap.
    if (redirecter->dragType != 0 || TestStoriesManager::Instance == nullptr) return;
    TestStoriesManager::Instance->showStoryPop(currentData.storyState.storyId);
}

TestStoryCoverManager& buildTestStoryCoverCell(Node& cell) {
    auto& manager = cell.add<TestStoryCoverManager>();
    manager.redirecter = &cell.add<DragEventRedirecter>();
    Node& cover = cell.addChild("Cover");
    cover.rect = RectLayout::at({0.5f, 0}, {kTestCoverCellWidth - 30, 424}, {0, 20}, {0.5f, 0});
    manager.coverImage = &cover.add<Image>(kNoCover);
    manager.coverImage->preserveAspect = true;
    // The handler keeps a reference to the manager, so the component must stay where it is for as
    // long as the button lives.
    manager.coverButton = &cover.add<Button>([&manager] { manager.openStoryInfo(); });
    manager.titleText = &addText(cover, "Title", RectLayout::fill(20, 20, 20, 20), 44, kInk);
    manager.titleText->bold = true;
    return manager;
}

}  // namespace kav
