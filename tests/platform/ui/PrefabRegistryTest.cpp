/*
 * Drives the registry with two builders, one that succeeds and one that throws after it has
 * already attached a node. The tests check what the caller gets back, what reaches the log and
 * what stays in the scene, with the scene and the frame step coming from the shared fixture.
 */
#include "platform/ui/PrefabRegistry.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "UiFixture.h"
#include "platform/ui/Image.h"
#include "support/LogCapture.h"

namespace kav {
namespace {

class PrefabRegistryTest : public test::UiFixture {
protected:
    PrefabRegistryTest() {
        prefabs.add("Toast", [](Node& parent) -> Node& {
            Node& toast = parent.addChild("Toast");
            toast.addChild("Label");
            return toast;
        });
        // Attaches its node before it throws, so there is a leftover for the registry to remove.
        // The fill rect and the image give that leftover an area which could take a tap.
        prefabs.add("Broken", [](Node& parent) -> Node& {
            Node& half = parent.addChild("Half");
            half.rect = RectLayout::fill();
            half.add<Image>();
            throw std::runtime_error("sprite missing");
        });
    }

    PrefabRegistry prefabs;
    test::LogCapture logs;
};

TEST_F(PrefabRegistryTest, InstantiatesByName) {
    Node& layer = scene.root().addChild("Layer");
    Node* first = prefabs.instantiate("Toast", layer);
    Node* second = prefabs.instantiate("Toast", layer);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->parent(), &layer);
    EXPECT_EQ(scene.find("Layer/Toast/Label"), first->child("Label"));
    EXPECT_TRUE(prefabs.contains("Toast"));
    // Toast was added before Broken, so the expected list is in name order, not in order of
    // addition.
    EXPECT_EQ(prefabs.names(), (std::vector<std::string>{"Broken", "Toast"}));
    EXPECT_TRUE(logs.lines.empty());
}

TEST_F(PrefabRegistryTest, UnknownNameGivesNullAndALoggedError) {
    EXPECT_FALSE(prefabs.contains("Shop"));
    EXPECT_EQ(prefabs.instantiate("Shop", scene.root()), nullptr);
    EXPECT_TRUE(logs.contains("Shop"));
    EXPECT_EQ(scene.root().childCount(), 0u);
}

TEST_F(PrefabRegistryTest, AFailingBuilderGivesNullAndLeavesNothingBehind) {
    Node& layer = scene.root().addChild("Layer");
    prefabs.instantiate("Toast", layer);
    EXPECT_EQ(prefabs.instantiate("Broken", layer), nullptr);
    EXPECT_TRUE(logs.contains("Broken"));
    EXPECT_TRUE(logs.contains("sprite missing"));

    // The half-built panel neither takes taps nor outlives the frame; what was there before stays.
    EXPECT_EQ(scene.events().hitTest({700, 900}), nullptr);
    // The hit test runs before this frame because nodes marked for destruction go only when the
    // frame flushes them; the leftover has to ignore taps while it may still exist.
    frame();
    EXPECT_EQ(layer.childCount(), 1u);
    EXPECT_NE(layer.child("Toast"), nullptr);
}

}  // namespace
}  // namespace kav
