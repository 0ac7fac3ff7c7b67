#pragma once

#include <array>
#include <memory>

#include "core/player/RankedPlayer.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Behaviour.h"

namespace kav {

class DragEventRedirecter;
class GameManager;
class Image;
class Node;
class Text;

// One row of a leaderboard: the player's name, social points, level and rank; a tap on another player's row
// opens that player's profile.
class PlayerRankManager : public Behaviour {
public:
    explicit PlayerRankManager(GameManager& game) : game_(game) {}

    void Init(const RankedPlayer& ranked, bool topRank);
    void pressOnPanel(Image& image) const;
    void unPressOnPanel(Image& image) const;
    void showOtherProfile();

    DragEventRedirecter& redirecter() const;

    bool isTopRank = false;
    RankedPlayer player;
    // Row backgrounds: 0 normal, 1 normal pressed, 2 own row, 3 own row pressed.
    std::array<Color, 4> playersSprite{};
    Image* topRankElementContainer = nullptr;
    Text* topDisplayNameText = nullptr;
    Text* topSocialPointsText = nullptr;
    Text* topLevelText = nullptr;
    Text* topRankText = nullptr;
    Image* topSocialPointsBarImage = nullptr;
    // Bar colours: 0 other players, 1 own row.
    std::array<Color, 2> socialBarSpriteList{};
    int mainSpriteIndex = 0;

private:
    bool ownRow() const;

    GameManager& game_;
};

// A row under `rows`, laid out by arrangeRankRows.
Node& buildPlayerRankRow(Node& rows, GameManager& game);
// Stacks the rows top down and sizes the list to them.
void arrangeRankRows(Node& rows);

}  // namespace kav
