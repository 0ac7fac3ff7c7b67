/*
 * Builds the loading overlay and switches it on and off. The look depends on the order inside
 * displayLoadingScreen, because the script reads the backdrop's current alpha to decide whether a
 * translucent request is granted.
 */
#include "core/LoadingScreen.h"

#include "core/LoadingSceenScript.h"
#include "core/SortingOrders.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {

namespace {

constexpr Vec2 barSize{900, 36};
constexpr Vec2 barAnchor{0.5f, 0.56f};

// Track and fill share one anchor and size, so the two bars coincide exactly.
Node& addBar(Node& overlay, const char* name, Color color) {
    Node& bar = overlay.addChild(name);
    bar.rect = RectLayout::at(barAnchor, barSize);
    bar.add<Image>(color).raycastTarget = false;
    return bar;
}

}  // namespace

Node& buildLoadingScreen(Node& parent) {
    Node& overlay = parent.addChild("LoadingScreen");
    overlay.rect = RectLayout::fill();
    overlay.sortingOrder = SortingOrders::loadingScreen;
    overlay.setActive(false);

    Node& background = overlay.addChild("Background");
    background.rect = RectLayout::fill();
    auto& backdrop = background.add<Image>(Color::rgb(0x101828, LoadingSceenScript::translucentAlpha));
    overlay.add<LoadingSceenScript>().Background = &backdrop;

    Node& label = overlay.addChild("Label");
    label.rect = RectLayout::at({0.5f, 0.5f}, {1000, 100});
    label.add<Text>("Loading...", 56.0f, Color::rgb(0xF4F1EA));

    addBar(overlay, "LoadingBarTrack", Color::rgb(0x344054));
    addBar(overlay, "LoadingBar", Color::rgb(0x3563E9)).get<Image>()->fillAmount = 0.0f;
    return overlay;
}

void displayLoadingScreen(Node& loadingScreen, Image& loadingBarImage, bool show, bool transparent) {
    loadingBarImage.fillAmount = 0.0f;
    auto* script = loadingScreen.get<LoadingSceenScript>();
    // Only a real deactivation resets the look; hiding an overlay that is already hidden keeps it.
    const bool deactivates = !show && loadingScreen.activeInHierarchy();
    // The flag above is computed first because this call changes what activeInHierarchy answers.
    loadingScreen.setActive(show);
    if (!script) return;
    // The reset goes before the new look: hiding an opaque overlay with a translucent request sets
    // 255 to 218, and the request is then granted. In the other order it would be refused at 255.
    if (deactivates) script->onDisable();
    script->transparentLoading(transparent);
}

}  // namespace kav
