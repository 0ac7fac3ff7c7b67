/*
 * Answers each review call before it returns, with the configured error if one is set.
 */
#include "platform/services/InAppReview.h"

#include <utility>

#include "platform/log/Log.h"

namespace kav {

void StandInInAppReview::requestReviewFlow(std::function<void(std::expected<ReviewToken, std::string>)> done) {
    // Failed requests count too, so a failure followed by a success yields the token "review-2".
    ++requests_;
    if (requestError_)
        done(std::unexpected(*requestError_));
    else
        done(ReviewToken{"review-" + std::to_string(requests_)});
}

void StandInInAppReview::launchReviewFlow(const ReviewToken&, std::function<void(std::optional<std::string>)> done) {
    ++launches_;
    if (!launchError_) Log::info("in-app review: the prompt would ask the player for a rating now");
    done(launchError_);
}

}  // namespace kav
