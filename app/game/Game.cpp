/*
 * Registers the game's panels as prefabs and sets the builder of its scene. The panels are not
 * built here: an entry holds a function that makes one later, under the parent and with the game
 * manager it is given. Pictures reach the panels through shared, read-only SpriteFolder objects
 * captured by those functions, so a folder lives as long as an entry that uses it. The scene
 * builder first runs buildGameScene and then gives the pictures to the game manager made there.
 */
#include "app/game/Game.h"

#include "app/game/GameScene.h"
#include "core/GameManager.h"
#include "core/GamePanel.h"
#include "core/MessageManager.h"
#include "core/PrefabType.h"
#include "core/TutorialArrow.h"
#include "core/utility/UtilityValues.h"
#include "library/NewLibraryManager.h"
#include "moneygames/CryptoManager.h"
#include "moneygames/InstantTradingLayout.h"
#include "moneygames/InvestmentsPanel.h"
#include "moneygames/RealEstatePanel.h"
#include "moneygames/StockMarketLayout.h"
#include "moneygames/UpliftPanel.h"
#include "online/LeaderboardsManager.h"
#include "online/OnlineSettings.h"
#include "online/OtherPlayerManager.h"
#include "platform/shell/Runtime.h"
#include "progression/AchievementManager.h"
#include "progression/ChestManager.h"
#include "progression/ChestRewardPanel.h"
#include "progression/CollectibleCatalogPanel.h"
#include "progression/LevelRewardPanel.h"
#include "progression/RewardPictures.h"
#include "progression/ShopManager.h"
#include "progression/WelcomePageManager.h"
#include "story/StoriesPanel.h"

