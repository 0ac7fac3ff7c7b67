#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/player/CardInfoGroup.h"
#include "core/player/RankedPlayer.h"
#include "platform/sched/Routine.h"
#include "platform/services/BackendRecords.h"
#include "platform/ui/Behaviour.h"
#include "platform/ui/SingleInstance.h"

namespace kav {

class GameManager;
class Image;
class Node;
class OtherCardManager;
class Text;

using SortedCards = std::map<std::string, std::vector<CardInfoGroup>>;

// Another player's profile: name, social points, level, gender and the best five cards of each kind they own,
// with a closer look at one card.
class OtherPlayerManager : public Behaviour, public SingleInstance<OtherPlayerManager> {
public:
    static constexpr std::size_t kSlotsPerGroup = 5;

    OtherPlayerManager() : SingleInstance(this, "profile popups") {}

    Routine init(std::string displayName, std::int64_t socialPoint, std::string playerGender,
                 std::optional<SortedCards> otherCards);
    void showCardPopup(const OtherCardManager& cardManager);
    void closeCardPopup();
    void closePopup();

    Text* displayNameText = nullptr;
    Text* socialPointsText = nullptr;
    Image* socialPointsBackground = nullptr;  // the image behind the social points
    Text* levelText = nullptr;
    Text* genderImage = nullptr;
    // The gender marks: 0 male, 1 female.
    std::array<const char*, 2> genderSprites{"\u2642", "\u2640"};
    Node* goodsCards = nullptr;
    Node* donationsCards = nullptr;
    Node* experiencesCards = nullptr;
    Node* closeButton = nullptr;
    Node* cardDetailPopup = nullptr;
    Image* cardDetailImage = nullptr;
    Text* cardDetailNumber = nullptr;
    Text* cardDetailType = nullptr;
    Text* cardDetailTitle = nullptr;

private:
    void fillGroup(const SortedCards& cards, const char* group, Node& slots);
};

// The answer of "getOtherProfile" for the player of `row`: the profile popup opens over the screen, or the error
// is shown.
void openOtherProfile(GameManager& game, const RankedPlayer& row, const CloudScriptResult& result);

// "OtherProfilePopup", the profile popup the leaderboards open.
Node& buildOtherProfilePopup(Node& parent, GameManager& game);

}  // namespace kav
