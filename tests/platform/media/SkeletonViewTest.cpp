/*
 * Puts a SkeletonView into a UI scene and lets frames drive it. The fixture loads the character
 * unscaled and selects the "base" skin; the tests then set animations on tracks, advance time and
 * read the result through the quads or the track names. Refused calls are checked for leaving the
 * shown state alone.
 */
#include "platform/media/SkeletonView.h"

#include <gtest/gtest.h>

#include <memory>

#include "SkeletonFixture.h"
#include "tests/platform/ui/UiFixture.h"

namespace kav::test {
namespace {

class SkeletonViewTest : public UiFixture {
protected:
    SkeletonViewTest() {
        auto atlas = fixtureAtlas();
        // The data is read before the atlas is moved into the view below, since reading resolves
        // regions against it.
        auto data = readSkeletonData(skeletonFixture("male.json"), atlas, 1.0f);
        EXPECT_TRUE(data) << data.error();
        view = &scene.root()
                    .addChild("Character")
                    .add<SkeletonView>(std::make_shared<const SkeletonData>(std::move(*data)),
                                       std::make_shared<const TextureAtlas>(std::move(atlas)));
        EXPECT_TRUE(view->setSkins({"base"}));
    }
    // The body is the first slot in draw order, so its quad is at the front.
    float bodyHeight() const { return view->quads().front().transform.y; }

    // Not owned: the component belongs to the node in the scene.
    SkeletonView* view = nullptr;
};

TEST_F(SkeletonViewTest, TracksAdvanceWithTheFrameTime) {
    const float rest = bodyHeight();
    ASSERT_TRUE(view->setAnimation(0, "idle", true));
    EXPECT_EQ(view->trackAnimation(0), "idle");
    frame(0.5);
    // Half-way up the idle: the bone rises 10 and its 0.99 height scale lowers the body's 30 offset.
    EXPECT_NEAR(bodyHeight() - rest, 9.7, 1e-3);
    // The time is now 2.5, which wraps to 0.5 in the idle's length of 2.
    frame(2.0);
    EXPECT_NEAR(bodyHeight() - rest, 9.7, 1e-3) << "looped round to the same time";
    view->setToSetupPose();
    EXPECT_EQ(view->trackAnimation(0), "");
    EXPECT_FLOAT_EQ(bodyHeight(), rest);
}

TEST_F(SkeletonViewTest, RefusesUnknownNamesAndKeepsWhatIsShown) {
    EXPECT_FALSE(view->setAnimation(0, "dance", true));
    // "idle" exists, so it is the track number that is refused here.
    EXPECT_FALSE(view->setAnimation(2, "idle", true));
    EXPECT_FALSE(view->setSkins({"base", "hat"}));
    EXPECT_EQ(view->skins(), std::vector<std::string>{"base"});
    EXPECT_TRUE(view->hasSkin("suit"));
    EXPECT_FALSE(view->hasSkin("hat"));
    ASSERT_TRUE(view->setAnimation(1, "blink", false));
    view->clearTrack(1);
    EXPECT_EQ(view->trackAnimation(1), "");
}

}  // namespace
}  // namespace kav::test