namespace kav {

std::string_view storeProductCatalogue();  // app/game/data/storeProducts.json: the store's prices of the products

void installGame(Runtime& runtime, const OnlineSettings& online, const std::filesystem::path& soundEffects,
                 const std::filesystem::path& splashLogo, const std::filesystem::path& rewardPictures,
                 const std::filesystem::path& cardPictures, const std::filesystem::path& moneyGamePictures) {
    Utility::restoreDefaults();
    // The store takes its products and prices from the catalogue text, which is a view and has to
    // be copied into a string explicitly.
    runtime.setStore(runtime.makeStandInStore(std::string(storeProductCatalogue())));
    // Panels with a PrefabType take their key from prefabName. Others, such as
    // "OtherProfilePopup", are registered under a literal, which has to match the text used where
    // the prefab is asked for.
    runtime.prefabs().add(prefabName(PrefabType::LIBRARY), gamePanel(buildLibraryPanel));
    // Shared by the investments and the instant trading entries. Their functions run after
    // installGame has returned, when a plain local would be gone.
    const auto moneyGameSprites = std::make_shared<const SpriteFolder>(moneyGamePictures);
    runtime.prefabs().add(prefabName(PrefabType::INVESTMENTS),
                          gamePanel([moneyGameSprites](Node& parent, GameManager& game) -> Node& {
                              return buildInvestmentsPanel(parent, game, *moneyGameSprites);
                          }));
    runtime.prefabs().add(prefabName(PrefabType::SP500), gamePanel(buildStockMarketPanel));
    runtime.prefabs().add(prefabName(PrefabType::LEADERBOARD), gamePanel(buildLeaderboardPanel));
    runtime.prefabs().add("OtherProfilePopup", gamePanel(buildOtherProfilePopup));
    runtime.prefabs().add(prefabName(PrefabType::INSTANT_TRADING),
                          gamePanel([moneyGameSprites](Node& parent, GameManager& game) -> Node& {
                              // The picture is looked up each time the panel is built, so the
                              // entry itself holds only the folder.
                              return buildInstantTradingPanel(parent, game, moneyGameSprites->find("hub_trading"));
                          }));
    runtime.prefabs().add(prefabName(PrefabType::STORIES), gamePanel(buildStoriesPanel));
    runtime.prefabs().add(prefabName(PrefabType::WELCOME_PAGE), gamePanel(buildWelcomePagePanel));
    // Passed as it is, without the gamePanel wrapper that the builders taking a game manager go
    // through.
    runtime.prefabs().add("TutorialArrow", buildTutorialArrow);
    runtime.prefabs().add("LevelRewardPanel", gamePanel(buildLevelRewardPanel));
    // The reward screens, the shop and the message popup draw from the one folder of reward pictures; each picture is
    // decoded when a screen shows it and goes with the last screen that holds it.
    const auto rewardSprites = std::make_shared<const SpriteFolder>(rewardPictures);
    runtime.prefabs().add(prefabName(PrefabType::SHOP), gamePanel([rewardSprites](Node& parent, GameManager& game) -> Node& {
                              return buildShopPanel(parent, game, *rewardSprites);
                          }));
    runtime.prefabs().add("ChestReward", gamePanel([rewardSprites](Node& parent, GameManager& game) -> Node& {
                              // The lookup belongs inside the function. Done once out here and
                              // captured, its result would hold the pictures as long as the entry
                              // exists, and they could no longer go with the last screen that
                              // shows them.
                              return buildChestRewardPanel(parent, game, findRewardPictures(*rewardSprites));
                          }));
    runtime.prefabs().add(prefabName(PrefabType::CARDS),
                          gamePanel([rewardSprites](Node& parent, GameManager& game) -> Node& {
                              return buildCardsPanel(parent, game, findRewardPictures(*rewardSprites));
                          }));
    runtime.prefabs().add(prefabName(PrefabType::ACHIEVEMENT),
                          gamePanel([rewardSprites](Node& parent, GameManager& game) -> Node& {
                              return buildAchievementPanel(parent, game, findRewardPictures(*rewardSprites));
                          }));
    runtime.prefabs().add(prefabName(PrefabType::CRYPTOMINING),
                          gamePanel([rewardSprites](Node& parent, GameManager& game) -> Node& {
                              // Receives the shared pointer itself, where the shop gets a plain
                              // reference, so the panel can hold on to the folder after this call.
                              return buildCryptoMiningPanel(parent, game, rewardSprites);
                          }));
    runtime.prefabs().add(prefabName(PrefabType::REAL_ESTATE),
                          gamePanel([rewardSprites](Node& parent, GameManager& game) -> Node& {
                              return buildRealEstatePanel(parent, game, rewardSprites);
                          }));
    runtime.prefabs().add(prefabName(PrefabType::UPLIFT),
                          gamePanel([rewardSprites](Node& parent, GameManager& game) -> Node& {
                              return buildUpliftPanel(parent, game, rewardSprites);
                          }));
    runtime.prefabs().add("ChestPopup", gamePanel([rewardSprites](Node& parent, GameManager& game) -> Node& {
                              return buildChestPopup(parent, game, findRewardPictures(*rewardSprites));
                          }));
    // The builder can run again for a later scene, long after this function has returned, so it
    // keeps its own copies of the settings and paths; only `runtime` is a reference and must
    // outlive it. The card pictures are loaded once, here at install, and the shared const pointer
    // lets each scene start from the same unchanged set.
    runtime.scene().setBuilder([&runtime, online, soundEffects, splashLogo,
                                cards = std::make_shared<const CardsDataStorage>(loadCardPictures(cardPictures)),
                                rewardSprites](Scene& scene) {
        buildGameScene(runtime, scene, online, soundEffects, splashLogo);
        // GameManager::Instance is read only after buildGameScene, which adds the manager; earlier
        // it could be null or belong to a previous scene. The cards are copied into the manager,
        // while the message popup shares the folder of reward pictures.
        GameManager::Instance->cardsDataStorage = *cards;
        GameManager::Instance->messageObject->pictures = rewardSprites;
    });
}

}  // namespace kav
