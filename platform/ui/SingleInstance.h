#pragma once

#include <string>
#include <string_view>

#include "platform/log/Log.h"
#include "platform/ui/Node.h"

namespace kav {

// The base of a manager (a component) the game keeps one of at a time, reached through its static `Instance`: set
// when the manager is made, cleared when it goes. A panel built while the one it replaces waits to be destroyed
// takes over from it; any other second one is logged as a fault, and the newer one is the instance then too.
template <class T>
class SingleInstance {
public:
    static inline T* Instance = nullptr;

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

protected:
    // The manager hands itself in: a cast from this base would name a T that is not made yet (or already gone).
    SingleInstance(T* self, std::string_view what) : self_(self) {
        if (Instance != nullptr && !leaving(Instance->node()))
            Log::error("two " + std::string(what) + " at once");
        Instance = self;
    }
    ~SingleInstance() {
        if (Instance == self_) Instance = nullptr;
    }

private:
    T* self_;

    static bool leaving(const Node& node) {
        for (const Node* n = &node; n != nullptr; n = n->parent())
            if (n->destroyPending()) return true;
        return false;
    }
};

}  // namespace kav
