/*
 * Turns one chapter document into the list of files its archive holds, and writes that list as a
 * zip. The document is parsed, reduced to the names it uses and those names checked; then the
 * pictures, tunes and character files are made from them in memory. An error at any step ends the
 * work and travels back as text, so the zip is written after everything else has succeeded.
 */
#include "content/tool/ChapterArchive.h"

#include <array>
#include <string_view>

#include "content/tool/ChapterUsage.h"
#include "content/tool/CharacterRig.h"
#include "content/tool/ContentArt.h"
#include "content/tool/MusicComposer.h"
#include "content/tool/PictureEncoding.h"
#include "platform/data/Files.h"
#include "platform/data/SafePath.h"
#include "story/data/ChapterDocumentReader.h"

namespace kav {
namespace {

// Backgrounds are the largest files of an archive; this quality keeps them small and still clean.
constexpr int kBackgroundQuality = 80;
// A kind outside this list gets no skeleton, since addCharacterEntries looks up these names and no
// others.
constexpr std::array<std::string_view, 3> kSkeletonKinds{"male", "female", "kid"};

// Every name that becomes part of an entry name must be one plain file name.
std::expected<void, std::string> checkNames(const ChapterUsage& usage) {
    const auto check = [](const std::set<std::string>& names,
                          std::string_view what) -> std::expected<void, std::string> {
        for (const std::string& name : names)
            if (!isSafePathSegment(name))
                return std::unexpected(std::string(what) + " \"" + name + "\" is no file name");
        return {};
    };
    // The pairs hold pointers so that the sets are not copied. Character kinds need no check here,
    // because their file names come from kSkeletonKinds and not from the document's own text.
    for (const auto& [names, what] : {std::pair{&usage.backgrounds, "background"}, std::pair{&usage.music, "music"},
                                      std::pair{&usage.speakers, "staticCharacter"}}) {
        if (auto checked = check(*names, what); !checked) return checked;
    }
    return {};
}

void addCharacterEntries(const ChapterUsage& usage, std::vector<ZipEntry>& entries) {
    std::map<std::string, CharacterKindUsage> kinds;
    for (const std::string_view kind : kSkeletonKinds) {
        if (const auto found = usage.kinds.find(std::string(kind)); found != usage.kinds.end()) kinds.insert(*found);
    }
    // With no kind in use the atlas text is empty, and its entry is still added.
    const CharacterFiles files = buildCharacters(kinds);
    entries.push_back({"ch/textures.atlas.txt", files.atlasText});
    for (const CharacterPage& page : files.pages)
        entries.push_back({"ch/" + page.fileName, encodePng(page.picture), true});
    for (const auto& [kind, skeleton] : files.skeletons) entries.push_back({"ch/" + kind + ".json", skeleton});
}

}  // namespace

std::expected<std::vector<ZipEntry>, std::string> chapterEntries(const std::filesystem::path& sourceFile,
                                                                 std::span<const PickerLine> storyPickers) {
    // Puts the source path before the reason, so a failed tune reads as path, then music "name",
    // then the composer's message.
    const auto fail = [&](const std::string& why) { return std::unexpected(sourceFile.string() + ": " + why); };
    const std::optional<std::string> source = readFile(sourceFile);
    if (!source) return fail("cannot be read");
    const auto document = readChapterDocument(*source);
    if (!document) return fail(document.error());
    const ChapterUsage usage = chapterUsageOf(*document, storyPickers);
    // Has to come before the entries, which paste these names into paths such as "bg/" + name +
    // ".jpg".
    if (auto checked = checkNames(usage); !checked) return fail(checked.error());

    std::vector<ZipEntry> entries{{"source.json", *source}};
    for (const std::string& name : usage.backgrounds)
        entries.push_back({"bg/" + name + ".jpg", encodeJpeg(drawBackground(name), kBackgroundQuality), true});
    // Composing is the one step of building the entries that reports failure; a single bad tune
    // gives up the whole chapter.
    for (const std::string& name : usage.music) {
        auto music = composeMusic(name);
        if (!music) return fail("music \"" + name + "\": " + music.error());
        entries.push_back({"m/" + name + ".mp3", std::move(*music), true});
    }
    for (const std::string& name : usage.speakers)
        entries.push_back({"chs/" + name + ".png", encodePng(drawSpeaker(name)), true});
    addCharacterEntries(usage, entries);
    return entries;
}

std::expected<void, std::string> buildChapterArchive(const std::filesystem::path& sourceFile,
                                                     const std::filesystem::path& archive,
                                                     std::span<const PickerLine> storyPickers) {
    auto entries = chapterEntries(sourceFile, storyPickers);
    // The message already starts with the source path, so it goes on unchanged; a failed write
    // gets the archive's path instead.
    if (!entries) return std::unexpected(entries.error());
    if (auto written = writeZip(archive, *entries); !written)
        return std::unexpected(archive.string() + ": " + written.error());
    return {};
}

}  // namespace kav
