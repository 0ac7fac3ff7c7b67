#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/Switch.h"

namespace kav {

// The test switches and call counters, shared by the server's worker threads. Delays and holds wait
// here, and shutDown() ends every wait, so stopping the server never hangs on them.
class SwitchBoard {
public:
    void set(std::string call, Switch s);
    void clear();

    struct Fault {
        std::string call;  // the name the switch was set on
        Switch::Kind kind;
    };
    // Counts one call under each of its names, then takes the switch of the first name that has one
    // (a switch set to last once is used up).
    std::optional<Fault> arrive(const std::vector<std::string>& names);
    int count(const std::string& name) const;

    // Both wait under the call's name and return false when the board shuts down first.
    bool delay(const std::string& call, double seconds);
    bool hold(const std::string& call);
    void release(const std::string& call);
    bool awaitHeld(const std::string& call, std::chrono::milliseconds timeout);
    // Calls a hold keeps waiting and no release has answered yet, and calls still in their delay.
    int held() const;

    void shutDown();
    void reopen();

private:
    // Counts the caller as waiting under `call` until `done()`, `until` or the shutdown; false on the shutdown.
    bool waitAs(std::unique_lock<std::mutex>& lock, const std::string& call,
                std::optional<std::chrono::steady_clock::time_point> until, const std::function<bool()>& done);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, Switch> switches_;
    std::map<std::string, int> counts_;
    std::map<std::string, int> waiting_;
    std::map<std::string, int> unreleased_;  // by a hold, counted off at the release, before the callers wake
    int delayed_ = 0;
    std::map<std::string, unsigned> releases_;
    bool shutDown_ = false;
};

}  // namespace kav
