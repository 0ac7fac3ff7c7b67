#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "library/StoryCoverElement.h"
#include "platform/sched/Routine.h"
#include "platform/ui/Behaviour.h"

namespace kav {

class GameManager;
class Node;
class RecyclingList;
class ScrollView;

// One of the library's cover lists: the entries and the data source of the recycling list that shows them.
// It fetches the covers its cells lack, one fetch a story at a time.
class StoryCoverScroller : public Behaviour {
public:
    StoryCoverScroller(RecyclingList& list, GameManager& game) : myScroller(&list), game_(game) {}

    std::vector<StoryCoverElement> dataList;
    RecyclingList* myScroller;
    ScrollView* verticalScroll = nullptr;  // the panel's scroll, which takes the vertical drags of the covers
    int currentIndex = -1;                 // the data index last handed to a cell

    // Appends one entry a story, in order, and shows the list from its start.
    void updateDataList(const std::vector<StoryState>& storyStates, bool showPopup);
    void init();
    // Fetches the story's cover unless a fetch of it is under way; the cells showing the story are bound
    // again when it ends.
    void fetchCover(const StoryState& story);
    bool fetching(std::string_view storyId) const { return fetching_.contains(storyId); }

private:
    Routine fetch(StoryState story);
    void bindCell(Node& cell, int index);

    GameManager& game_;
    std::set<std::string, std::less<>> fetching_;
};

}  // namespace kav
