/*
 * Builds the panel that presents a story line and runs its timed parts: text typed out in steps
 * and answers revealed one after another. buildStoryLinePanel creates the nodes and stores
 * pointers to them in the component's fields, which the methods then use. Serialized and built-in
 * stories enter through separate initChoices overloads, but both fill slots with prepareSlot and
 * wait in revealSlot, and a tap on an answer calls makeChoice on the manager of that story. The
 * running reveal is kept in choiceReveal_, so hideChoices can stop it before it hides the slots.
 */
#include "story/StoryLineComponent.h"

#include "core/GameManager.h"
#include "core/utility/TextFormat.h"
#include "core/utility/UtilityValues.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Text.h"
#include "story/ChoiceAnimationManager.h"
#include "story/StoryManager.h"
#include "story/StorySerializedManager.h"
#include "story/Typewriter.h"
#include "story/data/ChoicePricing.h"
#include "story/data/StoryDataStorage.h"

namespace kav {
namespace {

// Two characters every 0.01 seconds asks for roughly 200 characters a second, so a line of 100
// takes about half a second when frames come fast enough.
constexpr int kCharactersPerStep = 2;
constexpr double kTypingStepSeconds = 0.01;
// A slot whose appearance never reports its end holds the next one back no longer than this.
constexpr double kRevealWaitLimit = 2.0;
// Slots are 140 high, which leaves a gap of 15 between neighbours. Both seatSlot and the height of
// the choice list depend on this value.
constexpr float kChoicePitch = 155.0f;  // from one answer's top to the next one's
constexpr float kSuperCompactExpressionScale = 0.44f;

constexpr Color kBubble = Color::rgb(0xFBF8F1);
constexpr Color kInk = Color::rgb(0x1E1A2E);
constexpr Color kTitleBand = Color::rgb(0x6C4AB6);
constexpr Color kNarrationBox = Color::rgb(0x1E1A2E, 230);
constexpr Color kNarrationInk = Color::rgb(0xF4F1EA);
constexpr Color kChoiceColour = Color::rgb(0xFFFFFF);
constexpr Color kGift = Color::rgb(0x00B919);

// A sprite without a picture: drawn as a named placeholder until the art comes.
Sprite namedSprite(std::string name) {
    Sprite sprite;
    sprite.name = std::move(name);
    return sprite;
}

// Hangs from the parent's top right corner by the middle of its own right edge. With y = 0 the
// icon straddles the top edge, 45 above and 45 below; with y = 60 it sits inside, from 15 to 105.
// It starts hidden.
Node& addIcon(Node& parent, std::string name, std::string glyph, Vec2 position) {
    Node& icon = parent.addChild(std::move(name));
    icon.rect = RectLayout::at({1, 0}, {90, 90}, position, {1, 0.5f});
    icon.add<Image>(kTitleBand).raycastTarget = false;
    addText(icon, "Glyph", RectLayout::fill(), 48, kNarrationInk).text = std::move(glyph);
    icon.setActive(false);
    return icon;
}

// Sits above its holder: 90 high from y = -100, it ends 10 short of the holder's top edge. Its
// image is not taken out of raycasts as the decorations are, because it has to catch taps.
Button& addBackButton(Node& parent) {
    Node& back = parent.addChild("BackButton");
    back.rect = RectLayout::at({0, 0}, {110, 90}, {20, -100}, {0, 0});
    back.add<Image>(kTitleBand);
    addText(back, "Arrow", RectLayout::fill(), 56, kNarrationInk).text = "\u2190";
    back.setActive(false);
    return back.add<Button>();
}

Node& addTapHint(Node& parent, Color colour) {
    Text& hint = addText(parent, "TapToMove", RectLayout::at({1, 1}, {400, 50}, {-30, -20}, {1, 1}), 32, colour);
    hint.text = "Tap to continue";
    hint.horizontal = TextAlign::End;
    hint.node().setActive(false);
    return hint.node();
}

// The dialogue layout: a bubble at the bottom with the speaker's title above it.
void buildDialogue(Node& panel, StoryLineComponent& line) {
    Node& holder = panel.addChild("TextHolder");
    holder.rect = RectLayout::spanX(0.03f, 0.97f, 1, 460, -40);
    // The bottom pivot makes the box grow upward from 40 above the panel's bottom, so its top is
    // at 500. The expression panel and the choice list are placed to clear that height.
    holder.rect.pivot = {0.5f, 1};
    // Taps on the bubble must reach the full-screen NextLineButton behind it, so that tapping the
    // text also moves on.
    holder.add<Image>(kBubble).raycastTarget = false;
    Node& band = holder.addChild("TitleBand");
    band.rect = RectLayout::at({0, 0}, {460, 90}, {150, -60}, {0, 0});
    band.add<Image>(kTitleBand).raycastTarget = false;
    line.title = &addText(band, "Title", RectLayout::fill(20, 0, 20, 0), 46, kNarrationInk);
    line.title->bold = true;
    line.lineText = &addText(holder, "LineText", RectLayout::fill(50, 60, 50, 70), 50, kInk);
    line.lineText->richText = true;
    line.lineText->horizontal = TextAlign::Start;
    line.lineText->vertical = TextAlign::Start;
    Node& bubble = holder.addChild("ThoughtBubble");
    bubble.rect = RectLayout::at({1, 0}, {120, 70}, {-40, -50}, {1, 0});
    bubble.add<Image>(Color::rgb(0xB8C4DA)).raycastTarget = false;
    addText(bubble, "Dots", RectLayout::fill(), 40, kInk).text = "...";
    bubble.setActive(false);
    line.bubbleImage = &bubble;
    // The four icons share one spot, so showing two at once would make them overlap.
    line.whisperIcon = &addIcon(holder, "WhisperIcon", "\u2026", {-180, 0});
    line.chatIcon = &addIcon(holder, "ChatIcon", "#", {-180, 0});
    line.videoCallIcon = &addIcon(holder, "VideoCallIcon", "\u25B6", {-180, 0});
    line.doorIcon = &addIcon(holder, "DoorIcon", "\u25AE", {-180, 0});
    line.tapToMoveText = &addTapHint(holder, Color::rgb(0x6B6380));
    line.regularBackButton = &addBackButton(holder);
    line.textHolder = &holder;
}

// The narration layout: a dark box in the middle of the screen.
void buildNarration(Node& panel, StoryLineComponent& line) {
    Node& holder = panel.addChild("SystemTextHolder");
    holder.rect = RectLayout::spanX(0.05f, 0.95f, 0.62f, 520);
    holder.add<Image>(kNarrationBox).raycastTarget = false;
    Node& dots = holder.addChild("TriplePointTitle");
    dots.rect = RectLayout::at({0.5f, 0}, {160, 60}, {0, 40}, {0.5f, 0});
    dots.add<Image>(kTitleBand).raycastTarget = false;
    addText(dots, "Dots", RectLayout::fill(), 44, kNarrationInk).text = "...";
    line.systemTriplePointTitleImage = &dots;
    line.systemTitleText = &addText(holder, "SystemTitle", RectLayout::spanX(0, 1, 0, 60, 40), 44, kNarrationInk);
    line.systemTitleText->bold = true;
    line.systemLineText = &addText(holder, "SystemLineText", RectLayout::fill(60, 120, 60, 70), 50, kNarrationInk);
    line.systemLineText->richText = true;
    line.whisperAIIcon = &addIcon(holder, "WhisperAIIcon", "\u2026", {-30, 60});
    line.chatAIIcon = &addIcon(holder, "ChatAIIcon", "#", {-30, 60});
    line.videoCallAIIcon = &addIcon(holder, "VideoCallAIIcon", "\u25B6", {-30, 60});
    line.doorAIIcon = &addIcon(holder, "DoorAIIcon", "\u25AE", {-30, 60});
    line.tapToMoveSystemText = &addTapHint(holder, Color::rgb(0xB8C4DA));
    line.systemBackButton = &addBackButton(holder);
    line.systemTextHolder = &holder;
}

Node& addSilhouette(Node& holder, std::string name, Vec2 size) {
    Node& silhouette = holder.addChild(std::move(name));
    // The feet end 380 above the panel's bottom, below the dialogue box's top at 500, so the box
    // overlaps the lowest 120 of the figure.
    silhouette.rect = RectLayout::at({0.5f, 1}, size, {0, -380}, {0.5f, 1});
    silhouette.add<Image>(Color::rgb(0x0B0A12, 235)).raycastTarget = false;
    silhouette.setActive(false);
    return silhouette;
}

// The speaker's place: a skeletal character, a silhouette or a still picture, entering from either side.
void buildStage(Node& panel, StoryLineComponent& line) {
    Node& holder = panel.addChild("CharacterHolder");
    holder.rect = RectLayout::fill();
    Animator& entrance = holder.add<Animator>();
    entrance.addState("Character_New_Animation_L", 0.5);
    entrance.addState("Character_New_Animation_R", 0.5);
    Node& skeleton = holder.addChild("SkeletonHolder");
    skeleton.rect = RectLayout::at({0.5f, 0}, {1100, 0}, {0, 0}, {0.5f, 1});
    line.skeletonHolder = &skeleton;
    line.skeletonSilhouetteHolder = &addSilhouette(holder, "SilhouetteMale", {520, 1100});
    line.skeletonFemaleSilhouetteHolder = &addSilhouette(holder, "SilhouetteFemale", {460, 1060});
    line.skeletonKidSilhouetteHolder = &addSilhouette(holder, "SilhouetteKid", {380, 800});
    Node& still = holder.addChild("StaticImage");
    still.rect = RectLayout::at({0.5f, 1}, {580, 1750}, {0, -380}, {0.5f, 1});
    still.add<Image>().raycastTarget = false;
    still.get<Image>()->preserveAspect = true;
    still.setActive(false);
    line.staticImage = &still;
    holder.setActive(false);
    line.characterHolder = &holder;

    // A child of the panel and not of CharacterHolder, so the entrance animation and hiding the
    // speaker leave it alone.
    Node& expression = panel.addChild("ExpressionPanel");
    expression.rect = RectLayout::at({1, 1}, {130, 130}, {-50, -520}, {1, 1});
    expression.add<Image>(kTitleBand).raycastTarget = false;
    // showExpression finds this node by the name "Face", so the two must be renamed together.
    addText(expression, "Face", RectLayout::fill(), 90, kNarrationInk);
    expression.setActive(false);
    line.expressionPanel = &expression;
    // The order matches kFaces in showExpression: index 3 is expression_shocked here and "!"
    // there.
    for (const char* name :
         {"expression_normal", "expression_smile", "expression_frown", "expression_shocked", "expression_sad"})
        line.expressionSprites.push_back(namedSprite(name));
}

// The answers sit down on the text box, over the speaker's body rather than the face: slot `index` of `shown`.
void seatSlot(const std::vector<Node*>& slots, std::size_t index, std::size_t shown) {
    // Fills the list from the bottom. With 4 slots and 2 shown, index 0 lands at (4 - 2 + 0) * 155
    // = 310 and index 1 at 465. `shown` must not exceed the number of slots, or the unsigned
    // subtraction wraps; callers clamp it first.
    slots[index]->rect.position.y = static_cast<float>(slots.size() - shown + index) * kChoicePitch;
}

Node& buildChoiceSlot(Node& list, std::size_t index) {
    Node& slot = list.addChild("Choice" + std::to_string(index));
    slot.rect = RectLayout::spanX(0.08f, 0.92f, 0, 140, static_cast<float>(index) * kChoicePitch);
    auto& manager = slot.add<ChoiceAnimationManager>();
    manager.button = &slot.add<Button>();
    slot.add<Image>(kChoiceColour);
    // The right inset of 200 keeps long answers clear of the gems badge, which takes up 150 plus a
    // margin of 30.
    manager.lineText = &addText(slot, "Text", RectLayout::fill(40, 10, 200, 10), 46, kInk);
    manager.lineText->richText = true;
    Node& badge = slot.addChild("Gems");
    badge.rect = RectLayout::at({1, 0.5f}, {150, 90}, {-30, 0}, {1, 0.5f});
    badge.add<Image>(Color::rgb(0xFFFFFF)).raycastTarget = false;
    manager.gemsText = &addText(badge, "Amount", RectLayout::fill(), 44, kInk);
    manager.gemsText->bold = true;
    badge.setActive(false);
    manager.gemsHolder = &badge;
    slot.setActive(false);
    return slot;
}

}  // namespace

// Only the width shrinks, from 130 to about 57; the height stays. Without a game the panel keeps
// its normal size.
void StoryLineComponent::start() {
    if (game == nullptr || game->resolutionType != ScreenResolutionType::SUPER_COMPACT) return;
    // The expression picture would cover the text on very elongated screens.
    if (expressionPanel != nullptr) expressionPanel->rect.scale.x = kSuperCompactExpressionScale;
}

void StoryLineComponent::setAnimatedText(Text& component, const std::string& text) {
    // A reference, so that the new handle is stored in the field itself: the serialized manager's
    // when there is one, where the manager can reach the typing, otherwise this component's own.
    TaskHandle& typing = serializedManager != nullptr ? serializedManager->textAnimationCoroutine : typing_;
    typing = scene().scheduler().start(textTypingAnimation(component, text, kCharactersPerStep), "typewriter");
}

Routine StoryLineComponent::textTypingAnimation(Text& component, std::string text, int perStep) {
    component.text.clear();
    co_await Wait::nextFrame();
    const std::vector<std::string> steps = typewriterSteps(text, perStep);
    // Stops before the last step, since the full text is written after the loop with no further
    // wait. Writing the test as i + 1 < size also keeps an empty step list from wrapping around.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        component.text = steps[i];
        co_await Wait::seconds(kTypingStepSeconds);
    }
    component.text = text;
}

