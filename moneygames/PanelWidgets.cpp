/*
 * Shared building blocks for the money games' panels: each adds named children to a given node,
 * and the header is put together from the label helper and a button.
 */
#include "moneygames/PanelWidgets.h"

#include <utility>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {

Text& addLabel(Node& parent, const char* name, const RectLayout& rect, float size, Color colour, std::string text) {
    Text& label = addText(parent, name, rect, size, colour);
    label.text = std::move(text);
    label.bold = true;
    return label;
}

Image& addPicture(Node& parent, const char* name, const RectLayout& rect, std::shared_ptr<const Sprite> sprite,
                  Color colour) {
    Node& node = parent.addChild(name);
    node.rect = rect;
    Image& image = node.add<Image>(colour);
    image.sprite = std::move(sprite);
    // Tested on the image because the parameter has just been moved from. White leaves the
    // sprite's colours as they are; without a sprite the flat colour stays.
    if (image.sprite) image.color = Color::rgb(0xFFFFFF);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

void addHeader(Node& panel, const char* title, Color card, Color ink, std::function<void()> back) {
    Node& header = panel.addChild("Header");
    header.rect = RectLayout::spanX(0, 1, 0, 140, 30);
    Node& button = header.addChild("Back");
    button.rect = RectLayout::at({0, 0.5f}, {220, 110}, {60, 0}, {0, 0.5f});
    button.add<Image>(card);
    addLabel(button, "Label", RectLayout::fill(), 48, ink, "< Back");
    button.add<Button>(std::move(back));
    // The side margins of 300 keep the title clear of the back button, which ends at 60 + 220 =
    // 280.
    addLabel(header, "Title", RectLayout::fill(300, 0, 300, 0), 72, ink, title);
}

}  // namespace kav
