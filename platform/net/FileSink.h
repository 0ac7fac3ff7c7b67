#pragma once

#include <filesystem>

#include "platform/net/ReplySink.h"

namespace kav::detail {

// Streams the body to one file, created (or emptied) at the first byte. A reply with an error status is refused
// before any of it is written. The file is removed again when the sink goes without having finished well, so a
// failed or cancelled transfer leaves nothing behind.
class FileSink final : public ReplySink {
public:
    explicit FileSink(std::filesystem::path path);
    ~FileSink() override;
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;

    std::expected<void, HttpError> write(std::string_view bytes, int status) override;
    // Flushes the file to the disk; on success the file stays and is the caller's.
    HttpResult finish(int status) override;

private:
    std::expected<void, HttpError> open();
    HttpError failure(const char* what) const;

    std::filesystem::path path_;
    int fd_ = -1;
    bool kept_ = false;
};

}  // namespace kav::detail
