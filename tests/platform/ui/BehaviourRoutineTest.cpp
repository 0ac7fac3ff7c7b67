/*
 * Follows coroutines tied to nodes, and scenes that are rebuilt, to see what stops and what
 * carries on. A Ticker starts countFrames on its node, and the routine writes its progress to a
 * Trace that the test holds too, so it can still be read once the node is gone. The reload tests
 * install a builder, build, ask for a reload and then flush, which is when the old nodes leave and
 * the new ones are made.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiFixture.h"
#include "platform/sched/Routine.h"

namespace kav {
namespace {

using test::Lines;
using test::Recorder;

// What a routine leaves behind, outside the node it runs for. Shared, as the routine may outlive the test body.
struct Trace {
    int ticks = 0;
    bool alive = false;
};
using TracePtr = std::shared_ptr<Trace>;

// Takes the pointer by value so that the coroutine frame keeps its own share of the trace for as
// long as it is suspended.
Routine countFrames(TracePtr trace) {
    struct Ends {
        Trace& trace;
        // The loop below never finishes, so this runs when the suspended coroutine is destroyed.
        // `alive` turning false therefore means the frame was freed, not merely left unresumed.
        ~Ends() { trace.alive = false; }
    } ends{*trace};
    trace->alive = true;
    while (true) {
        ++trace->ticks;
        co_await Wait::nextFrame();
    }
}

class Ticker : public Behaviour {
public:
    explicit Ticker(TracePtr trace) : trace_(std::move(trace)) {}
    // The first tick falls within the frame that calls start, and the next one in the frame after,
    // so n frames give n ticks.
    void start() override { startRoutine(countFrames(trace_), "ticks"); }

private:
    TracePtr trace_;
};

using BehaviourRoutine = test::UiFixture;

TEST_F(BehaviourRoutine, EndsWhenItsNodeIsDestroyedAndNeverResumes) {
    auto spinner = std::make_shared<Trace>(), timer = std::make_shared<Trace>();
    Node& panel = scene.root().addChild("Panel");
    panel.addChild("Spinner").add<Ticker>(spinner);
    scene.root().addChild("Timer").add<Ticker>(timer);
    frame();
    frame();
    frame();
    EXPECT_EQ(spinner->ticks, 3);
    EXPECT_TRUE(spinner->alive);

    panel.destroy();
    frame();
    EXPECT_FALSE(spinner->alive);
    const int last = spinner->ticks;
    const int timerBefore = timer->ticks;
    frame();
    frame();
    EXPECT_EQ(spinner->ticks, last);
    EXPECT_EQ(timer->ticks, timerBefore + 2);
    // Only the timer's routine is left; the spinner's went with its parent panel.
    EXPECT_EQ(scheduler.routineCount(), 1u);
}

TEST_F(BehaviourRoutine, ANodeOwnsTheRoutinesStartedOnIt) {
    auto blink = std::make_shared<Trace>();
    Node& badge = scene.root().addChild("Badge");
    badge.startRoutine(countFrames(blink), "blink");
    frame();
    // One tick comes from startRoutine itself, which runs up to the first wait, and one from the
    // frame.
    EXPECT_EQ(blink->ticks, 2);
    badge.destroy();
    frame();
    EXPECT_FALSE(blink->alive);
    EXPECT_EQ(scheduler.routineCount(), 0u);
}

class SceneReload : public test::UiFixture {
protected:
    int builds = 0;
};

TEST_F(SceneReload, ReplacesEverythingButTheSurvivors) {
    const TracePtr menus[] = {std::make_shared<Trace>(), std::make_shared<Trace>()};
    scene.setBuilder([&](Scene& s) {
        // A separate trace for each build tells the old menu's routine from the new one. There are
        // two traces, so a third build would read past the array.
        s.root().addChild("Menu").add<Ticker>(menus[static_cast<std::size_t>(builds++)]);
        s.root().addChild("Popup").add<Recorder>(log, "popup");
    });
    auto audio = std::make_shared<Trace>();
    Node& keeper = scene.root().addChild("Audio");
    keeper.surviveReload = true;
    keeper.add<Ticker>(audio);
    scene.build();
    frame();
    frame();
    Node* firstMenu = scene.find("Menu");
    log.clear();

    scene.reload();
    EXPECT_EQ(scene.find("Menu"), firstMenu);  // not before the end of the frame
    // The reload takes effect here: the old popup is destroyed before the builder adds the new
    // one.
    scene.flushDestroyed();
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(log, (Lines{"popup destroy", "popup awake"}));
    EXPECT_FALSE(menus[0]->alive);
    EXPECT_EQ(scene.find("Audio"), &keeper);
    // Audio, kept from before, plus the new Menu and Popup.
    EXPECT_EQ(scene.root().childCount(), 3u);

    const int firstMenuTicks = menus[0]->ticks;
    const int audioBefore = audio->ticks;
    frame();
    frame();
    EXPECT_EQ(menus[0]->ticks, firstMenuTicks);
    EXPECT_EQ(menus[1]->ticks, 2);
    EXPECT_EQ(audio->ticks, audioBefore + 2);
}

TEST_F(SceneReload, OnDestroyMayReachIntoAnotherLeavingPanel) {
    scene.setBuilder([&](Scene& s) {
        ++builds;
        auto& shop = s.root().addChild("Shop").add<Recorder>(log, "shop");
        Node& badge = s.root().addChild("Header").addChild("Badge");
        badge.add<Recorder>(log, "badge");
        // Badge is leaving as part of Header in the same reload, so this asks for a node that is
        // already on its way out. It must still be destroyed just once.
        shop.whenDestroyed = [&badge] { badge.destroy(); };
    });
    scene.build();
    frame();
    log.clear();

    scene.reload();
    scene.flushDestroyed();
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(log, (Lines{"shop destroy", "badge destroy", "shop awake", "badge awake"}));
    ASSERT_NE(scene.find("Header/Badge"), nullptr);
    frame();
}

}  // namespace
}  // namespace kav
