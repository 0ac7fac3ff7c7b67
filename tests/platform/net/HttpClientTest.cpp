#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sched/Scheduler.h"
#include "support/LogCapture.h"
#include "support/Loopback.h"
#include "support/TempFolder.h"

namespace kav {
namespace {

using test::pumpUntil;

// What one callback saw.
struct Outcome {
    std::optional<HttpResult> result;
    std::thread::id thread;
    int calls = 0;

    std::function<void(HttpResult)> callback() {
        return [this](HttpResult r) {
            result = std::move(r);
            thread = std::this_thread::get_id();
            ++calls;
        };
    }
};

struct HttpClientTest : ::testing::Test {
    ~HttpClientTest() override { gate.open(); }

    HttpRequest get(const std::string& path) const { return HttpRequest{.method = "GET", .url = server.url(path)}; }

    void expectFailure(const Outcome& outcome, HttpError::Kind kind) const {
        ASSERT_TRUE(outcome.result.has_value());
        ASSERT_FALSE(outcome.result->has_value()) << "status " << (*outcome.result)->status;
        EXPECT_EQ(outcome.result->error().kind, kind) << outcome.result->error().message;
    }

    test::Gate gate;
    std::atomic<int> hits = 0;
    test::LoopbackServer server{[this](httplib::Server& s) {
        s.Get("/hello", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_content("hi", "text/plain");
        });
        auto echo = [this](const httplib::Request& req, httplib::Response& res) {
            ++hits;
            res.set_content(req.method + " " + req.body + " " + req.get_header_value("X-Test"), "text/plain");
        };
        s.Post("/echo", echo);
        s.Put("/echo", echo);
        s.Get("/missing", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            gate.pass();
            res.set_content("late", "text/plain");
        });
        s.Get("/big", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_content(std::string(5000, 'x'), "text/plain");
        });
        // Headers promise 100 bytes; the connection closes after 10.
        s.Get("/drop", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            test::replyCutShort(res, 100, "0123456789", "text/plain");
        });
    }};
    MainThreadQueue queue;
    HttpClient client{queue};
};

TEST_F(HttpClientTest, RepliesOfAnyStatusArriveOnTheMainThread) {
    struct Case {
        HttpRequest request;
        int status;
        std::string body;
    };
    const Case cases[] = {
        {get("/hello"), 200, "hi"},
        {get("/missing"), 404, "no such page"},
        {HttpRequest{.url = server.url("/echo"), .headers = {{"X-Test", "7"}}, .body = "ping"}, 200, "POST ping 7"},
        {HttpRequest{.method = "PUT", .url = server.url("/echo"), .body = "data"}, 200, "PUT data "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request.method + " " + c.request.url);
        Outcome outcome;
        HttpCall call = client.send(c.request, outcome.callback());
        ASSERT_TRUE(pumpUntil(queue, [&] { return outcome.calls > 0; }));
        ASSERT_TRUE(outcome.result->has_value()) << outcome.result->error().message;
        EXPECT_EQ((*outcome.result)->status, c.status);
        EXPECT_EQ((*outcome.result)->body, c.body);
        EXPECT_EQ(outcome.thread, std::this_thread::get_id());
        EXPECT_FALSE(call.pending());
    }
}

TEST_F(HttpClientTest, FailuresSayWhatWentWrong) {
    test::RefusingPort refusing;
    HttpRequest tooSlow = get("/slow");
    tooSlow.timeoutSeconds = 0.2;
    HttpRequest tooBig = get("/big");
    tooBig.maxResponseBytes = 1000;
    const std::pair<HttpRequest, HttpError::Kind> cases[] = {
        {tooSlow, HttpError::Kind::Timeout},
        {HttpRequest{.method = "GET", .url = refusing.url("/hello")}, HttpError::Kind::Connect},
        {tooBig, HttpError::Kind::Transfer},
        {get("/drop"), HttpError::Kind::Transfer},
    };
    for (const auto& [request, kind] : cases) {
        SCOPED_TRACE(request.url);
        Outcome outcome;
        HttpCall call = client.send(request, outcome.callback());
        ASSERT_TRUE(pumpUntil(queue, [&] { return outcome.calls > 0; }));
        expectFailure(outcome, kind);
    }
}

TEST_F(HttpClientTest, OtherSchemesAreRefusedWithoutATransfer) {
    test::TempFolder folder;
    const std::string file = folder.write("page.txt", "local").string();
    for (const std::string& url : {"file://" + file, "ftp://127.0.0.1:" + std::to_string(server.port()) + "/hello",
                                   "127.0.0.1:" + std::to_string(server.port()) + "/hello"}) {
        SCOPED_TRACE(url);
        Outcome outcome;
        HttpCall call = client.send(HttpRequest{.method = "GET", .url = url}, outcome.callback());
        EXPECT_EQ(outcome.calls, 0) << "never inside send()";
        queue.drain();
        expectFailure(outcome, HttpError::Kind::InvalidUrl);
    }
    EXPECT_EQ(hits, 0);
}

