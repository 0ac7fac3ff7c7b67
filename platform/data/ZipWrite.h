#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <vector>

namespace kav {

struct ZipEntry {
    std::string name;  // '/'-separated; a name ending in '/' is a folder and its bytes are ignored
    std::string bytes = {};
    bool store = false;  // kept as is instead of deflated, for content that is compressed already
    // For tests that build hostile archives: rawName skips the name check, symlink marks the entry as a
    // link whose target is `bytes`.
    bool rawName = false;
    bool symlink = false;
};

// Writes `entries` in order into a new archive at `archive`, replacing any file there only when the whole
// archive was written; an empty list is an error. Names are checked with zipEntryNameProblem unless an entry asks
// otherwise. Entries carry a fixed time and Unix modes (0644 files, 0755 folders), so the same entries give the same
// bytes.
std::expected<void, std::string> writeZip(const std::filesystem::path& archive, const std::vector<ZipEntry>& entries);

}  // namespace kav
