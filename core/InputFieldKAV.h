#pragma once

#include "platform/ui/InputField.h"

namespace kav {

// A text field that empties itself when it takes the focus, after the field's own focus handling (onSelect).
class InputFieldKAV : public InputField {
public:
    void onPointer(const PointerEvent& event) override;
};

}  // namespace kav
