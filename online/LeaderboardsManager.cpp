/*
 * Builds the leaderboard panel and fills its two lists from backend scripts. The builder wires
 * tabs, lists and row factory into the screen component; its start then requests the neighbours,
 * and a tab press requests that tab's list again. A request empties its list, and the reply, in
 * onList, switches lists and tabs and builds the rows. Callbacks of requests and row drags look
 * the screen up through its single instance, because they may fire after it has gone.
 */
#include "online/LeaderboardsManager.h"

#include <functional>

#include "core/BackendCalls.h"
#include "core/CloudScriptReply.h"
#include "core/DragEventRedirecter.h"
#include "core/GameManager.h"
#include "core/InfoManager.h"
#include "core/SoundManager.h"
#include "core/StatusPanel.h"
#include "core/player/PlayerRecordJson.h"
#include "online/PlayerRankManager.h"
#include "platform/data/JsonBinder.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InertialScrollView.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

constexpr const char* kNeighbours = "getNeighbourPlayersBySocialPoints";
constexpr const char* kTop = "getTopPlayersBySocialPoints";
constexpr Color kTab = Color::rgb(0x1B2A49);
constexpr Color kLitTab = Color::rgb(0x3A5A96);

void playSfx(SFXList sound) {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(sound);
}

}  // namespace

// The screen shows every player's points and level itself.
Node& LeaderboardsManager::socialPointsBox() const { return *game_.socialPoints->node().parent(); }

// Needs only the game, not the lists, which the builder sets after it has added this component.
void LeaderboardsManager::awake() {
    game_.displayFooter(false);
    socialPointsBox().setActive(false);
}

// Gives back only the points box; the footer hidden in awake comes back in returnToLastInterface.
void LeaderboardsManager::onDestroy() { socialPointsBox().setActive(true); }

void LeaderboardsManager::start() {
    // The panel switch records the new panel only once this one has loaded: this is still the one it came from.
    lastInterface = game_.currentPrefabType;
    game_.trophee->setActive(false);
    game_.infoBubble->closeInfoPanel();
    // Both containers must be set by now: the request empties the neighbours list at once.
    getPlayerAroundRanking(true);
}

// The flag changes nothing: the first call from start and a later tab press fetch the same list in
// the same way.
void LeaderboardsManager::getPlayerAroundRanking(bool /*first*/) { fillList(kNeighbours, false); }

void LeaderboardsManager::getTopPlayerRanking() { fillList(kTop, true); }

void LeaderboardsManager::fillList(const char* script, bool topRank) {
    // The old rows go before the request, so the list stays empty while the backend answers.
    list(topRank).content().destroyChildren();
    game_.backend().callCloudScript(script, [topRank](const CloudScriptResult& result) {
        // The screen may have gone while the backend answered.
        if (LeaderboardsManager* screen = LeaderboardsManager::Instance) screen->onList(result, topRank);
    });
}

void LeaderboardsManager::onList(const CloudScriptResult& result, bool topRank) {
    game_.displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
    // Lists and tabs switch when the reply comes, not on the press, and they do so for a failed
    // reply too.
    list(topRank).node().setActive(true);
    list(!topRank).node().setActive(false);
    myRankTab->color = topRank ? kTab : kLitTab;
    topRankTab->color = topRank ? kLitTab : kTab;
    // Whatever the answer, the panel switch must not wait on it any longer.
    IsLoaded = true;
    const auto map = resultMap(result);
    if (!map) {
        showScriptError(game_, result);
        return;
    }
    JsonBinder binder(*map, topRank ? kTop : kNeighbours);
    const auto entries = readRecordListMember<RankedPlayer>(binder, "Leaderboard");
    if (!entries) {
        Log::warning(std::string(topRank ? kTop : kNeighbours) + ": the reply holds no ranking");
        return;
    }
    // Emptied a second time because two quick presses of one tab start two requests, and both
    // clear the list before either reply. Without this, two replies of 10 players would leave 20
    // rows.
    list(topRank).content().destroyChildren();
    for (const RankedPlayer& entry : *entries) addRow(entry, topRank);
    // Runs once, after the last row is in, on the list that was just filled.
    arrangeRankRows(list(topRank).content());
}

