/*
 * Wraps POSIX calls and std::filesystem so that callers get a result value where a file operation
 * fails. A write goes to a sibling temporary file, is flushed to disk and is then renamed over the
 * target. The folder check sends an empty probe file down that same path, so it tries the create,
 * sync and rename steps as well. Failed writes end in one log line that names the step, and no
 * state is kept between calls.
 */
#include "platform/data/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/log/Log.h"

namespace fs = std::filesystem;

namespace kav {
namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take only part of the bytes, say 4096 of 10000; the loop then drops those and
        // goes on with the remaining 5904.
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        // A signal arrived before anything was written, so the same bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Returns the step that failed, or nullptr; errno tells why.
const char* fillTemporary(int fd, std::string_view bytes, mode_t mode) {
    if (!writeAll(fd, bytes)) return "write";
    // The mode given to open is reduced by the umask and ignored for a file that already exists,
    // so the exact permissions are set here.
    if (::fchmod(fd, mode) != 0) return "chmod";
    // Must come before the rename: otherwise a power cut could leave the final name on data that
    // never reached the disk.
    if (::fsync(fd) != 0) return "fsync";
    return nullptr;
}

// Makes the rename itself survive a power cut. Best effort: the data is already safe in place.
void syncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool reportWriteFailure(const char* step, const fs::path& path, int error) {
    Log::error("writing " + path.string() + " failed at " + step + ": " +
               std::error_code(error, std::generic_category()).message());
    return false;
}

std::optional<fs::path> environmentPath(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return fs::path(value);
}

}  // namespace

bool fileExists(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool folderExists(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool makeFolders(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // Judged by what is there now, so a folder that already existed counts as success.
    return folderExists(path);
}

std::optional<std::string> unusableFolder(const fs::path& path) {
    if (!makeFolders(path)) return "the folder " + path.string() + " cannot be created";
    const fs::path probe = path / ".write-check";
    if (!writeFileAtomic(probe, "")) return "the folder " + path.string() + " cannot be written to";
    removeFile(probe);
    return std::nullopt;
}

bool removeFile(const fs::path& path) {
    std::error_code error;
    // Does not follow links, so a link is removed itself, even when it is dangling or points to a
    // folder.
    fs::file_type type = fs::symlink_status(path, error).type();
    // Tested before the error code, which may be set for a missing path too.
    if (type == fs::file_type::not_found) return true;
    if (error || type == fs::file_type::directory) return false;
    return fs::remove(path, error) && !error;
}

bool removeTree(const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

std::vector<std::string> listFolder(const fs::path& path) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    // Directory order is unspecified; sorting by bytes makes it repeatable, with "b10" before
    // "b9".
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> readFile(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    for (;;) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            ::close(fd);
            return std::nullopt;
        }
        // Zero marks the end of the file, so an empty file gives an empty string and not nullopt.
        if (count == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return bytes;
}

bool writeFileAtomic(const fs::path& path, std::string_view bytes, fs::perms permissions) {
    fs::path temporary = path;
    temporary += ".tmp";
    const auto mode = static_cast<mode_t>(permissions & fs::perms::mask);
    // O_NOFOLLOW: a link planted at the temporary name must not redirect the write.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0) return reportWriteFailure("open", temporary, errno);

    const char* failedStep = fillTemporary(fd, bytes, mode);
    // Saved at once, because close may overwrite errno.
    int error = errno;
    // close can report a delayed write error; an earlier failure keeps its own step and code.
    if (::close(fd) != 0 && failedStep == nullptr) {
        failedStep = "close";
        error = errno;
    }
    // Both names are in one folder, so the rename swaps the file in a single step. It runs only
    // after all earlier steps succeeded.
    if (failedStep == nullptr && ::rename(temporary.c_str(), path.c_str()) != 0) {
        failedStep = "rename";
        error = errno;
    }
    if (failedStep != nullptr) {
        ::unlink(temporary.c_str());
        return reportWriteFailure(failedStep, path, error);
    }
    syncFolder(path.parent_path());
    return true;
}

fs::path defaultDataDirectory() {
    // The XDG convention ignores a relative XDG_DATA_HOME.
    if (auto xdg = environmentPath("XDG_DATA_HOME"); xdg && xdg->is_absolute()) return *xdg / "kav";
    if (auto home = environmentPath("HOME")) return *home / ".local" / "share" / "kav";
    return fs::path(".") / "kav-data";
}

}  // namespace kav