void StoryLineComponent::initChoices(const StoryLineSerialized& line, const std::string& /*nodeName*/) {
    choiceReveal_ = scene().scheduler().start(initChoicesCoroutine(line), "choice reveal");
}

// Takes the line by value because the routine outlives the call that starts it and reads the
// choices again after each wait.
Routine StoryLineComponent::initChoicesCoroutine(StoryLineSerialized line) {
    // Keeps a tap from skipping the question. Neither this routine nor hideChoices turns the
    // button back on.
    nextLineButton->node().setActive(false);
    const PlayerBean& player = game->currentPlayer;
    const std::string storyId = player.currentStoryId.value_or("");
    const auto owned = player.storyChoices.find(storyId);
    // Choices beyond the available slots are not shown. Three choices in four slots sit at 155,
    // 310 and 465, leaving the top place free.
    const std::size_t shown = std::min(line.choices.size(), choiceHolderList.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const StoryChoiceSerialized& choice = line.choices[i];
        seatSlot(choiceHolderList, i, shown);
        auto& slot = prepareSlot(*choiceHolderList[i], serializedManager->replaceVariablesAndFormsInText(choice.text),
                                 [manager = serializedManager, i] { manager->makeChoice(static_cast<int>(i)); });
        const int price = effectivePrice(choice, Utility::DEFAULT_GEMS_PRICE);
        const std::string key = badgeKey(choice, serializedManager->chapterIndex, price);
        // A choice with neither price nor gift is never looked up. The comparison with end() must
        // come before owned->second, as the player may have no entry for this story.
        const bool paidBefore =
            (price > 0 || choice.gemsGift > 0) && owned != player.storyChoices.end() && owned->second.contains(key);
        // A choice already recorded under its key keeps the badge hidden, as prepareSlot left it.
        // A price wins over a gift: price 20 with gift 5 shows 20 on white, while price 0 with
        // gift 5 shows 5 on green.
        if (!paidBefore && (price > 0 || choice.gemsGift > 0)) {
            Image& badge = *slot.gemsHolder->get<Image>();
            slot.gemsText->text = "\u25C6 " + std::to_string(price > 0 ? price : choice.gemsGift);
            slot.gemsText->color = price > 0 ? kTitleBand : kNarrationInk;
            badge.color = price > 0 ? Color::rgb(0xFFFFFF) : Utility::HexToColor("00B919", 255).value_or(kGift);
            badge.sprite = std::make_shared<const Sprite>(price > 0 ? gemsHolderDecrease : gemsHolderIncrease);
            slot.gemsHolder->setActive(true);
        }
        co_await revealSlot(slot);
    }
}

