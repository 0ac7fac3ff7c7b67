/*
 * Runs the story test tool: one request brings the stories, each cover is then fetched into a
 * folder on disk and decoded, and at the end the whole list goes to the cover scroller. The
 * routine begun by start fills allStories, allStoryStates and allCovers; the popup and the list's
 * cells read them afterwards, the cells through Instance, coverOf and titleOf. Covers are loaded
 * before the list is shown because a cell asks for its cover when it is filled. A tapped cover
 * leads to showStoryPop, whose chapter buttons lead to showChapterPop.
 */
#include "library/testtool/TestStoriesManager.h"

#include <cassert>

#include "library/testtool/TestStoriesReply.h"
#include "library/testtool/TestStoryCoverScroller.h"
#include "platform/data/Files.h"
#include "platform/data/PictureDecoding.h"
#include "platform/data/SafePath.h"
#include "platform/data/SpriteCut.h"
#include "platform/log/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/shell/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace kav {
namespace {

constexpr const char* kCovers = "coverImages";
// In the picture's own pixels, counted from its bottom left corner, as cutSpriteFromBottomLeft
// takes it.
constexpr Sprite::PixelRect kCoverRect{0, 7, 741, 1017};
constexpr Color kButton = Color::rgb(0x6C4AB6);
constexpr Color kInk = Color::rgb(0xF4F1EA);
constexpr Color kNoCover = Color::rgb(0x3A3F58);
constexpr int kButtonsPerRow = 3;
constexpr Vec2 kButtonSize{380, 120};
constexpr float kButtonGap = 30;

// "cover.v2.png" gives "cover"; a name without a dot comes back whole, because find then returns
// npos and substr stops at the end.
std::string beforeFirstDot(const std::string& name) { return name.substr(0, name.find('.')); }

// Numbers start at 1 and places at 0, filled row by row. Chapter 5 has slot 4, so column 1 and row
// 1, and lies at x = 1 * (380 + 30) = 410 and y = 1 * (120 + 30) = 150.
void addChapterButton(Node& grid, int number, std::function<void()> tapped) {
    Node& button = grid.addChild("Chapter" + std::to_string(number));
    const int slot = number - 1;
    button.rect = RectLayout::at({0, 0}, kButtonSize,
                                 {static_cast<float>(slot % kButtonsPerRow) * (kButtonSize.x + kButtonGap),
                                  static_cast<float>(slot / kButtonsPerRow) * (kButtonSize.y + kButtonGap)},
                                 {0, 0});
    button.add<Image>(kButton);
    button.add<Button>(std::move(tapped));
    addText(button, "Label", RectLayout::fill(), 44, kInk).text = "Chapter " + std::to_string(number);
}

}  // namespace

TestStoriesManager* TestStoriesManager::Instance = nullptr;

TestStoriesManager::TestStoriesManager(Runtime& runtime, TestToolSettings settings, TestToolParts parts)
    : newStoryScroller(parts.newStoryScroller),
      globalScroll(parts.globalScroll),
      newStoryContainer(parts.newStoryContainer),
      storyPopup(parts.storyPopup),
      popImage(parts.popImage),
      gridContent(parts.gridContent),
      chapterLink(parts.chapterLink),
      status(parts.status),
      runtime_(runtime),
      settings_(std::move(settings)) {}

TestStoriesManager::~TestStoriesManager() {
    // Clears the pointer only when it is this object's, so destroying another instance cannot
    // unregister the current one.
    if (Instance == this) Instance = nullptr;
}

void TestStoriesManager::awake() {
    assert(Instance == nullptr && "one story test tool at a time");
    Instance = this;
}

void TestStoriesManager::start() { startRoutine(startTool(), "story test tool"); }

Routine TestStoriesManager::startTool() {
    // The game's own data folder, where the library caches its covers too.
    ppath = runtime_.dataDirectory() / "persistent";
    // The first word matters: startTool later tests for it to see whether fetchStories has
    // replaced the text with an error.
    status->text = "Fetching the test stories\u2026";
    co_await fetchStories();
    // The references into allStories are held across the waits; that works because nothing adds or
    // removes stories once fetchStories is done.
    for (const auto& [id, story] : allStories) {
        co_await fetchCover(id, story);
        // Runs whatever fetchCover did: with a file already cached, newly downloaded or absent. A
        // story without a cover stays in the list.
        loadCover(id, story);
        // Reading and decoding a cover happens in one go within a frame, so a frame passes between
        // covers to keep the screen alive.
        co_await Wait::nextFrame();
    }
    // No stories can mean a failed fetch or an empty answer. A failure has already put its own
    // message in the status, so the text still beginning with "Fetching" means the backend
    // answered with none.
    if (!allStories.empty()) {
        newStoryContainer->setActive(true);
        newStoryScroller->updateDataList(allStoryStates, true);
        status->node().setActive(false);
    } else if (status->text.starts_with("Fetching")) {
        status->text = "The backend has no test stories.";
    }
    // Set after a failure too: it says that the start is over, not that there are stories.
    IsLoaded = true;
}

