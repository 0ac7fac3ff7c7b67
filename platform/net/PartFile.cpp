/*
 * Names the temporary file of a download and, once the result is in, renames it onto the target or
 * removes it.
 */
#include "platform/net/PartFile.h"

#include <system_error>

#include "platform/data/Files.h"

namespace kav::detail {

std::filesystem::path partFileFor(const std::filesystem::path& target) {
    std::filesystem::path part = target;
    // Appends to the file name itself: "a.zip" becomes "a.zip.part", where "/=" would add a path
    // component.
    part += ".part";
    return part;
}

HttpResult landPartFile(const std::filesystem::path& target, HttpResult result, bool wanted) {
    if (!result) return result;
    const std::filesystem::path part = partFileFor(target);
    if (!wanted) {
        removeFile(part);
        return result;
    }
    std::error_code error;
    std::filesystem::rename(part, target, error);
    if (!error) return result;
    // The target was not replaced, so the leftover part file goes too.
    removeFile(part);
    return std::unexpected(HttpError{HttpError::Kind::Transfer,
                                     "cannot move the download onto " + target.string() + ": " + error.message()});
}

}  // namespace kav::detail
