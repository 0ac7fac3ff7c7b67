#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <vector>

#include "content/tool/ChapterUsage.h"
#include "platform/data/ZipWrite.h"

namespace kav {

// The entries of a chapter archive, at its root: "source.json" as it is, and every picture, tune and character
// file the document names, drawn by the tool ("bg/", "m/", "chs/", "ch/"), with the skins of `storyPickers`
// (chapterUsageOf). An unreadable document, or a name in it that cannot be a file name, is an error that names
// the file and the problem.
std::expected<std::vector<ZipEntry>, std::string> chapterEntries(const std::filesystem::path& sourceFile,
                                                                 std::span<const PickerLine> storyPickers = {});

// chapterEntries written as the archive `archive`.
std::expected<void, std::string> buildChapterArchive(const std::filesystem::path& sourceFile,
                                                     const std::filesystem::path& archive,
                                                     std::span<const PickerLine> storyPickers = {});

}  // namespace kav
