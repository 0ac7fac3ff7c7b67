#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace kav {

// `action` behind a guard: whichever copy of the result is called first runs it, the others do nothing. For a
// popup whose close and follow-up both lead on.
inline std::function<void()> runOnce(std::function<void()> action) {
    auto once = std::make_shared<std::function<void()>>(std::move(action));
    return [once] {
        if (auto run = std::exchange(*once, {})) run();
    };
}

}  // namespace kav
