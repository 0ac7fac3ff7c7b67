#pragma once

#include <vector>

#include "platform/sched/TaskHandle.h"

namespace kav {

// Holds the handles of work that belongs to one object, so the work ends when the object does.
class TaskOwner {
public:
    void own(TaskHandle handle) {
        // Finished work leaves nothing to hold on to.
        std::erase_if(handles_, [](const TaskHandle& h) { return !h.active(); });
        handles_.push_back(std::move(handle));
    }

private:
    std::vector<TaskHandle> handles_;
};

}  // namespace kav
