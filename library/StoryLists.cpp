/*
 * Builds the library's scrolling page, a featured carousel above four cover lists, and later fills
 * it with the player's stories. addStoryLists creates the sections once, with the cover lists
 * hidden; fillStoryLists finds them again by node name, so it needs the built panel. It sorts the
 * stories, shows the sections that have entries and stacks them. The carousel and the lists share
 * one outer scroll, handed to them for vertical drags. toLibraryPanel carries the end of a cover's
 * drag back to the panel.
 */
#include "library/StoryLists.h"

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "library/FeaturedCoverScrollSnap.h"
#include "library/NewLibraryManager.h"
#include "library/StoryCoverManager.h"
#include "library/StoryCoverScroller.h"
#include "platform/ui/Image.h"
#include "platform/ui/InertialScrollView.h"
#include "platform/ui/Node.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

constexpr float kListsTop = 180;  // under the panel's heading
constexpr float kSectionGap = 30;
// Carousel and dots take 639 + 40 = 679 of these 700 units, which leaves 21 between them.
constexpr float kFeaturedHeight = 700;
constexpr float kCarouselHeight = 639;
constexpr float kDotsHeight = 40;
constexpr float kListHeight = 560;
constexpr float kHeadingHeight = 80;
constexpr Color kClear = Color::rgb(0x000000, 0);
constexpr Color kInk = Color::rgb(0xF4F1EA);

struct StoryList {
    const char* name;
    const char* heading;
    // A pointer to a member, so the constant table can name a vector of GameManager before there
    // is a game to read it from.
    std::vector<StoryState> GameManager::*stories;
    bool opensPopup;
};

// The order here is the order on the page, since sections are added in it. The names serve both to
// create the nodes and to look them up in fillStoryLists.
constexpr StoryList kStoryLists[] = {
    {"Continue", "Continue reading", &GameManager::continuePlayingStories, true},
    {"New", "New stories", &GameManager::newStories, true},
    {"Completed", "Completed", &GameManager::completedPlayingStories, false},
    {"NeedContent", "New episodes soon", &GameManager::waitForContentStories, false},
};

// A clipped view that takes drags anywhere on it, over a content child named "<contentName>".
Node& addView(Node& parent, const char* name, RectLayout rect, const char* contentName) {
    Node& view = parent.addChild(name);
    view.rect = rect;
    view.clipsChildren = true;
    // The image is fully transparent; it is there to give the view a surface for drags between its
    // children.
    view.add<Image>(kClear);
    view.addChild(contentName);
    return view;
}

void addFeatured(Node& content, ScrollView& globalScroll, GameManager& game) {
    Node& featured = content.addChild("Featured");
    featured.rect = RectLayout::spanX(0, 1, 0, kFeaturedHeight);
    Node& covers = addView(featured, "Covers", RectLayout::spanX(0, 1, 0, kCarouselHeight), "Row");
    auto& carousel = featured.add<FeaturedCoverScrollSnap>(game);
    carousel.container = &covers.add<InertialScrollView>(*covers.child("Row"), true, false);
    carousel.container->onBeginDrag = [&carousel] { carousel.OnDragBegin(); };
    carousel.container->onEndDrag = [&carousel] { carousel.OnDragEnd(); };
    auto& pointer = covers.add<PointerHandlers>();
    pointer.onPress = [&carousel](const PointerEvent& event) { carousel.onClickDown(event); };
    pointer.onRelease = [&carousel](const PointerEvent& event) { carousel.onClickUp(event); };
    carousel.content = covers.child("Row");
    carousel.verticalScroll = &globalScroll;
    Node& dots = featured.addChild("Dots");
    dots.rect = RectLayout::spanX(0, 1, 1, kDotsHeight);
    carousel.circleContainer = &dots;
}

void addStoryList(Node& content, const StoryList& list, ScrollView& globalScroll, GameManager& game) {
    Node& container = content.addChild(list.name);
    container.rect = RectLayout::spanX(0, 1, 0, kListHeight);
    Node& heading = container.addChild("Heading");
    heading.rect = RectLayout::spanX(0.04f, 0.96f, 0, kHeadingHeight);
    auto& headingText = heading.add<Text>(list.heading, 52, kInk);
    headingText.bold = true;
    headingText.horizontal = TextAlign::Start;
    // The heading's 80 units are kept free at the top, leaving 560 - 80 = 480 for the covers; a
    // cell's cover ends at 20 + 424 = 444.
    Node& covers = addView(container, "Covers", RectLayout::fill(0, kHeadingHeight, 0, 0), "Cells");
    auto& recycling = covers.add<RecyclingList>(*covers.child("Cells"));
    recycling.cellSize = kCoverCellWidth;
    recycling.padding = 30;
    covers.add<StoryCoverScroller>(recycling, game).verticalScroll = &globalScroll;
    // Hidden until fillStoryLists finds stories for it, so an empty list shows no heading.
    container.setActive(false);
}

}  // namespace

void addStoryLists(Node& panel, GameManager& game) {
    Node& lists = addView(panel, "Lists", RectLayout::fill(0, kListsTop, 0, 0), "Content");
    Node& content = *lists.child("Content");
    // The content is tied to the view's top edge and spans its width, so sizeDelta.y alone is its
    // height. It starts at 0 and is set once the sections have been stacked.
    content.rect.anchorMin = {0, 0};
    content.rect.anchorMax = {1, 0};
    content.rect.pivot = {0, 0};
    content.rect.sizeDelta = {0, 0};
    auto& globalScroll = lists.add<InertialScrollView>(content, false, true);
    addFeatured(content, globalScroll, game);
    for (const StoryList& list : kStoryLists) addStoryList(content, list, globalScroll, game);
}

void fillStoryLists(NewLibraryManager& library, GameManager& game) {
    Node& content = *library.node().find("Lists/Content");
    Node& featured = *content.child("Featured");
    auto& carousel = *featured.get<FeaturedCoverScrollSnap>();
    // The carousel must be initialised first, because the next line decides from its elements
    // whether the section is shown.
    carousel.init();
    featured.setActive(!carousel.elements.empty());
    // Sorts the stories into the vectors that the table points to, so it has to come before the
    // loop reads them.
    game.classifyAllStories();
    for (const StoryList& list : kStoryLists) {
        const std::vector<StoryState>& stories = game.*list.stories;
        Node& container = *content.child(list.name);
        container.setActive(!stories.empty());
        if (!stories.empty())
            container.find("Covers")->get<StoryCoverScroller>()->updateDataList(stories, list.opensPopup);
    }
    // The lists shown stack from the top; the scroll is as long as they are.
    float y = 0;
    for (const auto& section : content.children()) {
        // A hidden section takes neither height nor gap. With the carousel and one list shown, the
        // list starts at 700 + 30 = 730 and the content is 730 + 560 + 30 = 1320 long, the last
        // gap included.
        if (!section->activeSelf()) continue;
        section->rect.position.y = y;
        y += section->rect.sizeDelta.y + kSectionGap;
    }
    content.rect.sizeDelta.y = y;
}

void toLibraryPanel(std::string_view message) {
    // Other messages are ignored, as is a drag that ends while no library panel exists.
    if (message == "OnDragEnd" && NewLibraryManager::Instance != nullptr) NewLibraryManager::Instance->OnDragEnd();
}

}  // namespace kav
