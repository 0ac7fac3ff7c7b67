#pragma once

#include <functional>
#include <string>

namespace kav {

struct SignInResult {
    enum class Outcome { Success, Cancelled, Failed };
    Outcome outcome = Outcome::Failed;
    // For an account sign-in, a server auth code; for game services, the player id. Never logged.
    std::string authCode;
    std::string message;
};

// A sign-in of the platform: one interface for the account sign-in and the game-services sign-in.
class PlatformSignIn {
public:
    virtual ~PlatformSignIn() = default;
    // The answer arrives on the main thread, never inside the call.
    virtual void signIn(std::function<void(SignInResult)> done) = 0;
};

}  // namespace kav
