#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/HomePanel.h"
#include "platform/sched/Routine.h"
#include "platform/ui/SingleInstance.h"
#include "progression/ShopPictures.h"

namespace kav {

class Button;
class GameManager;
class Image;
class InertialScrollView;
class Node;
class SpriteFolder;
class Text;
struct CloudScriptResult;

// The shop: the featured pack, the diamond packs, the starter packs, the daily ad bonus and the ticket packs, one
// section each under `mainContent`, in that order (the callers scroll to 1 diamonds, 3 daily rewards, 4 tickets). It
// decides no price and no reward: prices are the store's, purchases the store side's, the bonus the backend's.
class ShopManager : public HomePanel, public SingleInstance<ShopManager> {
public:
    ShopManager(GameManager& game, ShopPictures pictures)
        : SingleInstance(this, "shop panels"), game_(game), pictures_(std::move(pictures)) {}

    InertialScrollView* mainScroll = nullptr;
    Node* mainContent = nullptr;
    Node* featuredOfferSection = nullptr;
    Node* starterPackSection = nullptr;
    Node* rewardsSection = nullptr;
    Node* ticketsSection = nullptr;
    Node* diamondsSection = nullptr;
    Node* ticketGrid = nullptr;
    Node* diamondsGrid = nullptr;
    Node* starterPackGrid = nullptr;
    Text* starterPackExpirationDateText = nullptr;
    std::array<Node*, 2> firstPaymentBonusPanels{};
    Text* featuredPackExpirationDateText = nullptr;
    Node* featuredPackHolder = nullptr;
    Text* dailyAdRewardTimerText = nullptr;
    Button* dailyAdRewardButton = nullptr;
    Text* dailAdRewardDescription = nullptr;

    void start() override;

    // Prepares the shop; runs on its first frame and again when its tab is pressed while it is open.
    void init();
    void tabPressedAgain() override { init(); }

    void loadItems() override;
    void disableFeaturedPackPanel() override;
    void resetFeaturedPackPanel();
    void showStarterPackExpirationDate(std::int64_t remainingMilliseconds) override;
    void showFeaturedPackExpirationDate(std::int64_t remainingMilliseconds) override;
    void showDailyAdRewardTimer() override;
    // The rewarded ad watched for the daily bonus has paid out.
    void getAdsRewards() override;
    // The daily bonus's description, button and timer as the record's `dailyAdReward` says.
    void setupDailyAdPanel();

    void buyFeaturedPack();
    void watchAds();
    void goToTicketsSection();
    void goToDiamondsSection();
    // The end of a drag on `mainScroll`.
    void stopDrag();
    // Scrolls, at the end of the frame, to the section of `mainContent` at `target`.
    Routine autoscroll(Node& target);

private:
    void loadCurrencyPacks();
    void loadStarterPacks();
    void loadFeaturedPack();
    void layOutSections();
    void jumpTo(const Node& section);

    GameManager& game_;
    ShopPictures pictures_;
};

// What "rewardPlayerViaRV" answered: the bonus shown and flown to the top bar, the record's bonus spent.
void onDailyAdReward(GameManager& game, const CloudScriptResult& result);

// "ShopPanel", registered as the panel of the shop; its pictures come from `sprites`.
Node& buildShopPanel(Node& parent, GameManager& game, const SpriteFolder& sprites);

}  // namespace kav
