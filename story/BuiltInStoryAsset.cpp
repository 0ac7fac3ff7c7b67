/*
 * Turns a story folder into a StoryDataStorage that holds its pictures, clips and skeletons. The
 * story document is read first because it supplies the names that the later steps turn into file
 * paths. Backgrounds, music and characters then follow in that order, and the first failure ends
 * the load with an error text that starts with the path concerned. Clips go through the caller's
 * audio device, while pictures, the atlas and skeletons are held by shared pointers.
 */
#include "story/BuiltInStoryAsset.h"

#include <map>

#include "platform/data/Files.h"
#include "platform/data/PictureDecoding.h"
#include "platform/data/SafePath.h"
#include "platform/data/SpriteCut.h"
#include "platform/media/Audio.h"
#include "platform/media/SkeletonData.h"
#include "platform/media/TextureAtlas.h"
#include "story/StageRules.h"
#include "story/data/BuiltInStoryDocument.h"

namespace kav {
namespace {

namespace fs = std::filesystem;
using Problem = std::unexpected<std::string>;

// The error text carries the full path, so callers pass it on unchanged.
std::expected<Sprite, std::string> loadBackground(const fs::path& folder, const std::string& name) {
    const fs::path file = folder / "bg" / (name + ".jpg");
    auto picture = loadPicture(file);
    if (!picture) return Problem(file.string() + ": " + picture.error());
    // The picture moves into shared ownership before the cut, so its width and height are read
    // from the shared copy and not from the moved-from result.
    auto shared = std::make_shared<const Picture>(std::move(*picture));
    return cutSpriteFromBottomLeft(shared, backgroundCrop(shared->width, shared->height), {0.5f, 0.5f}, name);
}

// One atlas over every kind's pages, as the content tool draws them.
std::expected<std::shared_ptr<const TextureAtlas>, std::string> loadAtlas(const fs::path& characters) {
    const fs::path atlasFile = characters / "textures.atlas.txt";
    const std::optional<std::string> text = readFile(atlasFile);
    if (!text) return Problem(atlasFile.string() + ": cannot be read");
    auto atlas = TextureAtlas::parse(*text);
    if (!atlas) return Problem(atlasFile.string() + ": " + atlas.error());
    TextureAtlas::PictureMap pages;
    for (const AtlasPage& page : atlas->pages()) {
        // Page names come from the atlas text, so each is resolved against the character folder
        // first. A name that gives no path becomes an error here, and no picture is loaded for it.
        const auto file = safeChildPath(characters, page.name);
        auto picture = file ? loadPicture(*file) : std::unexpected("the page name is not a file name");
        if (!picture) return Problem((characters / page.name).string() + ": " + picture.error());
        pages.emplace(page.name, std::make_shared<const Picture>(std::move(*picture)));
    }
    // Pages are matched by the names used in the atlas text, so the map has to be complete before
    // this call.
    if (auto attached = atlas->attachPages(pages); !attached) return Problem(atlasFile.string() + ": " + attached.error());
    return std::make_shared<const TextureAtlas>(std::move(*atlas));
}

// Relies on characterKinds having an entry at the index of each character in the list.
std::expected<void, std::string> loadCharacters(const fs::path& folder, const BuiltInStoryDocument& document,
                                                StoryDataStorage& story, float skeletonScale) {
    // A story without characters returns before the atlas is touched, so it needs no "ch" folder.
    if (story.characterList.empty()) return {};
    auto atlas = loadAtlas(folder / "ch");
    if (!atlas) return Problem(atlas.error());
    std::map<std::string, std::shared_ptr<const SkeletonData>> kinds;
    for (std::size_t i = 0; i < story.characterList.size(); ++i) {
        const std::string& kind = document.characterKinds[i];
        // Characters of one kind share one skeleton: kinds a, b, a read two files, and the third
        // character gets the pointer stored for the first.
        if (!kinds.contains(kind)) {
            const fs::path file = folder / "ch" / (kind + ".json");
            const std::optional<std::string> text = readFile(file);
            if (!text) return Problem(file.string() + ": cannot be read");
            auto skeleton = readSkeletonData(*text, **atlas, skeletonScale);
            if (!skeleton) return Problem(file.string() + ": " + skeleton.error());
            kinds[kind] = std::make_shared<const SkeletonData>(std::move(*skeleton));
        }
        story.characterList[i].data = kinds[kind];
        story.characterList[i].atlas = *atlas;
    }
    return {};
}

}  // namespace

std::expected<StoryDataStorage, std::string> loadBuiltInStory(const fs::path& folder, AudioDevice& audio,
                                                              float skeletonScale) {
    const fs::path documentFile = folder / "story.json";
    const std::optional<std::string> text = readFile(documentFile);
    if (!text) return Problem(documentFile.string() + ": cannot be read");
    auto document = readBuiltInStoryDocument(*text);
    if (!document) return Problem(documentFile.string() + ": " + document.error());
    // Just the story member is moved out; the name lists and character kinds stay in the document
    // and are used below.
    StoryDataStorage story = std::move(document->story);
    // Sprites are appended in the order of the names, so the sprite at index 2 belongs to the
    // third name. Music below keeps the same rule.
    for (const std::string& name : document->backgroundNames) {
        auto sprite = loadBackground(folder, name);
        if (!sprite) return Problem(sprite.error());
        story.bgSprites.push_back(std::move(*sprite));
    }
    for (const std::string& name : document->musicNames) {
        const fs::path file = folder / "m" / (name + ".mp3");
        auto clip = audio.loadClip(file);
        if (!clip) return Problem(file.string() + ": " + clip.error());
        story.bgMusicList.push_back(*clip);
    }
    if (auto loaded = loadCharacters(folder, *document, story, skeletonScale); !loaded) return Problem(loaded.error());
    return story;
}

}  // namespace kav
