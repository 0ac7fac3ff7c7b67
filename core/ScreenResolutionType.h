#pragma once

namespace kav {

enum class ScreenResolutionType { NORMAL = 0, SQUARE = 1, COMPACT = 2, SUPER_COMPACT = 3 };

// The class of a screen by its long side over its short side; portrait and landscape give the same.
ScreenResolutionType classifyScreen(float width, float height);

}  // namespace kav
