/*
 * Runs the backend as a program of its own: the arguments become settings, the server starts, and
 * the main thread then sleeps until SIGINT or SIGTERM tells it to stop the server.
 */
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "backend/BackendOptions.h"
#include "backend/BackendServer.h"

namespace {

// Blocked in every thread, so the main thread alone takes them through sigwait.
sigset_t stopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto options = kav::parseBackendOptions(arguments);
    if (!options) {
        std::cerr << options.error() << "\n" << kav::backendUsageText("kav-backend");
        return 2;
    }
    if (options->help) {
        std::cout << kav::backendUsageText("kav-backend");
        return 0;
    }
    const sigset_t signals = stopSignals();
    // A new thread inherits the signal mask of its creator, so the block has to come before the
    // server can start threads. A thread left unblocked could take the signal and end the process
    // before stop() runs.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    kav::BackendServerSettings settings = options->settings;
    settings.developerKey = kav::developerKeyFromEnvironment();
    kav::BackendServer server(std::move(settings));
    const auto port = server.start();
    if (!port) {
        std::cerr << "kav-backend: " << port.error() << "\n";
        return 1;
    }
    std::cout << "listening on http://127.0.0.1:" << *port << std::endl;
    int received = 0;
    sigwait(&signals, &received);
    server.stop();
    return 0;
}
