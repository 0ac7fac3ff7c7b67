/*
 * Checks how work posted from other threads reaches the thread that calls drain(). Tasks from one
 * poster run in the order it posted them, a task posted during a drain is left for the next drain,
 * and a task that throws is logged without stopping those behind it.
 */
#include "platform/sched/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "support/LogCapture.h"

namespace kav {
namespace {

TEST(MainThreadQueue, PostsFromWorkerThreadsAllRunInTheirOrder) {
    constexpr int threads = 4;
    constexpr int postsEach = 500;
    MainThreadQueue queue;
    // Tasks alone append here, and they run on the draining thread, so the vectors need no lock.
    // The workers themselves write only `finished`, which is atomic.
    std::vector<std::vector<int>> seen(threads);
    std::atomic<int> finished = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < postsEach; ++i) queue.post([&seen, t, i] { seen[t].push_back(i); });
            ++finished;
        });
    }
    // Draining while the workers still post.
    while (finished < threads) queue.drain();
    for (std::thread& worker : workers) worker.join();
    // A worker can post and count itself finished just after the last drain in the loop, so some
    // work may still be queued here.
    queue.drain();

    EXPECT_TRUE(queue.empty());
    for (int t = 0; t < threads; ++t) {
        ASSERT_EQ(seen[t].size(), std::size_t{postsEach}) << "thread " << t;
        for (int i = 0; i < postsEach; ++i) EXPECT_EQ(seen[t][i], i) << "thread " << t;
    }
}

TEST(MainThreadQueue, WorkPostedDuringADrainWaitsForTheNext) {
    MainThreadQueue queue;
    std::vector<int> ran;
    queue.post([&] {
        ran.push_back(1);
        queue.post([&] { ran.push_back(3); });
    });
    queue.post([&] { ran.push_back(2); });
    queue.drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_FALSE(queue.empty());
    queue.drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(queue.empty());
}

TEST(MainThreadQueue, FailingWorkIsLoggedAndTheRestRuns) {
    test::LogCapture log;
    MainThreadQueue queue;
    bool ran = false;
    queue.post([] { throw std::runtime_error("decode boom"); });
    queue.post([&] { ran = true; });
    queue.drain();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(log.contains("main-thread task failed: decode boom"));
}

}  // namespace
}  // namespace kav
