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
    explicit SingleInstance(std::string_view what) {
        if (Instance != nullptr && !leaving(Instance->node()))
            Log::error("two " + std::string(what) + " at once");
        Instance = static_cast<T*>(this);
    }
    ~SingleInstance() {
        if (Instance == static_cast<T*>(this)) Instance = nullptr;
    }

private:
    static bool leaving(const Node& node) {
        for (const Node* n = &node; n != nullptr; n = n->parent())
            if (n->destroyPending()) return true;
        return false;
    }
};

}  // namespace kav