void LeaderboardsManager::addRow(const RankedPlayer& entry, bool topRank) {
    // The factory must return a row that carries a PlayerRankManager, since the component is used
    // without a check.
    Node& row = playerRankElement(list(topRank).content());
    auto* rank = row.get<PlayerRankManager>();
    rank->Init(entry, topRank);
    DragEventRedirecter& redirecter = rank->redirecter();
    // Vertical drags on a row have to move the list that holds it, so each row gets its own list
    // here.
    redirecter.VerticalScrollRect = &list(topRank);
    redirecter.DragMessageReceiver = [](std::string_view message) {
        if (LeaderboardsManager* screen = LeaderboardsManager::Instance) screen->receive(message);
    };
}

// Takes the two drag messages by their exact text and ignores others.
void LeaderboardsManager::receive(std::string_view message) {
    if (message == "OnDragBegin") OnDragBegin();
    if (message == "OnDragEnd") OnDragEnd();
}

void LeaderboardsManager::stopDrag() { playSfx(SFXList::SWIPE); }

void LeaderboardsManager::returnToLastInterface() {
    playSfx(SFXList::DELETE);
    // Cards and achievements are opened by calls of their own; other panels go through the general
    // switch.
    switch (lastInterface) {
        case PrefabType::CARDS: game_.getAllCards(); break;
        case PrefabType::ACHIEVEMENT: game_.getAllAchievements(true); break;
        default: showPanelWithStatus(game_, lastInterface); break;
    }
    game_.displayFooter(true);
}

}  // namespace kav

namespace kav {
namespace {

constexpr Color kPage = Color::rgb(0x14203A);
constexpr Color kInk = Color::rgb(0xF6F1E4);
constexpr float kListsTop = 300.0f;
constexpr float kBackHeight = 150.0f;

Node& addButton(Node& parent, const char* name, const RectLayout& rect, const char* text, Color color,
                std::function<void()> press) {
    Node& button = parent.addChild(name);
    button.rect = rect;
    button.add<Image>(color);
    button.add<Button>(std::move(press));
    Text& label = addText(button, "Label", RectLayout::fill(), 50, kInk);
    label.text = text;
    label.bold = true;
    return button;
}

InertialScrollView& addList(Node& panel, const char* name) {
    Node& view = panel.addChild(name);
    // Leaves 300 free above for title and tabs, and 150 + 60 = 210 below for the back button,
    // which is 150 high and sits 40 above the edge.
    view.rect = RectLayout::fill(0, kListsTop, 0, kBackHeight + 60);
    view.clipsChildren = true;
    Node& rows = view.addChild("Rows");
    rows.rect = RectLayout::spanX(0, 1, 0, 0);
    // The rows hang from their upper edge, so the content grows downwards as rows are added.
    rows.rect.pivot = {0.5f, 0};
    return view.add<InertialScrollView>(rows, false, true);
}

}  // namespace

Node& buildLeaderboardPanel(Node& parent, GameManager& game) {
    Node& panel = parent.addChild("LeaderboardPanel");
    panel.rect = RectLayout::fill();
    panel.add<Image>(kPage);
    Text& title = addText(panel, "Title", RectLayout::spanX(0.05f, 0.95f, 0, 110, 30), 72, kInk);
    title.text = "LEADERBOARD";
    title.bold = true;
    auto& screen = panel.add<LeaderboardsManager>(game);
    Node& tabs = panel.addChild("Tabs");
    tabs.rect = RectLayout::spanX(0.03f, 0.97f, 0, 120, 160);
    // This tab starts lit and the other unlit, to match the list that start requests first.
    screen.myRankTab = addButton(tabs, "AroundMe", RectLayout::spanX(0, 0.495f, 0.5f, 120), "AROUND ME", kLitTab,
                                 [&screen] { screen.getPlayerAroundRanking(false); })
                           .get<Image>();
    screen.topRankTab = addButton(tabs, "Top", RectLayout::spanX(0.505f, 1, 0.5f, 120), "TOP PLAYERS", kTab,
                                  [&screen] { screen.getTopPlayerRanking(); })
                            .get<Image>();
    screen.myRankContainer = &addList(panel, "MyRank");
    screen.topRankContainer = &addList(panel, "TopRank");
    // Hidden until a reply for the top players shows it in onList.
    screen.topRankContainer->node().setActive(false);
    screen.playerRankElement = [&game](Node& rows) -> Node& { return buildPlayerRankRow(rows, game); };
    addButton(panel, "Back", RectLayout::at({0.5f, 1}, {600, kBackHeight}, {0, -40}, {0.5f, 1}), "BACK",
              Color::rgb(0x3FB36B), [&screen] { screen.returnToLastInterface(); });
    return panel;
}

}  // namespace kav
