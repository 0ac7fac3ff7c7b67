/*
 * Holds the editing side of a text field: a click asks the scene's EventSystem for the focus, and
 * insert() and erasePrevious() build a new string and pass it through setText(), which reports
 * real changes only.
 */
#include "platform/ui/InputField.h"

#include "platform/sched/Guarded.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Utf8.h"

namespace kav {

void InputField::setText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    if (onValueChanged) runGuarded("input changed", [&] { onValueChanged(text); });
}

void InputField::onPointer(const PointerEvent&) {
    if (interactable) node().scene().events().focus(this);
}

void InputField::beginEdit() {
    focused_ = true;
    if (onSelect) runGuarded("input selected", onSelect);
}

void InputField::endEdit() {
    focused_ = false;
    if (onEndEdit) runGuarded("input ended", [&] { onEndEdit(text); });
}

void InputField::insert(std::string_view typed) {
    std::string next = text;
    for (std::string_view rest = typed; !rest.empty();) {
        const std::size_t length = utf8SequenceLength(rest);
        // Checked before each character, so typing "xyz" into "abcd" with a limit of 5 gives
        // "abcdx" and one change callback.
        if (characterLimit && utf8Length(next) >= characterLimit) break;
        next.append(rest.substr(0, length));
        rest.remove_prefix(length);
    }
    setText(std::move(next));
}

void InputField::erasePrevious() {
    if (text.empty()) return;
    // Cuts at a character boundary, since one character may take several bytes.
    setText(text.substr(0, utf8PreviousBoundary(text, text.size())));
}

}  // namespace kav
