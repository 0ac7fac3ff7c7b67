/*
 * Follows a static instance pointer while behaviours of one type are added and destroyed. The
 * newest one takes the pointer, and an older one that goes later must not clear it. Frames matter
 * here because a destroyed node stays until the flush at the end of the frame.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/SingleInstance.h"
#include "support/LogCapture.h"

namespace kav {
namespace {

class Solo : public Behaviour, public SingleInstance<Solo> {
public:
    // The text names the type in the message logged when two live ones meet: "two solos at once".
    Solo() : SingleInstance(this, "solos") {}
};

using SingleInstanceTest = test::UiFixture;

TEST_F(SingleInstanceTest, SetWhenMadeClearedWhenGone) {
    Node& node = scene.root().addChild("A");
    Solo& solo = node.add<Solo>();
    EXPECT_EQ(Solo::Instance, &solo);
    node.destroy();
    frame();
    EXPECT_EQ(Solo::Instance, nullptr);
}

// A panel switch builds the new panel before the old one is destroyed at the end of the frame.
TEST_F(SingleInstanceTest, AReplacementTakesOverQuietlyAndASecondLiveOneIsAFault) {
    test::LogCapture captured;
    Node& old = scene.root().addChild("Old");
    old.add<Solo>();
    old.destroy();
    Node& replacement = scene.root().addChild("Replacement");
    Solo& newer = replacement.add<Solo>();
    frame();
    EXPECT_EQ(Solo::Instance, &newer) << "the older one going leaves the newer in place";
    EXPECT_FALSE(captured.contains("two solos at once"));

    // The replacement is not marked for destruction here, unlike the old node before, so the
    // overlap is logged as an error. The pointer moves to the newcomer all the same.
    Solo& second = scene.root().addChild("Second").add<Solo>();
    EXPECT_TRUE(captured.contains("error: two solos at once"));
    EXPECT_EQ(Solo::Instance, &second);
    replacement.destroy();
    frame();
    EXPECT_EQ(Solo::Instance, &second);
}

}  // namespace
}  // namespace kav
