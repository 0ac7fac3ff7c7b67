/*
 * Runs the picker where a player browses the options of a line, such as faces, outfits or player
 * characters, or enters a name, and passes the result to a story player. An init stores the line
 * and resets the state; then two views take turns showing the current option, the arrows swapping
 * them and dressing the one that appears. A choice goes from Browsing through Validated to
 * Confirmed, with CharacterAlone as a side state that hides the panels. A set storyLine_ marks a
 * built-in line, which is dressed and answered by its own path. The builders at the end create the
 * nodes and wire them to these methods.
 */
#include "story/StoryCharacterCustomization.h"

#include <algorithm>
#include <random>

#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/utility/PreferenceKeys.h"
#include "core/utility/TextFormat.h"
#include "core/utility/Username.h"
#include "core/utility/UtilityValues.h"
#include "platform/log/Log.h"
#include "platform/media/SkeletonView.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Text.h"
#include "story/StoryManager.h"
#include "story/StorySerializedManager.h"
#include "story/SuggestedNames.h"
#include "story/data/ChoicePricing.h"
#include "story/data/OptionSkins.h"

namespace kav {
namespace {

constexpr std::string_view kFailure = "Exception in StoryCharacterCustomization class, method : ";
constexpr Color kPanel = Color::rgb(0x1E1A2E, 235);
constexpr Color kInk = Color::rgb(0xF4F1EA);
constexpr Color kAction = Color::rgb(0x6C4AB6);
constexpr Color kGems = Color::rgb(0x2EB032);
constexpr Color kWarning = Color::rgb(0xFF8A80);
constexpr Color kGlow = Color::rgb(0xFFE08A, 110);
constexpr Color kClear = Color::rgb(0x000000, 0);
constexpr double kEffectSeconds = 1.5;
constexpr double kSkeletonLoadSeconds = 0.5;
constexpr double kViewAnimationSeconds = 0.3;
constexpr const char* kSkeletonNode = "Skeleton";
constexpr float kHeaderHeight = 240;

// Null is skipped because the option panel and the name panel each fill a different part of the
// picker's pointers.
void setShown(Node* node, bool shown) {
    if (node != nullptr) node->setActive(shown);
}

template <class T>
void setShown(T* component, bool shown) {
    if (component != nullptr) component->node().setActive(shown);
}

void playSfx(SFXList sound) {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(sound, false, 0, false);
}

// A null result is what makes the setup methods build a skeleton; one already in the view is
// dressed again instead.
SkeletonView* skeletonIn(const Node& view) {
    const Node* holder = view.child(kSkeletonNode);
    return holder != nullptr ? holder->get<SkeletonView>() : nullptr;
}

bool isPlayerCharacterLine(StoryLineType type) {
    return type == StoryLineType::PLAYER_CHARACTER || type == StoryLineType::PLAYER_CHARACTERTHOUGHT;
}

bool isOutfitLine(StoryLineType type) { return type == StoryLineType::OUTFIT || type == StoryLineType::OUTFITTHOUGHT; }

// What the bar says was picked.
const char* pickedText(StoryLineType type) {
    if (isPlayerCharacterLine(type)) return "Character chosen";
    return type == StoryLineType::FACE ? "Picked face" : "Picked outfit";
}

}  // namespace

// A type that matches nothing becomes REGULAR, for which confirm calls no story player.
StoryLineType StoryCharacterCustomization::lineType() const {
    return matchStoryLineType(storyLineSerialized_.type).value_or(StoryLineType::REGULAR);
}

// An empty type counts as a name line too, while an unrecognised one does not and is treated as a
// line with options.
bool StoryCharacterCustomization::nameLine() const {
    return storyLineSerialized_.type.empty() || matchStoryLineType(storyLineSerialized_.type) == StoryLineType::INPUT;
}

// Null until the view in front has been given its skeleton, which for a served line happens some
// time after the option is shown.
SkeletonView* StoryCharacterCustomization::currentSkeleton() const {
    const Node* view = itemsSerialized[static_cast<std::size_t>(currentItemIndex_)];
    return view != nullptr ? skeletonIn(*view) : nullptr;
}

void StoryCharacterCustomization::report(const std::string& stage, std::string_view details) const {
    if (manager != nullptr)
        Log::error(manager->failureText(stage, details));
    else
        Log::error(stage + ", managerSerialized=null, Exception details: " + std::string(details));
}

// Opens the picker on a served line. The manager is dereferenced at once, so it has to be set
// beforehand.
void StoryCharacterCustomization::init(const StoryLineSerialized& line, std::shared_ptr<const SkeletonData> skeleton,
                                       const std::string& characterName, bool returnToCharacterScreen) {
    if (manager->backButton != nullptr) manager->backButton->node().setActive(false);
    node().setActive(true);
    // Cleared because a built-in line left from an earlier opening would steer prices, dressing
    // and confirmation down the built-in path.
    storyLine_.reset();
    storyLineSerialized_ = line;
    if (!nameLine()) reset();
    lineCount_ = static_cast<int>(line.choices.size());
    Log::debug("lineCount==>" + std::to_string(lineCount_));
    mainCharacter_ = StoryCharacter(characterName);
    mainCharacter_.data = std::move(skeleton);
    openedOn_ = characterName;
    currentChoiceIndex_ = 0;
    // reset places view 0 in the middle and view 1 to the side, so browsing has to begin with view
    // 0.
    currentItemIndex_ = 0;
    status_ = Status::Browsing;
    if (!nameLine()) {
        // The way back also restores the arrows, the text panel and the normal mood; a first
        // opening needs only the option itself, since reset has done the rest.
        if (returnToCharacterScreen)
            showCharactersList();
        else
            setupCharacterChoice();
        return;
    }
    if (itemDescription != nullptr) itemDescription->text = "Choose your name";
    setShown(errorNameMessage, false);
    if (name == nullptr) return;
    name->setText("");
    // Drawn once for each picker, so opening it again shows the same suggestion.
    if (!placeholderChosen_) chooseSuggestedName();
}

void StoryCharacterCustomization::reset() {
    setShown(previousButton, false);
    // The first option has nothing before it, and a single one has nothing after it either.
    setShown(nextButton, storyLineSerialized_.choices.size() > 1);
    for (std::size_t i = 0; i < itemsSerialized.size(); ++i) {
        Node* view = itemsSerialized[i];
        if (view == nullptr) continue;
        view->setActive(false);
        view->rect.position.x = i == 0 ? 0.0f : distance;
    }
    setShown(chosenCharacterBar, false);
    setShown(textPanel, true);
    setShown(tapButton, false);
}

// Fills the panel with the current option and has its skeleton dressed. Both indices must be set
// before the call: one picks the option, the other the view it appears in.
void StoryCharacterCustomization::setupCharacterChoice() {
    // Also catches a line without options, where the count is 0 and index 0 is already out of
    // range.
    if (currentChoiceIndex_ < 0 || currentChoiceIndex_ >= lineCount_) {
        report(std::string(kFailure) +
                   "setupCharacterChoice, currentChoiceIndex : " + std::to_string(currentChoiceIndex_) + " ",
               "the line has " + std::to_string(lineCount_) + " options");
        return;
    }
    setShown(itemsSerialized[static_cast<std::size_t>(currentItemIndex_)], true);
    const StoryChoiceSerialized& choice = storyLineSerialized_.choices[static_cast<std::size_t>(currentChoiceIndex_)];
    itemTitle->text = Utility::firstLetterCapital(choice.title);
    itemDescription->text = choice.description;
    buttonText->text = Utility::toUpperAscii(choice.button);
    gemsButtonText->text = buttonText->text;
    // The label is a direct child of its button, so the parent is the node to show or hide.
    Node* plain = buttonText->node().parent();
    Node* paid = gemsButtonText->node().parent();
    setShown(paid, false);
    setShown(plain, true);
    // Set anew for each option, so that no change made to the button for an earlier one carries
    // over.
    paid->get<Image>()->material = ImageMaterial::Normal;
    paid->get<Button>()->interactable = true;
    // A price of 0 or less leaves the plain button in place; 12 puts "12" on the paid one and
    // swaps the two.
    if (const int price = shownPrice(choice); price > 0) {
        gemsPriceText->text = std::to_string(price);
        setShown(paid, true);
        setShown(plain, false);
    }
    const StoryLineType type = lineType();
    if (storyLine_)
        setupSkeletonBuiltIn(type, choice.id);
    else if (type == StoryLineType::FACE || isOutfitLine(type) || isPlayerCharacterLine(type))
        setupSkeletonSerialized(type, choice.id);
}

void StoryCharacterCustomization::next() {
    // Presses are dropped while an option is still being dressed. The dressing code clears
    // clickStop_ when it is done or gives up.
    if (clickStop_ || currentChoiceIndex_ >= lineCount_ - 1) return;
    clickStop_ = true;
    playSfx(SFXList::CHOOSE);
    Log::debug("====next");
    ++currentChoiceIndex_;
    // With three options the arrow goes away on reaching index 2, the last one.
    if (currentChoiceIndex_ == lineCount_ - 1) setShown(nextButton, false);
    if (currentChoiceIndex_ > 0) setShown(previousButton, true);
    // Has to come before setupCharacterChoice, which fills whichever view is current; the other
    // way round the option would land in the view that is leaving.
    swapViews("Character_Disappear", "Character_Appear");
    setupCharacterChoice();
}

void StoryCharacterCustomization::previous() {
    if (clickStop_ || currentChoiceIndex_ <= 0) return;
    clickStop_ = true;
    playSfx(SFXList::CHOOSE);
    Log::debug("====previous");
    --currentChoiceIndex_;
    if (currentChoiceIndex_ < lineCount_ - 1) setShown(nextButton, true);
    if (currentChoiceIndex_ == 0) setShown(previousButton, false);
    // The mirrored pair of animations, so that going back moves the opposite way from going on.
    swapViews("Character_Disappear_Right", "Character_Appear_Left");
    setupCharacterChoice();
}

// Sends the current view away and brings in the other. The leaving one stays active while its
// animation plays and is switched off by the onEnd handler set in addCharacterView.
void StoryCharacterCustomization::swapViews(std::string_view disappear, std::string_view appear) {
    itemsSerialized[static_cast<std::size_t>(currentItemIndex_)]->get<Animator>()->play(disappear);
    // Flips between 0 and 1, the only two views there are.
    currentItemIndex_ = 1 - currentItemIndex_;
    Node& shown = *itemsSerialized[static_cast<std::size_t>(currentItemIndex_)];
    shown.setActive(true);
    shown.get<Animator>()->play(appear);
}

void StoryCharacterCustomization::displayUI(bool show) {
    Log::debug("====displayUi");
    setShown(textPanel, show);
    setShown(previousButton, show);
    setShown(nextButton, show);
    if (!show) return;
    // Both arrows were just shown, so the ones that lead nowhere are hidden again; with a single
    // option that is both.
    if (currentChoiceIndex_ == lineCount_ - 1) setShown(nextButton, false);
    if (currentChoiceIndex_ == 0) setShown(previousButton, false);
}

// Returns to browsing from any state and keeps the current option. After a validated choice this
// is how it is taken back before confirm runs.
void StoryCharacterCustomization::showCharactersList() {
    status_ = Status::Browsing;
    displayUI(true);
    setShown(tapButton, false);
    setShown(chosenCharacterBar, false);
    setupCharacterChoice();
    // Ends the smile on a skeleton that is already in view. If there is none yet this does
    // nothing, and the dressing starts the normal mood itself.
    setMood("normal");
}

void StoryCharacterCustomization::backButtonAction() {
    playSfx(SFXList::DELETE);
    showCharactersList();
}

// The mood loops on track 1, so it changes without restarting the idle animation on track 0.
void StoryCharacterCustomization::setMood(std::string_view animation) {
    SkeletonView* skeleton = currentSkeleton();
    if (skeleton == nullptr) return;
    if (auto played = skeleton->setAnimation(1, animation, true); !played)
        Log::error("mood " + std::string(animation) + ": " + played.error());
}

// Both tap areas lead here, so what a tap means depends on the status: hide the panels, bring them
// back, or confirm a validated choice.
void StoryCharacterCustomization::toggleUI() {
    switch (status_) {
        case Status::Browsing:
            displayUI(false);
            status_ = Status::CharacterAlone;
            setShown(tapButton, true);
            return;
        case Status::CharacterAlone:
            status_ = Status::Browsing;
            displayUI(true);
            setShown(tapButton, false);
            return;
        case Status::Validated: confirm(); return;
        case Status::Confirmed: return;  // the story player is already moving on
    }
}

// Checks that the option can be paid for, then marks it as chosen. With several options a further
// tap confirms it and the bar offers a way back; a single option is confirmed at once.
void StoryCharacterCustomization::validateChoice() {
    playSfx(SFXList::SELECT_BOX);
    if (currentChoiceIndex_ < 0 || currentChoiceIndex_ >= lineCount_) {
        report(std::string(kFailure) + "validateChoice, storyLineSerialized!=null : True ", "no option is shown");
        return;
    }
    const StoryChoiceSerialized& choice = storyLineSerialized_.choices[static_cast<std::size_t>(currentChoiceIndex_)];
    // A choice bought before costs nothing again; the story player charges a new one once the backend kept it.
    if (!storyLine_ && !manager->choiceOwned(choice) &&
        game_->currentPlayer.gems < effectivePrice(choice, Utility::DEFAULT_GEMS_PRICE)) {
        // Leaves before the status changes, so the picker is still browsing and the same option
        // can be chosen again later.
        game_->addOrUpdateFlag(FROM_STORY, true);
        game_->goToStore(0);
        return;
    }
    setMood("smile");
    effectRoutine_ = scene().scheduler().start(showEffectBeforeNextNode(), "picker effect");
    // Must be set before toggleUI below, which confirms only in this status; while Browsing it
    // would hide the panels instead.
    status_ = Status::Validated;
    const bool several = lineCount_ > 1;
    if (several) {
        setShown(tapButton, true);
        displayUI(false);
        setShown(chosenCharacterBar, true);
    }
    Log::debug("storyLineSerialized.type===" + storyLineSerialized_.type);
    // Relies on the text being the first child that buildOptionPicker adds to the bar.
    chosenCharacterBar->child(0)->get<Text>()->text = pickedText(lineType());
    if (several) {
        // Both are hidden whatever the price. Going back runs setupCharacterChoice, which shows
        // the right one again.
        setShown(buttonText->node().parent(), false);
        setShown(gemsButtonText->node().parent(), false);
    } else {
        toggleUI();
    }
}

Routine StoryCharacterCustomization::showEffectBeforeNextNode() {
    // Child 0 is the glow, which addCharacterView adds before any skeleton. The pointer is kept
    // over the wait, so the same glow is switched off even if the other view has become current.
    Node* effect = itemsSerialized[static_cast<std::size_t>(currentItemIndex_)]->child(0);
    effect->setActive(true);
    co_await Wait::seconds(kEffectSeconds);
    effect->setActive(false);
}

void StoryCharacterCustomization::confirm() {
    // Set first, so that a further tap reaching toggleUI does nothing and the choice is not handed
    // over twice.
    status_ = Status::Confirmed;
    setShown(tapButton, false);
    setMood("normal");
    const StoryLineType type = lineType();
    // The built-in case is asked first, because the line type alone does not tell the two story
    // players apart. Thought variants of an outfit line are passed on as "OUTFIT" as well.
    if (storyLine_ && (type == StoryLineType::FACE || isOutfitLine(type)))
        builtInManager->validateCharactereChoice(currentChoiceIndex_, type == StoryLineType::FACE ? "FACE" : "OUTFIT");
    else if (type == StoryLineType::FACE)
        manager->validateCharactereChoice(currentChoiceIndex_, "FACE");
    else if (isOutfitLine(type))
        manager->validateCharactereChoice(currentChoiceIndex_, "OUTFIT");
    else if (isPlayerCharacterLine(type))
        manager->commitPlayerCharacter(
            currentChoiceIndex_,
            characterOf(storyLineSerialized_.choices[static_cast<std::size_t>(currentChoiceIndex_)].id));
}

// Finds whose skeleton an option needs, from the surest source to the weakest: the character the
// option's id names, the one the picker was opened on if it is a player character, then the first
// pair. With pairs for "mia" and "leo" in that order and a picker opened on "guard", an option
// naming neither gives "mia".
std::string StoryCharacterCustomization::characterOf(const std::string& choiceId) const {
    // In each pair the first value is the character's id and the second its skeleton kind, which
    // is the key into charactersMap.
    const auto& pairs = manager->playerCharacterIdByGender;
    if (pairs.empty()) return openedOn_;
    if (const std::optional<std::size_t> named = playerCharacterOf(choiceId, pairs)) return pairs[*named].first;
    const bool openedOnPlayer =
        std::ranges::any_of(pairs, [this](const auto& pair) { return pair.first == openedOn_; });
    return openedOnPlayer ? openedOn_ : pairs.front().first;
}

// The id is taken by value and moved on, since the routine goes on after this call and could not
// rely on a reference to the caller's string.
void StoryCharacterCustomization::setupSkeletonSerialized(StoryLineType type, std::string choiceId) {
    // Only the latest option is dressed: a routine still preparing an earlier one stops here.
    ++skinGeneration_;
    // The count is raised before the old routine is cancelled. When that routine's ArrowRelease is
    // destroyed it finds a newer number and leaves the arrows locked for the option now being
    // prepared.
    skinRoutine_.cancel();
    skinRoutine_ = scene().scheduler().start(skinRoutine(type, std::move(choiceId), skinGeneration_), "picker skin");
}

// Makes a skeleton for the current view if it has none, then dresses it. The waits spread this
// over several frames, and each early exit reports its reason and still frees the arrows through
// ArrowRelease.
Routine StoryCharacterCustomization::skinRoutine(StoryLineType type, std::string choiceId, std::uint64_t generation) {
    // The arrows work again however the routine ends, unless a later option's routine has taken over.
    struct ArrowRelease {
        StoryCharacterCustomization& picker;
        std::uint64_t generation;
        ~ArrowRelease() {
            if (picker.skinGeneration_ == generation) picker.clickStop_ = false;
        }
    } release{*this, generation};

    Node& view = *itemsSerialized[static_cast<std::size_t>(currentItemIndex_)];
    const auto& pairs = manager->playerCharacterIdByGender;
    // Several player characters: every option may be another one's, so its skeleton is made anew.
    if (pairs.size() > 1)
        if (Node* holder = view.child(kSkeletonNode)) holder->destroy();
    // Whether a skeleton exists is asked after this wait: a view whose holder was destroyed gets a
    // new one, any other is only dressed again.
    co_await Wait::nextFrame();
    if (skeletonIn(view) == nullptr) {
        // Each pair's kind must have a skeleton, not just the one this option needs; the first one
        // missing ends the routine before anything is built.
        for (const auto& [id, kind] : pairs) {
            if (!manager->charactersMap.contains(kind)) {
                report(std::string(kFailure) + "setupSkeletonSerialized, charactersMap bloc, ",
                       "no skeleton of kind " + kind + " for " + id);
                co_return;
            }
        }
        co_await Wait::seconds(kSkeletonLoadSeconds);
        const std::string character = characterOf(choiceId);
        // The skeleton in use is the fallback. It serves when there are no pairs, where
        // characterOf returns the character the picker was opened on.
        std::shared_ptr<const SkeletonData> data = mainCharacter_.data;
        for (const auto& [id, kind] : pairs)
            if (id == character) data = manager->charactersMap.at(kind);
        if (!data || !manager->characterAtlas) {
            report(std::string(kFailure) + "setupSkeletonSerialized, attach skeleton bloc, ",
                   "no skeleton to show " + choiceId + " as " + character);
            co_return;
        }
        // Remembered so that the next option without a matching pair falls back to this skeleton.
        mainCharacter_ = StoryCharacter(character);
        mainCharacter_.data = data;
        Node& holder = view.addChild(kSkeletonNode);
        holder.rect = RectLayout::fill();
        holder.add<SkeletonView>(data, manager->characterAtlas);
    }
    clickStop_ = false;
    applySkin(*skeletonIn(view), type, choiceId);
}

// Puts the option's skins on the skeleton and restarts its animations. Choosing the names is left
// to optionSkins, which can ask through the callback which skins this skeleton has.
void StoryCharacterCustomization::applySkin(SkeletonView& view, StoryLineType type, const std::string& choiceId) {
    const std::vector<std::string> skins = optionSkins(type, choiceId, manager->characterIdChosen,
                                                       [&view](std::string_view skin) { return view.hasSkin(skin); });
    // Used for the log and the failure text only; the whole list is what gets worn.
    const std::string composed = skins.empty() ? std::string() : skins.front();
    if (isOutfitLine(type)) Log::debug("choiceId===>" + composed);
    const auto failed = [&](const std::string& why) {
        report(std::string(kFailure) +
                   "setupSkeletonSerialized, set skin bloc, type: " + std::string(storyLineTypeName(type)) +
                   ", currentItemIndex: " + std::to_string(currentItemIndex_) + ", choiceId:" + composed + " ",
               why);
    };
    // Without its skins the skeleton is left as it is: neither the pose nor the animations are
    // touched.
    if (auto worn = view.setSkins(skins); !worn) {
        failed(worn.error());
        return;
    }
    view.mask = true;
    // The setup pose clears both tracks: the idle and the mood start again.
    view.setToSetupPose();
    for (const auto& [track, animation] : {std::pair{0, "idle"}, std::pair{1, "normal"}})
        if (auto played = view.setAnimation(track, animation, true); !played) failed(played.error());
}

// A served price goes through the same effectivePrice call as the gems check in validateChoice, so
// the number shown is the number asked for.
int StoryCharacterCustomization::shownPrice(const StoryChoiceSerialized& choice) const {
    return storyLine_ ? choice.price : effectivePrice(choice, Utility::DEFAULT_GEMS_PRICE);
}

// Opens the picker on a built-in line by rewriting it as a served one, so that browsing, prices on
// the buttons and name entry can share their code. The line itself is kept too, as the mark of the
// built-in path.
void StoryCharacterCustomization::init(const StoryLine& line, const StoryCharacter& character) {
    node().setActive(true);
    storyLine_ = line;
    // The served records keep copies of the built-in line's texts.
    auto texts = std::make_shared<ChapterText>();
    StoryLineSerialized served;
    served.chapterText = texts;
    served.type = texts->text(storyLineTypeName(line.type));
    served.text = texts->text(line.text);
    if (line.choices)
        for (const StoryChoice& choice : *line.choices) {
            StoryChoiceSerialized& option = served.choices.emplace_back();
            // Each option shares ownership of the text store its strings come from, because the
            // local pointer ends with this function.
            option.chapterText = texts;
            option.id = texts->text(choice.id);
            option.title = texts->text(choice.title);
            option.description = texts->text(choice.description);
            option.button = texts->text(choice.button);
            option.input = texts->text(choice.input);
            option.text = texts->text(choice.text);
            option.price = choice.price;
        }
    // Has to precede reset, nameLine and the option count, which all read the stored line.
    storyLineSerialized_ = std::move(served);
    if (!nameLine()) reset();
    lineCount_ = static_cast<int>(storyLineSerialized_.choices.size());
    mainCharacter_ = character;
    openedOn_ = character.name;
    currentChoiceIndex_ = 0;
    currentItemIndex_ = 0;
    status_ = Status::Browsing;
    if (!nameLine()) {
        setupCharacterChoice();
        return;
    }
    if (itemDescription != nullptr) itemDescription->text = line.text;
    setShown(errorNameMessage, false);
    if (name == nullptr) return;
    name->setText("");
    if (!placeholderChosen_) chooseSuggestedName();
}

// Dresses a built-in option at once, without a routine, so clickStop_ has to be cleared on each
// way out; if it stayed set, both arrows would ignore presses.
void StoryCharacterCustomization::setupSkeletonBuiltIn(StoryLineType type, const std::string& choiceId) {
    Node& view = *itemsSerialized[static_cast<std::size_t>(currentItemIndex_)];
    if (skeletonIn(view) == nullptr) {
        if (!mainCharacter_.data || !mainCharacter_.atlas) {
            report(std::string(kFailure) + "setupSkeletonBuiltIn, ", "the story's first character has no skeleton");
            clickStop_ = false;
            return;
        }
        Node& holder = view.addChild(kSkeletonNode);
        holder.rect = RectLayout::fill();
        holder.add<SkeletonView>(mainCharacter_.data, mainCharacter_.atlas).mask = true;
    }
    SkeletonView& skeleton = *skeletonIn(view);
    std::vector<std::string> skins;
    if (type == StoryLineType::FACE) {
        // A face is previewed with the default outfit, as the line being answered settles only the
        // face.
        skins = {choiceId, "Outfits/Outfit_Default"};
    } else {
        const auto& picks = builtInManager->playerCharacterChoices;
        // An outfit is shown on the face picked earlier, if there is one: a pick "Face_A" and the
        // option "Outfit_B" are worn together in that order.
        if (const auto face = picks.find("FACE"); face != picks.end()) skins.push_back(face->second);
        skins.push_back(choiceId);
    }
    // Skins this skeleton does not have are dropped beforehand, so one unknown name does not spoil
    // the rest.
    std::erase_if(skins, [&skeleton](const std::string& skin) { return !skeleton.hasSkin(skin); });
    // A failure here is only reported, and the animations below start all the same.
    if (auto worn = skeleton.setSkins(skins); !worn)
        report(std::string(kFailure) + "setupSkeletonBuiltIn, ", worn.error());
    for (const auto& [track, animation] : {std::pair{0, "idle"}, std::pair{1, "normal"}})
        if (auto played = skeleton.setAnimation(track, animation, true); !played)
            report(std::string(kFailure) + "setupSkeletonBuiltIn, ", played.error());
    clickStop_ = false;
}

// Empty when there is no game or the player has no current story.
std::string StoryCharacterCustomization::storyId() const {
    return game_ != nullptr ? game_->currentPlayer.currentStoryId.value_or("") : std::string();
}

// Writes to the name field directly, so callers check that it exists first.
void StoryCharacterCustomization::chooseSuggestedName() {
    const std::string key = Utility::PLAYER_CHARACTER_PREFIX + storyId();
    // A built-in story plays without a game around it, and so without a stored character.
    Preferences* preferences = game_ != nullptr ? &game_->runtime().preferences() : nullptr;
    const std::optional<std::string> stored = preferences != nullptr && preferences->has(key)
                                                  ? std::optional<std::string>(preferences->getString(key))
                                                  : std::nullopt;
    const std::span<const std::string_view> names = suggestedNamesFor(storyId(), stored);
    // Both ends of the range are included, hence the minus one. The list must not be empty, or the
    // subtraction would wrap around to a huge index.
    std::uniform_int_distribution<std::size_t> draw(0, names.size() - 1);
    name->placeholder = std::string(names[draw(random_)]);
    placeholderChosen_ = true;
}

// Takes the typed name, or the suggestion if the field was left empty, and hands it over only if
// checkUsername finds no problem. Otherwise the message is shown and the picker stays open for
// another try.
void StoryCharacterCustomization::validateName() {
    playSfx(SFXList::SELECT_BOX);
    if (storyLineSerialized_.choices.empty()) return;
    // A field holding only spaces is not empty, so it is trimmed and checked and not replaced by
    // the suggestion.
    const bool isDefault = name->text.empty();
    const std::string chosen = isDefault ? name->placeholder : std::string(Utility::trimmedName(name->text));
    if (const std::optional<std::string> problem = Utility::checkUsername(chosen)) {
        errorNameMessage->get<Text>()->text = *problem;
        errorNameMessage->setActive(true);
        return;
    }
    errorNameMessage->setActive(false);
    if (storyLine_) {
        // The optional choices can be dereferenced because the served copy made from them was
        // found not to be empty above. The next node is read from the built-in line, as the copy
        // does not carry it.
        builtInManager->validateName(chosen, storyLine_->choices->front().nextNodeId);
        return;
    }
    const StoryChoiceSerialized& first = storyLineSerialized_.choices.front();
    manager->validateName(chosen, first.nextNodeId, first.input, isDefault);
}

namespace {

// Creates the label as a direct child of the button node, which is what lets other methods reach
// the button through the label's parent. A caller that changes the caption later passes labelText
// to get the pointer.
Button& addButton(Node& parent, std::string nodeName, RectLayout rect, Color colour, std::string label,
                  Text** labelText = nullptr) {
    Node& node = parent.addChild(std::move(nodeName));
    node.rect = rect;
    node.add<Image>(colour);
    Text& text = addText(node, "Label", RectLayout::fill(), 52, kInk);
    text.text = std::move(label);
    text.bold = true;
    if (labelText != nullptr) *labelText = &text;
    return node.add<Button>();
}

// A full-screen area that takes a tap anywhere it is not covered.
Node& addTapArea(Node& parent, std::string nodeName, std::function<void()> tapped) {
    Node& node = parent.addChild(std::move(nodeName));
    node.rect = RectLayout::fill();
    // Invisible, but it gives taps something to land on across the whole area.
    node.add<Image>(kClear);
    node.add<Button>(std::move(tapped));
    return node;
}

// Builds one of the two views the options alternate in. It starts hidden and is shown by
// setupCharacterChoice or swapViews.
Node& addCharacterView(Node& parent, std::string nodeName) {
    Node& view = parent.addChild(std::move(nodeName));
    // From the panel's top down to the character's feet, so that a whole character fits above them.
    view.rect = RectLayout::fill(0, 0, 0, 560);
    // Must stay the first child, as showEffectBeforeNextNode finds it by position.
    Node& effect = view.addChild("Effect");
    effect.rect = RectLayout::fill(160, 80, 160, 0);
    effect.add<Image>(kGlow).raycastTarget = false;
    effect.setActive(false);
    auto& animator = view.add<Animator>();
    for (const char* state :
         {"Character_Appear", "Character_Disappear", "Character_Appear_Left", "Character_Disappear_Right"})
        animator.addState(state, kViewAnimationSeconds);
    // The prefix matches both ways of leaving, so a view is switched off once it has gone, while
    // one that has just appeared stays on.
    animator.onEnd = [&view](const std::string& state) {
        if (state.starts_with("Character_Disappear")) view.setActive(false);
    };
    view.setActive(false);
    return view;
}

// Later children lie over earlier ones, so the order of adding decides what a tap reaches.
void buildOptionPicker(Node& panel, StoryCharacterCustomization& picker) {
    // Lies beneath everything else in the panel and gets the taps that miss the buttons.
    addTapArea(panel, "CharacterArea", [&picker] { picker.toggleUI(); });
    picker.itemsSerialized = {&addCharacterView(panel, "Character0"), &addCharacterView(panel, "Character1")};

    Node& text = panel.addChild("TextPanel");
    text.rect = RectLayout::spanX(0.04f, 0.96f, 1, 520, -40);
    text.rect.pivot = {0.5f, 1};
    text.add<Image>(kPanel);
    picker.textPanel = &text;
    picker.itemTitle = &addText(text, "Title", RectLayout::spanX(0.1f, 0.9f, 0, 90, 40), 60, kInk);
    picker.itemTitle->bold = true;
    picker.itemDescription = &addText(text, "Description", RectLayout::spanX(0.06f, 0.94f, 0, 180, 140), 44, kInk);
    const RectLayout validate = RectLayout::spanX(0.2f, 0.8f, 1, 130, -50);
    // This button and the paid one share a place and a handler; setupCharacterChoice keeps only
    // one of them visible.
    addButton(text, "Validate", validate, kAction, "", &picker.buttonText).addListener([&picker] {
        picker.validateChoice();
    });
    Button& paid = addButton(text, "GemsValidate", validate, kGems, "", &picker.gemsButtonText);
    paid.addListener([&picker] { picker.validateChoice(); });
    // The 200 left free on the right holds the price: 180 wide and set 20 in from the edge.
    picker.gemsButtonText->node().rect = RectLayout::fill(0, 0, 200, 0);
    picker.gemsPriceText =
        &addText(paid.node(), "Price", RectLayout::at({1, 0.5f}, {180, 110}, {-20, 0}, {1, 0.5f}), 52, kInk);
    picker.gemsPriceText->bold = true;
    paid.node().setActive(false);

    picker.previousButton =
        &addButton(panel, "Previous", RectLayout::at({0, 0.5f}, {140, 140}, {40, 0}, {0, 0.5f}), kAction, "<");
    picker.previousButton->addListener([&picker] { picker.previous(); });
    picker.nextButton =
        &addButton(panel, "Next", RectLayout::at({1, 0.5f}, {140, 140}, {-40, 0}, {1, 0.5f}), kAction, ">");
    picker.nextButton->addListener([&picker] { picker.next(); });

    // Added after the views, the text and the arrows but before the bar, so it covers the former
    // while the bar's back button can still be pressed.
    picker.tapButton = &addTapArea(panel, "TapButton", [&picker] { picker.toggleUI(); });
    picker.tapButton->setActive(false);

    Node& bar = panel.addChild("ChosenCharacterBar");
    bar.rect = RectLayout::spanX(0.04f, 0.96f, 1, 160, -80);
    bar.rect.pivot = {0.5f, 1};
    bar.add<Image>(kPanel);
    // Has to be the bar's first child, since validateChoice writes the picked text to child 0.
    addText(bar, "Text", RectLayout::fill(180, 0, 40, 0), 52, kInk).bold = true;
    addButton(bar, "BackButton", RectLayout::at({0, 0.5f}, {130, 130}, {20, 0}, {0, 0.5f}), kAction, "<")
        .addListener([&picker] { picker.backButtonAction(); });
    bar.setActive(false);
    picker.chosenCharacterBar = &bar;
}

// Builds the name form. The option views, arrows and bar are not made here, so the methods that
// browse options do not apply to this picker.
void buildNamePanel(Node& panel, StoryCharacterCustomization& picker) {
    panel.rect = RectLayout::spanX(0.04f, 0.96f, 1, 760, -40);
    panel.rect.pivot = {0.5f, 1};
    panel.add<Image>(kPanel);
    picker.itemDescription = &addText(panel, "Description", RectLayout::spanX(0.1f, 0.9f, 0, 90, 40), 60, kInk);
    picker.itemDescription->bold = true;
    Node& field = panel.addChild("NameField");
    field.rect = RectLayout::spanX(0.1f, 0.9f, 0, 120, 200);
    field.add<Image>(Color::rgb(0xFBF8F1));
    picker.name = &field.add<InputField>();
    picker.name->characterLimit = 15;
    Text& message = addText(panel, "Message", RectLayout::spanX(0.06f, 0.94f, 0, 80, 360), 40, kWarning);
    // The node is stored, not the text, because the message is shown and hidden as a whole;
    // validateName gets the text from it.
    picker.errorNameMessage = &message.node();
    picker.errorNameMessage->setActive(false);
    addButton(panel, "Validate", RectLayout::spanX(0.2f, 0.8f, 1, 130, -170), kAction, "Sign").addListener([&picker] {
        picker.validateName();
    });
}

}  // namespace

// Makes a hidden picker of one of the two kinds; an init shows it. The story players are not set
// here, so the caller has to assign the one that will be used before opening a line.
StoryCharacterCustomization& buildStoryPicker(Node& parent, bool forNames, std::mt19937& random, GameManager* game) {
    Node& panel = parent.addChild(forNames ? "NameCustomization" : "CharacterCustomization");
    // Below the story's header, whose exit button stays reachable.
    panel.rect = RectLayout::fill(0, kHeaderHeight, 0, 0);
    auto& picker = panel.add<StoryCharacterCustomization>(random, game);
    if (forNames)
        buildNamePanel(panel, picker);
    else
        buildOptionPicker(panel, picker);
    panel.setActive(false);
    return picker;
}

}  // namespace kav
