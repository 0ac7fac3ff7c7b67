#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kav {

// The attribution service's keys of this build; none is in the source. Empty ones (as in tests) turn off what they
// key: an empty event token suppresses its milestone.
struct AttributionSettings {
    std::string appToken;  // twelve lower-case letters or digits
    // The app secret: its identifier and four 32-bit numbers.
    std::string appSecretId;
    std::array<std::uint32_t, 4> appSecret{};
    // Each event's token, six lower-case letters or digits.
    std::string aj_complete_registration;
    std::string aj_level_achieved;
    std::string aj_purchase;
    std::string aj_tutorial_completion;
    std::string aj_episodes_1;
    std::string aj_episodes_2;
    std::string aj_episodes_3;
    std::string aj_premchoices_6;
    std::string aj_premchoices_7;
};

// The analytics and attribution keys of this build, from the environment: KAV_ANALYTICS_KEY (a UUID),
// KAV_ATTRIBUTION_APP_TOKEN, KAV_ATTRIBUTION_APP_SECRET ("id:n1:n2:n3:n4") and KAV_ATTRIBUTION_EVENT_TOKENS
// ("aj_purchase=abc123,aj_level_achieved=..."). A value of the wrong form is left empty and named in the log.
struct ReportingKeys {
    std::string analyticsKey;
    AttributionSettings attribution;
};
ReportingKeys reportingKeysFromEnvironment();

}  // namespace kav
