#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/Component.h"
#include "platform/ui/Geometry.h"

namespace kav {

// An editable line of text. A click gives it the keyboard focus; losing the focus ends the edit.
class InputField : public Component {
public:
    std::string text;
    std::string placeholder;
    float fontSize = 48.0f;
    Color color{0, 0, 0, 255};
    Color placeholderColor{128, 128, 128, 255};
    std::size_t characterLimit = 0;  // in characters (code points); 0 for none
    bool interactable = true;

    std::function<void()> onSelect;
    std::function<void(const std::string&)> onValueChanged;
    std::function<void(const std::string&)> onEndEdit;

    bool focused() const { return focused_; }
    void setText(std::string value);

    bool isRaycastTarget() const override { return true; }
    bool handlesPointer(PointerPhase phase) const override { return phase == PointerPhase::Click; }
    void onPointer(const PointerEvent&) override;

private:
    friend class EventSystem;
    void beginEdit();
    void endEdit();
    void insert(std::string_view typed);
    void erasePrevious();

    bool focused_ = false;
};

}  // namespace kav
