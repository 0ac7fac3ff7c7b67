#pragma once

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
};

}  // namespace kav