// Slots are reused from line to line, so whatever an earlier answer left on them is reset here:
// look, badge, label and listener. nextBlocked has to be set before revealSlot runs, or its wait
// would end at once.
ChoiceAnimationManager& StoryLineComponent::prepareSlot(Node& holder, std::string label, std::function<void()> tapped) {
    auto& slot = *holder.get<ChoiceAnimationManager>();
    slot.nextBlocked = true;
    slot.button->interactable = true;
    Image& face = *slot.node().get<Image>();
    face.material = ImageMaterial::Normal;
    face.color = Utility::HexToColor("FFFFFF", 255).value_or(kChoiceColour);
    slot.gemsHolder->setActive(false);
    slot.lineText->text = std::move(label);
    // Without this, a tap would also fire the listeners of earlier lines.
    slot.button->removeAllListeners();
    slot.button->addListener(std::move(tapped));
    return slot;
}

Routine StoryLineComponent::revealSlot(ChoiceAnimationManager& slot) {
    slot.appear();
    // An appearance started at 10.0 releases the next slot when nextBlocked clears, or at 12.0 at
    // the latest.
    const double until = scene().scheduler().time() + kRevealWaitLimit;
    co_await Wait::until([&] { return !slot.nextBlocked || scene().scheduler().time() >= until; });
}

