/*
 * Builds the pointer from a single large glyph, centred in the parent until the returned node's
 * rect is changed.
 */
#include "core/TutorialArrow.h"

#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {

Node& buildTutorialArrow(Node& parent) {
    Node& arrow = parent.addChild("TutorialArrow");
    arrow.rect = RectLayout::at({0.5f, 0.5f}, {160, 160});
    arrow.add<Text>("\u25BC", 140.0f, Color::rgb(0xE2A93B)).bold = true;
    return arrow;
}

}  // namespace kav
