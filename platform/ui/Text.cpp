/*
 * Creates a named child node, sets its layout and gives it a label without text.
 */
#include "platform/ui/Text.h"

#include "platform/ui/Node.h"

namespace kav {

Text& addText(Node& parent, std::string name, const RectLayout& rect, float fontSize, Color color) {
    Node& node = parent.addChild(std::move(name));
    node.rect = rect;
    return node.add<Text>("", fontSize, color);
}

}  // namespace kav
