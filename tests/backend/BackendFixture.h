#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>

#include "backend/BackendServer.h"
#include "platform/data/Json.h"
#include "platform/sched/WallClock.h"
#include "support/TempFolder.h"

namespace kav::test {

// One reply as the client sees it.
struct BackendAnswer {
    int status = 0;  // 0: the transport failed
    Json body;       // null when the body is not JSON
    std::string text;

    // Copies, so a test can index into members that may be missing.
    Json member(const std::string& name) const {
        return body.is_object() && body.contains(name) ? body[name] : Json::object();
    }
    Json data() const { return member("data"); }
    std::string error() const { return body.is_object() ? body.value("error", "") : ""; }
};

// A stand-in backend on a free loopback port with a manual calendar clock, driven over HTTP the way a
// client would.
class BackendFixture : public ::testing::Test {
protected:
    using Answer = BackendAnswer;

    // 2026-03-01 10:00:00 UTC: fourteen hours before a day ends.
    static std::chrono::system_clock::time_point startTime() {
        using namespace std::chrono;
        return sys_days{year{2026} / March / 1} + hours{10};
    }

    BackendFixture() { settings.dataDirectory = folder.path(); }

    void SetUp() override { startServer(); }

    void startServer() {
        server = std::make_unique<BackendServer>(settings);
        server->setClock([this] { return clock.utcNow(); });
        auto started = server->start();
        ASSERT_TRUE(started) << started.error();
        port = *started;
    }

    void restartServer() {
        server.reset();
        startServer();
    }

    void advance(std::chrono::seconds by) { clock.advance(by); }

    Answer call(const std::string& name, const Json& body, const std::string& ticket = "") const {
        httplib::Client client("127.0.0.1", port);
        httplib::Headers headers;
        if (!ticket.empty()) headers.emplace("X-Authorization", ticket);
        const auto result = client.Post(("/Client/" + name).c_str(), headers, dumpJson(body), "application/json");
        if (!result) return {};
        return {result->status, parseJson(result->body).value_or(Json()), result->body};
    }

    Answer login(const std::string& customId, bool create = true) const {
        return call("LoginWithCustomID", {{"TitleId", "KAV1"}, {"CustomId", customId}, {"CreateAccount", create}});
    }

    // The session ticket of a new player (or of the existing one with that id).
    std::string ticketFor(const std::string& customId) const {
        return login(customId).data().value("SessionTicket", "");
    }

    Answer script(const std::string& ticket, const std::string& name, const Json& argument = Json()) const {
        Json body = {{"FunctionName", name}};
        if (!argument.is_null()) body["FunctionParameter"] = argument;
        return call("ExecuteCloudScript", body, ticket);
    }

    // The function result of a script that must succeed.
    Json result(const std::string& ticket, const std::string& name, const Json& argument = Json()) const {
        const Answer answer = script(ticket, name, argument);
        EXPECT_EQ(answer.status, 200) << answer.text;
        EXPECT_FALSE(answer.data().contains("Error")) << answer.text;
        return answer.data()["FunctionResult"];
    }

    TempFolder folder;
    BackendServerSettings settings;
    ManualWallClock clock{startTime()};
    std::unique_ptr<BackendServer> server;
    int port = 0;
};

}  // namespace kav::test
