#pragma once

#include <memory>

namespace kav {

// Whether the game takes input now. A part of the game that drops taps for a while (a tap lock) holds input
// meanwhile, so that a script waits instead of tapping into nothing.
class InputHolds {
public:
    // Keeps input held as long as it lives (or until release()).
    class Hold {
    public:
        Hold() = default;
        explicit Hold(std::shared_ptr<int> count) : count_(std::move(count)) { ++*count_; }
        Hold(Hold&& other) noexcept = default;
        Hold& operator=(Hold&& other) noexcept {
            if (this != &other) {
                release();
                count_ = std::move(other.count_);
            }
            return *this;
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() { release(); }

        void release() {
            if (count_) --*count_;
            count_.reset();
        }

    private:
        std::shared_ptr<int> count_;
    };

    [[nodiscard]] Hold hold() { return Hold(count_); }
    bool held() const { return *count_ > 0; }

private:
    // Shared with the holds, which may outlive this.
    std::shared_ptr<int> count_ = std::make_shared<int>(0);
};

}  // namespace kav
