#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/KAVMonoBehaviour.h"
#include "moneygames/RealEstateData.h"
#include "platform/sched/Routine.h"
#include "platform/ui/SingleInstance.h"

namespace kav {

class Button;
class GameManager;
class Node;
class SpriteFolder;
class Text;
struct Sprite;

// The real-estate panel: one card per property in a carousel; the action area under it buys the centred property
// or upgrades it ("PURCHASE" / "UPGRADE", the price, the owned level against the highest) after the spending gate.
// The holdings are the backend's, replaced by each answer.
class RealEstateManager : public KAVMonoBehaviour, public SingleInstance<RealEstateManager> {
public:
    RealEstateManager(GameManager& game, std::shared_ptr<const SpriteFolder> pictures,
                      std::vector<RealEstateData> properties);

    Button* nextButton = nullptr;
    Button* previousButton = nullptr;
    Button* mainButton = nullptr;
    Text* actionCost = nullptr;
    Text* actionText = nullptr;
    Text* upgradeLimit = nullptr;
    std::shared_ptr<const Sprite> unlockedFrame;
    std::shared_ptr<const Sprite> lockedFrame;
    Node* container = nullptr;    // one card a property, in list order
    Node* staticHolder = nullptr;  // the action area
    Node* refusalTip = nullptr;    // says why the backend did not act
    std::vector<RealEstateData> realEstates;
    std::int32_t currentIndex = 0;

    void awake() override;
    void start() override;

    // Fills every card.
    void init();
    // The property the carousel centred: the action area says what the button does with it, and shows only from
    // the property's level.
    void selectElement(std::int32_t index);
    // The buttons.
    void buttonAction();
    void back();
    void next();
    void previous();

    bool realEstateAquired(const std::string& title) const;
    // A property's card again, from the record, after its purchase or upgrade.
    void refreshCard(const std::string& title);
    // The backend refused the action with `status` (what it took was given back): the tip says why.
    void showRefusal(const std::string& status);
    void hideRefusal();

    // The result popup of a purchase or upgrade: the property's new level and its daily income.
    static void openPop(GameManager& game, const std::string& title, const std::string& message, std::int32_t level,
                        std::int64_t dailyIncome);
    // What the button costs for a property: its price, or the upgrade to the level after the owned one.
    static std::int64_t actionPrice(const RealEstateData& property, const GameManager& game);

private:
    void fillCard(std::size_t index);
    void showArrows(std::int32_t index);
    static Routine actionCoroutine(GameManager& game, RealEstateData property);

    GameManager& game_;
    std::shared_ptr<const SpriteFolder> pictures_;
};

}  // namespace kav
