/*
 * Runs the backend client against a small HTTP server on this machine and checks what it sends,
 * how it reads replies and when it tries again. A test scripts answers in the fake backend, makes
 * a call with a callback that stores its reply, and steps the scheduler until that reply is there.
 * The server's handlers run beside the test, so the fake guards its records with a mutex, and a
 * gate holds chosen replies back. Retries are timed on the stepped clock and counted from the
 * captured log.
 */
#include "platform/services/BackendClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/sched/SchedTestSupport.h"
#include "support/LogCapture.h"
#include "support/Loopback.h"

namespace kav {
namespace {

// A distinctive text, so that a test can look for it both in the request header and in the log.
constexpr const char* kTicket = "SESSION-TICKET-5F1C";

// The envelope around a good reply; what the call itself returns sits under "data".
std::string success(const Json& data) { return dumpJson(Json{{"code", 200}, {"status", "OK"}, {"data", data}}); }

// The envelope of a refused call. The tests expect the client to report the text under "error" as
// the name of the error, not the status text.
std::string failure(int code, const char* status, const char* error, int errorCode, const char* message) {
    return dumpJson(Json{
        {"code", code}, {"status", status}, {"error", error}, {"errorCode", errorCode}, {"errorMessage", message}});
}

// Stands in for the hosted service: keeps what it was sent and answers each call from its script, then with a
// success envelope of the call's usual data.
class FakeBackend {
public:
    struct Answer {
        int status = 200;
        // Left empty, it is replaced in take() by the call's usual answer, while the status stays
        // as scripted.
        std::string body{};
        bool drop = false;  // the connection closes in the middle of the reply
        bool hold = false;  // held back until the gate opens, then the usual answer
    };
    struct Received {
        std::string call;
        Json body;
        // Empty when the header was not sent at all, which differs from a header with an empty
        // value.
        std::optional<std::string> authorization;
        std::string contentType;
    };

    // The gate is only referred to, so it has to outlive this object.
    explicit FakeBackend(test::Gate& gate) : gate_(gate) {}

    // Adds to the end of the call's queue. Answers that no request has used up stay there for
    // later requests to the same call, so a test should script as many as it expects attempts.
    void script(const std::string& call, std::vector<Answer> answers) {
        std::lock_guard lock(mutex_);
        for (Answer& answer : answers) scripts_[call].push_back(std::move(answer));
    }
    void usualData(const std::string& call, Json data) {
        std::lock_guard lock(mutex_);
        usual_[call] = std::move(data);
    }
    // Returns a copy made under the lock, so the caller can read it while further requests come
    // in.
    std::vector<Received> received() const {
        std::lock_guard lock(mutex_);
        return received_;
    }
    // Does not lock by itself: received() takes the mutex and has released it again before the
    // counting starts.
    long count(const std::string& call) const {
        const auto all = received();
        return std::ranges::count_if(all, [&](const Received& r) { return r.call == call; });
    }
    std::string url() const { return server_.url(); }

private:
    // Records the request first and then picks its answer, so a request whose reply is held back
    // or cut short is counted too.
    Answer take(const httplib::Request& req) {
        std::lock_guard lock(mutex_);
        // The name of the call is the part of the path that the route's pattern captured.
        const std::string call = req.matches[1];
        // A body that is not JSON is kept as a null value, which equals none of the bodies the
        // tests expect.
        received_.push_back({call, parseJson(req.body).value_or(Json()),
                             req.has_header("X-Authorization")
                                 ? std::optional<std::string>(req.get_header_value("X-Authorization"))
                                 : std::nullopt,
                             req.get_header_value("Content-Type")});
        auto& queued = scripts_[call];
        if (queued.empty()) return Answer{200, usualAnswer(call)};
        Answer answer = std::move(queued.front());
        queued.pop_front();
        if (answer.body.empty()) answer.body = usualAnswer(call);
        return answer;
    }

