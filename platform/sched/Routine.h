#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace kav {

class SchedulerState;

// What a suspended routine waits for: it resumes on the first frame from `frame` on where the game time has
// reached `time` and `condition` (if any) holds.
struct RoutineWait {
    std::uint64_t frame = 0;
    double time = 0.0;
    std::function<bool()> condition;
};

// One started routine as the scheduler sees it: the innermost suspended coroutine and what it waits for.
struct RoutineTask {
    SchedulerState* scheduler = nullptr;
    std::coroutine_handle<> leaf;
    RoutineWait wait;
};

// A step-wise routine: a C++20 coroutine that the scheduler resumes once per frame at most, when its wait is over.
//   Routine blink(Node& n) { while (true) { co_await Wait::seconds(0.5); n.active = !n.active; } }
// A routine may `co_await` another routine; it goes on when the inner one ends, and an error thrown by the
// inner one is thrown again in the outer one, which ends it too unless it catches it.
class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ToContinuation {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                    auto next = self.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return ToContinuation{};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    std::exception_ptr error() const { return handle_ ? handle_.promise().error : nullptr; }
    Handle handle() const { return handle_; }

    auto operator co_await() && noexcept {
        struct Inner {
            Handle inner;
            bool await_ready() const noexcept { return !inner || inner.done(); }
            std::coroutine_handle<> await_suspend(Handle outer) noexcept {
                inner.promise().task = outer.promise().task;
                inner.promise().continuation = outer;
                return inner;
            }
            void await_resume() const {
                if (inner && inner.promise().error) std::rethrow_exception(inner.promise().error);
            }
        };
        return Inner{handle_};
    }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

// The waits a routine can `co_await`.
namespace Wait {

struct Awaiter {
    enum class Kind { NextFrame, Seconds, Until } kind;
    double seconds = 0.0;
    std::function<bool()> condition;

    // A condition that already holds does not cost a frame.
    bool await_ready() const { return kind == Kind::Until && condition(); }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}
};

// Resumes on the next frame.
inline Awaiter nextFrame() { return {Awaiter::Kind::NextFrame, 0.0, {}}; }
// Resumes on the first frame whose game time is at least `seconds` later (and never in the same frame).
inline Awaiter seconds(double seconds) { return {Awaiter::Kind::Seconds, seconds, {}}; }
// Resumes on the first frame at which `condition` holds, checked once per frame.
inline Awaiter until(std::function<bool()> condition) { return {Awaiter::Kind::Until, 0.0, std::move(condition)}; }

}  // namespace Wait

}  // namespace kav
