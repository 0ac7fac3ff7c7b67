#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace kav {

// Work handed to the main thread by worker threads (transfers, decoding, the embedded server).
class MainThreadQueue {
public:
    void post(std::function<void()> work);
    // Runs what was posted before the call; work posted meanwhile waits for the next frame.
    // A failing item is logged and the rest still run.
    void drain();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace kav
