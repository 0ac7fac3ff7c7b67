// The game manager's level-up panel, goal banner and push-notification reward.
#include "core/GameFlags.h"
#include "core/GameManager.h"

namespace kav {

void GameManager::showLevelupScreen() { deleteFlag(LEVELUP_ANIMATION); }

void GameManager::playLevelUpSound() {}

void GameManager::showGoalValidation(std::function<void()> action) {
    if (action) action();
}

void GameManager::getPushNotificationRewards() {}

}  // namespace kav
