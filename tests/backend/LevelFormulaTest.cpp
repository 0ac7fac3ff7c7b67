#include <gtest/gtest.h>

#include "backend/LevelFormula.h"
#include "core/utility/EconomyFormulas.h"

namespace kav::test {
namespace {

// The server sets the level, the game draws the bar from its own thresholds: they must never disagree.
TEST(LevelFormula, TheServerAndTheGameAgreeOnEveryLevel) {
    for (int level = 0; level <= 400; ++level) {
        ASSERT_EQ(levelThreshold(level), Utility::levelBoundaries(level)) << level;
        const std::int64_t threshold = levelThreshold(level);
        for (const std::int64_t points : {threshold - 1, threshold, threshold + 1})
            ASSERT_EQ(levelOfSocialPoints(points), Utility::socialPointsToLevel(points)) << points;
    }
    for (std::int64_t points = -10; points < 3'200'000; points += 37)
        ASSERT_EQ(levelOfSocialPoints(points), Utility::socialPointsToLevel(points)) << points;
}

TEST(LevelFormula, KnownThresholds) {
    const struct {
        std::int64_t points;
        int level;
    } cases[] = {{-5, 1}, {0, 1}, {19, 1}, {20, 2}, {89, 2}, {90, 3}, {380, 5}, {2153500, 91}};
    for (const auto& c : cases) EXPECT_EQ(levelOfSocialPoints(c.points), c.level) << c.points;
}

}  // namespace
}  // namespace kav::test
