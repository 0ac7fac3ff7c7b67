#include "platform/data/ZipExtract.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>  // also renameat2
#include <cstdlib>
#include <memory>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "platform/data/Files.h"
#include "platform/data/LibZip.h"
#include "platform/data/ZipEntryName.h"

namespace fs = std::filesystem;

namespace kav {
namespace {

using Failure = std::unexpected<std::string>;

constexpr mode_t kFileMode = 0644;
constexpr mode_t kFolderMode = 0755;
// Large reads keep libzip's per-call overhead and the write calls few; chapter pictures are often megabytes.
constexpr std::size_t kBufferSize = std::size_t{1} << 20;

struct PlannedEntry {
    zip_uint64_t index = 0;
    std::string name;
    zip_uint64_t size = 0;
    bool folder = false;
};

std::string systemError(int error) { return std::error_code(error, std::generic_category()).message(); }

std::optional<std::string> typeProblem(zip_t* archive, zip_uint64_t index, const std::string& name) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return zipErrorText(archive);
    // Only Unix-made entries carry a file type; a type of 0 means none was recorded.
    if (system != ZIP_OPSYS_UNIX) return std::nullopt;
    const mode_t type = (attributes >> 16) & S_IFMT;
    if (type == 0 || type == S_IFREG || type == S_IFDIR) return std::nullopt;
    return "entry \"" + name + (type == S_IFLNK ? "\" is a link" : "\" is not a file or folder");
}

std::expected<PlannedEntry, std::string> planEntry(zip_t* archive, zip_uint64_t index) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0) return Failure(zipErrorText(archive));
    if ((stat.valid & ZIP_STAT_NAME) == 0 || (stat.valid & ZIP_STAT_SIZE) == 0)
        return Failure("entry " + std::to_string(index) + " has no name or size");
    PlannedEntry entry{index, stat.name, stat.size, false};
    if (auto problem = zipEntryNameProblem(entry.name)) return Failure(*problem);
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE)
        return Failure("entry \"" + entry.name + "\" is encrypted");
    if (auto problem = typeProblem(archive, index, entry.name)) return Failure(*problem);
    entry.folder = entry.name.back() == '/';
    if (entry.folder && entry.size != 0) return Failure("folder entry \"" + entry.name + "\" holds data");
    return entry;
}

// Every entry is checked before anything is written, so a refused archive costs no disk work.
std::expected<std::vector<PlannedEntry>, std::string> planEntries(zip_t* archive, const ZipLimits& limits) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0) return Failure(zipErrorText(archive));
    if (static_cast<std::uint64_t>(count) > limits.maxEntries)
        return Failure("the archive holds " + std::to_string(count) + " entries, more than the " +
                       std::to_string(limits.maxEntries) + " allowed");
    std::vector<PlannedEntry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    std::uint64_t total = 0;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        auto entry = planEntry(archive, index);
        if (!entry) return Failure(entry.error());
        if (entry->size > limits.maxTotalBytes - total)
            return Failure("the archive unpacks to more than the " + std::to_string(limits.maxTotalBytes) +
                           " bytes allowed");
        total += entry->size;
        entries.push_back(std::move(*entry));
    }
    return entries;
}

struct ZipFileClose {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Writes the planned entries below `root`, a folder made for this unpack alone. Names were checked to be
// relative with no ".." and this code makes no links, so every path stays inside `root`; files are created
// exclusively, so a repeated name fails instead of overwriting.
class Unpacker {
public:
    Unpacker(zip_t* archive, fs::path root) : archive_(archive), root_(std::move(root)), buffer_(kBufferSize) {}

    std::expected<ZipSummary, std::string> unpack(const std::vector<PlannedEntry>& entries) {
        ZipSummary summary;
        for (const PlannedEntry& entry : entries) {
            auto done = entry.folder ? makeFolder(entry.name) : writeFile(entry);
            if (!done) return Failure(done.error());
            if (!entry.folder) {
                ++summary.files;
                summary.bytes += entry.size;
            }
        }
        summary.folders = made_.size();
        return summary;
    }

private:
    // `name` is a relative path; every folder along it, itself included, is made once.
    std::expected<void, std::string> makeFolder(std::string_view name) {
        if (!name.empty() && name.back() == '/') name.remove_suffix(1);
        for (std::size_t end = 0; end != std::string_view::npos;) {
            end = name.find('/', end + 1);
            auto [it, fresh] = made_.emplace(name.substr(0, end));
            if (!fresh) continue;
            const fs::path folder = root_ / *it;
            if (::mkdir(folder.c_str(), kFolderMode) != 0) {
                const int error = errno;
                if (error != EEXIST || !folderExists(folder))
                    return Failure("cannot make folder \"" + *it + "\": " + systemError(error));
            }
            // mkdir's mode passes through the umask.
            if (::chmod(folder.c_str(), kFolderMode) != 0)
                return Failure("cannot set the mode of \"" + *it + "\": " + systemError(errno));
        }
        return {};
    }

