#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

// File helpers that report failure as a value and never throw.

bool fileExists(const std::filesystem::path& path);    // a regular file, following symlinks
bool folderExists(const std::filesystem::path& path);  // a directory, following symlinks
bool makeFolders(const std::filesystem::path& path);   // true when the folder exists afterwards
// Makes the folder when missing and tries a write in it: why it cannot be used, or none.
std::optional<std::string> unusableFolder(const std::filesystem::path& path);
bool removeFile(const std::filesystem::path& path);    // true when nothing is left there; refuses folders
bool removeTree(const std::filesystem::path& path);    // true when nothing is left there
std::vector<std::string> listFolder(const std::filesystem::path& path);  // entry names, sorted; empty on error
std::optional<std::string> readFile(const std::filesystem::path& path);

// Replaces `path` whole or not at all: writes "<path>.tmp" in the same folder, syncs it, gives it
// `permissions` and renames it over `path`. On failure the old file is left as it was.
// Two writers of the same path at once are not supported.
bool writeFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                     std::filesystem::perms permissions = std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::owner_write);

// $XDG_DATA_HOME/kav, else $HOME/.local/share/kav, else ./kav-data.
std::filesystem::path defaultDataDirectory();

}  // namespace kav
