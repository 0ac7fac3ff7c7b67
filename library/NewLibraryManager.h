#pragma once

#include "core/KAVMonoBehaviour.h"

namespace kav {

class Node;

// The library: the home panel that lists the player's stories. This plain form lists each story with its
// chapter; covers, the carousel and the story popup join it later.
class NewLibraryManager : public KAVMonoBehaviour {
public:
    static NewLibraryManager* Instance;

    Node* chestRewardButton = nullptr;  // the free chest, shown once it is ready

    ~NewLibraryManager() override;
    void awake() override;
    void start() override;

private:
    // A chapter has just finished: its state, counters and reward go into the player record.
    void takeChapterReward();
    void listStories();
};

// "LibraryPanel", registered as the panel of the library.
Node& buildLibraryPanel(Node& parent);

}  // namespace kav
