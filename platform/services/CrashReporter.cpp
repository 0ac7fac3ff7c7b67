#include "platform/services/CrashReporter.h"

#include "platform/sched/MainThreadQueue.h"

namespace kav {

void LocalCrashReporter::checkDependencies(MainThreadQueue& mainThread, std::function<void(DependencyStatus)> done) {
    mainThread.post([done = std::move(done)] { done(DependencyStatus::Available); });
}

}  // namespace kav
