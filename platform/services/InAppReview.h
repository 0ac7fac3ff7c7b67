#pragma once

#include <expected>
#include <functional>
#include <optional>
#include <string>

namespace kav {

// What a granted review flow request hands back, to launch the flow once.
struct ReviewToken {
    std::string id;
};

// The platform's in-app review prompt: a review flow is requested (a token, or the error's name), then launched
// with its token. Answers come on the main thread.
class InAppReview {
public:
    virtual ~InAppReview() = default;
    virtual void requestReviewFlow(std::function<void(std::expected<ReviewToken, std::string>)> done) = 0;
    // `done` gets the error's name, or nothing when the flow ended (whether or not the platform showed a dialog).
    virtual void launchReviewFlow(const ReviewToken& token,
                                  std::function<void(std::optional<std::string> error)> done) = 0;
};

// Stands in for the prompt on this machine, which has none: a request is granted at once, a launch only noted in
// the log. Tests make the next request or launch fail with an error of their choosing.
class StandInInAppReview final : public InAppReview {
public:
    void requestReviewFlow(std::function<void(std::expected<ReviewToken, std::string>)> done) override;
    void launchReviewFlow(const ReviewToken& token, std::function<void(std::optional<std::string> error)> done) override;

    void failRequests(std::optional<std::string> error) { requestError_ = std::move(error); }
    void failLaunches(std::optional<std::string> error) { launchError_ = std::move(error); }
    int requests() const { return requests_; }
    int launches() const { return launches_; }

private:
    std::optional<std::string> requestError_;
    std::optional<std::string> launchError_;
    int requests_ = 0;
    int launches_ = 0;
};

}  // namespace kav
