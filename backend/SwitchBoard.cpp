/*
 * Decides which calls get a fault and parks the threads of delayed or held calls until their time,
 * their release or the shutdown. One mutex guards all the state and one condition variable
 * announces every change, so each waiter rechecks its own condition on waking. arrive() only hands
 * the fault out; the wait happens in a later delay() or hold().
 */
#include "backend/SwitchBoard.h"

#include <algorithm>

namespace kav {

void SwitchBoard::set(std::string call, Switch s) {
    std::lock_guard lock(mutex_);
    // A second switch for the same call replaces the first; they do not queue.
    switches_.insert_or_assign(std::move(call), std::move(s));
}

void SwitchBoard::clear() {
    std::lock_guard lock(mutex_);
    switches_.clear();
}

std::optional<SwitchBoard::Fault> SwitchBoard::arrive(const std::vector<std::string>& names) {
    std::lock_guard lock(mutex_);
    // All names are counted before the search, which returns at the first match and would
    // otherwise leave later names uncounted.
    for (const std::string& name : names) ++counts_[name];
    for (const std::string& name : names) {
        const auto found = switches_.find(name);
        if (found == switches_.end()) continue;
        // The kind is copied out before the erase, which destroys the stored switch.
        Fault fault{name, found->second.kind};
        if (found->second.lasting == Switch::Lasting::Once) switches_.erase(found);
        return fault;
    }
    return std::nullopt;
}

int SwitchBoard::count(const std::string& name) const {
    std::lock_guard lock(mutex_);
    const auto found = counts_.find(name);
    return found == counts_.end() ? 0 : found->second;
}

// The caller must hold the lock. The wait gives it up while sleeping and has it again whenever
// `done` runs, so `done` may read the guarded members.
bool SwitchBoard::waitAs(std::unique_lock<std::mutex>& lock, const std::string& call,
                         std::optional<std::chrono::steady_clock::time_point> until,
                         const std::function<bool()>& done) {
    ++waiting_[call];
    // Wakes awaitHeld(), which waits for this count to rise above zero.
    changed_.notify_all();
    const auto finished = [&] { return shutDown_ || done(); };
    if (until)
        changed_.wait_until(lock, *until, finished);
    else
        changed_.wait(lock, finished);
    --waiting_[call];
    return !shutDown_;
}

bool SwitchBoard::delay(const std::string& call, double seconds) {
    std::unique_lock lock(mutex_);
    const auto until =
        std::chrono::steady_clock::now() +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    ++delayed_;
    const bool answered = waitAs(lock, call, until, [] { return false; });
    --delayed_;
    return answered;
}

bool SwitchBoard::hold(const std::string& call) {
    std::unique_lock lock(mutex_);
    // The hold remembers the release count and waits for it to change, so an earlier release does
    // not let it through: with 2 releases before, it ends when the count becomes 3. One release
    // frees all the calls then held under the name.
    const unsigned releasesBefore = releases_[call];
    ++unreleased_[call];
    const bool answered = waitAs(lock, call, std::nullopt, [&] { return releases_[call] != releasesBefore; });
    // After a release the count was already set to zero, and counting off again would make it
    // negative.
    if (releases_[call] == releasesBefore) --unreleased_[call];  // ended by the shutdown
    return answered;
}

void SwitchBoard::release(const std::string& call) {
    std::lock_guard lock(mutex_);
    ++releases_[call];
    unreleased_[call] = 0;
    changed_.notify_all();
}

int SwitchBoard::held() const {
    std::lock_guard lock(mutex_);
    int count = delayed_;
    for (const auto& [call, calls] : unreleased_) count += calls;
    return count;
}

bool SwitchBoard::awaitHeld(const std::string& call, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // Returns at once with true if a call is already waiting, and false if none is when the
    // timeout ends. Delayed calls count here too, since both kinds wait through waitAs().
    return changed_.wait_for(lock, timeout, [&] { return waiting_[call] > 0; });
}

void SwitchBoard::shutDown() {
    std::lock_guard lock(mutex_);
    shutDown_ = true;
    changed_.notify_all();
}

void SwitchBoard::reopen() {
    std::lock_guard lock(mutex_);
    shutDown_ = false;
}

}  // namespace kav
