// The game manager's deep links and tutorial guidance.
#include <memory>

#include "core/BackendCalls.h"
#include "core/CloudScriptReply.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/InfoManager.h"
#include "core/utility/UtilityValues.h"
#include "platform/log/Log.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"

namespace kav {
namespace {

constexpr int kGuidedControlOrder = 54;
// One above the control, so the arrow is drawn over what it points at. Both orders must stay above
// the blocker's.
constexpr int kArrowOrder = 55;
// Alpha out of 255, so about half dark.
constexpr std::uint8_t kBlockerDim = 128;

// The first button at or under `node`.
Button* buttonOf(Node& node) {
    // The node itself wins over its children, and the search goes down one child's whole branch
    // before the next child.
    if (auto* button = node.get<Button>()) return button;
    for (const auto& child : node.children())
        if (auto* button = buttonOf(*child)) return button;
    return nullptr;
}

}  // namespace

// The first key that matches wins: data with both open_story and open_mining sets only OPEN_STORY.
// The first four cases leave a flag and go on to the library, while mining and investment open
// their own panel and return. notificationData must be set before the call, as it is dereferenced
// untested.
void GameManager::checkDeeplink() {
    const auto& data = *Utility::notificationData;
    auto has = [&](const char* key) { return data.contains(key); };
    if (has("open_current")) {
        addOrUpdateFlag(OPEN_CURRENT, 1);
    } else if (has("open_featured")) {
        addOrUpdateFlag(OPEN_FEATURED, 1);
    } else if (has("open_story")) {
        // The value has to be taken now, because goToLibrary clears the data at its end.
        addOrUpdateFlag(OPEN_STORY, data.at("open_story"));
    } else if (has("gem_reward")) {
        addOrUpdateFlag(PUSH_NOTIFICATION_REWARD, 1);
    } else if (has("open_mining")) {
        displayLoadingScreen(Overlay::SHOW, Overlay::OPAQUE);
        backend_.callCloudScript("checkCryptoStatus",
                                 [this](const CloudScriptResult& result) { onCryptoStatus(result); });
        hideSplash();
        footerClick(1);
        // This branch returns before goToLibrary, so it clears the data itself; otherwise the next
        // check would follow the same link again.
        Utility::notificationData->clear();
        return;
    } else if (has("open_investment")) {
        showPrefab(PrefabType::INVESTMENTS);
        hideSplash();
        footerClick(1);
        Utility::notificationData->clear();
        return;
    }
    goToLibrary();
}

void GameManager::goToLibrary() {
    hideSplash();
    displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
    footerClick(0);
    showPrefab(PrefabType::LIBRARY);
    // Tested here, unlike in checkDeeplink, so the library can also be opened when no notification
    // data was ever set.
    if (Utility::notificationData) Utility::notificationData->clear();
}

void GameManager::onCryptoStatus(const CloudScriptResult& result) {
    displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
    if (auto map = resultMap(result)) {
        if (hasStatus(*map)) {
            // Stored before the panel is shown, so the status is there when the panel opens.
            addOrUpdateFlag(CRYPTO_DATA, *map);
            showPrefab(PrefabType::CRYPTOMINING);
        }
        return;
    }
    showScriptError(*this, result);
    // Opened from a notification, the player still gets a screen: the hub the footer already points at.
    showPrefab(PrefabType::INVESTMENTS);
}

// What one guidance must undo. The button's listener and endGuidance both reach it, and whichever
// comes first does the work; done turns the other into a no-op.
struct GameManager::Guidance {
    Node* parent;
    Node* arrow;
    std::optional<int> ownOrder;
    bool done = false;

    // The arrow goes and the control draws in its own layer again; once per guidance.
    void end() {
        if (done) return;
        done = true;
        // The arrow is null when its prefab could not be made, and may already be on its way out
        // when something else destroyed it.
        if (arrow != nullptr && !arrow->destroyPending()) arrow->destroy();
        parent->sortingOrder = ownOrder;
    }
};

// Puts an arrow on the control, dims the rest and waits for a press. With keepTheLock the press
// leaves the blocker active but fully transparent; without it the blocker is switched off.
void GameManager::enforceClickToContinue(Node& parent, bool keepTheLock, float positionY) {
    Node* arrow = runtime_.prefabs().instantiate("TutorialArrow", parent);
    if (arrow != nullptr) {
        arrow->sortingOrder = kArrowOrder;
        // The sign is turned: a positionY of 207 places the arrow at y = -207.
        arrow->rect.position = {0, -positionY};
        arrow->setActive(true);
    }
    blockInput(true, false);
    // The control draws, and takes taps, above the blocker until it is pressed.
    auto guidance = std::make_shared<Guidance>(Guidance{&parent, arrow, parent.sortingOrder});
    // Must follow the making of the guidance, which keeps the control's own order; the other way
    // round, end() would put back 54.
    parent.sortingOrder = kGuidedControlOrder;
    Button* button = buttonOf(parent);
    if (button == nullptr) {
        Log::warning("the tutorial points at " + parent.path() + ", which has no button to end it");
        return;
    }
    // The button holds the guidance: when the control goes, so does the guidance.
    std::erase_if(guidances_, [](const std::weak_ptr<Guidance>& held) { return held.expired(); });
    // Held weakly, so this list does not keep a guidance alive after its button is gone.
    guidances_.push_back(guidance);
    button->addListener([this, guidance, keepTheLock] {
        // The listener stays on the button after the guidance has ended. Without this test, later
        // presses would change a blocker that may by then serve another guidance.
        if (guidance->done) return;
        guidance->end();
        blockInput(keepTheLock, keepTheLock);
    });
}

// Ends guidances whose control was never pressed, then switches the blocker off whatever
// keepTheLock said.
void GameManager::endGuidance() {
    for (const std::weak_ptr<Guidance>& held : guidances_)
        if (const std::shared_ptr<Guidance> guidance = held.lock()) guidance->end();
    guidances_.clear();
    blockInput(false, false);
}

void GameManager::showInfoBubble(const std::string& msg, const std::string& infoName, float width, float height) {
    infoBubble->node().setActive(true);
    infoBubble->init(msg, infoName, width, height);
}

void GameManager::blockInput(bool show, bool transparent) {
    inputBlocker->setActive(show);
    // The alpha is set on each call, so a blocker left transparent by one step is dim again when
    // the next asks for it.
    inputBlocker->get<Image>()->color = Color::rgb(0x000000, transparent ? 0 : kBlockerDim);
}

}  // namespace kav