    // Runs with the mutex already held by take(), so it must not lock it again. Logins are
    // answered here before the usual data is looked up, so usualData() has no effect on them; a
    // call without data gets an empty object.
    std::string usualAnswer(const std::string& call) const {
        if (call.starts_with("LoginWith"))
            return success(Json{{"PlayFabId", "A1B2C3D4E5F60718"}, {"SessionTicket", kTicket}, {"NewlyCreated", true}});
        const auto data = usual_.find(call);
        return success(data != usual_.end() ? data->second : Json::object());
    }

    void answer(const httplib::Request& req, httplib::Response& res) {
        const Answer answer = take(req);
        // The mutex was released when take() returned, so a handler waiting here does not block
        // other calls or the test's own look at the records.
        if (answer.hold) gate_.pass();
        res.status = answer.status;
        // A dropped reply goes past this line and sends the beginning of an envelope instead of
        // the scripted body.
        if (!answer.drop) return res.set_content(answer.body, "application/json");
        test::replyCutShort(res, 1000, "{\"code\":", "application/json");
    }

    test::Gate& gate_;
    // Mutable because received() is const and still has to lock.
    mutable std::mutex mutex_;
    std::map<std::string, std::deque<Answer>> scripts_;
    std::map<std::string, Json> usual_;
    std::vector<Received> received_;
    // Declared last, so the records exist before the first handler can run and the server is
    // destroyed before them.
    test::LoopbackServer server_{[this](httplib::Server& s) {
        s.Post(R"(/Client/(\w+))", [this](const httplib::Request& req, httplib::Response& res) { answer(req, res); });
    }};
};

// Keeps what a callback was given and how often it was called, so a test can tell no answer, one
// answer and a repeated answer apart. The callback holds a pointer to this object, which must
// therefore stay where it is until the call has been answered or cancelled.
template <class T>
struct Reply {
    std::optional<std::expected<T, BackendError>> value;
    int calls = 0;

    BackendCallback<T> callback() {
        return [this](std::expected<T, BackendError> reply) {
            value = std::move(reply);
            ++calls;
        };
    }
};

// Owns the server, the scheduler, the HTTP client and the backend client of one test.
struct BackendClientTest : ::testing::Test {
    // This body runs before the members are destroyed, so a handler still waiting at the gate is
    // let go before the server is taken down.
    ~BackendClientTest() override { gate.open(); }

    // The slash at the end is deliberate input: the route and sends() both expect a single slash
    // before "Client", so the client has to join the two parts without doubling it.
    BackendSettings settings(double timeout = 30.0) const { return {backend.url() + "/", "TITLE1", timeout}; }

    // Network replies arrive in real time, so the scheduler is stepped repeatedly until the
    // condition holds. The steps pass no seconds of their own; the retry checks depend on the
    // pumping not using up a back-off.
    bool runUntil(const std::function<bool()>& done) {
        return test::pumpUntil([this] { h.step(); }, done);
    }
    template <class T>
    const std::expected<T, BackendError>& await(Reply<T>& reply) {
        // An EXPECT, because gtest's ASSERT macros can only be used in functions that return
        // nothing. The reference returned below points into the reply and lives as long as it
        // does.
        EXPECT_TRUE(runUntil([&] { return reply.calls > 0; }));
        return *reply.value;
    }
    // Requests the client has sent to `call`, counted as it sends them.
    static long sends(const test::LogCapture& log, const std::string& baseUrl, const std::string& call) {
        // Compares whole log lines, address included, so clients with different base addresses are
        // counted apart. Reading the log also works for a port where nobody listens and no server
        // could count.
        return std::ranges::count(log.lines, "debug: HTTP POST " + baseUrl + "/Client/" + call);
    }
    // Runs a call to its answer. Whenever the client waits to retry, game time passes in two steps around the
    // expected back-off, and the next request must leave exactly when it is over. Answers the requests sent.
    template <class T>
    long answerWithRetries(test::LogCapture& log, const std::string& baseUrl, const std::string& call,
                           Reply<T>& reply) {
        // The wait before the first and the second retry, in seconds of game time.
        constexpr double delays[] = {0.5, 1.0};
        const std::string waiting = "backend " + call + " failed, again in";
        // Each round ends with an answer or with a note that the client is waiting. A call that
        // fails three times goes through two waits, and the third round finds the answer.
        for (int retry = 0; runUntil([&] { return reply.calls > 0 || log.contains(waiting); }); ++retry) {
            if (reply.calls > 0) break;
            // Two retries are the limit, so a third wait is a failure; stopping here also keeps
            // the index inside the two delays.
            if (retry == 2) {
                ADD_FAILURE() << "a third retry";
                break;
            }
            // Removes the note just seen, or the next round would take it for a new failure. The
            // lines about sent requests stay, because the count needs them.
            std::erase_if(log.lines, [&](const std::string& line) { return line.contains(waiting); });
            const long before = sends(log, baseUrl, call);
            // Stops a quarter of a second short of the delay: 0.25 of 0.5 for the first retry,
            // 0.75 of 1.0 for the second. Nothing may be sent yet, and the next quarter must send
            // one request.
            h.step(delays[retry] - 0.25);
            EXPECT_EQ(sends(log, baseUrl, call), before) << "retry " << retry << " too early";
            h.step(0.25);
            EXPECT_EQ(sends(log, baseUrl, call), before + 1) << "retry " << retry << " not sent";
        }
        EXPECT_EQ(reply.calls, 1);
        // The total covers the first attempt as well as the retries, over the whole life of the
        // log. The capture must therefore start before the call and hold no earlier calls of the
        // same name to the same address.
        return sends(log, baseUrl, call);
    }
    // Leaves the client holding the ticket that later calls are expected to send.
    void login() {
        Reply<LoginResult> reply;
        client->loginWithCustomId("device-1", true, reply.callback());
        ASSERT_TRUE(await(reply).has_value());
    }