TEST_F(HttpClientTest, ACancelledCallNeverCallsBack) {
    // Cancelled while the server still holds the reply back.
    Outcome dropped;
    HttpCall slow = client.send(get("/slow"), dropped.callback());
    ASSERT_TRUE(pumpUntil(queue, [&] { return hits == 1; }));
    slow = {};
    gate.open();
    Outcome later;
    HttpCall hello = client.send(get("/hello"), later.callback());
    ASSERT_TRUE(pumpUntil(queue, [&] { return later.calls > 0; }));

    // Cancelled when the worker has already posted the completion.
    Outcome raced;
    HttpCall call = client.send(get("/hello"), raced.callback());
    ASSERT_TRUE(pumpUntil([] {}, [&] { return !queue.empty(); }));
    call.cancel();
    EXPECT_FALSE(call.pending());
    queue.drain();

    EXPECT_EQ(dropped.calls, 0);
    EXPECT_EQ(raced.calls, 0);
    EXPECT_EQ(call.result().error().kind, HttpError::Kind::Cancelled);
}

TEST_F(HttpClientTest, ParallelRequestsEachGetTheirOwnReply) {
    constexpr int count = 40;
    std::vector<Outcome> outcomes(count);
    std::vector<HttpCall> calls;
    for (int i = 0; i < count; ++i)
        calls.push_back(
            client.send(HttpRequest{.url = server.url("/echo"), .body = std::to_string(i)}, outcomes[i].callback()));
    ASSERT_TRUE(
        pumpUntil(queue, [&] { return std::ranges::all_of(outcomes, [](const Outcome& o) { return o.calls > 0; }); }));
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(outcomes[i].result->has_value()) << i << ": " << outcomes[i].result->error().message;
        EXPECT_EQ((*outcomes[i].result)->body, "POST " + std::to_string(i) + " ") << i;
        EXPECT_EQ(outcomes[i].calls, 1);
    }
}

Routine fetchInto(HttpClient& client, HttpRequest request, std::optional<HttpResult>& out) {
    HttpCall call = client.fetch(std::move(request));
    co_await call.finished();
    out = call.result();
}

TEST_F(HttpClientTest, ARoutineAwaitsARequest) {
    ManualClock clock;
    Scheduler scheduler(clock);
    HttpClient own(scheduler.mainThread());
    std::optional<HttpResult> result;
    TaskHandle routine = scheduler.start(fetchInto(own, get("/hello"), result));
    ASSERT_TRUE(pumpUntil([&] { scheduler.tick(); }, [&] { return result.has_value(); }));
    ASSERT_TRUE(result->has_value());
    EXPECT_EQ((*result)->body, "hi");
    EXPECT_FALSE(routine.active());
}

TEST_F(HttpClientTest, DestroyingTheClientEndsEveryCallWithoutACallback) {
    ManualClock clock;
    Scheduler scheduler(clock);
    auto own = std::make_unique<HttpClient>(scheduler.mainThread());
    Outcome inFlight;
    Outcome posted;
    std::optional<HttpResult> awaited;
    HttpCall slow = own->send(get("/slow"), inFlight.callback());
    TaskHandle routine = scheduler.start(fetchInto(*own, get("/slow"), awaited));
    HttpCall quick = own->send(get("/hello"), posted.callback());
    // Both slow requests are held by the server, and the quick reply waits in the queue.
    ASSERT_TRUE(pumpUntil([] {}, [&] { return hits == 3 && !scheduler.mainThread().empty(); }));

    own.reset();
    gate.open();
    scheduler.tick();
    scheduler.tick();

    EXPECT_EQ(inFlight.calls, 0);
    EXPECT_EQ(posted.calls, 0);
    ASSERT_TRUE(awaited.has_value()) << "an awaiting routine goes on";
    EXPECT_EQ(awaited->error().kind, HttpError::Kind::Cancelled);
}

TEST_F(HttpClientTest, TheLogShowsNeitherQueryNorHeadersNorBody) {
    test::LogCapture log;
    Outcome outcome;
    HttpCall call = client.send(HttpRequest{.url = server.url("/echo?ticket=QUERY-SECRET"),
                                            .headers = {{"X-Authorization", "HEADER-SECRET"}},
                                            .body = "BODY-SECRET"},
                                outcome.callback());
    ASSERT_TRUE(pumpUntil(queue, [&] { return outcome.calls > 0; }));
    EXPECT_TRUE(log.contains("HTTP POST " + server.url("/echo") + ": 200"));
    EXPECT_FALSE(log.contains("SECRET"));
}

}  // namespace
}  // namespace kav
