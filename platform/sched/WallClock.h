/*
 * Lets code ask for calendar time through one interface, answered either by the system clock or by
 * a time set by hand; localNow() is built from the two overridden values.
 */
#pragma once

#include <chrono>

namespace kav {

// Calendar time (UTC and the local offset), injectable so day changes and expiry dates can be tested.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::chrono::system_clock::time_point utcNow() const = 0;
    virtual std::chrono::seconds localOffset() const = 0;
    // Shifts the instant itself: 23:30 UTC with an offset of 3600 seconds gives 00:30 of the next
    // day. The result suits calendar fields, not comparison with utcNow().
    std::chrono::system_clock::time_point localNow() const { return utcNow() + localOffset(); }
};

class SystemWallClock final : public WallClock {
public:
    std::chrono::system_clock::time_point utcNow() const override;
    std::chrono::seconds localOffset() const override;
};

class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(std::chrono::system_clock::time_point start = {}, std::chrono::seconds offset = {})
        : now_(start), offset_(offset) {}
    std::chrono::system_clock::time_point utcNow() const override { return now_; }
    std::chrono::seconds localOffset() const override { return offset_; }
    void advance(std::chrono::system_clock::duration by) { now_ += by; }
    void setOffset(std::chrono::seconds offset) { offset_ = offset; }

private:
    std::chrono::system_clock::time_point now_;
    std::chrono::seconds offset_;
};

}  // namespace kav