    // The order matters: the later members refer to the earlier ones, and destruction runs
    // backwards, so the client goes first and the gate last.
    test::Gate gate;
    FakeBackend backend{gate};
    test::ManualScheduler h;
    HttpClient http{h.scheduler.mainThread()};
    std::unique_ptr<BackendClient> client = std::make_unique<BackendClient>(http, h.scheduler, settings());
};

TEST_F(BackendClientTest, LoginsCarryTheTitleAndLaterCallsTheTicket) {
    test::LogCapture log;
    // One value is a text that itself contains JSON and the other is a plain number, to cover both
    // ways a value can arrive.
    backend.usualData("GetTitleData", Json{{"Data", {{"liveVersions", R"({"1.0.0":{"revision":1}})"}, {"count", 3}}}});
    Reply<LoginResult> login;
    client->loginWithCustomId("device-1700000000", true, login.callback());
    ASSERT_TRUE(await(login).has_value());
    EXPECT_EQ(login.value->value().playFabId, "A1B2C3D4E5F60718");
    EXPECT_TRUE(login.value->value().newlyCreated);

    Reply<TitleData> titleData;
    client->getTitleData({"liveVersions", "count"}, titleData.callback());
    ASSERT_TRUE(await(titleData).has_value());
    // Values reach the caller as text: the number 3 becomes "3", while a text is handed on
    // unchanged, without another pair of quotes.
    EXPECT_EQ(titleData.value->value(), (TitleData{{"count", "3"}, {"liveVersions", R"({"1.0.0":{"revision":1}})"}}));

    const auto sent = backend.received();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].call, "LoginWithCustomID");
    EXPECT_EQ(sent[0].body, (Json{{"CustomId", "device-1700000000"}, {"CreateAccount", true}, {"TitleId", "TITLE1"}}));
    EXPECT_FALSE(sent[0].authorization.has_value());
    EXPECT_EQ(sent[1].call, "GetTitleData");
    EXPECT_EQ(sent[1].body, (Json{{"Keys", {"liveVersions", "count"}}}));
    EXPECT_EQ(sent[1].authorization, kTicket);
    for (const auto& request : sent) EXPECT_EQ(request.contentType, "application/json");
    // The capture began before the login, so this covers both the reply that brought the ticket
    // and the request that carried it.
    EXPECT_FALSE(log.contains(kTicket));
}

