/*
 * Turns a story document into the finished folder of a built-in story. The document is read and
 * parsed, then backgrounds, music and characters are produced in memory as pairs of path and
 * bytes, and writing starts only after all of them exist. A bad document or tune therefore leaves
 * the output folder untouched. Failures travel up as text that starts with the path concerned.
 */
#include "content/tool/BuiltInStoryFiles.h"

#include <map>
#include <set>

#include "content/tool/CharacterRig.h"
#include "content/tool/ContentArt.h"
#include "content/tool/MusicComposer.h"
#include "content/tool/PictureEncoding.h"
#include "platform/data/Files.h"
#include "story/data/BuiltInStoryDocument.h"

namespace kav {
namespace {

namespace fs = std::filesystem;

constexpr int kBackgroundQuality = 80;
constexpr const char* kDefaultOutfit = "Outfits/Outfit_Default";

// What each kind's skeleton must hold for the lines of its characters and the pickers.
std::map<std::string, CharacterKindUsage> kindsOf(const BuiltInStoryDocument& document) {
    std::map<std::string, CharacterKindUsage> kinds;
    // characterKinds runs parallel to characterList: index i means the same character in both, and
    // index 0 is the player. The list must be at least as long as the kinds, since it is indexed
    // without a check.
    for (std::size_t i = 0; i < document.characterKinds.size(); ++i) {
        // Characters of the same kind share one entry, so their skins and animations add up in a
        // single skeleton.
        CharacterKindUsage& usage = kinds[document.characterKinds[i]];
        usage.animations.insert({"Idle", "idle", "normal", "smile"});
        // Each look is drawn from its skin's name, so every character wears one named after it.
        if (i != 0) usage.skins.insert(document.story.characterList[i].name);
    }
    if (document.characterKinds.empty()) return kinds;
    // This reference stays valid through the insertions below, because a std::map does not move
    // its elements.
    CharacterKindUsage& player = kinds[document.characterKinds.front()];
    player.skins.insert(kDefaultOutfit);
    for (const StoryNode& node : document.story.StoryNodes) {
        for (const StoryLine& line : node.lines) {
            // In face and outfit lines the id of a choice doubles as the name of the skin it puts
            // on the player.
            const bool picker = line.type == StoryLineType::FACE || line.type == StoryLineType::OUTFIT;
            if (picker && line.choices)
                for (const StoryChoice& choice : *line.choices) player.skins.insert(choice.id);
            // A line may have no matching character, for example a negative id; the range check
            // keeps such ids from indexing outside the kinds.
            if (line.characterId >= 0 && line.characterId < static_cast<int>(document.characterKinds.size()) &&
                !line.expression.empty())
                kinds[document.characterKinds[static_cast<std::size_t>(line.characterId)]].animations.insert(
                    line.expression);
        }
    }
    return kinds;
}

std::expected<void, std::string> write(const fs::path& file, std::string_view bytes) {
    if (!makeFolders(file.parent_path()) || !writeFileAtomic(file, bytes))
        return std::unexpected(file.string() + ": cannot be written");
    return {};
}

}  // namespace

std::expected<void, std::string> buildBuiltInStoryFiles(const fs::path& document, const fs::path& out) {
    const std::optional<std::string> text = readFile(document);
    if (!text) return std::unexpected(document.string() + ": cannot be read");
    auto story = readBuiltInStoryDocument(*text);
    if (!story) return std::unexpected(document.string() + ": " + story.error());
    // The document goes out as the very text that was read, not as a re-encoding of the parsed
    // story.
    std::vector<std::pair<fs::path, std::string>> files{{out / "story.json", *text}};
    for (const std::string& name : story->backgroundNames)
        files.emplace_back(out / "bg" / (name + ".jpg"), encodeJpeg(drawBackground(name), kBackgroundQuality));
    for (const std::string& name : story->musicNames) {
        auto music = composeMusic(name);
        if (!music) return std::unexpected(document.string() + ": music \"" + name + "\": " + music.error());
        files.emplace_back(out / "m" / (name + ".mp3"), std::move(*music));
    }
    if (!story->characterKinds.empty()) {
        const CharacterFiles characters = buildCharacters(kindsOf(*story));
        files.emplace_back(out / "ch" / "textures.atlas.txt", characters.atlasText);
        for (const CharacterPage& page : characters.pages)
            files.emplace_back(out / "ch" / page.fileName, encodePng(page.picture));
        for (const auto& [kind, skeleton] : characters.skeletons)
            files.emplace_back(out / "ch" / (kind + ".json"), skeleton);
    }
    // Stops at the first file that fails; files written before it stay in the folder.
    for (const auto& [file, bytes] : files)
        if (auto written = write(file, bytes); !written) return written;
    return {};
}

}  // namespace kav
