/*
 * Keeps cover pictures on disk and turns them into sprites in two maps keyed by story id.
 * cachedFile builds the paths, DownloadStoryCoverImage fetches a missing file, and
 * LoadStoryTexture decodes, cuts and stores the picture. The library batch starts one routine per
 * cover, so those downloads overlap, while the featured batch waits for each picture in turn and
 * moves the loading bar. Results are written through references to the game manager's fields,
 * which must outlive the routines.
 */
#include "core/StoryCovers.h"

#include <set>
#include <stdexcept>

#include "core/ChapterContent.h"
#include "core/player/PlayerBean.h"
#include "platform/data/Files.h"
#include "platform/data/PictureDecoding.h"
#include "platform/data/SafePath.h"
#include "platform/data/SpriteCut.h"
#include "platform/log/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Behaviour.h"
#include "platform/ui/Image.h"

namespace kav {
namespace {

constexpr const char* kCovers = "coverImages";
constexpr const char* kFeatured = "coverFeaturedImages";
// The cut rectangles are in pixels, measured from the bottom left. The wide ones apply to pictures
// more than kWidePicture pixels wide, so a width of exactly 1000 still gets the caller's default.
constexpr Sprite::PixelRect kCoverRect{4, 0, 369, 504};
constexpr Sprite::PixelRect kWideCoverRect{0, 7, 741, 1017};
constexpr Sprite::PixelRect kFeaturedRect{0, 0, 509, 427};
constexpr Sprite::PixelRect kWideFeaturedRect{0, 0, 1016, 852};
constexpr int kWidePicture = 1000;
constexpr std::size_t kCoversFetchedPerList = 4;

// "forest.v2.png" gives "forest"; a name without a dot comes back whole, since find then returns
// npos.
std::string beforeFirstDot(const std::string& name) { return name.substr(0, name.find('.')); }

}  // namespace

std::optional<std::filesystem::path> StoryCovers::cachedFile(const std::string& coverType, const std::string& storyId,
                                                             const std::string& fileName) const {
    // The story id and the file name both come from the backend and each must be one plain path
    // segment, so the result stays below the cover folder. Callers treat nullopt as "skip this
    // picture".
    if (!isSafePathSegment(storyId) || !isSafePathSegment(fileName)) {
        Log::warning("refused a cover name that is no plain file name");
        return std::nullopt;
    }
    return fields_.folder / coverType / storyId / fileName;
}

// The strings are taken by value because the routine suspends during the download and a reference
// could outlive the caller's string.
Routine StoryCovers::DownloadStoryCoverImage(std::string fileName, std::string link, std::string chapterFolderName,
                                             std::string coverType, int downloadIndex, int downloadTotal,
                                             bool failOnError) {
    const auto target = cachedFile(coverType, chapterFolderName, fileName);
    if (!target) co_return;
    // The folder is emptied before the download starts, so a failed download leaves the story with
    // no cached cover and the next request fetches it again.
    const std::filesystem::path folder = target->parent_path();
    if (!makeFolders(folder)) co_return;
    // A story keeps only its newest cover.
    for (const std::string& entry : listFolder(folder)) removeTree(folder / entry);
    Log::debug("downloading story file");
    auto progress = std::make_shared<ChapterContent::Progress>();
    DownloadRequest request;
    request.url = link;
    request.target = *target;
    // This turns true after a failure too: it marks a download that has ended, not one that
    // succeeded.
    fields_.downloadDone = false;
    HttpCall call = runtime_.http().download(std::move(request), [progress](float p) { progress->value = p; });
    // A total of -1 means a background fetch that shows no progress. Otherwise the progress
    // routine shares the value the download callback writes, and the shared pointer keeps it alive
    // for whichever of the two ends last.
    if (downloadTotal != -1)
        owner_.startRoutine(chapters_.showProgress(progress, 1, downloadIndex, downloadTotal), "cover progress");
    co_await call.finished();
    fields_.downloadDone = true;
    if (call.result()) {
        Log::debug("download done");
        co_return;
    }
    const std::string error = call.result().error().message;
    Log::warning("onError: " + error);
    // Callers that pass false go on after a failure and find the file missing in LoadStoryTexture,
    // which only logs it.
    if (failOnError)
        throw std::runtime_error("onError DownloadStoryCoverImage : fileName: " + fileName + ",chapterFolderName: " +
                                 chapterFolderName + ",coverType: " + coverType + ",error: " + error);
}

void StoryCovers::LoadStoryTexture(const std::filesystem::path& path, const std::string& texturName,
                                   const std::string& key, std::map<std::string, BackGroundInfo>& mapResult,
                                   Sprite::PixelRect defaultRect) {
    if (path.empty()) return;
    if (!fileExists(path)) {
        Log::warning("path===>" + path.filename().string() + " is not cached");
        return;
    }
    auto picture = loadPicture(path);
    if (!picture) {
        Log::warning("a cached cover does not decode and is dropped: " + picture.error());
        removeFile(path);
        return;
    }
    Sprite::PixelRect rect = defaultRect;
    // A featured picture 1016 pixels wide is cut to 1016 by 852 instead of the default 509 by 427;
    // the cache folder's name in the path tells the two kinds apart.
    if (picture->width > kWidePicture) {
        const std::string where = path.string();
        if (where.find("Featured") != std::string::npos)
            rect = kWideFeaturedRect;
        else if (where.find(kCovers) != std::string::npos)
            rect = kWideCoverRect;
    }
    // The map entry and its sprite share one decoded picture, so the pixels are held once. An
    // entry already under this key is replaced.
    auto texture = std::make_shared<const Picture>(std::move(*picture));
    mapResult[key] = BackGroundInfo{texture, cutSpriteFromBottomLeft(texture, rect, {0.5f, 0.5f}, texturName)};
}

// The story is taken by reference, which holds only because both callers await this routine and
// keep their own copy in their frame meanwhile. If the download throws, the load below is not
// reached.
Routine StoryCovers::ensureStoryCover(const StoryState& story) {
    const auto path = cachedFile(kCovers, story.storyId, story.coverName);
    if (!path) co_return;
    if (!fileExists(*path))
        co_await DownloadStoryCoverImage(story.coverName, story.coverUrl, story.storyId, kCovers, 0, -1, true);
    LoadStoryTexture(*path, beforeFirstDot(story.coverName), story.storyId, fields_.availableCovers, kCoverRect);
}

Routine StoryCovers::downloadSingleAvailableCoverStory(StoryState storyState) { co_await ensureStoryCover(storyState); }

Routine StoryCovers::downloadLazyAvailableCoverStory(StoryState storyState, std::function<void()> action) {
    co_await ensureStoryCover(storyState);
    fields_.coversLoadedOnDemand[storyState.storyId] = storyState.storyId;
    // The player may have left the library during the download, so the action runs only if that
    // panel is still the one shown.
    if (action && fields_.shownPanel == PrefabType::LIBRARY) action();
}

Routine StoryCovers::downloadAllAvailableCoverStories() {
    if (!fields_.player.storiesState) {
        co_await Wait::nextFrame();
        co_return;
    }
    // Featured stories are skipped below because the featured batch loads their ordinary covers as
    // well.
    std::set<std::string> featured;
    for (const CoverFeaturedStoryInfo& cover : fields_.player.storiesFeaturedCover) featured.insert(cover.storyId);
    for (const auto* list :
         {&fields_.continuePlaying, &fields_.newStories, &fields_.completed, &fields_.waitingForContent}) {
        // With four lists, at most 16 routines start here. Stories skipped as featured or without
        // a cover name still use up one of their list's four places.
        for (std::size_t i = 0; i < list->size() && i < kCoversFetchedPerList; ++i) {
            const StoryState& story = (*list)[i];
            if (featured.contains(story.storyId) || story.coverName.empty()) continue;
            owner_.startRoutine(downloadSingleAvailableCoverStory(story), "story cover");
        }
    }
    co_await Wait::nextFrame();
}

Routine StoryCovers::downloadAllAvailableCoverFeaturedStories() {
    const auto& covers = fields_.player.storiesFeaturedCover;
    const auto& stories = fields_.player.storiesState;
    if (covers.empty() || !stories) co_return;
    const int total = static_cast<int>(covers.size());
    int index = 0;
    fields_.loadingBar->fillAmount = 0;
    // A copy: the record may change while the pictures download.
    const std::vector<CoverFeaturedStoryInfo> featured = covers;
    for (const CoverFeaturedStoryInfo& cover : featured) {
        const auto story = stories->find(cover.storyId);
        if (story == stories->end() || cover.coverName.empty()) continue;
        // Copied because the iterator should not be relied on once the downloads below have
        // suspended this routine.
        const StoryState state = story->second;
        if (const auto picture = cachedFile(kFeatured, cover.storyId, cover.coverName)) {
            // A picture already cached adds its share to the bar directly, 0.25 each with four
            // featured covers; a downloaded one reports through the progress routine with its
            // index and the same total.
            if (!fileExists(*picture))
                co_await DownloadStoryCoverImage(cover.coverName, cover.coverUrl, cover.storyId, kFeatured, index,
                                                 total, false);
            else
                fields_.loadingBar->fillAmount += 1.0f / static_cast<float>(total);
            LoadStoryTexture(*picture, beforeFirstDot(cover.coverName), cover.storyId, fields_.featuredCovers,
                             kFeaturedRect);
        }
        // The ordinary cover is fetched without progress, so it does not move the bar.
        if (const auto storyCover = cachedFile(kCovers, cover.storyId, state.coverName)) {
            if (!fileExists(*storyCover))
                co_await DownloadStoryCoverImage(state.coverName, state.coverUrl, cover.storyId, kCovers, 0, -1, false);
            LoadStoryTexture(*storyCover, beforeFirstDot(state.coverName), cover.storyId, fields_.availableCovers,
                             kCoverRect);
        }
        ++index;
    }
}

}  // namespace kav
