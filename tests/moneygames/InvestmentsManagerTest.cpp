#include "moneygames/InvestmentsManager.h"

#include "platform/ui/UiFixture.h"

namespace kav::test {
namespace {

using InvestmentsManagerTest = UiFixture;

TEST_F(InvestmentsManagerTest, SaysItIsLoadedOnItsFirstFrame) {
    Node& panel = buildInvestmentsPanel(scene.root());
    ASSERT_EQ(InvestmentsManager::Instance, panel.get<InvestmentsManager>());
    EXPECT_FALSE(InvestmentsManager::Instance->IsLoaded);
    frame();
    EXPECT_TRUE(InvestmentsManager::Instance->IsLoaded);
    panel.destroy();
    frame();
    EXPECT_EQ(InvestmentsManager::Instance, nullptr);
}

}  // namespace
}  // namespace kav::test
