#pragma once

#include <string>
#include <vector>

#include "platform/ui/Behaviour.h"

namespace kav {

class Node;
class RecyclingList;
class WelcomePageManager;

// One cell of the age wheel: an age, "0", or empty.
struct AgeInfoGroup {
    std::string value;
};

// The wheel's cells for ages from `minAge` to 89: two empty cells, "0", the ages from minAge to 84, two empty
// cells. An empty cell and "0" are no age.
std::vector<AgeInfoGroup> buildAgeWheel(int minAge);

// The horizontal age wheel of the questionnaire. It shows five cells; the one under the centre circle, two after
// the cell the list snaps to its leading edge, is the age chosen.
class AgeSelectorScroller : public Behaviour {
public:
    static constexpr int cellsInView = 5;

    AgeSelectorScroller(WelcomePageManager& page, RecyclingList& list) : welcomePageManager(page), myScroller(list) {}

    void start() override;
    void update() override;

    std::vector<AgeInfoGroup> data;
    float cellSize = 240.0f;
    WelcomePageManager& welcomePageManager;
    RecyclingList& myScroller;
    int currentIndex = 0;
    int selectedIndex = 0;
    int minAge = 13;
    bool isScrolling = false;
    int ageSelcted = 0;

private:
    void init();
    void snapped(int dataIndex);
    void scrollingChanged(bool scrolling);
    void bindCell(Node& cell, int dataIndex);
    // The cell under the centre circle is drawn light, the others dark.
    void colourCentre();
};

// The wheel under `parent`: a clipped strip five cells wide with the centre circle behind its middle cell.
AgeSelectorScroller& buildAgeWheelView(Node& parent, WelcomePageManager& page);

}  // namespace kav
