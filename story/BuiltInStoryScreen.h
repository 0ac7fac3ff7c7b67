#pragma once

#include <filesystem>

namespace kav {

class Runtime;
class Scene;

// The screen of a built-in story: the story in `folder` (see BuiltInStoryAsset.h) on its background with the right,
// left and centre panels, the pickers and the game's sound manager. A story that cannot be read leaves a message on
// the screen and in the log.
void buildBuiltInStoryScene(Runtime& runtime, Scene& scene, const std::filesystem::path& folder);

// Makes that screen the runtime's first scene.
void installBuiltInStory(Runtime& runtime, std::filesystem::path folder);

}  // namespace kav
