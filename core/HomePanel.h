#pragma once

#include <string>

#include "core/KAVMonoBehaviour.h"

namespace kav {

// The behaviour on top of a home panel, as the game core tells it of what happens around it without knowing the
// panel's own folder. A panel answers what concerns it; the rest does nothing.
class HomePanel : public KAVMonoBehaviour {
public:
    // Its footer tab was pressed again while it shows.
    virtual void tabPressedAgain() {}
    // The free chest's countdown has run out.
    virtual void chestReady() {}
    // A reward screen has closed and offers a story's next chapter (`afterLevelUp`: after a chapter's end).
    virtual void openStoryInfoAfterLevlup(const std::string& /*storyId*/, bool /*afterLevelUp*/) {}
};

}  // namespace kav
