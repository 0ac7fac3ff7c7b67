/*
 * Checks that a panel prefab is built under the game's own nodes, while under a node without a
 * game manager it gives null, logs why and leaves no child.
 */
#include "core/GamePanel.h"

#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "core/PrefabType.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "support/LogCapture.h"

namespace kav::test {
namespace {

struct GamePanelTest : GameFixture, ::testing::Test {};

TEST_F(GamePanelTest, APanelIsBuiltForTheGameManagerOfItsSceneAndNotBuiltWhereThereIsNone) {
    startGame();
    ASSERT_TRUE(homeShown) << "the library was built for the game manager of the scene";
    Node& outside = runtime.scene().root().addChild("Outside");
    {
        const LogCapture log;
        EXPECT_EQ(runtime.prefabs().instantiate(prefabName(PrefabType::SHOP), outside), nullptr);
        EXPECT_TRUE(log.contains("no game manager holds Outside"));
    }
    EXPECT_EQ(outside.childCount(), 0u) << "nothing half-built is left behind";

    // The same prefab is built here, so the refusal above came from the place and not from the
    // prefab.
    Node* main = runtime.scene().root().find("Game/MainPanel");
    ASSERT_NE(main, nullptr);
    EXPECT_NE(runtime.prefabs().instantiate(prefabName(PrefabType::SHOP), *main), nullptr);
}

}  // namespace
}  // namespace kav::test