Routine TestStoriesManager::fetchStories() {
    HttpCall call = runtime_.http().fetch(testStoriesRequest(settings_));
    co_await call.finished();
    auto stories = call.result() ? readTestStories(call.result()->body)
                                 : std::unexpected("the backend could not be reached: " + call.result().error().message);
    if (!stories) {
        Log::error("story test tool: " + stories.error());
        status->text = "The test stories could not be fetched: " + stories.error();
        co_return;
    }
    // The id is the key the reply lists the story under, not the storyId field inside it; covers,
    // titles and popups are looked up by that key.
    for (auto& [id, story] : *stories) {
        allStories[id] = std::move(story);
        // Only the id is filled in; the rest of the state keeps its defaults.
        StoryState state;
        state.storyId = id;
        allStoryStates.push_back(std::move(state));
    }
}

// Both parameters are copies, kept in the coroutine's own frame while it waits for the download.
Routine TestStoriesManager::fetchCover(std::string storyId, TestStory story) {
    // Both names come from the backend: neither may lead the delete and the write below out of the cache.
    if (!isSafePathSegment(storyId) || !isSafePathSegment(story.coverName)) {
        Log::warning("story test tool: refused a test story whose id or cover name is no plain file name");
        co_return;
    }
    const std::filesystem::path covers = ppath / kCovers;
    // Each folder is made before a path below it is formed, and a failure at either step leaves
    // `file` empty for the single check below.
    const auto folder = makeFolders(covers) ? safeChildPath(covers, storyId) : std::nullopt;
    const auto file = folder && makeFolders(*folder) ? safeChildPath(*folder, story.coverName) : std::nullopt;
    if (!file) {
        Log::warning("story test tool: no cache folder for the cover of " + storyId);
        co_return;
    }
    // The cache goes by name alone: a cover changed on the backend is fetched again only under a
    // new coverName. The test has to precede the clearing below, which would delete the cached
    // file.
    if (fileExists(*file)) co_return;
    // A story's folder holds only its current cover.
    for (const std::string& entry : listFolder(*folder)) removeTree(*folder / entry);
    DownloadRequest request;
    request.url = story.coverUrl;
    request.target = *file;
    HttpCall call = runtime_.http().download(std::move(request), {});
    co_await call.finished();
    if (!call.result())
        Log::warning("story test tool: the cover of " + storyId + " could not be fetched: " +
                     call.result().error().message);
}

void TestStoriesManager::loadCover(const std::string& storyId, const TestStory& story) {
    const auto file = safeJoin(ppath, {kCovers, storyId, story.coverName});
    if (!file || !fileExists(*file)) {
        Log::error("path===>" + (file ? file->string() : storyId + "/" + story.coverName));
        return;
    }
    auto picture = loadPicture(*file);
    if (!picture) {
        // Dropped, so the next start fetches it again.
        Log::warning("story test tool: a cached cover does not decode and is dropped: " + picture.error());
        removeFile(*file);
        return;
    }
    // Shared, because the stored entry holds the whole picture next to the sprite cut from it.
    auto texture = std::make_shared<const Picture>(std::move(*picture));
    allCovers[storyId] =
        BackGroundInfo{texture, cutSpriteFromBottomLeft(texture, kCoverRect, {0.5f, 0.5f}, beforeFirstDot(story.coverName))};
}

// The pointer leads into allCovers and is good only while that entry is unchanged; showStoryPop
// copies the sprite for its image.
const Sprite* TestStoriesManager::coverOf(const std::string& storyId) const {
    const auto found = allCovers.find(storyId);
    return found != allCovers.end() ? &found->second.sprite : nullptr;
}

std::string TestStoriesManager::titleOf(const std::string& storyId) const {
    const auto found = allStories.find(storyId);
    return found != allStories.end() && !found->second.title.empty() ? found->second.title : storyId;
}

void TestStoriesManager::showStoryPop(const std::string& storyID) {
    const auto story = allStories.find(storyID);
    if (story == allStories.end()) return;
    // Remembered for showChapterPop, which receives only a chapter index.
    currentStoryId = storyID;
    storyPopup->setActive(true);
    const Sprite* cover = coverOf(storyID);
    popImage->sprite = cover != nullptr ? std::make_shared<const Sprite>(*cover) : nullptr;
    popImage->color = cover != nullptr ? Color::rgb(0xFFFFFF) : kNoCover;
    chapterLink->text.clear();
    // A popup opened again lists its chapters once.
    gridContent->destroyChildren();
    // The loop counts from 1 for the labels and the handler subtracts 1 for the index, so "Chapter
    // 1" opens chapters[0].
    for (std::size_t i = 1; i <= story->second.chapters.size(); ++i)
        addChapterButton(*gridContent, static_cast<int>(i), [this, i] { showChapterPop(static_cast<int>(i) - 1); });
}

void TestStoriesManager::showChapterPop(int index) {
    const auto story = allStories.find(currentStoryId);
    // The sign is tested before the cast to size_t below, which would turn -1 into a huge index.
    if (story == allStories.end() || index < 0 || index >= static_cast<int>(story->second.chapters.size())) return;
    const ChapterData& chapter = story->second.chapters[static_cast<std::size_t>(index)];
    Log::info("fgfg " + chapter.downloadLink);
    chapterLink->text = "Chapter " + std::to_string(index + 1) + ": " + chapter.downloadLink;
}

void TestStoriesManager::closeStoryPop() {
    storyPopup->setActive(false);
    gridContent->destroyChildren();
}

}  // namespace kav
