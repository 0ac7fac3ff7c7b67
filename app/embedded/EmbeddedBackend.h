#pragma once

#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "backend/BackendServer.h"
#include "online/OnlineSettings.h"

namespace kav {

class Runtime;

// The stand-in backend inside the game's own process, on a free loopback port: the game plays on a fresh
// machine with nothing else running.
class EmbeddedBackend {
public:
    // Keeps its database in `dataDirectory`.
    static std::expected<std::unique_ptr<EmbeddedBackend>, std::string> start(
        const std::filesystem::path& dataDirectory);

    BackendServer& server() { return server_; }
    // Where the game logs in to reach it.
    OnlineSettings onlineSettings() const;
    // The runtime's platform sign-ins get their accounts from the backend's identity service.
    void connectSignIns(Runtime& runtime);

private:
    EmbeddedBackend(BackendServerSettings settings, std::string titleId);

    BackendServer server_;
    std::string titleId_;
    int port_ = 0;
};

// The folder the content tool filled for this build (archives, covers, sound effects), when it is there.
std::optional<std::filesystem::path> buildContentDirectory();

// The settings that reach the backend at `baseUrl` as `titleId`, for this build.
OnlineSettings onlineSettingsFor(std::string baseUrl, std::string titleId);

}  // namespace kav
