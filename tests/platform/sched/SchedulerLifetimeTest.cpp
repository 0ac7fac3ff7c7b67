/*
 * Checks two awkward ends of scheduled work. In the first, the work holds the last reference to
 * the object that owns its handle, so cancelling it destroys the handle during the call. In the
 * second, the scheduler is destroyed while routines are suspended and handles to its work still
 * exist.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/sched/SchedTestSupport.h"

namespace kav {
namespace {

using test::Probe;

// Something that owns the handle of work that in turn keeps it alive, as a node running its own routine does.
struct Owner {
    explicit Owner(int& live) : probe(live) {}
    Probe probe;
    TaskHandle handle;
};

// The parameter lives in the coroutine frame, so the suspended routine holds a reference to its
// owner. It never clears `owner`, so only a cancel ends it.
Routine keepsAlive(std::shared_ptr<Owner> owner) {
    while (owner) co_await Wait::nextFrame();
}

TEST(SchedulerHandles, CancellingWorkThatOwnsTheHandleIsSafe) {
    struct Kind {
        const char* name;
        TaskHandle (*schedule)(Scheduler&, std::shared_ptr<Owner>);
    };
    const Kind kinds[] = {
        {"frame callback", [](Scheduler& s, std::shared_ptr<Owner> o) { return s.onFrame([o] {}); }},
        {"timer", [](Scheduler& s, std::shared_ptr<Owner> o) { return s.every(1.0, [o] {}); }},
        {"routine", [](Scheduler& s, std::shared_ptr<Owner> o) { return s.start(keepsAlive(std::move(o))); }},
    };
    struct Drop {
        const char* name;
        void (*drop)(TaskHandle&);
    };
    const Drop drops[] = {
        {"cancelled", [](TaskHandle& h) { h.cancel(); }},
        {"overwritten", [](TaskHandle& h) { h = TaskHandle(); }},
    };
    for (const Kind& k : kinds) {
        for (const Drop& d : drops) {
            SCOPED_TRACE(std::string(k.name) + ", " + d.name);
            test::ManualScheduler h;
            int live = 0;
            auto owner = std::make_shared<Owner>(live);
            owner->handle = k.schedule(h.scheduler, owner);
            // A plain pointer, because another shared_ptr would keep the Owner alive and the drop
            // below would no longer destroy it.
            Owner* raw = owner.get();
            owner.reset();
            // One second lets the timer fire too, which shows that running the work does not
            // release the owner.
            h.step(1.0);
            EXPECT_EQ(live, 1);
            // Dropping the work releases the last reference, which destroys the Owner along with
            // the very handle this call is working on. `raw` dangles afterwards, so only `live` is
            // read.
            d.drop(raw->handle);
            EXPECT_EQ(live, 0);
        }
    }
}

Routine ownsOtherWork(Scheduler& s, int& live, int& resumes) {
    Probe probe(live);
    // Both handles are locals of this routine, so destroying its frame cancels other work while
    // the scheduler itself is being torn down.
    TaskHandle timer = s.every(1.0, [] {});
    TaskHandle other = s.start(test::forever(live, resumes));
    while (true) {
        co_await Wait::seconds(1.0);
        ++resumes;
    }
}

Routine awaitsForever(int& live, int& resumes) {
    Probe probe(live);
    co_await test::forever(live, resumes);
}

TEST(SchedulerLifetime, DestroyedWithSuspendedRoutinesLeavesHandlesInactive) {
    // Held in an optional so that the scheduler can be destroyed while the handles below live on.
    // `s` must not be used after the reset.
    std::optional<test::ManualScheduler> h(std::in_place);
    Scheduler& s = h->scheduler;
    int live = 0;
    int resumes = 0;
    TaskHandle handles[] = {
        s.start(test::forever(live, resumes)),
        s.start(awaitsForever(live, resumes)),
        s.start(ownsOtherWork(s, live, resumes)),
        s.every(1.0, [] {}),
        s.onFrame([] {}),
    };
    h->step();
    // One probe from forever, two from awaitsForever and its nested routine, and two from
    // ownsOtherWork and the routine it started.
    EXPECT_EQ(live, 5);
    const int resumesBefore = resumes;

    h.reset();
    EXPECT_EQ(live, 0);
    EXPECT_EQ(resumes, resumesBefore);
    for (TaskHandle& handle : handles) {
        EXPECT_FALSE(handle.active());
        // Cancelling must do nothing here, as the scheduler behind the handle is gone.
        handle.cancel();
    }
}

}  // namespace
}  // namespace kav
