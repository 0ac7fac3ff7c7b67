/*
 * Copies backend settings into the shared tuning values and decides from them whether an ad may be
 * offered. JsonBinder writes plain fields straight to the globals, while ad thresholds and review
 * counters pass through locals to be normalised or checked first. adOfferAllowed reads the
 * thresholds at each call, so a newly applied config counts from the next call on.
 */
#include "core/utility/TitleConfig.h"

#include <charconv>
#include <string>
#include <string_view>

#include "core/utility/UtilityValues.h"
#include "platform/data/JsonBinder.h"

namespace kav::Utility {
namespace {

// A threshold below 1 means "no condition".
void storeThreshold(std::int32_t& target, int value) { target = value < 1 ? -1 : value; }

std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// "reviewCounters" holds two integers joined by "-", such as "3-9".
void applyReviewCounters(JsonBinder& binder) {
    std::string text;
    if (!binder.read("reviewCounters", text)) return;
    // Searching from index 1 leaves a leading minus sign to the first number: "-1-9" splits into
    // -1 and 9.
    const auto dash = text.find('-', 1);
    const auto low = dash == std::string::npos ? std::nullopt : parseInt(std::string_view(text).substr(0, dash));
    const auto high = dash == std::string::npos ? std::nullopt : parseInt(std::string_view(text).substr(dash + 1));
    // Both halves must parse before either global is written, so "3-" changes neither and the old
    // pair stays together.
    if (!low || !high) {
        binder.report("reviewCounters", "two integers joined by \"-\"");
        return;
    }
    MINIMUM_COUNTER_REVIEW = *low;
    MAXIMUM_COUNTER_REVIEW = *high;
}

}  // namespace

void applyConfig(const Json& config) {
    JsonBinder binder(config, "config");
    binder.field("diamondAdReward", DIAMONDS_AD_REWARD)
        .field("timeoutServer", TIMEOUT_SERVER)
        .field("timeoutDownload", TIMEOUT_DOWNLOAD)
        .field("playfabServerCallsEnabled", PLAYFAB_SERVERCALLS_TRACKING);
    // Read into a local so that the global only receives a normalised value: 0 or -5 is stored as
    // -1, the one value adOfferAllowed takes as no condition.
    if (int chapters = 0; binder.read("minimumChapterToShowAds", chapters)) storeThreshold(CHAPTERS_FOR_ADS, chapters);
    if (int level = 0; binder.read("minimumLevelToShowAds", level)) storeThreshold(LEVEL_FOR_ADS, level);
    binder.field("appReviewed", APP_REVIEWED);
    applyReviewCounters(binder);
    binder.field("leaderBoardLevelUnlock", LEADERBOARD_LEVEL_UNLOCK)
        .field("defaultStoryGemsPrice", DEFAULT_GEMS_PRICE)
        .field("googleSigninEnabled", GOOGLE_SIGNIN_ENABLED);
}

void applyConfigurationValues(const Json& configurationValues) {
    JsonBinder(configurationValues, "configurationValues")
        .field("ticketsMaxValue", TICKET_MAX_VALUE)
        .field("ticketsMaxTimeValue", TICKET_MAX_TIME_VALUE)
        .field("deleteContentTimeOut", DELETE_CONTENT_TIMEOUT);
}

// A chapter threshold takes precedence, and the level counts only without one. With thresholds of
// 3 chapters and level 5, a player at 2 chapters and level 9 gets no offer. Any showAdsABTest
// other than 1 refuses in every case.
bool adOfferAllowed(int chaptersCompleted, int level, int showAdsABTest) {
    bool conditionHolds = false;
    if (CHAPTERS_FOR_ADS == -1 && LEVEL_FOR_ADS == -1)
        conditionHolds = true;
    else if (CHAPTERS_FOR_ADS != -1)
        conditionHolds = chaptersCompleted >= CHAPTERS_FOR_ADS;
    else
        conditionHolds = level >= LEVEL_FOR_ADS;
    return conditionHolds && showAdsABTest == 1;
}

}  // namespace kav::Utility
