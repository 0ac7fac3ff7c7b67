#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/CurlTransfer.h"

namespace kav::detail {

// One thread drives every transfer through the curl multi interface. The main thread hands work over through a
// locked inbox and wakes the thread up; results leave through each job's deliver, on the worker thread.
class CurlWorker {
public:
    CurlWorker();
    // Ends every transfer without delivering and joins the thread.
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    void submit(TransferJob job);
    // A transfer already finished, or unknown, is ignored.
    void cancel(std::uint64_t id);

private:
    struct Inbox {
        std::vector<TransferJob> submitted;
        std::vector<std::uint64_t> cancelled;
        bool stopping = false;
    };

    void run();
    Inbox takeInbox();
    void start(TransferJob job);
    void remove(std::uint64_t id);
    void finishDone();

    CURLM* multi_;
    std::mutex mutex_;
    Inbox inbox_;
    std::map<std::uint64_t, std::unique_ptr<CurlTransfer>> active_;  // worker thread only
    std::thread thread_;
};

}  // namespace kav::detail
