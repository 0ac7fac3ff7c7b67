/*
 * Switches the backdrop between two alphas and uses the current alpha as its only state: once at
 * 255, only onDisable brings the translucent look back.
 */
#include "core/LoadingSceenScript.h"

#include "platform/ui/Image.h"

namespace kav {

void LoadingSceenScript::transparentLoading(bool transparency) {
    if (!Background) return;
    const bool translucent = transparency && Background->color.a != 255;
    Background->color.a = translucent ? translucentAlpha : 255;
}

void LoadingSceenScript::onDisable() {
    if (Background) Background->color.a = translucentAlpha;
}

}  // namespace kav
