#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/BackGroundInfo.h"
#include "platform/data/Sprite.h"
#include "platform/sched/Routine.h"

namespace kav {

class GameManager;
struct StoryState;

// The story covers and featured pictures: a disk cache in the data directory ("coverImages", "coverFeaturedImages",
// one folder a story) and the loaded sprites the library shows. Names from the backend are checked before they
// become paths.
class StoryCovers {
public:
    explicit StoryCovers(GameManager& game) : game_(game) {}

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

    GameManager& game_;
};

}  // namespace kav
