/*
 * Builds the node tree for a built-in story and connects its controls to a StoryManager. The story
 * is loaded before the panels are made, so a failed load leaves just the sky colour and the
 * problem text. Panels, pickers and the progress bar are collected in one parts structure, which
 * the manager receives together with the story. Buttons and pickers are linked to the manager
 * last, since they need a reference to it.
 */
#include "story/BuiltInStoryScreen.h"

#include "core/SoundManager.h"
#include "platform/log/Log.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Text.h"
#include "story/BuiltInStoryAsset.h"
#include "story/StoryCharacterCustomization.h"
#include "story/StoryLineComponent.h"
#include "story/StoryManager.h"

namespace kav {
namespace {

constexpr std::size_t kChoiceSlots = 4;
constexpr Color kSky = Color::rgb(0x14203A);
constexpr Color kInk = Color::rgb(0xF4F1EA);
// Skeleton files are made in picture pixels; a grown-up character stands about half the screen high.
constexpr float kSkeletonShareOfScreen = 0.00098f;

// Used when loading fails; the text keeps the path and reason, so the screen and the log tell the
// same story.
void showProblem(Node& screen, const std::string& problem) {
    Log::error("built-in story: " + problem);
    Text& message = addText(screen, "Problem", RectLayout::fill(80, 600, 80, 600), 48, kInk);
    message.text = "The built-in story could not be read.\n" + problem;
}

// Returns the inner bar and not the track, because its fillAmount is what shows progress; it
// starts at 0, so the bar is empty.
Image& buildProgress(Node& screen) {
    Node& track = screen.addChild("Progress");
    track.rect = RectLayout::spanX(0.2f, 0.8f, 0, 24, 60);
    track.add<Image>(Color::rgb(0x1E1A2E, 200));
    Node& fill = track.addChild("Fill");
    fill.rect = RectLayout::fill();
    Image& bar = fill.add<Image>(Color::rgb(0xE2A93B));
    bar.fillAmount = 0;
    return bar;
}

}  // namespace

void buildBuiltInStoryScene(Runtime& runtime, Scene& scene, const std::filesystem::path& folder) {
    Node& screen = scene.root().addChild("BuiltInStory");
    screen.rect = RectLayout::fill();
    screen.clipsChildren = true;
    screen.add<Image>(kSky);
    // Added to the scene root before loading, so the sound manager is there even when the story
    // fails to load.
    scene.root().add<SoundManager>(runtime).AppLoaded = true;
    // The scale follows the canvas height: at a height of 2000 it is 0.00098 * 2000 = 1.96 canvas
    // units for each skeleton unit. The screen's rect is therefore set before this line.
    auto story = loadBuiltInStory(folder, runtime.audio(), kSkeletonShareOfScreen * screen.canvasRect().height);
    if (!story) {
        showProblem(screen, story.error());
        return;
    }
    BuiltInStoryParts parts;
    Node& background = screen.addChild("Background");
    // The square picture covers the whole height of the portrait screen.
    const float side = screen.canvasRect().height;
    background.rect = RectLayout::at({0.5f, 0.5f}, {side, side});
    parts.bgImage = &background.add<Image>();
    // The picture takes no part in raycasts, so it does not catch taps meant for the controls.
    parts.bgImage->raycastTarget = false;
    background.setActive(false);
    parts.right = &buildStoryLinePanel(screen, nullptr, kChoiceSlots, "Right");
    parts.left = &buildStoryLinePanel(screen, nullptr, kChoiceSlots, "Left");
    parts.center = &buildStoryLinePanel(screen, nullptr, kChoiceSlots, "Center");
    parts.progressBar = &buildProgress(screen);
    parts.characterCustomization = &buildStoryPicker(screen, false, runtime.random(), nullptr);
    parts.nameCustomization = &buildStoryPicker(screen, true, runtime.random(), nullptr);
    // The general tap and back buttons are those of the centre panel, so that panel has to be
    // built before these two lines.
    parts.tapButton = parts.center->nextLineButton;
    parts.backButton = parts.center->regularBackButton;
    // The story is moved into the manager and must not be read afterwards; parts is passed without
    // a move because the lines below still use it.
    auto& manager = screen.add<StoryManager>(std::move(*story), parts);
    for (StoryLineComponent* panel : {parts.right, parts.left, parts.center}) {
        // The listeners hold a reference to the manager, a component of the same screen node that
        // the panels hang under. Moving the manager elsewhere would tie these references to
        // another lifetime.
        panel->nextLineButton->addListener([&manager] { manager.nextLine(); });
        panel->regularBackButton->addListener([&manager] { manager.previousLine(); });
        panel->regularBackButton->node().setActive(true);
    }
    // The pickers are built before the manager because parts carries them, so the link back can be
    // set only now.
    parts.characterCustomization->builtInManager = &manager;
    parts.nameCustomization->builtInManager = &manager;
}

void installBuiltInStory(Runtime& runtime, std::filesystem::path folder) {
    // The builder keeps its own copy of the folder, since it may run after this function has
    // returned. The runtime is held by reference and has to outlive the builder.
    runtime.scene().setBuilder(
        [&runtime, folder = std::move(folder)](Scene& scene) { buildBuiltInStoryScene(runtime, scene, folder); });
}

}  // namespace kav
