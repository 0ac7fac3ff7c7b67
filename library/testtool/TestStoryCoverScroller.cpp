/*
 * Supplies the recycling list with cells drawn from dataList: updateDataList adds entries, and
 * init hooks up the callbacks and reloads.
 */
#include "library/testtool/TestStoryCoverScroller.h"

#include "library/testtool/TestStoryCoverManager.h"
#include "platform/ui/Node.h"
#include "platform/ui/RecyclingList.h"

namespace kav {

void TestStoryCoverScroller::updateDataList(const std::vector<StoryState>& storyStates, bool showPopup) {
    for (const StoryState& story : storyStates) dataList.push_back({story, showPopup});
    init();
}

void TestStoryCoverScroller::init() {
    myScroller->cellSize = cellSize;
    // Reads the size at each call, so later entries count too.
    myScroller->cellCount = [this] { return static_cast<int>(dataList.size()); };
    myScroller->buildCell = [](Node& cell) { buildTestStoryCoverCell(cell); };
    myScroller->cellView = [this](Node& cell, int index) {
        currentIndex = index;
        cell.get<TestStoryCoverManager>()->SetData(dataList[static_cast<std::size_t>(index)], index, *this);
    };
    // Comes last, since a reload needs the callbacks set above.
    myScroller->reloadData();
}

}  // namespace kav
