#include <gtest/gtest.h>

#include <algorithm>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/Files.h"
#include "platform/net/HttpClient.h"
#include "platform/sched/Scheduler.h"
#include "support/LogCapture.h"
#include "support/Loopback.h"
#include "support/TempFolder.h"

namespace kav {
namespace {

using test::pumpUntil;

constexpr std::size_t kFileSize = 64 * 1024;

std::string patterned(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i % 23);
    return bytes;
}

// What one download told its caller, all on the main thread.
struct Watch {
    std::vector<float> progress;
    std::optional<std::expected<void, HttpError>> result;
    int calls = 0;
    bool offMainThread = false;

    HttpClient::Progress onProgress() {
        return [this](float p) {
            progress.push_back(p);
            offMainThread |= std::this_thread::get_id() != mainThread;
        };
    }
    HttpClient::DownloadDone onDone() {
        return [this](std::expected<void, HttpError> r) {
            result = std::move(r);
            offMainThread |= std::this_thread::get_id() != mainThread;
            ++calls;
        };
    }

    std::thread::id mainThread = std::this_thread::get_id();
};

struct DownloadTest : ::testing::Test {
    ~DownloadTest() override { gate.open(); }

    DownloadRequest request(const std::string& path, const std::string& name = "file.bin") const {
        return DownloadRequest{.url = server.url(path), .target = folder / name};
    }

    bool leftNothing(const DownloadRequest& r) const {
        return !std::filesystem::exists(r.target) && !std::filesystem::exists(partOf(r));
    }
    static std::filesystem::path partOf(const DownloadRequest& r) { return r.target.string() + ".part"; }

    const std::string body = patterned(kFileSize);
    test::TempFolder folder;
    test::Gate gate;
    test::LoopbackServer server{[this](httplib::Server& s) {
        // Half the body, then the rest once the gate opens.
        s.Get("/file", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(body.size(), "application/zip",
                                     [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         const std::size_t half = body.size() / 2;
                                         if (offset == half) gate.pass();
                                         const std::size_t end = offset < half ? half : body.size();
                                         return sink.write(body.data() + offset, end - offset);
                                     });
        });
        // No length announced.
        s.Get("/chunked", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/zip", [this](std::size_t offset, httplib::DataSink& sink) {
                if (offset == body.size()) {
                    sink.done();
                    return true;
                }
                return sink.write(body.data() + offset, body.size() / 4);
            });
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such file", "text/plain");
        });
        // Promises 1000 bytes, sends 10 and holds the line.
        s.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(1000, "application/zip",
                                     [this](std::size_t, std::size_t, httplib::DataSink& sink) {
                                         sink.write("0123456789", 10);
                                         gate.pass();
                                         return false;
                                     });
        });
        // Promises 100 bytes; the connection closes after 10.
        s.Get("/drop", [](const httplib::Request&, httplib::Response& res) {
            test::replyCutShort(res, 100, "0123456789", "application/zip");
        });
    }};
    MainThreadQueue queue;
    HttpClient client{queue};
};

TEST_F(DownloadTest, AWholeFileLandsOnTheTargetWithRisingProgress) {
    test::LogCapture log;
    DownloadRequest r = request("/file?signature=QUERY-SECRET");
    Watch watch;
    HttpCall call = client.download(r, watch.onProgress(), watch.onDone());
    std::size_t mostPerDrain = 0;
    auto drain = [&] {
        const std::size_t before = watch.progress.size();
        queue.drain();
        mostPerDrain = std::max(mostPerDrain, watch.progress.size() - before);
    };

    // Midway the body is on disk beside the target, never on the target itself.
    ASSERT_TRUE(pumpUntil(drain, [&] { return !watch.progress.empty() && watch.progress.back() >= 0.5f; }));
    EXPECT_TRUE(std::filesystem::exists(partOf(r)));
    EXPECT_FALSE(std::filesystem::exists(r.target));
    gate.open();
    ASSERT_TRUE(pumpUntil(drain, [&] { return watch.calls > 0; }));

    ASSERT_TRUE(watch.result->has_value()) << watch.result->error().message;
    EXPECT_EQ(readFile(r.target), body);
    EXPECT_FALSE(std::filesystem::exists(partOf(r)));
    EXPECT_EQ(std::ranges::adjacent_find(watch.progress, std::greater_equal<>()), watch.progress.end())
        << "strictly rising";
    EXPECT_GT(watch.progress.front(), 0.0f);
    EXPECT_EQ(watch.progress.back(), 1.0f);
    EXPECT_EQ(mostPerDrain, 1u);
    EXPECT_FALSE(watch.offMainThread);
    EXPECT_EQ(watch.calls, 1);
    EXPECT_TRUE(log.contains("HTTP GET " + server.url("/file") + ": 200"));
    EXPECT_FALSE(log.contains("SECRET"));
}

