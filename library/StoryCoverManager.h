#pragma once

#include "library/StoryCoverElement.h"
#include "platform/ui/Component.h"

namespace kav {

class Button;
class DragEventRedirecter;
class GameManager;
class Image;
class Node;
class StoryCoverScroller;

// One cell of a library cover list: the story's cover, or a grey placeholder with a loading mark while the
// cover is fetched, and a mark for a story with new chapters. A tap opens the story's popup.
class StoryCoverManager : public Component {
public:
    explicit StoryCoverManager(GameManager& game) : game_(game) {}

    Image* coverImage = nullptr;
    Button* coverButton = nullptr;
    Node* loadingStatusObject = nullptr;
    Node* newContentObject = nullptr;
    DragEventRedirecter* redirecter = nullptr;
    StoryCoverElement currentData;
    int currentDataIndex = -1;

    void SetData(const StoryCoverElement& data, int index, StoryCoverScroller& list);
    void openStoryInfo();
    // The fetch of the cover ended without one: the placeholder stays, the loading mark goes.
    void showFetchFailed();

private:
    GameManager& game_;
};

// The width of a cover cell, cover and margins.
inline constexpr float kCoverCellWidth = 340.0f;

// Makes `cell` a cover cell: its views, its StoryCoverManager and the drag redirector that shares its drags.
StoryCoverManager& buildStoryCoverCell(Node& cell, GameManager& game);

}  // namespace kav
