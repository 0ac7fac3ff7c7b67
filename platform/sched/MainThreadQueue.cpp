/*
 * Collects work under a mutex and runs it in posting order on the thread that calls drain.
 */
#include "platform/sched/MainThreadQueue.h"

#include "platform/sched/Guarded.h"

namespace kav {

void MainThreadQueue::post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

void MainThreadQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Swapping lets tasks run unlocked, so one may post again without deadlock.
        batch.swap(pending_);
    }
    for (auto& work : batch) runGuarded("main-thread task", work);
}

bool MainThreadQueue::empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

}  // namespace kav
