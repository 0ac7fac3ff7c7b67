/*
 * Tests the switches that make the backend misbehave on purpose for a named call: dropped
 * connections, errors, bad JSON, delays and held answers. A test sets a switch on the server,
 * makes calls through the fixture, and seen() sorts what arrived into one of five outcomes. Calls
 * that are meant to wait run on their own threads, and awaitHeld() tells the test when the server
 * has them.
 */
#include <future>

#include "tests/backend/BackendFixture.h"

namespace kav::test {
namespace {

using BackendSwitch = BackendFixture;
using namespace std::chrono_literals;

enum class Seen { Answer, TransportFailure, Http500, NotJson, ScriptError };

// The order of the checks matters: a failed transport has no status or body to look at, and a body
// that is not JSON must be sorted out before data() is searched for an error.
Seen seen(const BackendAnswer& answer) {
    if (answer.status == 0) return Seen::TransportFailure;
    if (answer.status == 500) return Seen::Http500;
    if (answer.body.is_null()) return Seen::NotJson;
    if (answer.data().contains("Error")) return Seen::ScriptError;
    return Seen::Answer;
}

TEST_F(BackendSwitch, EachKindFaultsOnceOrUntilCleared) {
    const std::string ticket = ticketFor("device-1");
    struct Case {
        const char* what;
        Switch::Kind kind;
        Seen faulted;
    };
    const Case cases[] = {
        {"drop", Switch::Drop{}, Seen::TransportFailure},
        {"HTTP 500", Switch::Http500{}, Seen::Http500},
        {"malformed JSON", Switch::MalformedJson{}, Seen::NotJson},
        {"script error", Switch::ScriptError{"switched off"}, Seen::ScriptError},
        {"short delay", Switch::Delay{0.01}, Seen::Answer},
    };
    for (const Case& c : cases) {
        // Without a Lasting value the switch works for one call and is then gone.
        server->setSwitch("getPlayer", {c.kind});
        EXPECT_EQ(seen(script(ticket, "getPlayer")), c.faulted) << c.what;
        EXPECT_EQ(seen(script(ticket, "getPlayer")), Seen::Answer) << c.what << ": once";

        server->setSwitch("getPlayer", {c.kind, Switch::Lasting::UntilCleared});
        EXPECT_EQ(seen(script(ticket, "getPlayer")), c.faulted) << c.what;
        EXPECT_EQ(seen(script(ticket, "getPlayer")), c.faulted) << c.what << ": until cleared";
        EXPECT_EQ(seen(script(ticket, "getTicketInfo")), Seen::Answer) << c.what << ": other scripts go on";
        // Clears the lasting switch so that it cannot reach into the next row.
        server->clearSwitches();
        EXPECT_EQ(seen(script(ticket, "getPlayer")), Seen::Answer) << c.what << ": cleared";
    }
}

TEST_F(BackendSwitch, FaultsCarryTheirDetails) {
    const std::string ticket = ticketFor("device-1");
    // A switch can be set by the name of a REST call, as here, or by that of a cloud script, as
    // below.
    server->setSwitch("GetTitleData", {Switch::Http500{}});
    const Answer failed = call("GetTitleData", Json::object(), ticket);
    EXPECT_EQ(failed.member("code"), 500);
    EXPECT_EQ(failed.error(), "InternalServerError");

    server->setSwitch("consumeResources", {Switch::ScriptError{"no spending today"}});
    const Answer refused = script(ticket, "consumeResources", {{"Amount", 5}, {"VirtualCurrency", "GM"}});
    EXPECT_EQ(refused.data()["Error"]["Message"], "no spending today");
    EXPECT_FALSE(refused.data().contains("FunctionResult"));
    EXPECT_EQ(result(ticket, "getPlayer")["virtualCurrency"]["GM"], 20) << "a faulted call is not carried out";
}

TEST_F(BackendSwitch, CountsCallsByRestNameAndScriptName) {
    const std::string ticket = ticketFor("device-1");
    script(ticket, "getPlayer");
    script(ticket, "getPlayer");
    script(ticket, "getTicketInfo");
    server->setSwitch("getPlayer", {Switch::Drop{}});
    script(ticket, "getPlayer");
    EXPECT_EQ(server->callCount("LoginWithCustomID"), 1);
    // A script call counts under both names: three of getPlayer and one of getTicketInfo make 4.
    // The login is the one made by ticketFor.
    EXPECT_EQ(server->callCount("ExecuteCloudScript"), 4);
    EXPECT_EQ(server->callCount("getPlayer"), 3) << "a dropped call was still made";
    EXPECT_EQ(server->callCount("getTicketInfo"), 1);
    EXPECT_EQ(server->callCount("GetTitleData"), 0);
}

TEST_F(BackendSwitch, HoldAnswersOnRelease) {
    const std::string ticket = ticketFor("device-1");
    server->setSwitch("getPlayer", {Switch::Hold{}});
    // script() does not return until the answer comes, so the held call needs its own thread while
    // this one goes on.
    auto held = std::async(std::launch::async, [&] { return script(ticket, "getPlayer"); });
    ASSERT_TRUE(server->awaitHeld("getPlayer", 10s));
    EXPECT_EQ(seen(script(ticket, "getTicketInfo")), Seen::Answer) << "a held call keeps no one else waiting";
    // Waiting for zero seconds just asks for the state: the call must still be open until
    // release().
    EXPECT_EQ(held.wait_for(0s), std::future_status::timeout);
    server->release("getPlayer");
    const Answer answer = held.get();
    EXPECT_EQ(answer.status, 200);
    EXPECT_TRUE(answer.data()["FunctionResult"].contains("storiesState"));
}

TEST_F(BackendSwitch, StopEndsHeldAndDelayedCalls) {
    const std::string ticket = ticketFor("device-1");
    server->setSwitch("getPlayer", {Switch::Hold{}});
    // A delay of an hour, so the call can end in good time only if stop() breaks off the wait.
    server->setSwitch("getTicketInfo", {Switch::Delay{3600}});
    auto held = std::async(std::launch::async, [&] { return script(ticket, "getPlayer"); });
    auto delayed = std::async(std::launch::async, [&] { return script(ticket, "getTicketInfo"); });
    // Both calls must have reached the server before it stops; otherwise they could fail for want
    // of a connection and prove nothing about waiting calls. A delayed call counts as held here.
    ASSERT_TRUE(server->awaitHeld("getPlayer", 10s));
    ASSERT_TRUE(server->awaitHeld("getTicketInfo", 10s));
    server->stop();
    EXPECT_EQ(seen(held.get()), Seen::TransportFailure);
    EXPECT_EQ(seen(delayed.get()), Seen::TransportFailure);
}

}  // namespace
}  // namespace kav::test
