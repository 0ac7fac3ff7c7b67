/*
 * Builds the whole content folder in a fixed sequence: output folders first, then chapters,
 * sounds, logo, reward and panel pictures, and the story covers last. Chapters are the one part
 * built in parallel; the remaining steps run one after another on the calling thread. Each step
 * hands back a std::expected, and the first error ends the build and goes unchanged to the caller.
 * Files written before that error stay on disk.
 */
#include "content/tool/ContentBuild.h"

#include <algorithm>
#include <future>
#include <iterator>
#include <memory>
#include <vector>

#include "content/tool/ChapterArchive.h"
#include "content/tool/GameLogo.h"
#include "content/tool/GoalArt.h"
#include "content/tool/EstateArt.h"
#include "content/tool/InvestmentArt.h"
#include "content/tool/MiningArt.h"
#include "content/tool/RewardArt.h"
#include "content/tool/ShopArt.h"
#include "content/tool/SoundEffects.h"
#include "content/tool/StoryCoverFiles.h"
#include "platform/data/Files.h"
#include "platform/data/Json.h"
#include "platform/data/SafePath.h"
#include "story/data/ChapterDocumentReader.h"

namespace kav {
namespace {

namespace fs = std::filesystem;

// The backend reads the prices and gifts of a chapter's choices from its document, unpacked.
std::expected<void, std::string> copyDocument(const fs::path& source, const fs::path& document) {
    // The error_code overload reports a failure as a value instead of throwing, and
    // overwrite_existing lets a repeated build replace the copy from the last one.
    std::error_code error;
    fs::copy_file(source, document, fs::copy_options::overwrite_existing, error);
    if (error) return std::unexpected(document.string() + ": cannot be written");
    return {};
}

// The picker lines of every chapter of a story, so that each chapter can show the looks picked in any other. An
// unreadable document is left to its chapter's build, which names it.
std::vector<PickerLine> storyPickers(const std::vector<fs::path>& sources) {
    std::vector<PickerLine> pickers;
    for (const fs::path& source : sources)
        if (const auto document = readChapterDocumentFile(source))
            std::ranges::move(pickerLinesOf(*document), std::back_inserter(pickers));
    return pickers;
}

// Chapters are independent of each other once their story's pickers are known, so they are built side by side;
// the first failure in folder order is reported, whatever finished first.
std::expected<void, std::string> buildChapters(const fs::path& stories, const fs::path& out) {
    // A future from std::async waits in its destructor, so the early return below still blocks
    // until the chapters already started have finished.
    std::vector<std::future<std::expected<void, std::string>>> builds;
    for (const std::string& story : listFolder(stories)) {
        // Filled completely before any build of this story starts, because each archive needs the
        // pickers of all its chapters. Chapter "3" of story "abc" gets the name "abc_3"; a folder
        // without source.json is passed over.
        std::vector<std::pair<fs::path, std::string>> chapters;  // source, archive name
        for (const std::string& chapter : listFolder(stories / story)) {
            const fs::path source = stories / story / chapter / "source.json";
            if (fileExists(source)) chapters.emplace_back(source, story + "_" + chapter);
        }
        std::vector<fs::path> sources;
        for (const auto& chapter : chapters) sources.push_back(chapter.first);
        // The tasks outlive this loop pass, so each holds its own share of the list. It is const,
        // so they can read it at the same time without a lock.
        const auto pickers = std::make_shared<const std::vector<PickerLine>>(storyPickers(sources));
        for (const auto& [source, name] : chapters) {
            if (auto copied = copyDocument(source, out / "documents" / (name + ".json")); !copied) return copied;
            // Source and archive are captured by value, since the chapters vector they come from
            // is gone when the next story begins.
            builds.push_back(std::async(std::launch::async, [source, archive = out / "chapters" / (name + ".zip"),
                                                             pickers] {
                return buildChapterArchive(source, archive, *pickers);
            }));
        }
    }
    // Starts as a success and takes only the first failure: if builds 2 and 5 fail, the error of 2
    // is returned. The loop still calls get() on every later future.
    std::expected<void, std::string> result;
    for (auto& build : builds) {
        auto built = build.get();
        if (result && !built) result = std::move(built);
    }
    return result;
}

// A missing member and one that is not text both give an empty string, so callers cannot tell the
// two apart.
std::string textMember(const Json& object, std::string_view name) {
    const Json* member = findMember(object, name);
    return member != nullptr && member->is_string() ? member->get<std::string>() : std::string();
}

std::expected<void, std::string> buildCovers(const fs::path& stories, const fs::path& catalogue, const fs::path& out) {
    // Puts the catalogue's path before the reason, for problems that lie in the catalogue itself.
    const auto fail = [&](const std::string& why) { return std::unexpected(catalogue.string() + ": " + why); };
    const std::optional<std::string> text = readFile(catalogue);
    if (!text) return fail("cannot be read");
    const auto json = parseJson(*text);
    if (!json) return fail(json.error());
    const Json* list = findMember(*json, "stories");
    if (list == nullptr || !list->is_array()) return fail("has no \"stories\" list");
    for (const Json& story : *list) {
        const std::string id = textMember(story, "storyId");
        const std::string cover = textMember(story, "coverName");
        const std::string featured = textMember(story, "featuredCoverName");
        // The id is joined to `stories` and the two cover names to `out`, so all three are checked
        // before a path is made from them. The title is not part of a path here and goes on
        // unchecked.
        if (!isSafePathSegment(id) || !isSafePathSegment(cover) || !isSafePathSegment(featured))
            return fail("story \"" + id + "\" needs a storyId, coverName and featuredCoverName that are file names");
        const auto colours = readStoryColours(stories / id, id);
        // Bypasses `fail`, which would put the catalogue's path on an error about the story's own
        // colours.
        if (!colours) return std::unexpected(colours.error());
        if (auto written = writeStoryCovers(id, textMember(story, "storyTitle"), *colours, out / "covers" / cover,
                                            out / "featured" / featured);
            !written)
            return written;
    }
    return {};
}

}  // namespace

std::expected<void, std::string> buildContent(const fs::path& stories, const fs::path& catalogue, const fs::path& out) {
    if (!folderExists(stories)) return std::unexpected(stories.string() + ": no such folder");
    // Made up front because copy_file does not create missing parent folders, so "documents" has
    // to exist before the first chapter is copied.
    for (const char* folder : {"chapters", "documents", "covers", "featured"}) {
        if (!makeFolders(out / folder)) return std::unexpected((out / folder).string() + ": cannot be made");
    }
    if (auto built = buildChapters(stories, out); !built) return built;
    if (auto written = writeSoundEffects(out / "sounds"); !written) return written;
    if (auto written = writeGameLogo(out / "logo.png"); !written) return written;
    // The card table lies beside the story catalogue.
    if (auto written = writeRewardPictures(catalogue.parent_path() / "cards.json", out / "rewards", out / "cards");
        !written)
        return written;
    if (auto written = writeShopPictures(out / "rewards"); !written) return written;
    if (auto written = writeGoalPictures(out / "rewards"); !written) return written;
    if (auto written = writeMiningPictures(out / "rewards"); !written) return written;
    if (auto written = writeEstatePictures(out / "rewards"); !written) return written;
    if (auto written = writeInvestmentPictures(out / "moneygames"); !written) return written;
    return buildCovers(stories, catalogue, out);
}

}  // namespace kav
