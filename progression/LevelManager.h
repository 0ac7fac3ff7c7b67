#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/LevelUpPanel.h"
#include "platform/data/OrderedMap.h"
#include "platform/media/Tween.h"
#include "platform/ui/Geometry.h"

namespace kav {

class GameManager;
class Node;

// How an unlock's icon is drawn: a glyph on a coloured tile.
struct UnlockIcon {
    std::string glyph;
    Color color;
};

// The level-up panel: the old and the new level, then what the new level unlocks, one slot at a time. A first tap
// (or the end of the entrance) lists the unlocks, a later tap closes the panel and runs what waited for it.
class LevelManager : public LevelUpPanel {
public:
    enum Step : std::int32_t { ENTRANCE = 0, LISTING = 1, LISTED = 2 };
    enum IconIndex : std::size_t { COLLECTIBLES_ICON = 0, ITEM_ICON = 1, OPTION_ICON = 2, LEADERBOARD_ICON = 3 };

    explicit LevelManager(GameManager& game) : game_(game) {}

    void start() override;
    void move(std::function<void(std::int32_t)> action) override;
    // Builds `unlockedItems` from the player's level, storing what the level opens.
    void init();

    std::int32_t moveTo = ENTRANCE;
    // Each slot: child 0 its content, holding the title (0 → 0), the icon (2) with its count (2 → 0), the name (3 → 0).
    std::vector<Node*> unlockables;
    std::array<UnlockIcon, 4> icons;
    OrderedMap<std::string, std::string> unlockedItems;

private:
    Routine entrance();
    Routine listUnlocks();
    void fillSlot(Node& slot, const std::string& key, const std::string& value);
    void close(const std::function<void(std::int32_t)>& action);
    void unlockLeaderboard();

    GameManager& game_;
    Tween appear_;
};

}  // namespace kav
