#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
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

namespace detail {

// A routine that ends hands over to the routine awaiting it, if any.
struct ToContinuation {
    bool await_ready() noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
        auto next = self.promise().continuation;
        return next ? next : std::noop_coroutine();
    }
    void await_resume() noexcept {}
};

// One routine awaiting another: the inner runs in the outer's task, and the outer goes on with its result.
template <class Handle>
struct AwaitRoutine {
    Handle inner;
    bool await_ready() const noexcept { return !inner || inner.done(); }
    template <class Outer>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Outer> outer) noexcept {
        inner.promise().task = outer.promise().task;
        inner.promise().continuation = outer;
        return inner;
    }
    decltype(auto) await_resume() const {
        if (inner && inner.promise().error) std::rethrow_exception(inner.promise().error);
        return inner.promise().result();
    }
};

}  // namespace detail

// What every routine's coroutine keeps: the task that runs it, the routine that awaits it and its error.
struct RoutinePromiseBase {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    std::suspend_always initial_suspend() noexcept { return {}; }
    detail::ToContinuation final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
};

// The owning handle of a routine's coroutine and how another routine awaits it; `Promise` says what it ends with.
template <class Promise>
class BasicRoutine {
public:
    using promise_type = Promise;
    using Handle = std::coroutine_handle<Promise>;

    BasicRoutine() = default;
    explicit BasicRoutine(Handle handle) : handle_(handle) {}
    BasicRoutine(BasicRoutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    BasicRoutine& operator=(BasicRoutine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    BasicRoutine(const BasicRoutine&) = delete;
    BasicRoutine& operator=(const BasicRoutine&) = delete;
    ~BasicRoutine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    std::exception_ptr error() const { return handle_ ? handle_.promise().error : nullptr; }
    Handle handle() const { return handle_; }

    // The awaiting routine goes on when this one ends, with its result; its error is thrown again there.
    detail::AwaitRoutine<Handle> operator co_await() && noexcept { return {handle_}; }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

struct RoutinePromise;

// A step-wise routine: a C++20 coroutine that the scheduler resumes once per frame at most, when its wait is over.
//   Routine blink(Node& n) { while (true) { co_await Wait::seconds(0.5); n.active = !n.active; } }
// A routine may `co_await` another routine; it goes on when the inner one ends, and an error thrown by the
// inner one is thrown again in the outer one, which ends it too unless it catches it.
using Routine = BasicRoutine<RoutinePromise>;

struct RoutinePromise : RoutinePromiseBase {
    Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
    void return_void() {}
    void result() const {}
};

template <class T>
struct ValueRoutinePromise;

// A routine that decides something and ends with it: it runs only when awaited, and the await gives its value.
//   ValueRoutine<bool> pay(); ... if (!co_await pay()) co_return;
template <class T>
using ValueRoutine = BasicRoutine<ValueRoutinePromise<T>>;

template <class T>
struct ValueRoutinePromise : RoutinePromiseBase {
    std::optional<T> value;

    ValueRoutine<T> get_return_object() { return ValueRoutine<T>(ValueRoutine<T>::Handle::from_promise(*this)); }
    void return_value(T result) { value = std::move(result); }
    T result() { return std::move(*value); }
};

// The waits a routine can `co_await`.
namespace Wait {

struct Awaiter {
    enum class Kind { NextFrame, Seconds, Until } kind;
    double seconds = 0.0;
    std::function<bool()> condition;

    // A condition that already holds does not cost a frame.
    bool await_ready() const { return kind == Kind::Until && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        suspend(*routine.promise().task, routine);
    }
    void await_resume() const noexcept {}

private:
    void suspend(RoutineTask& task, std::coroutine_handle<> routine);
};

// Resumes on the next frame.
inline Awaiter nextFrame() { return {Awaiter::Kind::NextFrame, 0.0, {}}; }
// Resumes on the first frame whose game time is at least `seconds` later (and never in the same frame).
inline Awaiter seconds(double seconds) { return {Awaiter::Kind::Seconds, seconds, {}}; }
// Resumes on the first frame at which `condition` holds, checked once per frame.
inline Awaiter until(std::function<bool()> condition) { return {Awaiter::Kind::Until, 0.0, std::move(condition)}; }

}  // namespace Wait

}  // namespace kav
