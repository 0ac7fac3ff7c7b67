#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/BackGroundInfo.h"
#include "core/PrefabType.h"
#include "core/player/StoryState.h"
#include "platform/data/Sprite.h"
#include "platform/sched/Routine.h"

namespace kav {

class Behaviour;
class ChapterContent;
class Image;
class Runtime;
struct PlayerBean;

// The story covers and featured pictures: a disk cache in the data directory ("coverImages", "coverFeaturedImages",
// one folder a story) and the loaded sprites the library shows. Names from the backend are checked before they
// become paths.
class StoryCovers {
public:
    // The game manager's fields it reads and writes.
    struct Fields {
        const std::filesystem::path& folder;  // the data directory the cover caches sit in
        bool& downloadDone;                   // the latest download has ended
        Image* const& loadingBar;
        const PlayerBean& player;
        const PrefabType& shownPanel;
        // The library's four lists, whose first covers are fetched ahead.
        const std::vector<StoryState>& continuePlaying;
        const std::vector<StoryState>& newStories;
        const std::vector<StoryState>& completed;
        const std::vector<StoryState>& waitingForContent;
        std::map<std::string, BackGroundInfo>& availableCovers;
        std::map<std::string, BackGroundInfo>& featuredCovers;
        std::map<std::string, std::string>& coversLoadedOnDemand;
    };

    // The routines it starts belong to `owner`; `chapters` shows a download's progress.
    StoryCovers(Runtime& runtime, Behaviour& owner, ChapterContent& chapters, Fields fields)
        : runtime_(runtime), owner_(owner), chapters_(chapters), fields_(fields) {}

    Routine DownloadStoryCoverImage(std::string fileName, std::string link, std::string chapterFolderName,
                                    std::string coverType, int downloadIndex, int downloadTotal, bool failOnError);
    Routine downloadAllAvailableCoverStories();
    Routine downloadSingleAvailableCoverStory(StoryState storyState);
    Routine downloadLazyAvailableCoverStory(StoryState storyState, std::function<void()> action);
    Routine downloadAllAvailableCoverFeaturedStories();
    // Decodes a cached picture and keeps it with its sprite under `key`; a picture that does not decode is deleted,
    // so it is fetched again, and the library keeps its placeholder.
    void LoadStoryTexture(const std::filesystem::path& path, const std::string& texturName, const std::string& key,
                          std::map<std::string, BackGroundInfo>& mapResult, Sprite::PixelRect defaultRect);

private:
    Routine ensureStoryCover(const StoryState& storyState);
    std::optional<std::filesystem::path> cachedFile(const std::string& coverType, const std::string& storyId,
                                                    const std::string& fileName) const;

    Runtime& runtime_;
    Behaviour& owner_;
    ChapterContent& chapters_;
    Fields fields_;
};

}  // namespace kav
