/*
 * Builds a zip file from entries held in memory, through libzip. writeZip opens the archive,
 * passes the entries in order to writeEntry and commits with zip_close; writeEntry checks the
 * name, has addEntry add the content, then sets mode and time on the index it gets back. The first
 * failure ends the run with a text naming the path and the entry. Content is not copied when it is
 * added: libzip reads it during zip_close, so `entries` must stay unchanged until then.
 */
#include "platform/data/ZipWrite.h"

#include <sys/stat.h>

#include <ctime>

#include "platform/data/LibZip.h"
#include "platform/data/ZipEntryName.h"

namespace kav {
namespace {

// 2020-01-01 00:00 UTC: any fixed time keeps builds reproducible; zip cannot hold times before 1980.
constexpr std::time_t kEntryTime = 1577836800;
// MS-DOS attribute bit for folders, which Windows tools read instead of the Unix mode.
constexpr zip_uint32_t kDosFolder = 0x10;

bool isFolder(const ZipEntry& entry) { return !entry.name.empty() && entry.name.back() == '/'; }

// The Unix mode goes in the upper 16 bits: a plain file is 0x81A4 << 16 = 0x81A40000, a folder
// 0x41ED0010 with the DOS bit. The link test comes first, so a link whose name ends in '/' stays a
// link, as in addEntry.
zip_uint32_t unixAttributes(const ZipEntry& entry) {
    if (entry.symlink) return zip_uint32_t{S_IFLNK | 0777} << 16;
    if (isFolder(entry)) return zip_uint32_t{S_IFDIR | 0755} << 16 | kDosFolder;
    return zip_uint32_t{S_IFREG | 0644} << 16;
}

std::expected<zip_int64_t, std::string> addEntry(zip_t* archive, const ZipEntry& entry) {
    if (isFolder(entry) && !entry.symlink) {
        zip_int64_t index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
        if (index < 0) return std::unexpected(zipErrorText(archive));
        return index;
    }
    // The last argument, 0, leaves the buffer owned by the entry; libzip will not free it.
    zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    if (source == nullptr) return std::unexpected(zipErrorText(archive));
    zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // zip_file_add takes over the source only when it succeeds, so it is freed here and
        // nowhere after.
        zip_source_free(source);
        return std::unexpected(zipErrorText(archive));
    }
    const zip_int32_t method = entry.store ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), method, 0) != 0)
        return std::unexpected(zipErrorText(archive));
    return index;
}

std::expected<void, std::string> writeEntry(zip_t* archive, const ZipEntry& entry) {
    if (!entry.rawName) {
        if (auto problem = zipEntryNameProblem(entry.name)) return std::unexpected(*problem);
    }
    auto index = addEntry(archive, entry);
    if (!index) return std::unexpected("entry \"" + entry.name + "\": " + index.error());
    const auto at = static_cast<zip_uint64_t>(*index);
    if (zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX, unixAttributes(entry)) != 0 ||
        zip_file_set_mtime(archive, at, kEntryTime, 0) != 0)
        return std::unexpected("entry \"" + entry.name + "\": " + zipErrorText(archive));
    return {};
}

}  // namespace

std::expected<void, std::string> writeZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries) {
    // libzip would remove the file instead of writing an empty archive.
    if (entries.empty()) return std::unexpected("writing " + path.string() + ": no entries");
    auto archive = openZip(path, ZIP_CREATE | ZIP_TRUNCATE);
    if (!archive) return std::unexpected(archive.error());
    for (const ZipEntry& entry : entries) {
        if (auto written = writeEntry(archive->get(), entry); !written)
            return std::unexpected("writing " + path.string() + ": " + written.error());
    }
    // libzip writes a temporary file beside the archive and renames it over the old one on close.
    if (zip_close(archive->get()) != 0)
        return std::unexpected("writing " + path.string() + ": " + zipErrorText(archive->get()));
    // A successful zip_close has already freed the handle, so the owner must let go of it without
    // closing it again. After a failed close the handle still exists, which is why the error text
    // can be read from it.
    archive->release();
    return {};
}

}  // namespace kav
