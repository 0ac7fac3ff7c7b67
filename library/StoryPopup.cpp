// The library's story popup and the chapter start behind its Play button.
#include "core/CloudScriptReply.h"
#include "core/GameFlags.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/utility/TextFormat.h"
#include "library/ChapterStart.h"
#include "library/NewLibraryManager.h"
#include "online/PlayFabManager.h"
#include "platform/data/Files.h"
#include "platform/log/Log.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "progression/MissingResourcesManager.h"

namespace kav {
namespace {

constexpr Color kCard = Color::rgb(0x1E1A2E);
constexpr Color kInk = Color::rgb(0xF4F1EA);
constexpr Color kPlay = Color::rgb(0x3FB56B);
constexpr Color kPlaceholderCover = Color::rgb(0x2C3E66);

}  // namespace

// Builds the popup once, hidden, with neutral contents; fillPopup and showGenderMark later write
// the story's own values into these views. Offsets run downwards from the card's top: the cover
// starts at 60 and is 640 high, so it ends at 700, and the episode line, the bar and the
// description follow at 730, 830 and 880. Moving one of them means moving those below it.
Node& buildStoryPopup(Node& panel) {
    Node& popup = panel.addChild("StoryPopup");
    popup.rect = RectLayout::fill();
    popup.sortingOrder = 50;
    popup.add<Image>(Color::rgb(0x000000, 160));
    Node& card = popup.addChild("Card");
    card.rect = RectLayout::spanX(0.06f, 0.94f, 0.5f, 1300);
    card.add<Image>(kCard);
    Node& cover = card.addChild("Cover");
    cover.rect = RectLayout::at({0.5f, 0}, {520, 640}, {0, 60}, {0.5f, 0});
    cover.add<Image>(kPlaceholderCover).preserveAspect = true;
    addText(cover, "Placeholder", RectLayout::fill(), 120, kInk).text = "\u2605";
    Node& gender = card.addChild("Gender");
    // Across the card from the close button.
    gender.rect = RectLayout::at({0, 0}, {120, 120}, {40, 40}, {0, 0});
    gender.add<Image>(Color::rgb(0xE2A93B));
    // showGenderMark finds this text by the child name "Symbol", so the two must be renamed
    // together.
    Text& symbol = addText(gender, "Symbol", RectLayout::fill(), 80, kInk);
    symbol.bold = true;
    Text& episode = addText(card, "Episode", RectLayout::spanX(0.08f, 0.92f, 0, 80, 730), 56, kInk);
    episode.bold = true;
    Node& track = card.addChild("Bar");
    track.rect = RectLayout::spanX(0.08f, 0.92f, 0, 28, 830);
    track.add<Image>(Color::rgb(0x2C3E66));
    Node& fill = track.addChild("Fill");
    fill.rect = RectLayout::fill();
    fill.add<Image>(Color::rgb(0xE2A93B)).fillAmount = 0;
    addText(card, "Description", RectLayout::spanX(0.08f, 0.92f, 0, 200, 880), 42, kInk);
    Node& play = card.addChild("Play");
    // The anchor is the card's bottom edge and the pivot the button's own, so the offset of -60
    // leaves 60 units below it. In the 1300 high card the button takes 1090 to 1240.
    play.rect = RectLayout::spanX(0.2f, 0.8f, 1, 150, -60);
    play.rect.pivot = {0.5f, 1};
    play.add<Image>(kPlay);
    Text& label = addText(play, "Label", RectLayout::fill(), 60, kInk);
    label.text = "Play";
    label.bold = true;
    // Sits inside the Play button at its right edge; fillPopup shows it only for a story that must
    // be paid.
    Node& ticket = play.addChild("Ticket");
    ticket.rect = RectLayout::at({1, 0.5f}, {90, 90}, {-30, 0}, {1, 0.5f});
    ticket.add<Image>(Color::rgb(0xE5484D));
    addText(ticket, "Glyph", RectLayout::fill(), 52, kInk).text = "T";
    // The manager is looked up at the tap instead of being captured, so the button does nothing
    // while there is no manager.
    play.add<Button>([] {
        if (NewLibraryManager::Instance != nullptr) NewLibraryManager::Instance->startChapter();
    });
    Node& close = card.addChild("Close");
    close.rect = RectLayout::at({1, 0}, {100, 100}, {-10, 10}, {1, 0});
    close.add<Image>(Color::rgb(0x1E1A2E));
    addText(close, "Cross", RectLayout::fill(), 56, kInk).text = "\u2715";
    close.add<Button>([] {
        if (NewLibraryManager::Instance != nullptr) NewLibraryManager::Instance->closePopup();
    });
    popup.setActive(false);
    return popup;
}

// Unlike openStoryInfo, this refuses a finished story as well as an unknown one and plays no
// sound.
void NewLibraryManager::openStoryInfoAfterLevlup(const std::string& storyId, bool afterLevelUp) {
    const StoryState* story = stateOf(game_.currentPlayer, storyId);
    if (story == nullptr || finished(*story)) return;
    fillPopup(*story);
    showGenderMark(storyId);
    // Set before the popup shows and kept until closePopup deletes it; set only here, so a popup
    // opened by openStoryInfo leaves the flag as it was.
    if (afterLevelUp) game_.addOrUpdateFlag(NEXT_CHAPTER_POP_OPEN, 1);
    storyPopup->setActive(true);
}

// Opens for finished stories too; an id the player has no state for is ignored before any sound
// plays or a view changes.
void NewLibraryManager::openStoryInfo(const std::string& storyId) {
    const StoryState* story = stateOf(game_.currentPlayer, storyId);
    if (story == nullptr) return;
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(SFXList::CHOOSE);
    fillPopup(*story);
    // The gender mark follows the story to continue when there is one, while the text, the cover
    // and popupStoryId still come from the story that was asked for.
    const std::string& shownId = story->storyIdToContinue.empty() ? story->storyId : story->storyIdToContinue;
    showGenderMark(shownId);
    genderIconImage->node().setActive(shownId.starts_with("STORY_A"));
    storyPopup->setActive(true);
}

// A story whose id begins "STORY_M" has a male lead; the others a female one.
void NewLibraryManager::showGenderMark(const std::string& storyId) {
    const bool male = storyId.starts_with("STORY_M");
    genderIconImage->color = male ? Color::rgb(0x7AC8FF) : Color::rgb(0xE2A93B);
    genderIconImage->node().child("Symbol")->get<Text>()->text = male ? "\u2642" : "\u2640";
}

// Writes each of its views on every call, since the same popup serves one story after another and
// would otherwise keep the previous story's cover or ticket.
void NewLibraryManager::fillPopup(const StoryState& story) {
    description->text = story.chapterData.description;
    // A finished story shows its chapter count, so the number stays within the chapters that
    // exist.
    progressText->text = "EPISODE " + std::to_string(finished(story) ? story.chapterCount : story.chapterId);
    // The bar counts the chapters already behind the player: at chapter 4 of 10 it is (4 - 1) / 10
    // = 0.3, and at chapter 1 it is empty. A count of zero gives an empty bar instead of a
    // division by zero.
    bar->fillAmount = story.chapterCount > 0
                          ? static_cast<float>(story.chapterId - 1) / static_cast<float>(story.chapterCount)
                          : 0.0f;
    // Ties the Play button to what is on show: startChapterAsync starts the story stored here.
    popupStoryId = story.storyId;
    startButtonText->text = "Play";
    ticketIcon->setActive(mustBePaid(story));
    const auto cover = game_.storyAvailableCovers.find(story.storyId);
    const bool placeholder = cover == game_.storyAvailableCovers.end();
    // The image gets a sprite object of its own, so it does not point into the game's cover map.
    chapterImage->sprite = placeholder ? nullptr : std::make_shared<const Sprite>(cover->second.sprite);
    // White when a cover is set, so that the placeholder's blue does not stay on the image from an
    // earlier story.
    chapterImage->color = placeholder ? kPlaceholderCover : Color::rgb(0xFFFFFF);
    coverPHIcon->setActive(placeholder);
}

void NewLibraryManager::closePopup() {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(SFXList::DELETE);
    storyPopup->setActive(false);
    // The popup a level-up opened has gone: a starter offer unlocked from now on shows at once.
    game_.deleteFlag(NEXT_CHAPTER_POP_OPEN);
    // Must come after the flag is deleted; the other way round it would run while the flag still
    // reports the popup as open.
    showDelayedStarterOffer();
}

void NewLibraryManager::startChapter() {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(SFXList::CHOOSE);
    // Returns at once; the start itself goes on in the routine, and the popup is not hidden here.
    startRoutine(startChapterAsync(), "chapter start");
}

Routine NewLibraryManager::startChapterAsync() {
    co_await startStoryChapter(game_, popupStoryId, ChapterStartStyle::Library);
}

}  // namespace kav
