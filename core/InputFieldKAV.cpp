#include "core/InputFieldKAV.h"

namespace kav {

void InputFieldKAV::onPointer(const PointerEvent& event) {
    const bool hadFocus = focused();
    InputField::onPointer(event);
    // A click on the field that is being edited keeps what was typed.
    if (!hadFocus && focused()) setText({});
}

}  // namespace kav
