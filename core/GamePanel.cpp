/*
 * Wraps a panel builder so that, on each build, the nearest game manager from the parent upwards
 * is found and handed to it; with none found, the build throws.
 */
#include "core/GamePanel.h"

#include <stdexcept>
#include <string>

#include "core/GameManager.h"
#include "platform/ui/Node.h"

namespace kav {
namespace {

GameManager& gameManagerHolding(Node& parent) {
    for (Node* node = &parent; node != nullptr; node = node->parent())
        if (auto* game = node->get<GameManager>()) return *game;
    throw std::runtime_error("no game manager holds " + parent.path());
}

}  // namespace

PrefabRegistry::Builder gamePanel(GamePanelBuilder build) {
    return [build = std::move(build)](Node& parent) -> Node& { return build(parent, gameManagerHolding(parent)); };
}

}  // namespace kav
