/*
 * Runs one thread that owns the curl multi handle and drives all transfers through it. Callers
 * only append to the inbox under the mutex and wake the poll. Each pass of the loop swaps the
 * inbox out, starts and removes transfers, lets curl work, hands over what is done and sleeps
 * until something happens. The active map is touched by that thread alone and so needs no lock.
 */
#include "platform/net/CurlWorker.h"

#include <utility>

namespace kav::detail {
namespace {

// Like a browser: more parallel requests to one host wait for a free connection instead of opening more.
constexpr long kConnectionsPerHost = 6;
constexpr int kIdlePollMilliseconds = 1000;

void initialiseCurlOnce() {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)initialised;
}

}  // namespace

CurlWorker::CurlWorker() {
    initialiseCurlOnce();
    multi_ = curl_multi_init();
    curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
    // Started last, because run() uses the multi handle at once.
    thread_ = std::thread([this] { run(); });
}

CurlWorker::~CurlWorker() {
    {
        std::lock_guard lock(mutex_);
        inbox_.stopping = true;
    }
    // Ends the poll early; without it the join could wait out the idle timeout. A wakeup sent
    // between two polls makes the next one return immediately.
    curl_multi_wakeup(multi_);
    thread_.join();
    curl_multi_cleanup(multi_);
}

void CurlWorker::submit(TransferJob job) {
    {
        std::lock_guard lock(mutex_);
        inbox_.submitted.push_back(std::move(job));
    }
    curl_multi_wakeup(multi_);
}

void CurlWorker::cancel(std::uint64_t id) {
    {
        std::lock_guard lock(mutex_);
        inbox_.cancelled.push_back(id);
    }
    curl_multi_wakeup(multi_);
}

CurlWorker::Inbox CurlWorker::takeInbox() {
    std::lock_guard lock(mutex_);
    // Leaves an empty inbox behind, so each job is taken once and the lock is not held while curl
    // works.
    return std::exchange(inbox_, {});
}

void CurlWorker::run() {
    while (true) {
        Inbox inbox = takeInbox();
        if (inbox.stopping) break;
        // Submissions first: a request may be cancelled before the thread has seen it.
        for (TransferJob& job : inbox.submitted) start(std::move(job));
        for (const std::uint64_t id : inbox.cancelled) remove(id);
        int running = 0;
        curl_multi_perform(multi_, &running);
        finishDone();
        curl_multi_poll(multi_, nullptr, 0, kIdlePollMilliseconds, nullptr);
    }
    // Easy handles leave the multi handle before their transfers are destroyed.
    for (auto& [id, transfer] : active_) curl_multi_remove_handle(multi_, transfer->easy());
    active_.clear();
}

void CurlWorker::start(TransferJob job) {
    auto transfer = std::make_unique<CurlTransfer>(std::move(job));
    if (!transfer->easy() || curl_multi_add_handle(multi_, transfer->easy()) != CURLM_OK) {
        transfer->fail(HttpError{HttpError::Kind::Transfer, "the transfer could not be started"});
        return;
    }
    const std::uint64_t id = transfer->id();
    active_[id] = std::move(transfer);
}

void CurlWorker::remove(std::uint64_t id) {
    auto entry = active_.find(id);
    if (entry == active_.end()) return;
    curl_multi_remove_handle(multi_, entry->second->easy());
    active_.erase(entry);
}

void CurlWorker::finishDone() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        CurlTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Read before the handle is removed: the message belongs to it.
        const CURLcode code = message->data.result;
        curl_multi_remove_handle(multi_, message->easy_handle);
        // Takes the transfer out of the map but keeps it alive until finish() has returned.
        auto owned = active_.extract(transfer->id());
        transfer->finish(code);
    }
}

}  // namespace kav::detail
