#pragma once

#include <expected>
#include <filesystem>
#include <string>

#include "story/data/StoryDataStorage.h"

namespace kav {

class AudioDevice;

// The files of a built-in story in `folder`: "story.json" (see BuiltInStoryDocument.h), "bg/<name>.jpg" for every
// background, "m/<name>.mp3" for every tune and "ch/" with "textures.atlas.txt", its pages and "<kind>.json" for
// every character kind. The clips are loaded into `audio`; skeleton units are scaled by `skeletonScale`. The error
// names the file that is missing or damaged.
std::expected<StoryDataStorage, std::string> loadBuiltInStory(const std::filesystem::path& folder, AudioDevice& audio,
                                                              float skeletonScale);

}  // namespace kav
