// The library's handlers for its cover lists and featured carousel.
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "library/NewLibraryManager.h"

namespace kav {

void NewLibraryManager::openFeaturedStoryInfo(const std::string& storyId) {
    const auto& states = game_.currentPlayer.storiesState;
    if (!states) return;
    const auto story = states->find(storyId);
    // chapterId is the next chapter to play, so a story at chapterId 6 of 5 chapters has nothing
    // left and the tap ends here, before the sound.
    if (story == states->end() || story->second.chapterId > story->second.chapterCount) return;
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(SFXList::CHOOSE);
    // The false says that no level-up led to this popup.
    openStoryInfoAfterLevlup(storyId, false);
}

void NewLibraryManager::OnDragEnd() {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlaySfx(SFXList::SWIPE);
}

}  // namespace kav
