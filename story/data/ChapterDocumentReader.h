#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

#include "story/data/StoryDataStorageSerialized.h"

namespace kav {

// Reads a chapter document ("source.json"): UTF-8, a byte-order mark allowed, one object whose keys are
// the records' field names.
// - A key fills the field of the same name, else the field whose name differs only in letter case;
//   other keys are ignored.
// - A missing or null key leaves a text, list or map absent and an integer 0; null for an integer is an error.
// - A number where a text is expected reads as its decimal text; a text holding a whole number where an
//   integer is expected reads as that number.
// - A null inside a list or map is an error, except a null rule of "storyCharacterConditions", which is left out.
// Any error of the text or of a value's type makes the whole document unreadable; the error tells where,
// as a path such as storyNodes["start"][2].choices[0].price, and the line and column.
std::expected<StoryDataStorageSerialized, std::string> readChapterDocument(std::string_view utf8);
std::expected<StoryDataStorageSerialized, std::string> readChapterDocumentFile(const std::filesystem::path& path);

}  // namespace kav
