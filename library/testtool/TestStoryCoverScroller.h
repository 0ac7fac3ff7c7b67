#pragma once

#include <vector>

#include "library/StoryCoverElement.h"
#include "platform/ui/Behaviour.h"

namespace kav {

class Node;
class RecyclingList;
class ScrollView;

// The test tool's cover list: its entries and the data source of the recycling list that shows them, one
// TestStoryCoverManager cell a story. It never runs as the featured carousel.
class TestStoryCoverScroller : public Behaviour {
public:
    explicit TestStoryCoverScroller(RecyclingList& list) : myScroller(&list) {}

    std::vector<StoryCoverElement> dataList;
    float cellSize = 0;
    RecyclingList* myScroller;
    ScrollView* verticalScroll = nullptr;  // the panel's scroll, which takes the vertical drags of the covers
    int currentIndex = -1;                 // the data index last handed to a cell

    // Appends one entry a story, in order, and shows the list from its start.
    void updateDataList(const std::vector<StoryState>& storyStates, bool showPopup);
    void init();
};

}  // namespace kav
