/*
 * Answers a sign-in from a scripted result or the local account, and posts the answer to the main
 * thread.
 */
#include "platform/services/LocalAccountChooser.h"

#include <utility>

#include "platform/sched/MainThreadQueue.h"

namespace kav {

LocalAccountChooser::LocalAccountChooser(MainThreadQueue& mainThread, IssueCode issueCode, std::string accountId)
    : mainThread_(mainThread), issueCode_(std::move(issueCode)), accountId_(std::move(accountId)) {}

void LocalAccountChooser::signIn(std::function<void(SignInResult)> done) {
    // The result is chosen now, inside the call, so an answerNext made after it applies to the
    // following sign-in.
    mainThread_.post([done = std::move(done), result = choose()] { done(result); });
}

SignInResult LocalAccountChooser::choose() {
    // A scripted result wins even without `issueCode_`.
    if (next_) return *std::exchange(next_, std::nullopt);
    if (!issueCode_) return {SignInResult::Outcome::Failed, {}, "no platform sign-in on this machine"};
    return {SignInResult::Outcome::Success, issueCode_(accountId_), {}};
}

}  // namespace kav