TEST_F(DownloadTest, FailuresLeaveNeitherTargetNorPartFile) {
    auto with = [](DownloadRequest r, auto change) {
        change(r);
        return r;
    };
    const auto capped = [](DownloadRequest& r) { r.maxBytes = 1000; };
    const struct Case {
        DownloadRequest request;
        HttpError::Kind kind;
    } cases[] = {
        {request("/missing"), HttpError::Kind::Status},
        {with(request("/file"), capped), HttpError::Kind::Transfer},     // the announced length is over the cap
        {with(request("/chunked"), capped), HttpError::Kind::Transfer},  // the body grows over the cap
        {request("/drop"), HttpError::Kind::Transfer},
        {with(request("/stall"),
              [](DownloadRequest& r) {
                  r.lowSpeedBytesPerSecond = 1000;
                  r.lowSpeedSeconds = 1;
              }),
         HttpError::Kind::Timeout},
        {DownloadRequest{.url = "ftp://127.0.0.1:" + std::to_string(server.port()) + "/file",
                         .target = folder / "file.bin"},
         HttpError::Kind::InvalidUrl},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request.url);
        Watch watch;
        HttpCall call = client.download(c.request, watch.onProgress(), watch.onDone());
        ASSERT_TRUE(pumpUntil(queue, [&] { return watch.calls > 0; }));
        ASSERT_FALSE(watch.result->has_value());
        EXPECT_EQ(watch.result->error().kind, c.kind) << watch.result->error().message;
        EXPECT_TRUE(leftNothing(c.request));
        EXPECT_TRUE(std::ranges::find(watch.progress, 1.0f) == watch.progress.end());
    }
}

TEST_F(DownloadTest, ACancelledDownloadNeverCallsBackAndLeavesNoFile) {
    // Cancelled midway, while the server holds the second half back.
    const DownloadRequest midway = request("/file");
    Watch dropped;
    HttpCall call = client.download(midway, dropped.onProgress(), dropped.onDone());
    ASSERT_TRUE(pumpUntil(queue, [&] { return !dropped.progress.empty(); }));
    const std::size_t heard = dropped.progress.size();
    call = {};
    ASSERT_TRUE(pumpUntil(queue, [&] { return leftNothing(midway); }));
    gate.open();

    // Cancelled when the whole body is on disk and the completion waits in the queue.
    const DownloadRequest whole = request("/chunked", "whole.bin");
    Watch raced;
    HttpCall late = client.download(whole, raced.onProgress(), raced.onDone());
    ASSERT_TRUE(pumpUntil([] {}, [&] { return !queue.empty(); }));
    late.cancel();
    queue.drain();

    EXPECT_TRUE(leftNothing(whole));
    EXPECT_EQ(dropped.calls, 0);
    EXPECT_EQ(dropped.progress.size(), heard);
    EXPECT_EQ(raced.calls, 0);
    EXPECT_TRUE(raced.progress.empty());
    EXPECT_EQ(late.result().error().kind, HttpError::Kind::Cancelled);
}

Routine downloadInto(HttpClient& client, DownloadRequest request, std::vector<float>& progress,
                     std::optional<HttpResult>& out) {
    HttpCall call = client.download(std::move(request), [&progress](float p) { progress.push_back(p); });
    co_await call.finished();
    out = call.result();
}

TEST_F(DownloadTest, ARoutineAwaitsADownloadOfUnknownLength) {
    ManualClock clock;
    Scheduler scheduler(clock);
    HttpClient own(scheduler.mainThread());
    const DownloadRequest r = request("/chunked");
    std::vector<float> progress;
    std::optional<HttpResult> result;
    TaskHandle routine = scheduler.start(downloadInto(own, r, progress, result));
    ASSERT_TRUE(pumpUntil([&] { scheduler.tick(); }, [&] { return result.has_value(); }));

    ASSERT_TRUE(result->has_value()) << result->error().message;
    EXPECT_EQ((*result)->status, 200);
    EXPECT_EQ(readFile(r.target), body);
    EXPECT_EQ(progress, std::vector<float>{1.0f}) << "without a length only the end is known";
    EXPECT_FALSE(routine.active());
}

}  // namespace
}  // namespace kav
