#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace kav {

// A GET whose body goes to a file. It is written to "<target>.part" beside the target and renamed onto the target
// only once whole; a failed or cancelled download leaves the target as it was and no part file.
struct DownloadRequest {
    std::string url;
    std::filesystem::path target;
    // A longer body fails the download, whether the server announces it or just keeps sending.
    std::size_t maxBytes = 256u << 20;
    // A download slower than this many bytes a second for `lowSpeedSeconds` has stalled and fails with a Timeout.
    long lowSpeedBytesPerSecond = 1;
    long lowSpeedSeconds = 15;
    double connectTimeoutSeconds = 10.0;
};

}  // namespace kav
