#pragma once

#include "library/testtool/TestToolSettings.h"

namespace kav {

class Runtime;
class Scene;

// The story test tool on a screen of its own ("StoryTestTool"): its status line, the cover list of the test
// stories and the story popup with a button a chapter.
void buildStoryTestToolScene(Runtime& runtime, Scene& scene, const TestToolSettings& settings);

// Makes that screen the runtime's first scene.
void installStoryTestTool(Runtime& runtime, TestToolSettings settings);

}  // namespace kav
