#pragma once

#include <cstdint>

#include "platform/ui/Behaviour.h"

namespace kav {

class Image;

// The loading overlay's look: an opaque backdrop, or a translucent one that lets the screen behind show faintly.
// Only the backdrop's alpha ever changes.
class LoadingSceenScript : public Behaviour {
public:
    static constexpr std::uint8_t translucentAlpha = 218;

    Image* Background = nullptr;

    // Translucent when asked and the backdrop is not already opaque, opaque otherwise: a translucent request
    // never lightens an overlay that is up opaque.
    void transparentLoading(bool transparency);
    // Our behaviours have no disable hook: the code that deactivates the overlay calls this, so that the next
    // show starts from the translucent look.
    void onDisable();
};

}  // namespace kav
