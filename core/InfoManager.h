#pragma once

#include <string>

#include "platform/ui/Behaviour.h"

namespace kav {

class GameManager;
class Node;
class Preferences;
class Text;
class WallClock;

// A help bubble: a short text over a panel the first times the player opens it, at most once a day and three
// times in all for each bubble name, never during the tutorial nor while the loyalty calendar is pending. Each
// name keeps "<count>_<day of the year>" under the preference name + "_info_box"; without that key the bubble
// never shows. The game manager's shared bubble is filled by `init`; a bubble placed in a panel's view decides
// with its own name when it is first shown.
class InfoManager : public Behaviour {
public:
    InfoManager(GameManager& game, Preferences& preferences, const WallClock& clock, bool shared)
        : game_(game), preferences_(preferences), clock_(clock), shared_(shared) {}

    void start() override;

    // Sets the text and the frame's size, then decides whether the bubble shows.
    void init(const std::string& msg, const std::string& infoName, float width, float height);
    void showInfoPanel();
    void closeInfoPanel();

    Node* infoPanel = nullptr;
    std::string InfoBoxName;
    Text* infoText = nullptr;  // its parent is the frame that takes the size

private:
    void decide();
    bool allowed() const;

    GameManager& game_;
    Preferences& preferences_;
    const WallClock& clock_;
    bool shared_;
};

// A bubble under `parent`, hidden until its decision shows it; tapping it closes it. `shared`: the game
// manager's, filled by `init`.
InfoManager& buildInfoBubble(Node& parent, GameManager& game, Preferences& preferences, const WallClock& clock,
                             bool shared, const std::string& name = {});

}  // namespace kav
