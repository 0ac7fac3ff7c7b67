#include "core/SplashPanel.h"

#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {

Node& buildSplashPanel(Node& parent) {
    Node& panel = parent.addChild("SplashPanel");
    panel.rect = RectLayout::fill();
    panel.add<Image>(Color::rgb(0x1B2A49));

    Node& logo = panel.addChild("Logo");
    logo.rect = RectLayout::at({0.5f, 0.42f}, {520, 520});
    logo.add<Image>("logo");

    Node& title = panel.addChild("Title");
    title.rect = RectLayout::at({0.5f, 0.62f}, {1200, 160});
    auto& titleText = title.add<Text>("KAV", 120.0f, Color::rgb(0xF4F1EA));
    titleText.bold = true;

    Node& caption = panel.addChild("Caption");
    caption.rect = RectLayout::at({0.5f, 0.9f}, {1200, 80});
    caption.add<Text>("Loading...", 48.0f, Color::rgb(0xB8C4DA));
    return panel;
}

}  // namespace kav
