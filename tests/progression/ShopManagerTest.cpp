#include "core/GameFlags.h"
#include "core/utility/PreferenceKeys.h"
#include "progression/ShopManager.h"

#include <gtest/gtest.h>

#include "core/GameFixture.h"

namespace kav::test {
namespace {

struct ShopManagerTest : GameFixture, ::testing::Test {
    void SetUp() override {
        startGame();
        ASSERT_TRUE(homeShown);
    }

    bool shopLoaded() const { return ShopManager::Instance != nullptr && ShopManager::Instance->IsLoaded; }
};

TEST_F(ShopManagerTest, OpeningSpendsTheSectionRequestAndClearsTheUnseenPacks) {
    Preferences& preferences = runtime.preferences();
    preferences.setInt(Utility::FEATURED_PACK_UNSEEN, 1);
    preferences.setInt(Utility::STARTER_PACK_UNSEEN, 1);
    game().updateFooterBadge();
    ASSERT_EQ(driver.text("Game/Footer/Shop/Badge/Count"), "2");

    game().goToStore(4);
    ASSERT_TRUE(game().isFlagOn(STORE_POSITION));
    ASSERT_TRUE(driver.framesUntil([this] { return shopLoaded(); }));
    EXPECT_FALSE(game().isFlagOn(STORE_POSITION));
    EXPECT_FALSE(preferences.has(Utility::FEATURED_PACK_UNSEEN));
    EXPECT_FALSE(preferences.has(Utility::STARTER_PACK_UNSEEN));
    EXPECT_FALSE(driver.visible("Game/Footer/Shop/Badge"));
}

TEST_F(ShopManagerTest, ItsTabPressedWhileItIsOpenPreparesItAgain) {
    game().goToStore(0);
    ASSERT_TRUE(driver.framesUntil([this] { return game().currentPrefabType == PrefabType::SHOP; }));
    runtime.preferences().setInt(Utility::STARTER_PACK_UNSEEN, 1);
    game().addOrUpdateFlag(STORE_POSITION, 2);

    ASSERT_EQ(driver.tap("Game/Footer/Shop"), TapResult::Tapped);
    EXPECT_FALSE(game().isFlagOn(STORE_POSITION));
    EXPECT_FALSE(runtime.preferences().has(Utility::STARTER_PACK_UNSEEN));
    EXPECT_TRUE(game().isFlagOn(SHOW_OFFERWALL_PANELS));
}

TEST_F(ShopManagerTest, ListsTheGemPacksWhileItIsOpen) {
    game().goToStore(0);
    ASSERT_TRUE(driver.framesUntil([this] { return shopLoaded(); }));
    const std::string panel = ShopManager::Instance->node().path();
    EXPECT_EQ(driver.text(panel + "/Heading"), "Shop");
    for (const char* gems : {"20", "60", "250", "550", "1500"})
        EXPECT_EQ(driver.text(panel + "/Lines/com.velmora.kav.diamonds." + gems + "/Text"),
                  std::string(gems) + " Diamonds");

    game().showPrefab(PrefabType::LIBRARY);
    driver.frames(1);
    EXPECT_EQ(ShopManager::Instance, nullptr);
}

}  // namespace
}  // namespace kav::test
