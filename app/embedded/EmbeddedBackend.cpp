/*
 * Starts the backend inside the game's process and gives the game what it needs to reach it.
 * start() prepares the folder and the settings and returns an object only once the server has a
 * port. That port then goes into the address from onlineSettings(), and connectSignIns() makes the
 * runtime's sign-ins ask the same server for their accounts.
 */
#include "app/embedded/EmbeddedBackend.h"

#include "backend/BackendOptions.h"
#include "platform/data/Files.h"
#include "platform/services/LocalAccountChooser.h"
#include "platform/shell/Runtime.h"

namespace kav {

std::optional<std::filesystem::path> buildContentDirectory() {
    // The path is fixed when the program is compiled, so the folder may be absent where it runs;
    // callers then get nothing and go on without it.
    if (!folderExists(KAV_CONTENT_DIR)) return std::nullopt;
    return KAV_CONTENT_DIR;
}

OnlineSettings onlineSettingsFor(std::string baseUrl, std::string titleId) {
    OnlineSettings settings;
    settings.backend.baseUrl = std::move(baseUrl);
    settings.backend.titleId = std::move(titleId);
    settings.appVersion = KAV_APP_VERSION;
    return settings;
}

EmbeddedBackend::EmbeddedBackend(BackendServerSettings settings, std::string titleId)
    : server_(std::move(settings)), titleId_(std::move(titleId)) {}

std::expected<std::unique_ptr<EmbeddedBackend>, std::string> EmbeddedBackend::start(
    const std::filesystem::path& dataDirectory) {
    if (!makeFolders(dataDirectory)) return std::unexpected("cannot create " + dataDirectory.string());
    BackendServerSettings settings;
    settings.dataDirectory = dataDirectory;
    settings.contentDirectory = buildContentDirectory();
    settings.developerKey = developerKeyFromEnvironment();
    settings.storyRewardsByChest = storyRewardsByChestFromEnvironment();
    // Copied out first because the call below moves from `settings`, and the order in which its
    // arguments are evaluated is not fixed.
    const std::string titleId = settings.titleId;
    // The constructor is private and out of reach for std::make_unique. The pointer owns the
    // object at once, so the failed return below destroys it.
    std::unique_ptr<EmbeddedBackend> backend(new EmbeddedBackend(std::move(settings), titleId));
    auto port = backend->server_.start();
    if (!port) return std::unexpected("the built-in backend could not start: " + port.error());
    backend->port_ = *port;
    return backend;
}

OnlineSettings EmbeddedBackend::onlineSettings() const {
    return onlineSettingsFor("http://127.0.0.1:" + std::to_string(port_), titleId_);
}

void EmbeddedBackend::connectSignIns(Runtime& runtime) {
    MainThreadQueue& mainThread = runtime.scheduler().mainThread();
    // Both callbacks keep a bare `this`, so this object must outlive the use of the sign-ins.
    runtime.setGoogleSignIn(std::make_unique<LocalAccountChooser>(
        mainThread, [this](const std::string& account) { return server_.issueGoogleAuthCode(account); }));
    runtime.setGameServicesSignIn(std::make_unique<LocalAccountChooser>(
        mainThread, [this](const std::string& account) { return server_.issueGameCenterId(account); }));
}

}  // namespace kav