TEST_F(BackendClientTest, PlatformLoginsSendTheirCredentialAndNeverTheTicket) {
    // Gives the client a ticket first; otherwise its absence from the platform logins below would
    // prove nothing.
    login();
    struct Case {
        const char* call;
        void (BackendClient::*login)(const std::string&, bool, BackendCallback<LoginResult>);
        // The name under which this call sends its credential.
        const char* member;
    };
    const Case cases[] = {
        {"LoginWithGoogleAccount", &BackendClient::loginWithGoogleAccount, "ServerAuthCode"},
        {"LoginWithGameCenter", &BackendClient::loginWithGameCenter, "PlayerId"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // The call below goes through get() because a unique_ptr has no operator for pointers to
        // members.
        Reply<LoginResult> reply;
        (client.get()->*c.login)("code-42", false, reply.callback());
        ASSERT_TRUE(await(reply).has_value());
        // Copied by value, since the list it comes from is a temporary that ends with this
        // statement.
        const auto sent = backend.received().back();
        EXPECT_EQ(sent.call, c.call);
        EXPECT_EQ(sent.body, (Json{{c.member, "code-42"}, {"CreateAccount", false}, {"TitleId", "TITLE1"}}));
        EXPECT_FALSE(sent.authorization.has_value());
    }
}

TEST_F(BackendClientTest, CloudScriptsNameTheirRevisionAndReadTheWholeReply) {
    login();
    struct Case {
        CloudScriptRequest request;
        Json sent;
    };
    // A revision number is sent only with a specific selection, and a missing parameter leaves its
    // member out instead of sending null.
    const Case cases[] = {
        {{"getPlayer", std::nullopt, RevisionSelection::Live, 0},
         {{"FunctionName", "getPlayer"}, {"RevisionSelection", "Live"}, {"GeneratePlayStreamEvent", false}}},
        {{"consumeResources", Json{{"Amount", 1}}, RevisionSelection::Latest, 0},
         {{"FunctionName", "consumeResources"},
          {"FunctionParameter", {{"Amount", 1}}},
          {"RevisionSelection", "Latest"},
          {"GeneratePlayStreamEvent", false}}},
        {{"getPlayer", std::nullopt, RevisionSelection::Specific, 12},
         {{"FunctionName", "getPlayer"},
          {"RevisionSelection", "Specific"},
          {"SpecificRevision", 12},
          {"GeneratePlayStreamEvent", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(dumpJson(c.sent));
        Reply<CloudScriptResult> reply;
        client->executeCloudScript(c.request, reply.callback());
        // These requests get the fake's default reply with an empty data object, so a result with
        // none of its members must be accepted too.
        ASSERT_TRUE(await(reply).has_value());
        EXPECT_EQ(backend.received().back().body, c.sent);
        EXPECT_EQ(backend.received().back().authorization, kTicket);
    }

    // Two replies with status 200, used in order: a script that ran and one that threw an
    // exception.
    backend.script(
        "ExecuteCloudScript",
        {{200, success(Json{{"FunctionName", "getPlayer"},
                            {"Revision", 3},
                            {"FunctionResult", {{"status", "succeeded"}}},
                            {"Logs", {{{"Level", "Info"}, {"Message", "read"}, {"Data", {{"n", 1}}}}}},
                            {"ExecutionTimeSeconds", 0.25}})},
         {200,
          success(Json{
              {"FunctionName", "getPlayer"},
              {"Revision", 3},
              {"Logs", Json::array()},
              {"ExecutionTimeSeconds", 0.5},
              {"Error", {{"Error", "JavascriptException"}, {"Message", "boom"}, {"StackTrace", "at getPlayer"}}}})}});
    Reply<CloudScriptResult> ran;
    client->executeCloudScript({"getPlayer", std::nullopt, RevisionSelection::Live, 0}, ran.callback());
    ASSERT_TRUE(await(ran).has_value());
    // Refers into the stored reply, so it is valid as long as that reply is kept.
    const CloudScriptResult& result = ran.value->value();
    EXPECT_EQ(result.functionResult, (Json{{"status", "succeeded"}}));
    EXPECT_FALSE(result.error.has_value());
    ASSERT_EQ(result.logs.size(), 1u);
    EXPECT_EQ(result.logs[0].level, "Info");
    EXPECT_EQ(result.logs[0].message, "read");
    EXPECT_EQ(result.executionTimeSeconds, 0.25);

    Reply<CloudScriptResult> threw;
    client->executeCloudScript({"getPlayer", std::nullopt, RevisionSelection::Live, 0}, threw.callback());
    // A script that throws is still an answered call: the reply holds a value, and the exception
    // is found inside the result, not as a backend error.
    ASSERT_TRUE(await(threw).has_value());
    EXPECT_FALSE(threw.value->value().functionResult.has_value());
    ASSERT_TRUE(threw.value->value().error.has_value());
    EXPECT_EQ(threw.value->value().error->toJson(),
              (Json{{"Error", "JavascriptException"}, {"Message", "boom"}, {"StackTrace", "at getPlayer"}}));
}

TEST_F(BackendClientTest, OtherCallsSendWhatTheServiceReads) {
    login();
    using Send = std::function<void(BackendClient&, int& answered)>;
    // Counts successes only, so a call that ends in an error leaves the count at 0 and the wait
    // for it fails. The counter is captured by reference and must outlive the call.
    auto counted = [](int& answered) {
        return [&answered](std::expected<void, BackendError> r) { answered += r.has_value(); };
    };
    struct Case {
        const char* call;
        Send send;
        Json body;
    };
    // The expected bodies include what the client adds or reshapes: a map of statistics becomes a
    // list of name and value pairs, an event without a body has no "Body" member, and the push
    // registration asks for a confirmation. The unlink calls must send an empty object; an empty
    // text would be recorded as null and not match.
    const Case cases[] = {
        {"UpdatePlayerStatistics",
         [&](BackendClient& c, int& a) {
             c.updatePlayerStatistics({{"completedChapters", 4}, {"lastStoryID", 2}}, counted(a));
         },
         {{"Statistics",
           {{{"StatisticName", "completedChapters"}, {"Value", 4}},
            {{"StatisticName", "lastStoryID"}, {"Value", 2}}}}}},
        {"WritePlayerEvent",
         [&](BackendClient& c, int& a) { c.writePlayerEvent("buyx", std::nullopt, counted(a)); },
         {{"EventName", "buyx"}}},
        {"WritePlayerEvent",
         [&](BackendClient& c, int& a) {
             c.writePlayerEvent("buy", Json{{"item", "gems"}}, counted(a));
         },
         {{"EventName", "buy"}, {"Body", {{"item", "gems"}}}}},
        {"AndroidDevicePushNotificationRegistration",
         [&](BackendClient& c, int& a) { c.registerAndroidDevicePush("token-9", "registered", counted(a)); },
         {{"DeviceToken", "token-9"},
          {"SendPushNotificationConfirmation", true},
          {"ConfirmationMessage", "registered"}}},
        {"LinkGoogleAccount",
         [&](BackendClient& c, int& a) { c.linkGoogleAccount("code-7", false, counted(a)); },
         {{"ServerAuthCode", "code-7"}, {"ForceLink", false}}},
        {"UnlinkGoogleAccount", [&](BackendClient& c, int& a) { c.unlinkGoogleAccount(counted(a)); }, Json::object()},
        {"LinkGameCenterAccount",
         [&](BackendClient& c, int& a) { c.linkGameCenterAccount("G:123", false, counted(a)); },
         {{"GameCenterId", "G:123"}, {"ForceLink", false}}},
        {"UnlinkGameCenterAccount", [&](BackendClient& c, int& a) { c.unlinkGameCenterAccount(counted(a)); },
         Json::object()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // Fresh for each row, so an answer to an earlier call cannot end the wait for this one.
        int answered = 0;
        c.send(*client, answered);
        ASSERT_TRUE(runUntil([&] { return answered > 0; }));
        const auto sent = backend.received().back();
        EXPECT_EQ(sent.call, c.call);
        EXPECT_EQ(sent.body, c.body);
        EXPECT_EQ(sent.authorization, kTicket);
    }
}

TEST_F(BackendClientTest, NameAndAccountRepliesBecomeRecords) {
    // No login is needed here, because the fake answers without looking at the ticket.
    backend.usualData("UpdateUserTitleDisplayName", Json{{"DisplayName", "Guest123"}});
    Reply<std::string> name;
    client->updateUserTitleDisplayName("Guest123", name.callback());
    ASSERT_TRUE(await(name).has_value());
    EXPECT_EQ(name.value->value(), "Guest123");
    EXPECT_EQ(backend.received().back().body, (Json{{"DisplayName", "Guest123"}}));

    // A full record, one with just the id, and one without even that. The calls below are made one
    // after another, each awaited, so the answers meet them in this order.
    backend.script("GetAccountInfo", {{200, success(Json{{"AccountInfo",
                                                          {{"PlayFabId", "A1"},
                                                           {"CustomIdInfo", {{"CustomId", "device-1"}}},
                                                           {"TitleInfo", {{"DisplayName", "Guest123"}}}}}})},
                                      {200, success(Json{{"AccountInfo", {{"PlayFabId", "B2"}}}})},
                                      {200, success(Json{{"AccountInfo", Json::object()}})}});
    Reply<AccountInfo> full;
    Reply<AccountInfo> bare;
    Reply<AccountInfo> broken;
    client->getAccountInfo("A1", full.callback());
    ASSERT_TRUE(await(full).has_value());
    client->getAccountInfo("B2", bare.callback());
    ASSERT_TRUE(await(bare).has_value());
    client->getAccountInfo("C3", broken.callback());
    ASSERT_FALSE(await(broken).has_value());

    EXPECT_EQ(full.value->value().playFabId, "A1");
    EXPECT_EQ(full.value->value().customId, "device-1");
    EXPECT_EQ(full.value->value().displayName, "Guest123");
    // The two optional parts differ when absent: the custom id is empty as an optional, the
    // display name is an empty text.
    EXPECT_EQ(bare.value->value().customId, std::nullopt);
    EXPECT_EQ(bare.value->value().displayName, "");
    // An account without its id is reported as an error, although the status was 200 and the
    // envelope was whole.
    EXPECT_EQ(broken.value->error().error, "MalformedReply");
    EXPECT_EQ(backend.received().back().body, (Json{{"PlayFabId", "C3"}}));
}

TEST_F(BackendClientTest, OnlyWhatIsSafeToSendAgainIsRetriedTwiceWithBackOff) {
    using Answer = FakeBackend::Answer;
    // The body is no envelope, so there is no error name to read and the caller gets "HttpError".
    const Answer serverError{500, "<html>Internal Server Error</html>"};
    // Its empty body makes the fake fill in the usual answer.
    const Answer ok{200, ""};
    struct Case {
        const char* name;
        std::vector<Answer> answers;
        // The first request plus the retries, so 3 is the most a call can reach.
        long attempts;
        std::optional<const char*> error;  // the error name the caller gets, if any
    };
    // Status 500, 503 and 429 are tried again; the other 4xx replies, unreadable replies with
    // status 200 and a broken connection are not. A row lists exactly as many answers as attempts,
    // so nothing is left in the queue for the next row.
    const Case cases[] = {
        {"500, then success", {serverError, ok}, 2, std::nullopt},
        {"overloaded, rate limited, then success",
         {{503, failure(503, "ServiceUnavailable", "ServiceUnavailable", 1123, "try later")},
          {429, failure(429, "TooManyRequests", "APIClientRequestRateLimitExceeded", 1199, "slow down")},
          ok},
         3,
         std::nullopt},
        {"500 every time", {serverError, serverError, serverError}, 3, "HttpError"},
        {"400", {{400, failure(400, "BadRequest", "InvalidParams", 1000, "Keys must be a list")}}, 1, "InvalidParams"},
        {"401", {{401, failure(401, "Unauthorized", "NotAuthenticated", 1074, "no ticket")}}, 1, "NotAuthenticated"},
        {"403",
         {{403, failure(403, "Forbidden", "APINotEnabledForGameClientAccess", 1082, "no")}},
         1,
         "APINotEnabledForGameClientAccess"},
        {"404", {{404, "not found"}}, 1, "HttpError"},
        {"413", {{413, failure(413, "RequestTooLarge", "RequestTooLarge", 1200, "too large")}}, 1, "RequestTooLarge"},
        {"a body that is no JSON", {{200, "{\"code\":200,"}}, 1, "MalformedReply"},
        {"an envelope without data", {{200, R"({"code":200,"status":"OK"})"}}, 1, "MalformedReply"},
        {"a dropped connection", {{200, "", true}}, 1, "Transfer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each row, because the attempts are counted over the whole log.
        test::LogCapture log;
        backend.script("GetTitleData", c.answers);
        Reply<TitleData> reply;
        client->getTitleData({"config"}, reply.callback());
        EXPECT_EQ(answerWithRetries(log, backend.url(), "GetTitleData", reply), c.attempts);
        if (c.error) {
            ASSERT_FALSE(reply.value->has_value());
            EXPECT_EQ(reply.value->error().error, *c.error);
        } else {
            // gtest evaluates the message only when the check fails, so error() is not touched
            // while the reply holds a value.
            EXPECT_TRUE(reply.value->has_value()) << reply.value->error().report();
        }
    }
}

TEST_F(BackendClientTest, AFailedConnectIsRetriedAndATimeOutIsNot) {
    test::LogCapture log;
    test::RefusingPort refusing;
    // Shares the HTTP client and the scheduler with the fixture's client but has its own address.
    BackendClient unreachable(http, h.scheduler, {refusing.url(), "TITLE1", 30.0});
    Reply<TitleData> refused;
    unreachable.getTitleData({"config"}, refused.callback());
    // A refused connection means no request got through, so sending again cannot repeat its
    // effect: one attempt and two retries.
    EXPECT_EQ(answerWithRetries(log, refusing.url(), "GetTitleData", refused), 3);
    ASSERT_FALSE(refused.value->has_value());
    EXPECT_EQ(refused.value->error().error, "Connect");
    EXPECT_TRUE(refused.value->error().transport);

    // The request reached the server, which may have acted on it.
    backend.script("GetTitleData", {{.hold = true}});
    // The short limit of 0.2 makes the held reply run out of time. The gate stays shut until the
    // fixture is destroyed, so no answer can come first.
    BackendClient impatient(http, h.scheduler, settings(0.2));
    Reply<TitleData> late;
    impatient.getTitleData({"config"}, late.callback());
    EXPECT_EQ(answerWithRetries(log, backend.url(), "GetTitleData", late), 1);
    ASSERT_FALSE(late.value->has_value());
    EXPECT_EQ(late.value->error().error, "Timeout");
    EXPECT_FALSE(late.value->error().retryable);
}

TEST_F(BackendClientTest, DestroyingTheClientCancelsItsCalls) {
    test::LogCapture log;
    // One call is held at the server and the other fails, so that the client is destroyed with one
    // request under way and one retry pending.
    backend.script("GetTitleData", {{.hold = true}});
    backend.script("GetAccountInfo", {{500, "<html>Internal Server Error</html>"}});
    Reply<TitleData> held;
    Reply<AccountInfo> retrying;
    client->getTitleData({"config"}, held.callback());
    client->getAccountInfo("A1", retrying.callback());
    // Waits until both states are truly reached; destroying the client sooner could miss either of
    // them.
    ASSERT_TRUE(runUntil(
        [&] { return backend.count("GetTitleData") == 1 && log.contains("backend GetAccountInfo failed, again in"); }));

    client.reset();
    // Opened only after the client is gone, so the held reply comes back to a call that nobody
    // owns any more.
    gate.open();
    // Goes past the first back-off of 0.5 and then well beyond the second of 1.0, so a surviving
    // retry would have been sent.
    for (const double seconds : {0.5, 1.0, 1.0}) h.step(seconds);

    EXPECT_EQ(sends(log, backend.url(), "GetAccountInfo"), 1) << "no retry after the client is gone";
    EXPECT_EQ(held.calls, 0);
    EXPECT_EQ(retrying.calls, 0);
}

}  // namespace
}  // namespace kav
