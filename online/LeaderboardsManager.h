#pragma once

#include <string>
#include <string_view>

#include "core/CloudScriptCallInfo.h"
#include "core/HomePanel.h"
#include "core/PrefabType.h"
#include "platform/ui/SingleInstance.h"

namespace kav {

class GameManager;
class Image;
class InertialScrollView;
class Node;
struct RankedPlayer;

// The leaderboards screen: the players ranked around the current player and the top players by social points,
// each list fetched from the backend when its tab is pressed, and the way back to the panel it was opened from.
class LeaderboardsManager : public HomePanel, public SingleInstance<LeaderboardsManager> {
public:
    explicit LeaderboardsManager(GameManager& game) : SingleInstance(this, "leaderboards screens"), game_(game) {}

    void awake() override;
    void start() override;
    void onDestroy() override;

    void getPlayerAroundRanking(bool first);
    void getTopPlayerRanking();
    void returnToLastInterface();
    // The rows' drag redirecters report here; the end of a drag plays the swipe sound.
    void OnDragBegin() {}
    void OnDragEnd() { stopDrag(); }
    void stopDrag();

    InertialScrollView* myRankContainer = nullptr;
    InertialScrollView* topRankContainer = nullptr;
    // The tabs of the two lists; the one of the list shown is lit.
    Image* myRankTab = nullptr;
    Image* topRankTab = nullptr;
    // Makes one row under the given list.
    std::function<Node&(Node& rows)> playerRankElement;
    PrefabType lastInterface = PrefabType::NONE;

private:
    void fillList(const char* script, bool topRank);
    void onList(const CloudScriptResult& result, bool topRank);
    void addRow(const RankedPlayer& entry, bool topRank);
    InertialScrollView& list(bool topRank) const { return topRank ? *topRankContainer : *myRankContainer; }
    void receive(std::string_view message);
    Node& socialPointsBox() const;

    GameManager& game_;
};

// "LeaderboardPanel", the panel of the trophy button.
Node& buildLeaderboardPanel(Node& parent, GameManager& game);

}  // namespace kav
