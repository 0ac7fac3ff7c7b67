// The stage: the speaker entering, its skin and expression, and the background sliding and fading.
#include "core/GameManager.h"
#include "platform/log/Log.h"
#include "platform/media/SkeletonView.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "story/StageChange.h"
#include "story/StageRules.h"
#include "story/StoryLineComponent.h"
#include "story/StorySerializedManager.h"

namespace kav {
namespace {

// Where the stage's origin sits below the top of the screen, in units; characters stand their y below it.
constexpr float kStageOrigin = 2.42f;
// Pictures are measured in pixels and the stage in units. A picture 500 pixels wide at scale 1 is
// 5 units, which is 960 across on a canvas 1920 high, where worldUnit() is 192.
constexpr float kPixelsPerUnit = 100.0f;
constexpr float kScreenUnits = 10.0f;
constexpr float kBackgroundSlide = 0.45f;
constexpr double kBackgroundSlideSeconds = 0.35;
constexpr double kOverlayFadeSeconds = 2.5;
constexpr double kStageSeconds = 0.5;
constexpr double kEntranceSeconds = 0.5;
constexpr float kEntranceDistance = 4.4f;

constexpr std::string_view kStageFailure =
    "Exception in StorySerializedManager class, method : setupCharacterAsync, first part,";

void setShown(Node* node, bool shown) {
    // A null node is skipped, so a panel may lack one of its optional holders.
    if (node != nullptr) node->setActive(shown);
}

Vec2 spriteSize(const Sprite& sprite, float scale, float unit) {
    return {static_cast<float>(sprite.pixels.width) / kPixelsPerUnit * scale * unit,
            static_cast<float>(sprite.pixels.height) / kPixelsPerUnit * scale * unit};
}

}  // namespace

// Gives null for a kind that charactersMap does not hold; setupCharacterAsync turns that into a
// logged error.
std::shared_ptr<const SkeletonData> StorySerializedManager::skeletonOfKind(const std::string& kind) const {
    const auto found = charactersMap.find(kind);
    return found == charactersMap.end() ? nullptr : found->second;
}

// The first entry with this id wins. A character that is not listed, or a story with no genders,
// gives an empty kind.
std::string StorySerializedManager::genderOf(const std::string& characterName) const {
    if (storyData.genders)
        for (const auto& [id, kind] : *storyData.genders)
            if (id == characterName) return kind;
    return {};
}

std::shared_ptr<const SkeletonData> StorySerializedManager::skeletonOf(const std::string& characterName) const {
    return skeletonOfKind(genderOf(characterName));
}

SpeakerContext StorySerializedManager::speakerContext() const {
    SpeakerContext context;
    const StoryState* state = storyState();
    const auto& choices = game_.currentPlayer.storyCharacterChoices;
    // Without a story state the lookup uses an empty id. When nothing is found, the context keeps
    // its default choices.
    if (const auto found = choices.find(state ? state->storyId : std::string()); found != choices.end())
        context.playerCharacterChoices = found->second;
    context.playerCharacterCondition = playerCharacterCondition;
    context.otherCharacterCondition = otherCharacterCondition;
    context.pcOutfitPrefix = pcOutfitPrefix;
    context.characterIdChosen = characterIdChosen;
    context.playerCharacterId = playerCharacterId;
    context.isTutorial = isTutorial;
    return context;
}

// One stage unit is a tenth of the canvas height, so 1920 gives 192. It is computed afresh at each
// call, but a slide already running keeps the value it started with.
float StorySerializedManager::worldUnit() const { return node().canvasRect().height / kScreenUnits; }

void StorySerializedManager::setupCharacter(SetupCharacter character) {
    // The title is logged before the move on the next line hands the character over to the
    // routine.
    Log::debug("setupCharacter==>" + character.characterTitle);
    stageRoutine_ = scene().scheduler().start(setupCharacterAsync(std::move(character)), "stage");
}

// Runs in two parts around a wait: the old speaker leaves, then the new one is placed, brought in
// and dressed. The character is taken by value because the routine still reads it after the wait,
// when the caller's object may be gone.
Routine StorySerializedManager::setupCharacterAsync(SetupCharacter c) {
    const std::string kind = c.staticCh ? "" : c.silhouette ? c.skin : genderOf(c.characterName);
    // The plan has to be made before leaveStage, which overwrites currentCharacterName and
    // characterChanging, two of the values it is based on.
    const StageChange change = planStageChange(c, {currentCharacterName, oldcharacterTitle, characterChanging}, kind);
    const bool skeletal = change.speaker == StageSpeaker::Skeleton;
    // Holding the pointer here keeps the skeleton's data alive across the wait, whatever happens
    // to charactersMap meanwhile.
    const std::shared_ptr<const SkeletonData> data = skeletal ? skeletonOfKind(kind) : nullptr;
    // Checked before anything is hidden, so a speaker without a skeleton or atlas leaves the stage
    // as it was.
    if (skeletal && (!data || !characterAtlas)) {
        Log::error(failureText(kStageFailure, "no skeleton for " + c.characterName));
        co_return;
    }
    leaveStage(c.characterName, change);
    co_await Wait::seconds(kStageSeconds);

    StoryLineComponent& panel = *currentPanel;
    switch (change.speaker) {
        case StageSpeaker::Still: showStill(c.characterName, change.replaces); break;
        case StageSpeaker::Silhouette: showSilhouette(c.skin); break;
        case StageSpeaker::Skeleton: placeSkeleton(data, change.kid); break;
    }
    // Must follow the switch: showStill may turn the character holder off, and enterStage turns it
    // on again.
    if (change.enters) enterStage(change.fromLeft);
    if (skeletal) panel.showExpression(expressionToPanelIndex(c.expression));
    setShown(panel.expressionPanel, skeletal);
    // Pictures and silhouettes have no skin to put on, so the change ends here. lastSkinName takes
    // the picture's name or the silhouette's skin, and the next skeletal speaker is compared with
    // that.
    if (!skeletal) {
        lastSkinName = change.speaker == StageSpeaker::Still ? c.characterName : c.skin;
        characterChanging = false;
        co_return;
    }
    // currentAnimation is set by now: placeSkeleton either kept the existing view or made a new
    // one.
    dressSkeleton(*currentAnimation, c, change);
}

// Before the speaker comes: a skeletal one that changes leaves the stage, and the dialogue box goes with it.
void StorySerializedManager::leaveStage(const std::string& characterName, const StageChange& change) {
    StoryLineComponent& panel = *currentPanel;
    if (change.changes) {
        setShown(panel.characterHolder, false);
        setShown(panel.expressionPanel, false);
        // The view is a child of the skeleton holder, so its pointer must be cleared along with
        // it. The null makes placeSkeleton build a new view, and characterChanging makes
        // dressSkeleton start the idle on it.
        if (change.replaces) {
            panel.skeletonHolder->destroyChildren();
            currentAnimation = nullptr;
            characterChanging = true;
        }
        setShown(panel.textHolder, false);
        currentCharacterName = characterName;
    } else if (change.speaker == StageSpeaker::Still && change.replaces) {
        // A new picture only takes the dialogue box away for the length of the wait; showStill
        // brings it back.
        setShown(panel.textHolder, false);
    }
}

void StorySerializedManager::hideSilhouettes() {
    setShown(currentPanel->skeletonSilhouetteHolder, false);
    setShown(currentPanel->skeletonFemaleSilhouetteHolder, false);
    setShown(currentPanel->skeletonKidSilhouetteHolder, false);
}

void StorySerializedManager::showStill(const std::string& characterName, bool replaces) {
    StoryLineComponent& panel = *currentPanel;
    setShown(panel.textHolder, true);
    backButton = panel.regularBackButton;
    if (replaces) {
        setShown(panel.characterHolder, false);
        characterChanging = true;
    }
    setShown(panel.expressionPanel, false);
    currentCharacterName = characterName;
    setShown(panel.skeletonHolder, false);
    hideSilhouettes();
    // The dialogue box is already back at this point, so a line whose picture is not in the map
    // can still be read.
    if (!staticImagesMap || !staticImagesMap->contains(characterName)) return;
    const Sprite& sprite = staticImagesMap->at(characterName);
    Image& still = *panel.staticImage->get<Image>();
    // The image gets a Sprite object of its own and does not point into staticImagesMap.
    still.sprite = std::make_shared<const Sprite>(sprite);
    still.spriteName = characterName;
    // The scale is chosen from the width but applied to both sides, which keeps the picture's
    // proportions.
    panel.staticImage->rect.sizeDelta = spriteSize(sprite, staticPictureScale(sprite.pixels.width), worldUnit());
    setShown(panel.staticImage, true);
}

void StorySerializedManager::showSilhouette(const std::string& skin) {
    StoryLineComponent& panel = *currentPanel;
    setShown(panel.skeletonHolder, false);
    setShown(panel.skeletonSilhouetteHolder, skin == "male");
    setShown(panel.skeletonFemaleSilhouetteHolder, skin == "female");
    // Any skin other than "male" and "female", an empty one included, shows the kid's silhouette.
    setShown(panel.skeletonKidSilhouetteHolder, skin != "male" && skin != "female");
    setShown(panel.staticImage, false);
    currentAnimation = nullptr;
}

void StorySerializedManager::placeSkeleton(const std::shared_ptr<const SkeletonData>& data, bool kid) {
    StoryLineComponent& panel = *currentPanel;
    hideSilhouettes();
    // The holder spans the stage above the speaker's feet; the view is masked to it.
    const float feet = (kStageOrigin - (kid ? kidSkeleTonYposition : skeleTonYposition)) * worldUnit();
    // The same figure serves as position and height, so the two must change together. With a y of
    // -3 the feet are 2.42 + 3 = 5.42 units down, about 1041 on a canvas 1920 high.
    panel.skeletonHolder->rect.position.y = feet;
    panel.skeletonHolder->rect.sizeDelta = {panel.node().canvasRect().width, feet};
    setShown(panel.skeletonHolder, true);
    setShown(panel.staticImage, false);
    // A view that is still there is kept with its skin and running animations, and `data` is then
    // not used.
    if (currentAnimation != nullptr) return;
    Node& view = panel.skeletonHolder->addChild("Skeleton");
    // The view fills the holder, so it follows the holder's size when the feet move.
    view.rect = RectLayout::fill();
    currentAnimation = &view.add<SkeletonView>(data, characterAtlas);
}

// The entrance: the player comes from the left, anyone else from the right, the background the other way.
void StorySerializedManager::enterStage(bool fromLeft) {
    StoryLineComponent& panel = *currentPanel;
    // The holder may have been off since leaveStage or showStill; whatever its state, it ends up
    // active before the slide starts.
    panel.characterHolder->setActive(false);
    panel.characterHolder->setActive(true);
    setShown(&panel.node(), true);
    moveBackground(fromLeft ? 1 : -1);
    playEntrance(fromLeft);
}

// Puts on the skin first, then the idle on track 0 and the expression on track 1. The order
// matters, because a change of skin resets the pose and both tracks have to be filled after it.
void StorySerializedManager::dressSkeleton(SkeletonView& view, const SetupCharacter& c, const StageChange& change) {
    constexpr std::string_view kSeventh =
        "Exception in StorySerializedManager class, method : setupCharacterAsync, seventh part,";
    const std::string skin = skinToWear(view, c.characterName, change.skin);
    // After a silhouette the skin is set even when its name equals lastSkinName.
    if (skin != lastSkinName || change.wasSilhouette) {
        if (auto worn = view.setSkins({skin}); !worn) {
            Log::error(failureText(kSeventh, worn.error()));
            return;
        }
        // Stored only once the view has accepted the skin, so a refused one is not taken for the
        // skin being worn.
        lastSkinName = skin;
        // The setup pose clears the tracks: the idle starts again below.
        view.setToSetupPose();
        characterChanging = true;
    }
    // A speaker who goes on with the same skin keeps the idle running instead of jumping back to
    // its first frame.
    if (characterChanging) {
        if (auto idle = view.setAnimation(0, "idle", true); !idle) Log::error(failureText(kSeventh, idle.error()));
    }
    // No expression leaves the idle alone on the view. An expression already on the track is not
    // started again, so it runs on smoothly from line to line.
    if (c.expression.empty()) {
        view.clearTrack(1);
    } else if (view.trackAnimation(1) != c.expression) {
        if (auto expression = view.setAnimation(1, c.expression, true); !expression)
            Log::error(failureText(kSeventh, expression.error()));
    }
    view.mask = true;
    characterChanging = false;
}

// A skin the chapter lacks leaves no empty stage: the speaker wears its kind's default skin, the one every
// character of a chapter has (its id + "_normal"), or else the skeleton's first.
std::string StorySerializedManager::skinToWear(const SkeletonView& view, const std::string& characterName,
                                               std::string skin) {
    // The name as given goes first, then its two prefixed forms: "red", "PC_OUTFIT-red",
    // "PC_FACEOUTFIT-red".
    for (const std::string& name : {skin, "PC_OUTFIT-" + skin, "PC_FACEOUTFIT-" + skin})
        if (view.hasSkin(name)) return name;
    const auto& skins = view.data().skins;
    // With no skins at all the requested name comes back unchanged, and setSkins has the last word
    // on it.
    const std::string fallback = view.hasSkin(characterName + "_normal") ? characterName + "_normal"
                                 : skins.empty()                         ? skin
                                                                         : skins.begin()->first;
    // The set remembers the names already reported, so each missing skin is logged once and not at
    // every line.
    if (missingSkins_.insert(skin).second)
        Log::warning("skin \"" + skin + "\" is not in the chapter; " + characterName + " wears \"" + fallback +
                     "\" instead");
    return fallback;
}

void StorySerializedManager::playEntrance(bool fromLeft) {
    Node& holder = *currentPanel->characterHolder;
    holder.get<Animator>()->play(fromLeft ? "Character_New_Animation_L" : "Character_New_Animation_R");
    const float from = (fromLeft ? -kEntranceDistance : kEntranceDistance) * worldUnit();
    // Set at once, so the speaker is not seen in the centre before the slide's first step. On a
    // canvas 1920 high the start is 4.4 * 192 = 844.8 to the side.
    holder.rect.position.x = from;
    // The step writes through a reference, so the holder must outlive the slide.
    entranceSlide_ = startTween(
        scene().scheduler(),
        {.from = from, .to = 0, .duration = kEntranceSeconds, .ease = Ease::CubicOut, .onStep = [&holder](float x) {
             holder.rect.position.x = x;
         }});
}

void StorySerializedManager::moveBackground(int direction) {
    Node& background = bgImage->node();
    const float unit = worldUnit();
    const float to = direction < 0 ? -kBackgroundSlide : direction > 0 ? kBackgroundSlide : 0.0f;
    // Starts from where the background is now, in units, so a slide begun during another one goes
    // on without a jump. A direction of 0 brings it back to the centre.
    backgroundSlide_ = startTween(scene().scheduler(),
                                  {.from = background.rect.position.x / unit,
                                   .to = to,
                                   .duration = kBackgroundSlideSeconds,
                                   .ease = Ease::CubicOut,
                                   .onStep = [&background, unit](float x) { background.rect.position.x = x * unit; }});
}

void StorySerializedManager::fadeInOutBg() {
    // The new picture comes up out of the dark.
    Image& overlay = *darkBackground;
    // At alpha 1 the overlay covers the picture, and at 0 it lets all of it through.
    overlayFade_ = startTween(scene().scheduler(),
                              {.from = 1, .to = 0, .duration = kOverlayFadeSeconds, .onStep = [&overlay](float alpha) {
                                   overlay.node().alpha = alpha;
                               }});
}

void StorySerializedManager::resizeBackground() {
    if (!bgImage->sprite) return;
    const Sprite& sprite = *bgImage->sprite;
    // The scale depends on the width of the sprite's picture where it has one, while the size is
    // worked out from the sprite's own pixels.
    const int width = sprite.picture ? sprite.picture->width : sprite.pixels.width;
    bgImage->node().rect.sizeDelta = spriteSize(sprite, backgroundScale(width), worldUnit());
}

}  // namespace kav
