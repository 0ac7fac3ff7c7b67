// Loading a chapter folder into memory: the document, backgrounds, music, still pictures and skeletons.

#include "core/GameManager.h"
#include "core/utility/PreferenceKeys.h"
#include "platform/data/Files.h"
#include "platform/data/PictureDecoding.h"
#include "platform/data/SpriteCut.h"
#include "platform/log/Log.h"
#include "platform/sched/RoutineGroup.h"
#include "platform/shell/Runtime.h"
#include "story/ChapterLoadPlan.h"
#include "story/StageRules.h"
#include "story/StorySerializedManager.h"
#include "story/data/ChapterDocumentReader.h"

namespace kav {
namespace {

constexpr const char* kContentError = "The content could not be loaded! Please retry";
// Named values of LoadTextureByWeb's index and flags: a picture kept by name has no page slot.
constexpr int kNoPageSlot = -1;
constexpr bool kCharacterPage = true;
constexpr bool kNotCharacterPage = false;
constexpr bool kStaticCharacter = true;
constexpr bool kNotStaticCharacter = false;
// Skeleton files are made in picture pixels; a grown-up character stands about half the screen high.
constexpr float kSkeletonShareOfScreen = 0.00098f;

// Collects what the disk holds for planChapterLoad. The still pictures are listed only when "chs"
// exists, so a chapter without that folder leaves stillFiles at its default.
ChapterFolderListing listChapterFolder(const std::filesystem::path& folder) {
    ChapterFolderListing listing;
    listing.characterFolder = folderExists(folder / "ch");
    listing.atlas = fileExists(folder / "ch" / "textures.atlas.txt");
    listing.characterFiles = listFolder(folder / "ch");
    if (folderExists(folder / "chs")) listing.stillFiles = listFolder(folder / "chs");
    return listing;
}

}  // namespace

// Runs as a routine in three stages. A fault in the document, the plan, a texture page, the atlas
// or a skeleton ends the build through failBuild, while a missing background, still picture or
// music piece is just logged by its loader. buildDone turns true on the last line, after
// everything the build waits for is in place.
Routine StorySerializedManager::buildStoryFromPersistenceData(std::string folderName) {
    const std::filesystem::path folder = std::filesystem::path(ppath) / folderName;
    constexpr std::string_view kFirst =
        "Exception in StorySerializedManager class, method : buildStoryFromPersistenceData, first part,  ";
    constexpr std::string_view kSecond =
        "Exception in StorySerializedManager class, method : buildStoryFromPersistenceData, second part,  ";

    // Stage 1: the document, and every picture and music piece it names.
    if (!fileExists(folder / "source.json")) {
        failBuild(kFirst, "no source.json in " + folderName);
        co_await Wait::nextFrame();
        co_return;
    }
    auto document = readChapterDocumentFile(folder / "source.json");
    if (!document) {
        failBuild(kFirst, document.error());
        co_return;
    }
    // The document is moved into storyData before planning, because the plan and the later skin
    // rules both read it from there.
    storyData = std::move(*document);
    const auto plan = planChapterLoad(storyData, folder, listChapterFolder(folder));
    if (!plan) {
        failBuild(kFirst, plan.error());
        co_return;
    }
    // With exactly one player variant its id is used directly. With none or several, the id comes
    // from the preference that commitPlayerCharacter writes for this story.
    playerCharacterIdByGender = plan->playerVariants;
    playerCharacterId =
        playerCharacterIdByGender.size() == 1
            ? playerCharacterIdByGender[0].first
            : game_.runtime().preferences().getString(Utility::PLAYER_CHARACTER_ID_PREFIX + currentStoryId());
    // Two groups let the characters be put together as soon as their pages are in, while
    // backgrounds and music may still be loading.
    RoutineGroup pages(scene().scheduler(), "chapter load");
    RoutineGroup backgroundsAndMusic(scene().scheduler(), "chapter load");
    startLoads(*plan, pages, backgroundsAndMusic);
    // A missing atlas file is not an error here: the empty optional goes on to takeCharacters,
    // which parses it as empty text.
    const std::optional<std::string> atlasText = readFile(folder / "ch" / "textures.atlas.txt");
    // takeCharacters reads characterTextures and damagedPage_, which the page routines fill, so it
    // must not run before this wait ends.
    co_await whenAll(pages);

    // Stage 2: the characters' atlas and skeletons.
    if (const std::optional<std::string> fault = takeCharacters(folder, plan->pages, atlasText)) {
        failBuild(kSecond, *fault);
        co_return;
    }
    // Progress and reward belong to one chapter, so they start from zero here;
    // validateCharactereChoice later counts good answers in this progress.
    game_.currentStoryChapterInfoProgress = {};
    game_.currentStoryReward = {};
    co_await whenAll(backgroundsAndMusic);

    // Stage 3: the skins that earlier choices pick.
    applyCharacterConditions();
    game_.displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
    Log::info("loading complete");
    buildDone = true;
}

// The common way out of a failed build. The exact cause goes to the log and the player sees the
// general message, whose retry callback starts retryDownloadingChapter and keeps the routine in
// opening_. The caller still has to return by itself.
void StorySerializedManager::failBuild(std::string_view stage, std::string_view what) {
    Log::error(failureText(stage, what));
    buildDone = false;
    game_.displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
    game_.displayErrorPop(ErrorPop::SHOW, kContentError, ErrorPop::NO_RETRY, ErrorPop::DYNAMIC_RETRY,
                          [this] { opening_ = scene().scheduler().start(retryDownloadingChapter(), "chapter retry"); });
}

// The build waits for the texture pages, then for the backgrounds and music; still pictures are not waited for.
void StorySerializedManager::startLoads(const ChapterLoadPlan& plan, RoutineGroup& pages,
                                        RoutineGroup& backgroundsAndMusic) {
    // The maps are emptied before their loads start, so entries from an earlier chapter or attempt
    // don't mix with the new ones.
    backgroundsMap.clear();
    for (const ChapterFileLoad& load : plan.backgrounds)
        backgroundsAndMusic.start(
            LoadTextureByWeb(load.path.string(), load.name, kNoPageSlot, kNotCharacterPage, kNotStaticCharacter));
    musicBackgroundsMap.clear();
    for (const ChapterFileLoad& load : plan.music)
        backgroundsAndMusic.start(loadMusicAsync(load.path.string(), load.name));
    if (plan.stills) {
        // The map must exist before the routines start, since LoadTextureByWeb dereferences
        // staticImagesMap without checking it.
        staticImagesMap.emplace();
        for (const ChapterFileLoad& load : *plan.stills)
            startRoutine(
                LoadTextureByWeb(load.path.string(), load.name, kNoPageSlot, kNotCharacterPage, kStaticCharacter));
    }
    charactersMap.clear();
    // One null slot per page is made up front. Each load then writes to its own index, so the
    // order in which pages finish doesn't matter and the vector doesn't grow meanwhile.
    characterTextures.assign(plan.pages.size(), nullptr);
    // A fault left from an earlier attempt would make takeCharacters reject this one even if its
    // pages all load.
    damagedPage_.reset();
    for (std::size_t i = 0; i < plan.pages.size(); ++i)
        pages.start(LoadTextureByWeb(plan.pages[i].path.string(), plan.pages[i].name, static_cast<int>(i),
                                     kCharacterPage, kNotStaticCharacter));
}

// Returns the fault as text, or nullopt when the atlas and the skeletons found are ready. The
// order is fixed: pages are attached to the atlas before it is shared as const, and the skeletons
// are read against that atlas.
std::optional<std::string> StorySerializedManager::takeCharacters(const std::filesystem::path& folder,
                                                                  const std::vector<ChapterFileLoad>& pageLoads,
                                                                  const std::optional<std::string>& atlasText) {
    if (damagedPage_) return damagedPage_;
    auto atlas = TextureAtlas::parse(atlasText.value_or(""));
    if (!atlas) return atlas.error();
    TextureAtlas::PictureMap pages;
    // pageLoads and characterTextures share their indexes, as startLoads gave page i the slot i.
    // The atlas looks its pages up by file name, without the folder.
    for (std::size_t i = 0; i < pageLoads.size(); ++i)
        pages.emplace(pageLoads[i].path.filename().string(), characterTextures[i]);
    if (auto attached = atlas->attachPages(pages); !attached) return attached.error();
    characterAtlas = std::make_shared<const TextureAtlas>(std::move(*atlas));
    for (const char* kind : {"male", "female", "kid"}) {
        const std::optional<std::string> text = readFile(folder / "ch" / (std::string(kind) + ".json"));
        // A chapter need not have all three kinds, so an absent file is skipped; a file that is
        // there but can't be read as a skeleton fails the build.
        if (!text) continue;
        // The scale follows the canvas: a height of 1000 gives 0.98, and a height of 2000 gives
        // 1.96.
        auto skeleton = readSkeletonData(*text, *characterAtlas, kSkeletonShareOfScreen * node().canvasRect().height);
        if (!skeleton) return std::string(kind) + ".json: " + skeleton.error();
        charactersMap[kind] = std::make_shared<const SkeletonData>(std::move(*skeleton));
    }
    return std::nullopt;
}

// Picks one of two skins per rule from the choices recorded so far. It runs after the document is
// in storyData and before buildDone is set.
void StorySerializedManager::applyCharacterConditions() {
    for (const StoryCharacterCondition& rule : storyData.storyCharacterConditions) {
        // A rule without a condition counts as not held and takes the failed skin.
        const bool holds = rule.condition && choicesRecord.contains(*rule.condition);
        const std::string& picked = holds ? rule.succeededConditionSkin : rule.failedConditionSkin;
        // A rule with no character id, or with "player" anywhere in the id, is the player's and is
        // keyed by skin alone. Others add the id: character "anna" with skin "hair" gives
        // "anna_hair".
        if (!rule.characterId || rule.characterId->find("player") != std::string::npos)
            playerCharacterCondition[rule.skin] = picked;
        else
            otherCharacterCondition[*rule.characterId + "_" + rule.skin] = picked;
    }
}

// Loads one picture and files it by the two flags: a character page by index, a still picture or a
// background by name. The index matters for pages alone and must then be a valid slot of
// characterTextures.
Routine StorySerializedManager::LoadTextureByWeb(std::string path, std::string texturName, int index,
                                                 bool isCharacterTexture, bool isStaticCharacters) {
    if (path.empty()) co_return;
    std::optional<std::filesystem::path> file;
    // The path is tried as given first, then in the form jpeg() makes of it. If neither exists,
    // the missing path becomes the error text logged below.
    if (fileExists(path))
        file = path;
    else if (fileExists(jpeg(path)))
        file = jpeg(path);
    auto picture = file ? loadPicture(*file) : std::unexpected("path===>" + path);
    if (!picture) Log::error(picture.error());
    if (isCharacterTexture) {
        if (picture) {
            characterTextures[static_cast<std::size_t>(index)] = std::make_shared<const Picture>(std::move(*picture));
            Log::debug("character page " + texturName);
        } else {
            // Nothing is thrown from the routine; the fault waits here for takeCharacters. If
            // several pages fail, the last one to fail is the one named.
            damagedPage_ = "the texture page " + texturName + " could not be read";
        }
    } else if (isStaticCharacters) {
        if (picture) {
            auto shared = std::make_shared<const Picture>(std::move(*picture));
            const Sprite::PixelRect crop = staticPictureCrop(shared->width);
            (*staticImagesMap)[texturName] = cutSpriteFromBottomLeft(shared, crop, {0.5f, 0.5f}, texturName);
        }
    } else if (picture) {
        auto shared = std::make_shared<const Picture>(std::move(*picture));
        const Sprite::PixelRect crop = backgroundCrop(shared->width, shared->height);
        // The entry keeps the whole picture beside the sprite cut from it.
        backgroundsMap[texturName] =
            BackGroundInfo{shared, cutSpriteFromBottomLeft(shared, crop, {0.5f, 0.5f}, texturName)};
    }
    co_await Wait::nextFrame();
}

// A clip that can't be loaded is logged and gets no entry in the map, and the routine still
// finishes, so the build's wait is not held up.
Routine StorySerializedManager::loadMusicAsync(std::string path, std::string musicTitle) {
    Log::debug("musicBackgroundName===>" + musicTitle);
    auto clip = game_.runtime().audio().loadClip(path);
    if (clip)
        musicBackgroundsMap[musicTitle] = *clip;
    else
        Log::error(failureText("Exception in StorySerializedManager class, method : loadMusicAsync,  ", clip.error()));
    co_await Wait::nextFrame();
}

}  // namespace kav
