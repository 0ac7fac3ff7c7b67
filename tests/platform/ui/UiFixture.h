#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sched/Clock.h"
#include "platform/sched/Scheduler.h"
#include "platform/ui/Behaviour.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"

namespace kav::test {

using Lines = std::vector<std::string>;

// Writes each life-cycle call to a shared log as "<label> <call>"; the hooks add work to update and onDestroy.
class Recorder : public Behaviour {
public:
    Recorder(Lines& log, std::string label) : log_(log), label_(std::move(label)) {}

    std::function<void()> whenUpdated;
    std::function<void()> whenDestroyed;

    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void update() override {
        note("update");
        if (whenUpdated) whenUpdated();
    }
    void onDestroy() override {
        note("destroy");
        if (whenDestroyed) whenDestroyed();
    }
    void onApplicationPause(bool paused) override { note(paused ? "pause" : "resume"); }

private:
    void note(const char* call) { log_.push_back(label_ + " " + call); }

    Lines& log_;
    std::string label_;
};

// A scene on a manual clock. The screen is the reference size, so canvas units are pixels.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() { scene.canvas().screen = scene.canvas().reference; }

    // One frame in the order the runtime uses.
    void frame(double seconds = 1.0 / 60.0) {
        clock.advance(seconds);
        scheduler.beginFrame();
        scene.update();
        scheduler.runScheduled();
        scene.flushDestroyed();
    }

    // A child whose rect is `r` in its parent's coordinates, measured from the parent's top-left corner.
    static Node& box(Node& parent, std::string name, Rect r) {
        Node& node = parent.addChild(std::move(name));
        node.rect = RectLayout::at({0, 0}, r.size(), r.min(), {0, 0});
        return node;
    }

    Lines log;  // for Recorders; declared first, since behaviours write to it while the scene goes
    ManualClock clock;
    Scheduler scheduler{clock};
    Scene scene{scheduler};
};

}  // namespace kav::test
