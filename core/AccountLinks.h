#pragma once

#include <functional>
#include <string>

#include "platform/services/BackendError.h"

namespace kav {

// The backend's links of platform accounts to the player, as the settings panel asks for them, without knowing the
// folder that talks to the backend. Each shows the see-through overlay; a link's handlers hide it, an unlink's
// `action` does on success and a failed unlink hides it itself.
class AccountLinks {
public:
    virtual void linkGoogle(const std::string& serverAuth, std::function<void()> linkSuccess,
                            std::function<void(const BackendError&)> linkFailure) = 0;
    virtual void unlinkGoogle(std::function<void()> action) = 0;
    virtual void linkGameCenter(std::function<void()> linkSuccess,
                                std::function<void(const BackendError&)> linkFailure) = 0;
    virtual void unlinkGameCenter(std::function<void()> action) = 0;
    // "dev" or "live": the backend title the game plays on.
    virtual const std::string& backendEnvironment() const = 0;

protected:
    ~AccountLinks() = default;
};

}  // namespace kav
