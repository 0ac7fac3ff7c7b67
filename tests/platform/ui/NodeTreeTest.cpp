/*
 * Exercises the node tree: lookup by index, name, path and tag, moving nodes about, and above all
 * destruction. destroy() only marks a node; flushDestroyed(), or the end of a frame, calls the
 * destroy hooks and takes the node out. Recorder lines in `log` show the order of those hooks,
 * which may themselves destroy or add nodes while the flush is under way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Image.h"

namespace kav {
namespace {

using test::Lines;
using test::Recorder;

class NodeTree : public test::UiFixture {
protected:
    Lines childNames(const Node& parent) const {
        Lines names;
        for (const auto& c : parent.children()) names.push_back(c->name);
        return names;
    }
};

TEST_F(NodeTree, ChildrenByIndexNameAndPath) {
    Node& footer = scene.root().addChild("Footer");
    footer.addChild("Home");
    Node& library = footer.addChild("Library");
    Node& shelf = library.addChild("Shelf");
    footer.addChild("Shop");

    EXPECT_EQ(footer.childCount(), 3u);
    EXPECT_EQ(footer.child(1), &library);
    // An index past the end gives null, as an unknown name does.
    EXPECT_EQ(footer.child(3), nullptr);
    EXPECT_EQ(footer.child("Library"), &library);
    EXPECT_EQ(footer.child("Nope"), nullptr);

    struct Case {
        const char* path;
        Node* found;
    };
    const Case cases[] = {
        {"Footer", &footer},
        {"Footer/Library", &library},
        {"Footer/Library/Shelf", &shelf},
        {"Footer/Nope/Shelf", nullptr},
        {"Footer/Library/Nope", nullptr},
        {"Nope", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(scene.find(c.path), c.found) << c.path;
    EXPECT_EQ(footer.find("Library/Shelf"), &shelf);

    // The root's own name isn't part of a path, so path() can be handed straight back to
    // scene.find.
    EXPECT_EQ(shelf.path(), "Footer/Library/Shelf");
    EXPECT_EQ(scene.find(shelf.path()), &shelf);
}

TEST_F(NodeTree, SiblingIndexAndReparenting) {
    Node& list = scene.root().addChild("List");
    Node& a = list.addChild("A");
    Node& b = list.addChild("B");
    Node& c = list.addChild("C");
    EXPECT_EQ(b.siblingIndex(), 1u);

    c.setSiblingIndex(0);
    EXPECT_EQ(childNames(list), (Lines{"C", "A", "B"}));
    c.setSiblingIndex(99);  // past the end: last
    EXPECT_EQ(childNames(list), (Lines{"A", "B", "C"}));
    // The index is the place the node ends up in, counted without the node itself: A leaves B, C
    // and goes in at 1.
    a.setSiblingIndex(1);
    EXPECT_EQ(childNames(list), (Lines{"B", "A", "C"}));
    EXPECT_EQ(a.siblingIndex(), 1u);

    Node& other = scene.root().addChild("Other");
    // The node keeps its identity, so the reference `a` remains usable; its path and its old
    // parent's list change at once.
    a.setParent(other);
    EXPECT_EQ(childNames(list), (Lines{"B", "C"}));
    EXPECT_EQ(a.parent(), &other);
    EXPECT_EQ(a.path(), "Other/A");
    EXPECT_EQ(scene.find("List/A"), nullptr);
}

TEST_F(NodeTree, TagLookupSkipsInactiveAndDestroyedNodes) {
    Node& shown = scene.root().addChild("Shown");
    shown.tag = "coin";
    Node& hidden = scene.root().addChild("Hidden");
    hidden.tag = "coin";
    hidden.setActive(false);
    Node& closed = scene.root().addChild("Closed");
    closed.setActive(false);
    // Inner is active in its own right and is skipped only because its parent isn't.
    closed.addChild("Inner").tag = "coin";
    Node& leaving = scene.root().addChild("Leaving");
    leaving.tag = "coin";
    leaving.destroy();

    EXPECT_EQ(scene.findWithTag("coin"), (std::vector<Node*>{&shown}));
    closed.setActive(true);
    // Shown and Inner. Hidden is still inactive, and Leaving is still marked for destruction.
    EXPECT_EQ(scene.findWithTag("coin").size(), 2u);
}

TEST_F(NodeTree, DestroyWaitsForTheEndOfTheFrame) {
    Node& popup = scene.root().addChild("Popup");
    popup.rect = RectLayout::fill();
    popup.add<Image>();
    popup.add<Recorder>(log, "popup");
    // Lets the popup start first, so that a later update could only add "popup update" to the log.
    frame();
    log.clear();

    popup.destroy();
    // Still in the tree, but neither findable nor hit, and its behaviours no longer update.
    EXPECT_EQ(scene.root().childCount(), 1u);
    EXPECT_TRUE(popup.destroyPending());
    EXPECT_EQ(scene.find("Popup"), nullptr);
    EXPECT_EQ(scene.events().hitTest({700, 900}), nullptr);
    // Calls update alone, as a whole frame would also remove the popup.
    scene.update();
    EXPECT_TRUE(log.empty());

    scene.flushDestroyed();
    EXPECT_EQ(log, (Lines{"popup destroy"}));
    EXPECT_EQ(scene.root().childCount(), 0u);
}

TEST_F(NodeTree, ParentAndChildDestroyedInOneFrameGoOnce) {
    // The order of the two calls must not show: the parent's hook runs before the child's, and the
    // child is neither destroyed twice nor touched after its parent has taken it along.
    for (const bool childFirst : {true, false}) {
        SCOPED_TRACE(childFirst ? "child first" : "parent first");
        log.clear();
        Node& parent = scene.root().addChild("Parent");
        parent.add<Recorder>(log, "parent");
        Node& child = parent.addChild("Child");
        child.add<Recorder>(log, "child");
        if (childFirst) child.destroy();
        parent.destroy();
        if (!childFirst) child.destroy();
        frame();
        EXPECT_EQ(log, (Lines{"parent awake", "child awake", "parent destroy", "child destroy"}));
        EXPECT_EQ(scene.root().childCount(), 0u);
    }
}

TEST_F(NodeTree, OnDestroyMayDestroyOtherNodes) {
    // The tooltip lives elsewhere and goes with the card; the badge sits in a panel that is closing too.
    Node& card = scene.root().addChild("Card");
    Node& tooltip = scene.root().addChild("Tooltip");
    tooltip.add<Recorder>(log, "tooltip");
    Node& header = scene.root().addChild("Header");
    Node& badge = header.addChild("Badge");
    badge.add<Recorder>(log, "badge");
    auto& cardBehaviour = card.add<Recorder>(log, "card");
    cardBehaviour.whenDestroyed = [&] {
        // Tooltip wasn't marked before, so it joins the flush that is already running and goes
        // last.
        tooltip.destroy();
        // Badge goes with Header, which was marked before the flush began; asking for it again
        // here must not bring a second destroy call.
        badge.destroy();
    };
    log.clear();

    card.destroy();
    header.destroy();
    // A single flush has to deal with the nodes marked during it as well, since no frame follows.
    scene.flushDestroyed();
    EXPECT_EQ(log, (Lines{"card destroy", "badge destroy", "tooltip destroy"}));
    EXPECT_EQ(scene.root().childCount(), 0u);
}

TEST_F(NodeTree, OnDestroyMayAddNodesWhileTheWholeSceneGoes) {
    {
        // A scene of its own in an inner block, so that its destructor runs before the log is
        // checked.
        Scene closing(scheduler);
        auto& panel = closing.root().addChild("Panel").add<Recorder>(log, "panel");
        // Adds to the root's children while they are being torn down. Footer must still get its
        // destroy call although the list changes under way; Farewell has no behaviour and so logs
        // nothing.
        panel.whenDestroyed = [&closing] { closing.root().addChild("Farewell"); };
        closing.root().addChild("Footer").add<Recorder>(log, "footer");
    }
    EXPECT_EQ(log, (Lines{"panel awake", "footer awake", "panel destroy", "footer destroy"}));
}

}  // namespace
}  // namespace kav
