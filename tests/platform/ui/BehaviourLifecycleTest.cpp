/*
 * Checks when a behaviour gets its awake, start, update, pause and destroy calls as nodes are
 * added, hidden or disabled. Recorder behaviours write a line to the shared `log` for each call,
 * and the tests compare the whole log, so a missing, extra or misplaced call fails. Clearing the
 * log between steps leaves only the calls of interest.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "UiFixture.h"

namespace kav {
namespace {

using test::Lines;
using test::Recorder;

using BehaviourLifecycle = test::UiFixture;

TEST_F(BehaviourLifecycle, AwakeOnAddStartOnceBeforeTheFirstUpdate) {
    Node& node = scene.root().addChild("Node");
    node.add<Recorder>(log, "b");
    EXPECT_EQ(log, (Lines{"b awake"}));
    frame();
    frame();
    EXPECT_EQ(log, (Lines{"b awake", "b start", "b update", "b update"}));
}

TEST_F(BehaviourLifecycle, NothingRunsWhileInactiveOrDisabled) {
    struct Case {
        const char* name;
        std::function<void(Node& parent, Node& node, Recorder& b, bool on)> toggle;
    };
    const Case cases[] = {
        {"node inactive", [](Node&, Node& node, Recorder&, bool on) { node.setActive(on); }},
        {"parent inactive", [](Node& parent, Node&, Recorder&, bool on) { parent.setActive(on); }},
        {"behaviour disabled", [](Node&, Node&, Recorder& b, bool on) { b.enabled = on; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also drops what the previous case logged while its nodes were torn down.
        log.clear();
        Node& parent = scene.root().addChild("Parent");
        Node& node = parent.addChild("Node");
        auto& b = node.add<Recorder>(log, "b");
        c.toggle(parent, node, b, false);
        frame();
        frame();
        EXPECT_EQ(log, (Lines{"b awake"}));

        // On, off, on with one frame each: the first gives start and update, the second nothing,
        // the third only an update. Start is put off while switched off, but it isn't repeated
        // when switched on again.
        c.toggle(parent, node, b, true);
        frame();
        c.toggle(parent, node, b, false);
        frame();
        c.toggle(parent, node, b, true);
        frame();
        EXPECT_EQ(log, (Lines{"b awake", "b start", "b update", "b update"}));
        parent.destroy();
        frame();
    }
}

TEST_F(BehaviourLifecycle, AddedDuringUpdateStartsNextFrame) {
    Node& host = scene.root().addChild("Host");
    auto& spawner = host.add<Recorder>(log, "spawner");
    bool spawned = false;
    spawner.whenUpdated = [&] {
        // Without this guard a later update would add two more behaviours, and the second frame's
        // log would not match.
        if (std::exchange(spawned, true)) return;
        host.add<Recorder>(log, "same node");
        host.addChild("Child").add<Recorder>(log, "child");
    };
    log.clear();

    frame();
    EXPECT_EQ(log, (Lines{"spawner start", "spawner update", "same node awake", "child awake"}));
    log.clear();
    frame();
    // Start comes right before the behaviour's own first update; there is no separate pass that
    // starts all newcomers first.
    EXPECT_EQ(log, (Lines{"spawner update", "same node start", "same node update", "child start", "child update"}));
}

TEST_F(BehaviourLifecycle, PauseReachesActiveBehaviours) {
    scene.root().addChild("Shown").add<Recorder>(log, "shown");
    Node& hidden = scene.root().addChild("Hidden");
    hidden.add<Recorder>(log, "hidden");
    hidden.setActive(false);
    auto& off = scene.root().addChild("Off").add<Recorder>(log, "off");
    // Being disabled is enough to miss a pause, even on an active node.
    off.enabled = false;
    log.clear();

    scene.broadcastPause(true);
    scene.broadcastPause(false);
    EXPECT_EQ(log, (Lines{"shown pause", "shown resume"}));
}

}  // namespace
}  // namespace kav
