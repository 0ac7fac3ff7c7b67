// The milestones the crash reporter's analytics and the attribution service both hear of, and the attribution
// service's own records.
#include <array>

#include "core/EventManager.h"
#include "core/utility/PreferenceKeys.h"
#include "platform/log/Log.h"
#include "platform/shell/Runtime.h"

namespace kav::EventManager {
namespace {

// Pairs the event name for the crash reporter's analytics with a pointer to the settings member
// that holds the attribution token. The tables of milestones can therefore be compile-time
// constants, while the token itself is read from the running build's settings when the milestone
// is sent.
struct Milestone {
    const char* event;
    std::string AttributionSettings::*token;
};

// A milestone whose token this build lacks is not sent anywhere.
void sendMilestone(Runtime& runtime, const Milestone& milestone, const std::string& logLine) {
    const std::string& token = runtime.attribution().settings().*milestone.token;
    // Checked before either service is called, so the two never disagree about whether a milestone
    // was sent.
    if (token.empty()) return;
    Log::debug(logLine + ",event" + milestone.event);
    runtime.crashReporter().logEvent(milestone.event);
    runtime.attribution().trackEvent(token, Json::object());
}

}  // namespace

// Has no token check of its own, unlike sendMilestone, so the crash reporter's analytics gets the
// event whatever the token holds. The level goes there as a number and to attribution as text.
void appsFlyerLevelAchieved(Runtime& runtime, std::int32_t level) {
    runtime.crashReporter().logEvent("level_up", Json{{"level", level}});
    runtime.attribution().trackEvent(runtime.attribution().settings().aj_level_achieved,
                                     Json{{"level", std::to_string(level)}});
}

void appsFlyerTutorialCompleted(Runtime& runtime) {
    runtime.crashReporter().logEvent("tutorial_complete");
    runtime.attribution().trackEvent(runtime.attribution().settings().aj_tutorial_completion,
                                     Json{{"success", "true"}, {"content_id", "tutorialCompleted"}});
}

void appsFlyerRegistrationCompleted(Runtime& runtime) {
    runtime.crashReporter().logEvent("registration_complete");
    runtime.attribution().trackEvent(runtime.attribution().settings().aj_complete_registration,
                                     Json{{"registration_method", "device"}});
}

void sendEpisodesEvent(Runtime& runtime, std::int32_t chapterCompleted) {
    static constexpr std::array<Milestone, 3> kEpisodes{{{"episode_1", &AttributionSettings::aj_episodes_1},
                                                         {"episode_2", &AttributionSettings::aj_episodes_2},
                                                         {"episode_3", &AttributionSettings::aj_episodes_3}}};
    // Chapters outside 1 to 3 are no milestones, and the check also keeps the index below inside
    // the table: chapter 1 reads entry 0 and chapter 3 reads entry 2.
    if (chapterCompleted < 1 || chapterCompleted > 3) return;
    sendMilestone(runtime, kEpisodes[static_cast<std::size_t>(chapterCompleted - 1)],
                  "send episodes " + std::to_string(chapterCompleted));
}

void sendPremChoicesEvent(Runtime& runtime) {
    static constexpr std::array<Milestone, 2> kPremChoices{{{"premchoices_6", &AttributionSettings::aj_premchoices_6},
                                                            {"premchoices_7", &AttributionSettings::aj_premchoices_7}}};
    Preferences& preferences = runtime.preferences();
    // A device with no stored count starts at 1, so the first call stores 1 and the sixth stores
    // 6.
    const int count =
        preferences.has(Utility::PREM_CHOICES_COUNT) ? preferences.getInt(Utility::PREM_CHOICES_COUNT) + 1 : 1;
    // Stored before the milestone test, so the count moves on at every call. A milestone skipped
    // for want of a token is not sent by a later choice, since the count has passed it by then.
    preferences.setInt(Utility::PREM_CHOICES_COUNT, count);
    if (count != 6 && count != 7) return;
    // Subtracting 6 turns the count into a table index: 6 reads entry 0 and 7 reads entry 1.
    sendMilestone(runtime, kPremChoices[static_cast<std::size_t>(count - 6)],
                  "send prem choices counter " + std::to_string(count));
}

void appsFlyerPurchase(Runtime& runtime, double revenue, const std::string& currency, const std::string& sku,
                       const std::string& transactionId, const std::string& placement, const std::string& level) {
    // The content type comes from the sku's text: one containing "ticket" in lower case counts as
    // tickets, and anything else as diamonds. The amount is always "1", whatever the pack holds.
    // Revenue and transaction id travel as separate arguments, outside the parameters.
    runtime.attribution().trackEvent(
        runtime.attribution().settings().aj_purchase,
        Json{{"content_type", sku.find("ticket") != std::string::npos ? "tickets" : "diamonds"},
             {"amount", "1"},
             {"placement", placement},
             {"sku", sku},
             {"level", level}},
        AttributionRevenue{revenue, currency}, transactionId);
}

void trackAdRevenue(Runtime& runtime, const AdImpressionInfo& ad) {
    // The revenue is passed on unconverted and labelled "USD", so `ad.revenue` must already be in
    // dollars.
    runtime.attribution().trackAdRevenue(
        {"applovin_max_sdk", ad.revenue, "USD", ad.networkName, ad.adUnitIdentifier, ad.placement});
}

void adjustInit(Runtime& runtime, const std::string& userId) {
    // Fields other than the external device id keep their defaults.
    AttributionStart start;
    start.externalDeviceId = userId;
    runtime.attribution().start(start);
}

}  // namespace kav::EventManager
