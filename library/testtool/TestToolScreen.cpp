/*
 * Builds the test tool's screen: a title and a status line, the cover list in a vertical scroll,
 * and the story popup, both of the latter hidden at first. The build functions collect pointers to
 * the views in a TestToolParts, which the TestStoriesManager receives at the end and works through
 * from then on. installStoryTestTool registers all this as the scene's builder.
 */
#include "library/testtool/TestToolScreen.h"

#include "library/testtool/TestStoriesManager.h"
#include "library/testtool/TestStoryCoverManager.h"
#include "library/testtool/TestStoryCoverScroller.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InertialScrollView.h"
#include "platform/ui/Node.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

constexpr Color kBackground = Color::rgb(0x14203A);
constexpr Color kCard = Color::rgb(0x1E1A2E);
constexpr Color kDim = Color::rgb(0x000000, 170);
constexpr Color kClear = Color::rgb(0x000000, 0);
constexpr Color kInk = Color::rgb(0xF4F1EA);
constexpr Color kButton = Color::rgb(0x6C4AB6);
// Room for the title, which ends at 40 + 120 = 160, and the status line below it, which ends at
// 160 + 90 = 250.
constexpr float kHeaderHeight = 260;
// The covers start 100 below the container's top, which leaves them 560 - 100 = 460. A cell's
// cover needs 20 + 424 = 444 of that, so a taller cover calls for a larger value here.
constexpr float kListHeight = 560;

Text& addHeading(Node& parent, const char* name, RectLayout rect, std::string text, float size) {
    Text& heading = addText(parent, name, rect, size, kInk);
    heading.text = std::move(text);
    heading.bold = true;
    return heading;
}

// The list of covers inside the panel's vertical scroll.
void buildList(Node& screen, TestToolParts& parts) {
    Node& scroll = screen.addChild("Scroll");
    scroll.rect = RectLayout::fill(0, kHeaderHeight, 0, 0);
    scroll.clipsChildren = true;
    scroll.add<Image>(kClear);
    Node& content = scroll.addChild("Content");
    content.rect = RectLayout::spanX(0, 1, 0, kListHeight);
    // Scrolls vertically only; sideways drags belong to the cover list inside it.
    parts.globalScroll = &scroll.add<InertialScrollView>(content, false, true);

    Node& container = content.addChild("NewStories");
    container.rect = RectLayout::fill();
    addHeading(container, "Heading", RectLayout::spanX(0.04f, 0.96f, 0, 90), "Stories for testing", 52).horizontal =
        TextAlign::Start;
    Node& covers = container.addChild("Covers");
    covers.rect = RectLayout::fill(0, 100, 0, 0);
    covers.clipsChildren = true;
    covers.add<Image>(kClear);
    auto& list = covers.add<RecyclingList>(covers.addChild("Cells"));
    list.padding = 30;
    auto& scroller = covers.add<TestStoryCoverScroller>(list);
    scroller.cellSize = kTestCoverCellWidth;
    // Needs globalScroll from above, so the outer scroll has to be built before the list. SetData
    // passes it to each cell's drag redirector.
    scroller.verticalScroll = parts.globalScroll;
    parts.newStoryScroller = &scroller;
    // Stays hidden until startTool has stories to show; the status line is what can be read until
    // then.
    container.setActive(false);
    parts.newStoryContainer = &container;
}

void buildPopup(Node& screen, TestToolParts& parts) {
    Node& popup = screen.addChild("StoryPopup");
    popup.rect = RectLayout::fill();
    popup.add<Image>(kDim);
    Node& card = popup.addChild("Card");
    card.rect = RectLayout::fill(60, 200, 60, 200);
    card.add<Image>(kCard);
    Node& cover = card.addChild("Cover");
    cover.rect = RectLayout::at({0.5f, 0}, {400, 520}, {0, 60}, {0.5f, 0});
    parts.popImage = &cover.add<Image>();
    parts.popImage->preserveAspect = true;
    Node& grid = card.addChild("Chapters");
    // The cover above ends at 60 + 520 = 580, so the grid begins at 640; the 300 kept free at the
    // bottom hold the link text and the Close button.
    grid.rect = RectLayout::fill(60, 640, 60, 300);
    parts.gridContent = &grid;
    parts.chapterLink = &addText(card, "Link", RectLayout::spanX(0.05f, 0.95f, 1, 120, -170), 34, kInk);
    Node& close = card.addChild("Close");
    close.rect = RectLayout::spanX(0.3f, 0.7f, 1, 120, -30);
    close.rect.pivot = {0.5f, 1};
    close.add<Image>(kButton);
    close.add<Button>([] {
        if (TestStoriesManager::Instance != nullptr) TestStoriesManager::Instance->closeStoryPop();
    });
    addHeading(close, "Label", RectLayout::fill(), "Close", 48);
    // showStoryPop makes it visible, and closeStoryPop hides it again and removes the chapter
    // buttons.
    popup.setActive(false);
    parts.storyPopup = &popup;
}

}  // namespace

void buildStoryTestToolScene(Runtime& runtime, Scene& scene, const TestToolSettings& settings) {
    Node& screen = scene.root().addChild("StoryTestTool");
    screen.rect = RectLayout::fill();
    screen.add<Image>(kBackground);
    addHeading(screen, "Title", RectLayout::spanX(0, 1, 0, 120, 40), "Story test tool", 64);
    TestToolParts parts;
    parts.status = &addText(screen, "Status", RectLayout::spanX(0.04f, 0.96f, 0, 90, 160), 40, kInk);
    buildList(screen, parts);
    buildPopup(screen, parts);
    // Added last, because it takes the parts by value: a pointer filled in after this line would
    // stay null in the manager.
    screen.add<TestStoriesManager>(runtime, settings, parts);
}

void installStoryTestTool(Runtime& runtime, TestToolSettings settings) {
    // The builder owns the settings and passes them on as const, so they are still whole after a
    // build. The runtime is held by reference and must outlive the builder.
    runtime.scene().setBuilder([&runtime, settings = std::move(settings)](Scene& scene) {
        buildStoryTestToolScene(runtime, scene, settings);
    });
}

}  // namespace kav
