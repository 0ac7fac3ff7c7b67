/*
 * Writes a reply body to a file that exists only from the first accepted byte, or from finish()
 * when the body is empty. The status is checked before the file is opened, and the destructor
 * removes the file unless finish() marked it as kept.
 */
#include "platform/net/FileSink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/data/Files.h"

namespace kav::detail {
namespace {

constexpr int kFirstErrorStatus = 400;

std::expected<void, HttpError> acceptStatus(int status) {
    if (status < kFirstErrorStatus) return {};
    return std::unexpected(HttpError{HttpError::Kind::Status, "HTTP status " + std::to_string(status)});
}

}  // namespace

FileSink::FileSink(std::filesystem::path path) : path_(std::move(path)) {}

FileSink::~FileSink() {
    // No descriptor means this sink created nothing, so a file already at the path is left alone.
    if (fd_ < 0) return;
    ::close(fd_);
    if (!kept_) removeFile(path_);
}

HttpError FileSink::failure(const char* what) const {
    return HttpError{HttpError::Kind::Transfer,
                     std::string("cannot ") + what + " " + path_.string() + ": " + std::strerror(errno)};
}

std::expected<void, HttpError> FileSink::open() {
    // Opening again would truncate what earlier writes stored.
    if (fd_ >= 0) return {};
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) return std::unexpected(failure("create"));
    return {};
}

std::expected<void, HttpError> FileSink::write(std::string_view bytes, int status) {
    if (auto accepted = acceptStatus(status); !accepted) return accepted;
    if (auto opened = open(); !opened) return opened;
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return std::unexpected(failure("write"));
        // A write may take only part: if 4 of 10 bytes went out, the loop goes on with the other
        // 6.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

HttpResult FileSink::finish(int status) {
    if (auto accepted = acceptStatus(status); !accepted) return std::unexpected(accepted.error());
    if (auto opened = open(); !opened) return std::unexpected(opened.error());
    if (::fsync(fd_) != 0) return std::unexpected(failure("write"));
    // Set only after the flush succeeded; until then the destructor deletes the file.
    kept_ = true;
    return HttpResponse{status, {}};
}

}  // namespace kav::detail
