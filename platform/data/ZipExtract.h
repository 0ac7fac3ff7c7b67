#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>

namespace kav {

struct ZipLimits {
    std::uint64_t maxEntries = 10000;
    std::uint64_t maxTotalBytes = std::uint64_t{512} << 20;  // unpacked, over all entries
};

struct ZipSummary {
    std::uint64_t files = 0;
    std::uint64_t folders = 0;  // folder entries and the folders made for files, not counting `destination`
    std::uint64_t bytes = 0;
};

// Unpacks `archive` into the folder `destination`, which must not exist yet; its parent is made when missing.
// All or nothing: the entries go into a temporary sibling folder that is renamed to `destination` only when
// every entry was written and checked, and is removed on any failure.
// The whole archive is refused when an entry name is empty, absolute, holds a backslash or a ".." part, an
// entry is a link, a device or encrypted, there are more entries or more unpacked bytes than `limits` allow,
// an entry's data is longer or shorter than its declared size, or a CRC does not match. Files get mode 0644,
// folders 0755.
std::expected<ZipSummary, std::string> extractZip(const std::filesystem::path& archive,
                                                  const std::filesystem::path& destination,
                                                  const ZipLimits& limits = {});

}  // namespace kav
