#pragma once

#include <chrono>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/Switch.h"
#include "platform/data/Json.h"

namespace kav {

struct BackendServerSettings {
    std::filesystem::path dataDirectory;  // holds backend.sqlite3
    std::string titleId = "KAV1";
    int port = 0;                                        // 0: any free port
    std::optional<std::filesystem::path> titleDataFile;  // else the built-in title data
    // Chapter archives and covers, served under "/content/"; none when absent.
    std::optional<std::filesystem::path> contentDirectory;
    // The title's developer key, which the server interface (`POST /Server/<Call>`) asks for; without it that
    // interface is closed.
    std::optional<std::string> developerKey;
    // The switch "getStoryRewardsByChest": players made while it is on have their chapter rewards paid through the
    // story chest (the record says so; the chapter result holds what the chest shows).
    bool storyRewardsByChest = false;
};

// The stand-in game backend: the client REST API (`POST /Client/<Call>`) and the server API's cloud scripts for
// developer tools (`POST /Server/ExecuteCloudScript`) on 127.0.0.1 only, players in
// SQLite, the cloud scripts the game calls, and switches that make calls fail for tests. Requests are
// served on worker threads; they use the storage one at a time.
class BackendServer {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    explicit BackendServer(BackendServerSettings settings);
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    // The port it listens on.
    std::expected<int, std::string> start();
    // Ends delayed and held calls without a reply, then waits for the workers.
    void stop();

    // Stands in for the platforms' identity services: a code that LoginWithGoogleAccount or
    // LinkGoogleAccount (an id that LoginWithGameCenter or LinkGameCenterAccount) accepts once within
    // five minutes, for the platform account `accountId`.
    std::string issueGoogleAuthCode(std::string accountId);
    std::string issueGameCenterId(std::string accountId);

    // The server's calendar clock (ticket recharge, countdowns, code expiry); the system clock by default.
    void setClock(Clock clock);

    // Test switches, by call name: the REST call, or for ExecuteCloudScript the script's FunctionName
    // (a switch on "ExecuteCloudScript" itself catches every script). One switch per name; a new one
    // replaces it.
    void setSwitch(std::string call, Switch s);
    // Players made from now on start in this story instead of the onboarding chapter; "" puts it back.
    void setNewPlayersStory(std::string storyId);
    // Turns the switch "getStoryRewardsByChest" of the settings on or off for players made from now on.
    void setStoryRewardsByChest(bool on);
    void clearSwitches();
    void release(const std::string& call);  // answers the calls a Hold keeps waiting
    // True once a call of that name is kept waiting by a Hold or a Delay.
    bool awaitHeld(const std::string& call, std::chrono::milliseconds timeout);
    // Calls kept waiting now: by a Hold not released yet, or a Delay not over yet.
    int heldCalls() const;
    // Calls that arrived under that name: a REST call, or a script's FunctionName.
    int callCount(const std::string& name) const;
    // The stored player: account, record, statistics and events; nullopt when unknown or not started.
    std::optional<Json> playerRecord(const std::string& playFabId) const;
    // For tests: changes a stored player's record (a level, a balance) the way a script would; false when the
    // player is unknown or the record could not be saved.
    bool editPlayerRecord(const std::string& playFabId, const std::function<void(Json&)>& edit);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kav
