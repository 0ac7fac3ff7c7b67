/*
 * Connects content addresses with files in both directions. contentFile turns the relative part of
 * an address into a path below the root, and contentType picks the media type from that path's
 * extension. makeContentAddressesAbsolute works on the answer's JSON instead, putting the server's
 * base before each stored address it knows.
 */
#include "backend/ContentFiles.h"

#include "platform/data/Files.h"
#include "platform/data/SafePath.h"

namespace kav {
namespace {

constexpr std::string_view kContentPrefix = "/content/";

void makeAbsolute(Json& object, const char* member, const std::string& base) {
    if (!object.is_object()) return;
    const auto value = object.find(member);
    if (value == object.end() || !value->is_string()) return;
    const std::string& address = value->get_ref<const std::string&>();
    // An address without the prefix, such as one already made whole, stays as it is. The sum is a
    // new string, complete before the assignment replaces the text that address refers to.
    if (address.starts_with(kContentPrefix)) *value = base + address;
}

}  // namespace

std::optional<std::filesystem::path> contentFile(const std::filesystem::path& root, std::string_view relative) {
    std::filesystem::path file = root;
    // Takes one part per turn: "a/b.png" is checked as "a", then "b.png". An empty address skips
    // the loop and leaves the root itself, which is refused below because a folder is no regular
    // file.
    while (!relative.empty()) {
        const auto slash = relative.find('/');
        const std::string_view part = relative.substr(0, slash);
        if (!isSafePathSegment(part)) return std::nullopt;
        file /= std::string(part);
        relative = slash == std::string_view::npos ? std::string_view{} : relative.substr(slash + 1);
    }
    std::error_code error;
    // symlink_status does not follow a link in the last part, so a link is refused even when it
    // points to a file. With the error code passed in, a missing file gives nullopt and not an
    // exception.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error))) return std::nullopt;
    return file;
}

const char* contentType(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    if (extension == ".zip") return "application/zip";
    if (extension == ".png") return "image/png";
    if (extension == ".jpg" || extension == ".jpeg") return "image/jpeg";
    if (extension == ".mp3") return "audio/mpeg";
    return "application/octet-stream";
}

// Changes the JSON in place, so pass the answer's own copy; a stored record must keep its relative
// addresses.
void makeContentAddressesAbsolute(Json& playerResult, const std::string& base) {
    makeAbsolute(playerResult, "storyOnBoardingLink", base);
    if (auto stories = playerResult.find("storiesState"); stories != playerResult.end() && stories->is_object()) {
        for (auto& [id, story] : stories->items()) {
            makeAbsolute(story, "coverUrl", base);
            if (auto chapter = story.find("chapterData"); chapter != story.end())
                makeAbsolute(*chapter, "downloadLink", base);
        }
    }
    if (auto covers = playerResult.find("storiesFeaturedCover"); covers != playerResult.end() && covers->is_array())
        for (Json& cover : *covers) makeAbsolute(cover, "coverUrl", base);
}

}  // namespace kav
