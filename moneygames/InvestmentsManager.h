#pragma once

#include "core/HomePanel.h"
#include "core/PrefabType.h"
#include "platform/ui/SingleInstance.h"

namespace kav {

class Animator;
class Button;
class GameManager;
class Image;
class Node;
class Text;

// The investments hub: the way into every money game. It gates the stock market (level 5) and real estate
// (level 10), shows the one-shot new-item markers and the mining collection marker, and keeps the word game's
// three daily games with the countdown to the daily reset and one more game a day for a watched video. It
// changes the record only with what the backend answers.
class InvestmentsManager : public HomePanel, public SingleInstance<InvestmentsManager> {
public:
    static constexpr int kDailyGames = 3;
    static constexpr int kStockMarketLevel = 5;
    static constexpr int kRealEstateLevel = 10;

    explicit InvestmentsManager(GameManager& game) : SingleInstance(this, "investments hubs"), game_(game) {}

    void start() override;

    // The entries' buttons.
    void onCryptoClick();
    void onSP500Click();
    void onRealEstateClick();
    void onTradingClick();
    void playUplift();
    void hideRealEstateInfo();
    void hideStockseInfo();
    void watchAdToGainChance();

    void showDailyTimer() override;
    void getAdsRewards() override;
    // The word game's entry from the record: on with its games left, or off with the countdown.
    void setupUpliftButton();

    Button* stockButton = nullptr;
    Node* stockTip = nullptr;
    Node* stockMarker = nullptr;
    Button* realEstateButton = nullptr;
    Node* realEstateTip = nullptr;
    Node* realEstateMarker = nullptr;
    Button* cryptoButton = nullptr;
    Node* cryptoTip = nullptr;
    Node* cryptoMarker = nullptr;
    Button* instantTradingButton = nullptr;
    Node* instantTradingTip = nullptr;
    Node* entries = nullptr;  // the container of every entry
    Button* upliftButton = nullptr;
    Animator* upliftAnimator = nullptr;
    Node* upliftTip = nullptr;
    Node* watchVideoButton = nullptr;
    Node* remainingGames = nullptr;
    Image* remainingGamesFill = nullptr;
    Text* remainingGamesText = nullptr;
    Node* timerBar = nullptr;
    Text* timerText = nullptr;

private:
    void markNewOptions();
    void markCollection();
    void startTutorialStep();
    // A game whose panel is not in this build says so on its entry's tip; true when it is there.
    bool panelReady(PrefabType type, Node& tip);

    GameManager& game_;
};

}  // namespace kav
