/*
 * Passes a key press to the word game's panel, then marks the key with the panel's verdict and
 * switches it off, which also makes it unreachable for the real keyboard.
 */
#include "moneygames/KeyboardComponent.h"

#include "core/SoundManager.h"
#include "moneygames/UpliftManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Text.h"

namespace kav {

void KeyboardComponent::onClick() {
    UpliftManager* panel = UpliftManager::Instance;
    if (panel == nullptr || panel->block || letter->text.empty()) return;
    const bool right = panel->checkAnswer(letter->text.front());
    if (SoundManager::Instance != nullptr)
        SoundManager::Instance->PlaySfx(right ? SFXList::SCENARIO_POSITIVE : SFXList::SCENARIO_NEGATIVE);
    (right ? green : red)->setActive(true);
    button->interactable = false;
}

bool KeyboardComponent::reachable() const {
    if (!button->interactable || !node().activeInHierarchy()) return false;
    // The hit may be a child of the key, such as its letter, so the walk goes up the parents. A
    // node covering the key never leads back to it.
    for (const Node* hit = node().scene().events().hitTest(node().canvasRect().center()); hit != nullptr;
         hit = hit->parent())
        if (hit == &node()) return true;
    return false;
}

}  // namespace kav
