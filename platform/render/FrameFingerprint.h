#pragma once

#include <string>
#include <vector>

#include "platform/ui/DrawList.h"

namespace kav {

class Scene;

// Everything that decides the pixels of a frame, as bytes: two frames with the same fingerprint look the same, so
// a window need not draw the second. Pictures count by identity, as they never change once made.
std::string frameFingerprint(const Scene& scene, const std::vector<DrawItem>& items);

}  // namespace kav
