#pragma once

#include <cstdint>

namespace kav {

// The social points at which `level` is completed and the next one starts (0 for level 0), and the level a
// total of social points gives (at least 1). The game computes the same numbers on its side to draw the
// progress bar; the server's are the ones that count.
std::int64_t levelThreshold(int level);
int levelOfSocialPoints(std::int64_t socialPoints);

}  // namespace kav