// Only the labels are copied out, so the line need not outlive this call, but the manager must
// outlive the reveal and the slots' listeners. A line without choices gives an empty list, which
// still hides the next-line button.
void StoryLineComponent::initChoices(const StoryLine& line, StoryManager& manager) {
    std::vector<std::string> labels;
    if (line.choices)
        for (const StoryChoice& choice : *line.choices) labels.push_back(choice.text);
    choiceReveal_ = scene().scheduler().start(revealBuiltInChoices(std::move(labels), manager), "choice reveal");
}

Routine StoryLineComponent::revealBuiltInChoices(std::vector<std::string> labels, StoryManager& manager) {
    nextLineButton->node().setActive(false);
    const std::size_t shown = std::min(labels.size(), choiceHolderList.size());
    for (std::size_t i = 0; i < shown; ++i) {
        seatSlot(choiceHolderList, i, shown);
        // No badge is filled in on this path, so prepareSlot's hidden one stays hidden and
        // built-in answers show no price.
        auto& slot =
            prepareSlot(*choiceHolderList[i], labels[i], [&manager, i] { manager.makeChoice(static_cast<int>(i)); });
        co_await revealSlot(slot);
    }
}

void StoryLineComponent::showExpression(int index) {
    // Until the expression art comes, each picture is drawn as a face glyph over the panel's colour.
    static constexpr const char* kFaces[] = {"\u263A", "\u263B", "\u2639", "!", "\u2639"};
    // Any index outside 0 to 4, such as -1 or 7, falls back to the first face.
    if (index < 0 || index >= static_cast<int>(std::size(kFaces))) index = 0;
    expressionPanel->child("Face")->get<Text>()->text = kFaces[index];
}

