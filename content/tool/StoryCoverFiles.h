#pragma once

#include <expected>
#include <filesystem>
#include <string>

#include "content/tool/Canvas.h"

namespace kav {

inline constexpr int kCoverWidth = 400;
inline constexpr int kCoverHeight = 520;
inline constexpr int kFeaturedWidth = 1200;
inline constexpr int kFeaturedHeight = 1000;

struct StoryColours {
    Colour cover, accent;
};

// The colours of stories/<story id>/story.json; when the file is absent, colours drawn from the story id. A file
// that is there but not an object with both colours as "RRGGBB" is an error.
std::expected<StoryColours, std::string> readStoryColours(const std::filesystem::path& storyFolder,
                                                          const std::string& storyId);

// Writes the cover (coverWidth x coverHeight) and the featured picture, each with the story's title, as PNG files.
std::expected<void, std::string> writeStoryCovers(const std::string& storyId, const std::string& title,
                                                  const StoryColours& colours,
                                                  const std::filesystem::path& coverFile,
                                                  const std::filesystem::path& featuredFile);

}  // namespace kav
