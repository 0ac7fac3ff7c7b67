/*
 * Binds a cover cell to a story entry and turns a tap on it into the library's story popup.
 * buildStoryCoverCell makes the views once; the list then calls SetData whenever the cell is to
 * show an entry, and a cover missing from storyAvailableCovers is requested through that list's
 * fetchCover. When the fetch ends, the list either binds the cell again or calls showFetchFailed.
 * SetData uses the views and the redirector unchecked, so they must be in place before it runs.
 */
#include "library/StoryCoverManager.h"

#include <memory>

#include "core/DragEventRedirecter.h"
#include "core/GameManager.h"
#include "core/utility/StoryContentMarkers.h"
#include "library/NewLibraryManager.h"
#include "library/StoryCoverScroller.h"
#include "library/StoryLists.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

constexpr Color kCoverShown = Color::rgb(0xFFFFFF);
constexpr Color kPlaceholder = Color::rgb(0x828790);
constexpr Color kInk = Color::rgb(0xF4F1EA);

}  // namespace

void StoryCoverManager::SetData(const StoryCoverElement& data, int index, StoryCoverScroller& list) {
    currentData = data;
    currentDataIndex = index;
    const std::string& storyId = data.storyState.storyId;
    node().name = storyId;
    if (const auto cover = game_.storyAvailableCovers.find(storyId); cover != game_.storyAvailableCovers.end()) {
        coverImage->sprite = std::make_shared<const Sprite>(cover->second.sprite);
        coverImage->color = kCoverShown;
        loadingStatusObject->setActive(false);
    } else {
        // Cells are reused for other stories, so both branches set sprite, colour and loading
        // mark; otherwise the previous story's cover would stay on show.
        coverImage->sprite = nullptr;
        coverImage->color = kPlaceholder;
        loadingStatusObject->setActive(true);
        list.fetchCover(data.storyState);
    }
    newContentObject->setActive(game_.newStoriesNotf.contains(storyId));
    redirecter->HorizontalScrollRect = list.myScroller;
    redirecter->VerticalScrollRect = list.verticalScroll;
    redirecter->DragMessageReceiver = toLibraryPanel;
    coverButton->interactable = data.showPoup;
}

void StoryCoverManager::showFetchFailed() { loadingStatusObject->setActive(false); }

void StoryCoverManager::openStoryInfo() {
    // With any dragType but 0 the tap is dropped before the badge is touched, so the story keeps
    // its new mark and no popup opens.
    if (redirecter->dragType != 0) return;
    const std::string& storyId = currentData.storyState.storyId;
    if (game_.newStoriesNotf.contains(storyId)) {
        game_.newStoriesNotf = Utility::removeNewContentBadge(game_.runtime().preferences(), storyId);
        game_.updateLibraryBadge();
        newContentObject->setActive(false);
    }
    if (NewLibraryManager::Instance != nullptr) NewLibraryManager::Instance->openStoryInfo(storyId);
}

StoryCoverManager& buildStoryCoverCell(Node& cell, GameManager& game) {
    auto& manager = cell.add<StoryCoverManager>(game);
    manager.redirecter = &cell.add<DragEventRedirecter>();
    Node& cover = cell.addChild("Cover");
    cover.rect = RectLayout::at({0.5f, 0}, {kCoverCellWidth - 30, 424}, {0, 20}, {0.5f, 0});
    manager.coverImage = &cover.add<Image>(kPlaceholder);
    manager.coverButton = &cover.add<Button>([&manager] { manager.openStoryInfo(); });

    Node& loading = cover.addChild("Loading");
    loading.rect = RectLayout::fill();
    loading.add<Text>("\u2026", 120, kInk).bold = true;
    manager.loadingStatusObject = &loading;

    Node& mark = cover.addChild("NewContent");
    mark.rect = RectLayout::at({1, 0}, {120, 56}, {-12, 12}, {1, 0});
    // The mark takes no pointer hits itself, so a tap on that corner is left to the cover's
    // button.
    mark.add<Image>(Color::rgb(0xE5484D)).raycastTarget = false;
    Node& label = mark.addChild("Label");
    label.rect = RectLayout::fill();
    label.add<Text>("NEW", 34, kInk).bold = true;
    mark.setActive(false);
    manager.newContentObject = &mark;
    return manager;
}

}  // namespace kav
