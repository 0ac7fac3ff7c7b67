// Loading a chapter folder into memory: the document, backgrounds, music, still pictures and skeletons.
#include <algorithm>

#include "core/GameManager.h"
#include "core/utility/PreferenceKeys.h"
#include "platform/data/Files.h"
#include "platform/data/PictureDecoding.h"
#include "platform/data/SafePath.h"
#include "platform/data/SpriteCut.h"
#include "platform/log/Log.h"
#include "platform/shell/Runtime.h"
#include "story/BranchRule.h"
#include "story/ChapterDocumentReader.h"
#include "story/StageRules.h"
#include "story/StorySerializedManager.h"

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

bool hasPngExtension(const std::string& name) {
    if (name.size() < 4) return false;
    std::string extension = name.substr(name.size() - 4);
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return extension == ".png";
}

std::string withoutPng(const std::string& name) { return name.substr(0, name.size() - 4); }

// Names from the document become file names inside the chapter folder, never paths out of it.
bool plainNames(const std::vector<std::string>& names) {
    return std::ranges::all_of(names, [](const std::string& name) { return isSafePathSegment(name); });
}

}  // namespace

Routine StorySerializedManager::buildStoryFromPersistenceData(std::string folderName) {
    const std::filesystem::path folder = std::filesystem::path(ppath) / folderName;
    const auto fail = [&](std::string_view stage, std::string_view what) {
        Log::error(failureText(stage, what));
        buildDone = false;
        game_.displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
        game_.displayErrorPop(ErrorPop::SHOW, kContentError, ErrorPop::NO_RETRY, ErrorPop::DYNAMIC_RETRY, [this] {
            opening_ = scene().scheduler().start(retryDownloadingChapter(), "chapter retry");
        });
    };
    constexpr std::string_view kFirst =
        "Exception in StorySerializedManager class, method : buildStoryFromPersistenceData, first part,  ";
    constexpr std::string_view kSecond =
        "Exception in StorySerializedManager class, method : buildStoryFromPersistenceData, second part,  ";

    // Stage 1: the document, and every picture and music piece it names.
    if (!fileExists(folder / "source.json")) {
        fail(kFirst, "no source.json in " + folderName);
        co_await Wait::nextFrame();
        co_return;
    }
    auto document = readChapterDocumentFile(folder / "source.json");
    if (!document) {
        fail(kFirst, document.error());
        co_return;
    }
    storyData = std::move(*document);
    if (!storyData.bgSprites || !storyData.bgMusic || !storyData.genders) {
        fail(kFirst, "the document has no bgSprites, bgMusic or genders");
        co_return;
    }
    if (!plainNames(*storyData.bgSprites) || !plainNames(*storyData.bgMusic)) {
        fail(kFirst, "the document names a file outside the chapter folder");
        co_return;
    }
    if (!folderExists(folder / "ch") || !fileExists(folder / "ch" / "textures.atlas.txt")) {
        fail(kFirst, "the chapter has no ch/ folder or no ch/textures.atlas.txt");
        co_return;
    }
    countBg = static_cast<int>(storyData.bgSprites->size());
    countMusicBg = static_cast<int>(storyData.bgMusic->size());
    countCharacterTextures = 0;
    playerCharacterIdByGender.clear();
    for (const auto& [id, kind] : *storyData.genders) {
        if (!id.starts_with("player")) continue;
        if (std::ranges::none_of(playerCharacterIdByGender, [&](const auto& pair) { return pair.second == kind; }))
            playerCharacterIdByGender.emplace_back(id, kind);
    }
    playerCharacterId =
        playerCharacterIdByGender.size() == 1
            ? playerCharacterIdByGender[0].first
            : game_.runtime().preferences().getString(Utility::PLAYER_CHARACTER_ID_PREFIX + currentStoryId());
    backgroundsMap.clear();
    for (const std::string& name : *storyData.bgSprites)
        startRoutine(LoadTextureByWeb((folder / "bg" / (name + ".jpg")).string(), name, kNoPageSlot, kNotCharacterPage,
                                      kNotStaticCharacter));
    musicBackgroundsMap.clear();
    for (const std::string& name : *storyData.bgMusic)
        startRoutine(loadMusicAsync((folder / "m" / (name + ".mp3")).string(), name));
    if (folderExists(folder / "chs")) {
        staticImagesMap.emplace();
        for (const std::string& file : listFolder(folder / "chs"))
            if (file.find(".png") != std::string::npos)
                startRoutine(LoadTextureByWeb((folder / "chs" / file).string(), file.substr(0, file.find(".png")),
                                              kNoPageSlot, kNotCharacterPage, kStaticCharacter));
    }
    charactersMap.clear();
    std::vector<std::string> pageNames;
    for (const std::string& file : listFolder(folder / "ch"))
        if (hasPngExtension(file)) pageNames.push_back(file);
    characterTextures.assign(pageNames.size(), nullptr);
    countCharacterTextures = static_cast<int>(pageNames.size());
    damagedPage_.reset();
    for (std::size_t i = 0; i < pageNames.size(); ++i)
        startRoutine(LoadTextureByWeb((folder / "ch" / pageNames[i]).string(), withoutPng(pageNames[i]),
                                      static_cast<int>(i), kCharacterPage, kNotStaticCharacter));
    const std::optional<std::string> atlasText = readFile(folder / "ch" / "textures.atlas.txt");

    while (countCharacterTextures > 0) {
        Log::debug("---" + std::to_string(countCharacterTextures));
        co_await Wait::nextFrame();
    }

    // Stage 2: the characters' atlas and skeletons.
    if (damagedPage_) {
        fail(kSecond, *damagedPage_);
        co_return;
    }
    auto atlas = TextureAtlas::parse(atlasText.value_or(""));
    if (!atlas) {
        fail(kSecond, atlas.error());
        co_return;
    }
    TextureAtlas::PictureMap pages;
    for (std::size_t i = 0; i < pageNames.size(); ++i) pages.emplace(pageNames[i], characterTextures[i]);
    if (auto attached = atlas->attachPages(pages); !attached) {
        fail(kSecond, attached.error());
        co_return;
    }
    characterAtlas = std::make_shared<const TextureAtlas>(std::move(*atlas));
    for (const char* kind : {"male", "female", "kid"}) {
        const std::optional<std::string> text = readFile(folder / "ch" / (std::string(kind) + ".json"));
        if (!text) continue;
        auto skeleton = readSkeletonData(*text, *characterAtlas, kSkeletonShareOfScreen * node().canvasRect().height);
        if (!skeleton) {
            fail(kSecond, std::string(kind) + ".json: " + skeleton.error());
            co_return;
        }
        charactersMap[kind] = std::make_shared<const SkeletonData>(std::move(*skeleton));
    }
    game_.currentStoryChapterInfoProgress = {};
    game_.currentStoryReward = {};

    while (countBg > 0 || countMusicBg > 0) {
        Log::debug(std::to_string(countBg) + " and " + std::to_string(countMusicBg));
        co_await Wait::nextFrame();
    }

    // Stage 3: the skins that earlier choices pick.
    applyCharacterConditions();
    game_.displayLoadingScreen(Overlay::HIDE, Overlay::TRANSPARENT);
    Log::info("loading complete");
    buildDone = true;
}

