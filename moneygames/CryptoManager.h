#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "core/KAVMonoBehaviour.h"
#include "platform/sched/TaskHandle.h"
#include "platform/ui/SingleInstance.h"

namespace kav {

class Button;
class GameManager;
class Image;
class Node;
class SpriteFolder;
class Text;
struct CryptoStatus;

// The crypto mining panel: the facility's level, its mined ether and the ether price, its production, the sell value,
// the next upgrade's price and the countdown to the next hourly collection. Every number is the backend's; the
// panel counts down and asks again when the countdown ends.
class CryptoManager : public KAVMonoBehaviour, public SingleInstance<CryptoManager> {
public:
    static constexpr std::int32_t kMaxFacilityLevel = 15;
    static constexpr std::int32_t kCollectionSeconds = 3600;

    CryptoManager(GameManager& game, std::shared_ptr<const SpriteFolder> pictures);

    Text* levelText = nullptr;
    Text* cryptoStock = nullptr;
    Text* timerText = nullptr;
    Text* cryptoRealTimeValue = nullptr;
    Text* productionValue = nullptr;
    Text* conversionValue = nullptr;
    Text* upgradeCost = nullptr;
    Image* facilityPicture = nullptr;
    std::int32_t remainingSeconds = 0;
    std::int64_t nextUpgradeCost = 0;
    float production = 0;
    std::chrono::system_clock::time_point lastTimeMinimize;

    void awake() override;
    void start() override;
    void onApplicationPause(bool paused) override;

    // Takes the "checkCryptoStatus" result the opener left in the flag "cryptoData"; without one it asks itself.
    void init();
    // Every text and both buttons from the record and the last answer.
    void initValues();
    // The buttons.
    void upgradeMiningFacility();
    void convertCrypto();
    void back();

    // What a "checkCryptoStatus" answer sets on the panel: the countdown starts again from it.
    void apply(const CryptoStatus& status);
    void showUpgrade(std::int64_t nextCost, float newProduction);

private:
    Routine timer(std::int32_t seconds);
    static Routine actionCoroutine(GameManager& game, std::int64_t cost);
    Button& sellButton() const;
    Button& upgradeButton() const;
    Image& timerBar() const;

    GameManager& game_;
    std::shared_ptr<const SpriteFolder> pictures_;
    TaskHandle countdown_;
};

// "CryptoMiningPanel", registered as the panel of crypto mining; its pictures come from `pictures` (the content
// tool's mining_facility_<level> and mining_ether, the reward pictures' icon_cash). Children:
//   CryptoMiningPanel  Header [Back, Title], Facility [Picture, Level [Caption, Value]],
//     Stats [Ether, Price, Production: each Icon, Caption, Value], Timer [0] Bar [Fill], [1] Value, Caption,
//     Sell [Content [0] Face, Label, Value], Upgrade [0] Face, Label, Cost
Node& buildCryptoMiningPanel(Node& parent, GameManager& game, std::shared_ptr<const SpriteFolder> pictures);

}  // namespace kav
