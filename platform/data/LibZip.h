#pragma once

// Shared by the zip sources of platform/data; nothing outside platform/data may include libzip.
#include <zip.h>

#include <expected>
#include <filesystem>
#include <memory>
#include <string>

namespace kav {

struct ZipDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
// Dropping the handle discards changes; a writer calls zip_close itself to keep them.
using ZipHandle = std::unique_ptr<zip_t, ZipDiscard>;

std::expected<ZipHandle, std::string> openZip(const std::filesystem::path& path, int flags);

// The archive's last error, as text.
std::string zipErrorText(zip_t* archive);

}  // namespace kav