void StorySerializedManager::applyCharacterConditions() {
    for (const StoryCharacterCondition& rule : storyData.storyCharacterConditions) {
        const bool holds = rule.condition && choicesRecord.contains(*rule.condition);
        const std::string& picked = holds ? rule.succeededConditionSkin : rule.failedConditionSkin;
        if (!rule.characterId || rule.characterId->find("player") != std::string::npos)
            playerCharacterCondition[rule.skin] = picked;
        else
            otherCharacterCondition[*rule.characterId + "_" + rule.skin] = picked;
    }
}

Routine StorySerializedManager::LoadTextureByWeb(std::string path, std::string texturName, int index,
                                                 bool isCharacterTexture, bool isStaticCharacters) {
    if (path.empty()) co_return;
    std::optional<std::filesystem::path> file;
    if (fileExists(path))
        file = path;
    else if (fileExists(jpeg(path)))
        file = jpeg(path);
    auto picture = file ? loadPicture(*file) : std::unexpected("path===>" + path);
    if (!picture) Log::error(picture.error());
    // Every request lowers its count, loaded or not, so the build never waits for a picture that cannot come.
    if (isCharacterTexture) {
        if (picture) {
            characterTextures[static_cast<std::size_t>(index)] = std::make_shared<const Picture>(std::move(*picture));
            Log::debug("character page " + texturName);
        } else {
            damagedPage_ = "the texture page " + texturName + " could not be read";
        }
        --countCharacterTextures;
    } else if (isStaticCharacters) {
        if (picture) {
            auto shared = std::make_shared<const Picture>(std::move(*picture));
            const Sprite::PixelRect crop = staticPictureCrop(shared->width);
            (*staticImagesMap)[texturName] = cutSpriteFromBottomLeft(shared, crop, {0.5f, 0.5f}, texturName);
        }
    } else {
        if (picture) {
            auto shared = std::make_shared<const Picture>(std::move(*picture));
            const Sprite::PixelRect crop = backgroundCrop(shared->width, shared->height);
            backgroundsMap[texturName] =
                BackGroundInfo{shared, cutSpriteFromBottomLeft(shared, crop, {0.5f, 0.5f}, texturName)};
        }
        --countBg;
    }
    co_await Wait::nextFrame();
}

Routine StorySerializedManager::loadMusicAsync(std::string path, std::string musicTitle) {
    Log::debug("musicBackgroundName===>" + musicTitle);
    auto clip = game_.runtime().audio().loadClip(path);
    if (clip)
        musicBackgroundsMap[musicTitle] = *clip;
    else
        Log::error(failureText("Exception in StorySerializedManager class, method : loadMusicAsync,  ", clip.error()));
    --countMusicBg;
    co_await Wait::nextFrame();
}

}  // namespace kav
