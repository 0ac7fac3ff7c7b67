/*
 * Feeds a recycling list from dataList and fetches covers that its cells find missing. Binding a
 * cell can lead back here through SetData and fetchCover; when the fetch ends, the cells still
 * showing that story are updated. Two sets stop duplicate requests: one shared by the lists, one
 * per list.
 */
#include "library/StoryCoverScroller.h"

#include <exception>

#include "core/GameManager.h"
#include "library/StoryCoverManager.h"
#include "platform/log/Log.h"
#include "platform/ui/Node.h"
#include "platform/ui/RecyclingList.h"

namespace kav {
namespace {

// Covers being fetched by any list, so that a panel opened again does not ask for the same picture twice. A fetch
// that ends, or whose panel goes, takes its story out again.
std::set<std::string, std::less<>>& coversInFlight() {
    static std::set<std::string, std::less<>> stories;
    return stories;
}

struct InFlight {
    std::string storyId;
    // Running in the destructor, the removal also happens when the routine is destroyed before its
    // fetch ends.
    ~InFlight() { coversInFlight().erase(storyId); }
};

}  // namespace

void StoryCoverScroller::updateDataList(const std::vector<StoryState>& storyStates, bool showPopup) {
    for (const StoryState& story : storyStates) dataList.push_back({story, showPopup});
    init();
}

void StoryCoverScroller::init() {
    myScroller->cellCount = [this] { return static_cast<int>(dataList.size()); };
    myScroller->buildCell = [this](Node& cell) { buildStoryCoverCell(cell, game_); };
    myScroller->cellView = [this](Node& cell, int index) { bindCell(cell, index); };
    myScroller->reloadData();
}

void StoryCoverScroller::bindCell(Node& cell, int index) {
    currentIndex = index;
    cell.get<StoryCoverManager>()->SetData(dataList[static_cast<std::size_t>(index)], index, *this);
}

void StoryCoverScroller::fetchCover(const StoryState& story) {
    if (coversInFlight().contains(story.storyId) || !fetching_.insert(story.storyId).second) return;
    // Entered before the routine starts, so another cell bound to the same story meanwhile asks
    // for nothing.
    coversInFlight().insert(story.storyId);
    startRoutine(fetch(story), "lazy cover");
}

// The story is taken by value because the routine outlives the call that passed it.
Routine StoryCoverScroller::fetch(StoryState story) {
    const InFlight inFlight{story.storyId};
    try {
        co_await game_.downloadLazyAvailableCoverStory(story, {});
    } catch (const std::exception& error) {
        Log::warning(std::string("a story cover could not be fetched: ") + error.what());
    }
    fetching_.erase(story.storyId);
    const bool loaded = game_.storyAvailableCovers.contains(story.storyId);
    myScroller->forEachCell([&](Node& cell, int index) {
        auto* shown = cell.get<StoryCoverManager>();
        // The cell may have been given another story during the wait.
        if (shown->currentData.storyState.storyId != story.storyId) return;
        // After a failure the cell is not bound again, since SetData would turn the loading mark
        // back on.
        if (loaded)
            bindCell(cell, index);
        else
            shown->showFetchFailed();
    });
}

}  // namespace kav
