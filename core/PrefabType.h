#pragma once

namespace kav {

// The main panels; one is shown at a time below the top bar.
enum class PrefabType {
    NONE = -1,
    LIBRARY = 0,
    STORIES = 1,
    INVESTMENTS = 2,
    CRYPTOMINING = 3,
    REAL_ESTATE = 4,
    CARDS = 5,
    SP500 = 6,
    INSTANT_TRADING = 7,
    ACHIEVEMENT = 8,
    SHOP = 9,
    WELCOME_PAGE = 10,
    UPLIFT = 11,
    LEADERBOARD = 12,
};

// The kind's own name, as the action trail records it: "LIBRARY".
const char* prefabTypeName(PrefabType type);
// The registered panel that shows the kind: "LibraryPanel".
const char* prefabName(PrefabType type);

}  // namespace kav
