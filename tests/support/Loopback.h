#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "platform/sched/MainThreadQueue.h"

namespace kav::test {

// Replies over loopback take real time: the helpers here wait for them in short polls, bounded by a few seconds of
// real time, and never assert on how long anything took.
inline constexpr std::chrono::seconds kLoopbackBound{5};

// Runs `step` (a drain or a frame) until `done` holds or the bound has passed; false on the bound.
inline bool pumpUntil(const std::function<void()>& step, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kLoopbackBound;
    while (true) {
        step();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

inline bool pumpUntil(MainThreadQueue& queue, const std::function<bool()>& done) {
    return pumpUntil([&queue] { queue.drain(); }, done);
}

// An HTTP server on 127.0.0.1 and a free port, serving on its own thread while the object lives. Destroy the
// clients first: open keep-alive connections hold the server's threads.
class LoopbackServer {
public:
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& routes) {
        routes(server_);
        // Headers and body leave in separate writes; without this each reply waits for a delayed ACK.
        server_.set_tcp_nodelay(true);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() does nothing before the server runs.
        pumpUntil([] {}, [this] { return server_.is_running(); });
    }
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    std::string url(std::string_view path = "") const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// A reply cut short: the headers promise `promised` bytes, the body sends `sent` and the connection closes.
inline void replyCutShort(httplib::Response& response, std::size_t promised, std::string sent, const char* type) {
    response.set_content_provider(promised, type,
                                  [sent = std::move(sent)](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(sent.data(), sent.size());
                                      return false;
                                  });
}

// Holds server handlers back until the test opens it (or the bound passes), standing in for a slow server.
class Gate {
public:
    void open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }
    void pass() {
        std::unique_lock lock(mutex_);
        ++waiting_;
        changed_.wait_for(lock, kLoopbackBound, [this] { return open_; });
        --waiting_;
    }
    // Handlers held back now, for a driver that should not wait for their replies.
    std::size_t waiting() const {
        std::lock_guard lock(mutex_);
        return open_ ? 0 : waiting_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    std::size_t waiting_ = 0;
};

// A loopback port that is bound but not listening: connecting is refused, and nothing else can take the port.
class RefusingPort {
public:
    RefusingPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length);
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~RefusingPort() { ::close(socket_); }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    std::string url(std::string_view path = "") const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }

private:
    int socket_;
    int port_ = 0;
};

}  // namespace kav::test
