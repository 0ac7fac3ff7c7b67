/*
 * Keeps named builder functions and runs them under a given parent, cleaning up after a builder
 * that fails.
 */
#include "platform/ui/PrefabRegistry.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"
#include "platform/sched/Guarded.h"
#include "platform/ui/Node.h"

namespace kav {

// Adding a name again replaces its builder.
void PrefabRegistry::add(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool PrefabRegistry::contains(std::string_view name) const { return builders_.find(name) != builders_.end(); }

Node* PrefabRegistry::instantiate(std::string_view name, Node& parent) const {
    auto found = builders_.find(name);
    if (found == builders_.end()) {
        Log::error("unknown prefab: " + std::string(name));
        return nullptr;
    }
    // A failed builder returns no node, so its leftovers are found by comparing the parent's
    // children with this list. Only direct children need the check, as destroying them takes their
    // subtrees along.
    std::vector<const Node*> before;
    for (const auto& child : parent.children()) before.push_back(child.get());
    Node* built = nullptr;
    if (runGuarded("prefab " + std::string(name), [&] { built = &found->second(parent); })) return built;
    // A half-built panel must not stay on screen and take taps.
    for (const auto& child : parent.children())
        if (std::ranges::find(before, child.get()) == before.end()) child->destroy();
    return nullptr;
}

std::vector<std::string> PrefabRegistry::names() const {
    std::vector<std::string> all;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, builder] : builders_) all.push_back(name);
    return all;
}

}  // namespace kav
