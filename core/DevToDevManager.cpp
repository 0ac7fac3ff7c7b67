#include "core/DevToDevManager.h"

#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/utility/PreferenceKeys.h"
#include "platform/data/Preferences.h"
#include "platform/shell/Runtime.h"

namespace kav::DevToDevManager {
namespace {

constexpr double kRemoteSettingsDelay = 3.0;
// The stand-in service's remote settings.
constexpr bool kShowAds = true;
constexpr bool kGetChoiceReward = true;

Routine attribute(GameManager& game) {
    co_await Wait::seconds(kRemoteSettingsDelay);
    if (!kShowAds) game.runtime().preferences().setInt(Utility::SHOW_ADS_AB_TEST, 0);
    game.addOrUpdateFlag(SPLIT_TEST_REWARDS, !kGetChoiceReward);
}

}  // namespace

void AttributePlayerTutorialType(GameManager& game) { game.startRoutine(attribute(game), "tutorial type"); }

}  // namespace kav::DevToDevManager
