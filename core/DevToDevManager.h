#pragma once

namespace kav {

class GameManager;

// What the first run takes from the analytics service's remote settings. The stand-in service has no remote
// settings, so each reads as on: ads stay shown and chapter choices keep their rewards.
namespace DevToDevManager {

// After 3 s: "showAdsABTest" 0 when the remote setting showAds is off, and the flag "SPLIT_TEST_REWARDS" true
// exactly when getChoiceReward is off. The questionnaire waits for that flag.
void AttributePlayerTutorialType(GameManager& game);

}  // namespace DevToDevManager
}  // namespace kav
