#include "core/SplashPanel.h"

#include <memory>

#include "platform/data/PictureDecoding.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {

namespace {

// The mark the content tool draws; without it the splash shows the name alone.
void addLogo(Node& panel, const std::filesystem::path& logoFile) {
    if (logoFile.empty()) return;
    auto picture = loadPicture(logoFile);
    if (!picture) {
        Log::warning("the splash has no logo: " + picture.error());
        return;
    }
    Sprite sprite;
    sprite.name = "logo";
    sprite.pixels = {0, 0, picture->width, picture->height};
    sprite.picture = std::make_shared<const Picture>(std::move(*picture));
    Node& logo = panel.addChild("Logo");
    logo.rect = RectLayout::at({0.5f, 0.3f}, {520, 520});
    auto& image = logo.add<Image>();
    image.spriteName = sprite.name;
    image.sprite = std::make_shared<const Sprite>(std::move(sprite));
    image.preserveAspect = true;
}

}  // namespace

Node& buildSplashPanel(Node& parent, const std::filesystem::path& logoFile) {
    Node& panel = parent.addChild("SplashPanel");
    panel.rect = RectLayout::fill();
    panel.add<Image>(Color::rgb(0x1B2A49));
    addLogo(panel, logoFile);

    // The loading overlay, over the splash while start-up runs, brings the one "Loading..." below the name.
    Node& title = panel.addChild("Title");
    title.rect = RectLayout::at({0.5f, 0.44f}, {1200, 160});
    auto& titleText = title.add<Text>("KAV", 120.0f, Color::rgb(0xF4F1EA));
    titleText.bold = true;
    return panel;
}

}  // namespace kav
