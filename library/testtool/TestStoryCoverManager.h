#pragma once

#include "library/StoryCoverElement.h"
#include "platform/ui/Component.h"

namespace kav {

class Button;
class DragEventRedirecter;
class Image;
class Node;
class Text;
class TestStoryCoverScroller;

// One cell of the test tool's cover list: the story's cover, or its title on a plain card when the cover could not
// be had. A tap that is no drag opens the story's popup.
class TestStoryCoverManager : public Component {
public:
    Image* coverImage = nullptr;
    Button* coverButton = nullptr;
    Text* titleText = nullptr;
    DragEventRedirecter* redirecter = nullptr;
    StoryCoverElement currentData;
    int currentDataIndex = -1;

    void SetData(const StoryCoverElement& element, int index, TestStoryCoverScroller& scroller);
    void openStoryInfo();
};

// The width of a cover cell, cover and margins.
inline constexpr float kTestCoverCellWidth = 340.0f;

// Makes `cell` a cover cell: its views, its TestStoryCoverManager and the drag redirector that shares its drags.
TestStoryCoverManager& buildTestStoryCoverCell(Node& cell);

}  // namespace kav
