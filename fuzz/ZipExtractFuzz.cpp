// A chapter archive unpacked into a folder of its own. Whatever the archive holds, nothing may land outside
// that folder, and a refused archive leaves nothing behind.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "fuzz/QuietLog.h"
#include "fuzz/ScratchFolder.h"
#include "platform/data/ZipExtract.h"

namespace fs = std::filesystem;

namespace {

// Small limits keep a zip bomb from filling the disk; the checks behind them are the same.
constexpr kav::ZipLimits kLimits{.maxEntries = 2000, .maxTotalBytes = std::uint64_t{8} << 20};

[[noreturn]] void fail(const char* what, const fs::path& path) {
    std::fprintf(stderr, "%s: %s\n", what, path.c_str());
    std::abort();
}

// Everything below `root` must be the chapter folder, its parent, or inside the chapter folder, and no link.
void checkNothingOutside(const fs::path& root, const fs::path& chapter, bool extracted) {
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& path = it->path();
        if (it->is_symlink()) fail("a link was unpacked", path);
        if (path == chapter.parent_path() || path == chapter) continue;
        const auto relative = path.lexically_relative(chapter);
        if (!extracted || relative.empty() || *relative.begin() == "..") fail("unpacked outside the folder", path);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kav::fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const kav::fuzz::ScratchFolder archiveFolder;
    const fs::path archive = archiveFolder.path() / "chapter.zip";
    std::ofstream(archive, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    const kav::fuzz::ScratchFolder root;
    const fs::path chapter = root.path() / "chapters" / "STORY_F_FUZZ_1";
    auto summary = kav::extractZip(archive, chapter, kLimits);
    if (summary && !fs::is_directory(chapter)) fail("no folder after an unpack that succeeded", chapter);
    checkNothingOutside(root.path(), chapter, summary.has_value());
    return 0;
}
