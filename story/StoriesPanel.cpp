/*
 * Builds the node tree of the story screen and connects it to its story player. The parts are
 * created first and collected in one struct, the manager is then added with them, and only after
 * that can the buttons and the two pickers be pointed at the manager.
 */
#include "story/StoriesPanel.h"

#include "core/GameManager.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Text.h"
#include "story/StoryCharacterCustomization.h"
#include "story/StoryLineComponent.h"
#include "story/StorySerializedManager.h"

namespace kav {
namespace {

constexpr std::size_t kChoiceSlots = 4;
constexpr Color kSky = Color::rgb(0x14203A);
constexpr Color kInk = Color::rgb(0xF4F1EA);

// The story covers the whole screen, the top bar's and the footer's places included.
RectLayout wholeScreen(const Node& parent) {
    // The margins are differences between the screen and the parent. If the parent starts 200
    // below the top of the screen, the top margin is -200 and the panel reaches up past its parent
    // by that much.
    const Rect inner = parent.canvasRect();
    const Rect screen = parent.scene().root().canvasRect();
    return RectLayout::fill(screen.x - inner.x, screen.y - inner.y, inner.max().x - screen.max().x,
                            inner.max().y - screen.max().y);
}

void buildHeader(Node& panel, StoryPanelParts& parts) {
    Node& exit = panel.addChild("ExitButton");
    exit.rect = RectLayout::at({0, 0}, {110, 110}, {30, 40}, {0, 0});
    exit.add<Image>(Color::rgb(0x1E1A2E, 200));
    Node& cross = exit.addChild("Cross");
    cross.rect = RectLayout::fill();
    cross.add<Text>("\u2715", 56, kInk);
    parts.exitButton = &exit.add<Button>();
    Node& track = panel.addChild("Progress");
    // Under the gems counter, which stays above the story.
    track.rect = RectLayout::spanX(0.2f, 0.8f, 0, 24, 200);
    track.add<Image>(Color::rgb(0x1E1A2E, 200));
    Node& fill = track.addChild("Fill");
    fill.rect = RectLayout::fill();
    parts.progressBar = &fill.add<Image>(Color::rgb(0xE2A93B));
    // The bar starts empty and grows through its fill amount, while its rectangle keeps the full
    // width of the track.
    parts.progressBar->fillAmount = 0;
    Node& score = panel.addChild("Score");
    score.rect = RectLayout::at({1, 0}, {200, 110}, {-30, 40}, {1, 0});
    parts.scorText = &score.add<Text>("0", 52, kInk);
    parts.scorText->bold = true;
}

}  // namespace

Node& buildStoriesPanel(Node& parent, GameManager& game) {
    Node& panel = parent.addChild("StoriesPanel");
    panel.rect = wholeScreen(parent);
    panel.clipsChildren = true;
    panel.add<Image>(kSky);
    StoryPanelParts parts;
    Node& background = panel.addChild("Background");
    background.rect = RectLayout::at({0.5f, 0.5f}, {1935, 1935});
    parts.bgImage = &background.add<Image>();
    // The picture must not catch taps meant for other nodes; the dark layer below is set the same
    // way.
    parts.bgImage->raycastTarget = false;
    background.setActive(false);
    Node& dark = panel.addChild("DarkBackground");
    dark.rect = RectLayout::fill();
    parts.darkBackground = &dark.add<Image>(Color::rgb(0x000000));
    parts.darkBackground->raycastTarget = false;
    // Present from the start but fully transparent, so darkening the scene is a matter of raising
    // its alpha.
    dark.alpha = 0;
    parts.center = &buildStoryLinePanel(panel, &game, kChoiceSlots);
    buildHeader(panel, parts);
    std::mt19937& random = game.runtime().random();
    parts.characterCustomization = &buildStoryPicker(panel, false, random, &game);
    parts.nameCustomization = &buildStoryPicker(panel, true, random, &game);
    // Receives the collected parts, so each of them has to be built before this line.
    auto& manager = panel.add<StorySerializedManager>(game, parts);
    // The listeners hold a reference to the manager, which works because the buttons and the
    // manager belong to the same panel.
    parts.center->regularBackButton->addListener([&manager] { manager.previousLine(); });
    parts.center->systemBackButton->addListener([&manager] { manager.previousLine(); });
    parts.exitButton->addListener([&manager] { manager.exit(); });
    // The pickers exist before the manager, so they get it here; opening one on a served line
    // without it would dereference null.
    parts.characterCustomization->manager = &manager;
    parts.nameCustomization->manager = &manager;
    return panel;
}

}  // namespace kav