void StoryLineComponent::hideChoices() {
    // Cancelling comes first, since a reveal still waiting would otherwise go on to bring up the
    // next slot after the list was hidden.
    choiceReveal_.cancel();
    for (Node* slot : choiceHolderList) slot->setActive(false);
}

// Leaves serializedManager unset. The serialized initChoices dereferences both that and `game`, so
// they must be in place before it runs. The order of the build calls is also the order of the
// siblings: the tap area goes in after the stage but before the text boxes and choices, whose
// buttons need to stay in front of it.
StoryLineComponent& buildStoryLinePanel(Node& parent, GameManager* game, std::size_t slots, std::string name) {
    Node& panel = parent.addChild(std::move(name));
    panel.rect = RectLayout::fill();
    auto& line = panel.add<StoryLineComponent>();
    line.game = game;
    buildStage(panel, line);
    Node& tapArea = panel.addChild("NextLineButton");
    tapArea.rect = RectLayout::fill();
    // Fully transparent, yet it gives the button a surface covering the whole panel.
    tapArea.add<Image>(Color::rgb(0x000000, 0));
    line.nextLineButton = &tapArea.add<Button>();
    buildNarration(panel, line);
    buildDialogue(panel, line);
    // The list ends 660 above the panel's bottom. The dialogue back button reaches 600 and the
    // expression panel 520 + 130 = 650, so 10 remain free.
    Node& choices = panel.addChild("Choices");
    // Above the text box and its back and expression buttons, so the question stays readable under its answers
    // and those buttons stay reachable.
    choices.rect = RectLayout::spanX(0, 1, 1, static_cast<float>(slots) * kChoicePitch, -660);
    choices.rect.pivot = {0.5f, 1};
    for (std::size_t i = 0; i < slots; ++i) line.choiceHolderList.push_back(&buildChoiceSlot(choices, i));
    line.gemsHolderDecrease = namedSprite("gems_price");
    line.gemsHolderIncrease = namedSprite("gems_gift");
    // Both layouts start hidden, and their pointers exist only once buildDialogue and
    // buildNarration have run.
    line.textHolder->setActive(false);
    line.systemTextHolder->setActive(false);
    return line;
}

}  // namespace kav
