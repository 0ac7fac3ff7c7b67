/*
 * Builds a padded box around an empty label and switches it off last, so a caller fills in the
 * text and then activates it.
 */
#include "core/TipBox.h"

#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {

Node& buildTipBox(Node& parent, const char* name, RectLayout rect) {
    Node& tip = parent.addChild(name);
    tip.rect = rect;
    tip.add<Image>(Color::rgb(0xF4F1EA));
    Node& text = tip.addChild("Text");
    text.rect = RectLayout::fill(16, 8, 16, 8);
    text.add<Text>("", 38.0f, Color::rgb(0x1B2A49));
    tip.setActive(false);
    return tip;
}

}  // namespace kav
