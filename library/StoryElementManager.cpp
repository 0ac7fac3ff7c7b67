/*
 * Fills a card for one fixed story and starts its next chapter from the Play button.
 * buildStoryCard makes the views and sets storyId; start then calls setup, which reads the
 * player's state of that story and chooses between Play and "Coming soon". A press goes through
 * startChapter and playStory to the shared startStoryChapter routine, with the Card style. The
 * views are not updated by a press here; setup has to run again to show a changed state.
 */
#include "library/StoryElementManager.h"

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "library/ChapterStart.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

constexpr Color kCard = Color::rgb(0x2C3E66);
constexpr Color kInk = Color::rgb(0xF4F1EA);

}  // namespace

void StoryElementManager::start() {
    ppath = game_.ppath.string();
    setup();
}

void StoryElementManager::setup() {
    const StoryState* story = stateOf(game_.currentPlayer, storyId);
    // A card whose story the player does not have shows nothing to play.
    if (story == nullptr) {
        playButton->interactable = false;
        return;
    }
    storyPosterImage->sprite.reset();
    descriptionText->text = story->chapterData.description;
    // A finished story's chapterId has moved past its last chapter, so the count is shown instead:
    // chapterId 6 of 5 reads "EPISODE 5", not 6.
    progressText->text = "EPISODE " + std::to_string(finished(*story) ? story->chapterCount : story->chapterId);
    // chapterId - 1 chapters are done: chapterId 3 of 5 fills 2/5, or 0.4, and chapterId 6 of 5
    // fills the bar. A story without chapters gets 0 rather than a division by zero.
    progressImage->fillAmount = story->chapterCount > 0
                                    ? static_cast<float>(story->chapterId - 1) / static_cast<float>(story->chapterCount)
                                    : 0.0f;
    const bool episodeLeft = story->chapterId - 1 < story->chapterCount;
    playButton->interactable = episodeLeft;
    playButton->node().get<Image>()->material = episodeLeft ? ImageMaterial::Normal : ImageMaterial::Grey;
    // Child 0 is the Play label, because buildStoryCard adds it to the button first; a child added
    // before it would be switched here in its place.
    playButton->node().child(0)->setActive(episodeLeft);
    ComingSnBtnText->setActive(!episodeLeft);
    // The ticket stands only for a chapter that can be played and must be paid, so "Coming soon"
    // never carries one.
    ticketIcon->setActive(episodeLeft && mustBePaid(*story));
    if (episodeLeft) playButtonText->text = "Play";
}

void StoryElementManager::playStory() {
    startRoutine(startStoryChapter(game_, storyId, ChapterStartStyle::Card), "card chapter");
}

void StoryElementManager::startChapter() {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(SFXList::CHOOSE);
    playStory();
}

void StoryElementManager::verifyUnlockingChapter() {
    // The qualifier is needed: inside the class the plain name finds this method, which takes no
    // arguments, and hides the free function.
    kav::verifyUnlockingChapter(game_, storyId, ChapterStartStyle::Card);
}

StoryElementManager& buildStoryCard(Node& parent, std::string storyId, GameManager& game) {
    Node& card = parent.addChild("StoryCard");
    card.rect = RectLayout::at({0.5f, 0.5f}, {700, 900});
    card.add<Image>(kCard);
    Node& poster = card.addChild("Poster");
    poster.rect = RectLayout::spanX(0.05f, 0.95f, 0, 440, 30);
    Image& posterImage = poster.add<Image>(Color::rgb(0x14203A));
    Text& episode = addText(card, "Episode", RectLayout::spanX(0.05f, 0.95f, 0, 70, 490), 52, kInk);
    episode.bold = true;
    Node& track = card.addChild("Progress");
    track.rect = RectLayout::spanX(0.05f, 0.95f, 0, 24, 570);
    track.add<Image>(Color::rgb(0x14203A));
    Node& fill = track.addChild("Fill");
    fill.rect = RectLayout::fill();
    Image& progress = fill.add<Image>(Color::rgb(0xE2A93B));
    Text& description = addText(card, "Description", RectLayout::spanX(0.05f, 0.95f, 0, 140, 610), 38, kInk);
    Node& play = card.addChild("Play");
    play.rect = RectLayout::spanX(0.15f, 0.85f, 1, 120, -30);
    play.rect.pivot = {0.5f, 1};
    play.add<Image>(Color::rgb(0x3FB56B));
    Text& label = addText(play, "Label", RectLayout::fill(), 52, kInk);
    label.bold = true;
    Node& ticket = play.addChild("Ticket");
    ticket.rect = RectLayout::at({1, 0.5f}, {80, 80}, {-24, 0}, {1, 0.5f});
    ticket.add<Image>(Color::rgb(0xE5484D));
    Text& soon = addText(play, "ComingSoon", RectLayout::fill(), 44, kInk);
    soon.text = "Coming soon";
    auto& manager = card.add<StoryElementManager>(game);
    manager.storyId = std::move(storyId);
    manager.storyPosterImage = &posterImage;
    manager.progressText = &episode;
    manager.progressImage = &progress;
    manager.descriptionText = &description;
    manager.playButtonText = &label;
    manager.ticketIcon = &ticket;
    manager.ComingSnBtnText = &soon.node();
    // The button holds a reference to the manager, which is a component of the card above it. The
    // views are all assigned before the manager is returned.
    manager.playButton = &play.add<Button>([&manager] { manager.startChapter(); });
    return manager;
}

}  // namespace kav
