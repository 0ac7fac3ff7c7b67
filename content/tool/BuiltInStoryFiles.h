#pragma once

#include <expected>
#include <filesystem>
#include <string>

namespace kav {

// The folder of a built-in story, `out`, from its document `document` (see story/BuiltInStoryDocument.h): the
// document as "story.json", "bg/<name>.jpg" for every background, "m/<name>.mp3" for every tune and "ch/" with the
// atlas, its pages and a skeleton per character kind. The player character (the first) gets a skin for every option
// of the face and outfit lines and "Outfits/Outfit_Default"; every other character one skin of its own. Each kind
// has "Idle", "idle", "normal", "smile" and every expression its lines name.
std::expected<void, std::string> buildBuiltInStoryFiles(const std::filesystem::path& document,
                                                        const std::filesystem::path& out);

}  // namespace kav