    std::expected<void, std::string> writeFile(const PlannedEntry& entry) {
        if (const std::size_t slash = entry.name.rfind('/'); slash != std::string::npos) {
            if (auto made = makeFolder(std::string_view(entry.name).substr(0, slash)); !made) return made;
        }
        const fs::path path = root_ / entry.name;
        // "x": O_EXCL, which also refuses to follow a link at the name; "e": O_CLOEXEC.
        std::unique_ptr<std::FILE, FileClose> out(std::fopen(path.c_str(), "wbxe"));
        if (!out) return Failure("cannot create \"" + entry.name + "\": " + systemError(errno));
        // Writes go straight from our buffer to the file.
        std::setvbuf(out.get(), nullptr, _IONBF, 0);
        if (::fchmod(fileno(out.get()), kFileMode) != 0)
            return Failure("cannot set the mode of \"" + entry.name + "\": " + systemError(errno));
        if (auto copied = copyData(entry, out.get()); !copied) return copied;
        if (std::fclose(out.release()) != 0)
            return Failure("cannot write \"" + entry.name + "\": " + systemError(errno));
        return {};
    }

    // Stops as soon as the data outgrows its declared size, so a lying entry cannot fill the disk.
    // libzip checks the CRC when the data ends.
    std::expected<void, std::string> copyData(const PlannedEntry& entry, std::FILE* out) {
        std::unique_ptr<zip_file_t, ZipFileClose> in(zip_fopen_index(archive_, entry.index, 0));
        if (!in) return Failure("cannot read \"" + entry.name + "\": " + zipErrorText(archive_));
        std::uint64_t copied = 0;
        for (;;) {
            const zip_int64_t count = zip_fread(in.get(), buffer_.data(), buffer_.size());
            if (count < 0) return Failure("cannot read \"" + entry.name + "\": " + zip_file_strerror(in.get()));
            if (count == 0) break;
            copied += static_cast<std::uint64_t>(count);
            if (copied > entry.size)
                return Failure("entry \"" + entry.name + "\" holds more than the " + std::to_string(entry.size) +
                               " bytes it declares");
            if (std::fwrite(buffer_.data(), 1, static_cast<std::size_t>(count), out) != static_cast<std::size_t>(count))
                return Failure("cannot write \"" + entry.name + "\": " + systemError(errno));
        }
        if (copied != entry.size)
            return Failure("entry \"" + entry.name + "\" holds fewer than the " + std::to_string(entry.size) +
                           " bytes it declares");
        return {};
    }

    zip_t* archive_;
    fs::path root_;
    std::vector<char> buffer_;
    std::unordered_set<std::string> made_;
};

// A hidden sibling, so the rename stays on one file system and a listing of the parent does not show it.
std::expected<fs::path, std::string> makeTemporaryFolder(const fs::path& destination) {
    std::string pattern =
        (destination.parent_path() / ("." + destination.filename().string() + ".part-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        return Failure("cannot make a temporary folder beside " + destination.string() + ": " + systemError(errno));
    return fs::path(pattern);
}

std::expected<ZipSummary, std::string> unpackInto(const fs::path& archivePath, const fs::path& temporary,
                                                  const fs::path& destination, const ZipLimits& limits) {
    // CHECKCONS compares each local header with the central directory, which catches many damaged files early.
    auto archive = openZip(archivePath, ZIP_RDONLY | ZIP_CHECKCONS);
    if (!archive) return Failure(archive.error());
    auto entries = planEntries(archive->get(), limits);
    if (!entries) return Failure(entries.error());
    auto summary = Unpacker(archive->get(), temporary).unpack(*entries);
    if (!summary) return summary;
    // mkdtemp made the folder private; the finished one is as open as the folders inside it.
    if (::chmod(temporary.c_str(), kFolderMode) != 0)
        return Failure("cannot set the mode of " + temporary.string() + ": " + systemError(errno));
    // NOREPLACE: a folder that appeared at `destination` meanwhile is kept, not swapped out.
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, destination.c_str(), RENAME_NOREPLACE) != 0)
        return Failure("cannot move the unpacked folder to " + destination.string() + ": " + systemError(errno));
    return summary;
}

}  // namespace

std::expected<ZipSummary, std::string> extractZip(const fs::path& archive, const fs::path& destinationFolder,
                                                  const ZipLimits& limits) {
    // "chapter/" names the same folder as "chapter".
    const fs::path destination = destinationFolder.has_filename() ? destinationFolder : destinationFolder.parent_path();
    const std::string failure = "unpacking " + archive.string() + " into " + destination.string() + ": ";
    if (destination.empty()) return Failure(failure + "no destination");
    std::error_code error;
    if (fs::symlink_status(destination, error).type() != fs::file_type::not_found)
        return Failure(failure + "the destination exists already");
    if (const fs::path parent = destination.parent_path(); !parent.empty() && !makeFolders(parent))
        return Failure(failure + "cannot make its parent folder");
    auto temporary = makeTemporaryFolder(destination);
    if (!temporary) return Failure(failure + temporary.error());
    auto summary = unpackInto(archive, *temporary, destination, limits);
    if (!summary) {
        removeTree(*temporary);
        return Failure(failure + summary.error());
    }
    return summary;
}

}  // namespace kav
