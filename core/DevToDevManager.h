#pragma once

#include <string_view>

#include "core/AppConfig.h"
#include "platform/sched/Routine.h"
#include "platform/services/Analytics.h"

namespace kav {

class GameManager;

// Starts the analytics service after login, keeps the remote configuration it sends, and turns that configuration
// into the player's split-test groups once the first-run answers are stored.
class DevToDevManager final : public RemoteConfigListener {
public:
    explicit DevToDevManager(GameManager& game) : game_(game) {}

    void initDev2Dev();
    // Three seconds on: no rewarded-ad offers when the remote "showAds" is off; chapter rewards at the chapter's
    // end when the remote "getChoiceReward" is off.
    void AttributePlayerTutorialType();

    void OnReceived(std::string_view result) override;
    void OnPrepareToChange() override {}
    void OnChanged(std::string_view result, const Json& configuration, std::string_view exceptionText) override;

    AppConfig appConfig;

private:
    Routine attributeGroups();

    GameManager& game_;
};

}  // namespace kav
