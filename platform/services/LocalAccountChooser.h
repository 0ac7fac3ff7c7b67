#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/services/PlatformSignIn.h"

namespace kav {

class MainThreadQueue;

// Stands in for a platform sign-in on this machine: it signs in the single local account with a code from
// `issueCode` (the embedded backend's own identity service). Without one there is no account to choose.
class LocalAccountChooser final : public PlatformSignIn {
public:
    using IssueCode = std::function<std::string(const std::string& accountId)>;

    LocalAccountChooser(MainThreadQueue& mainThread, IssueCode issueCode, std::string accountId = "local");

    void signIn(std::function<void(SignInResult)> done) override;
    // The next sign-in answers `result` instead, once; for tests of success, cancel and failure.
    void answerNext(SignInResult result) { next_ = std::move(result); }

private:
    SignInResult choose();

    MainThreadQueue& mainThread_;
    IssueCode issueCode_;
    std::string accountId_;
    std::optional<SignInResult> next_;
};

}  // namespace kav
