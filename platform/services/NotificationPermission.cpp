/*
 * Keeps one permission flag in memory and in its file.
 */
#include "platform/services/NotificationPermission.h"

#include "platform/data/Files.h"
#include "platform/log/Log.h"

namespace kav {
namespace {

constexpr const char* kGranted = "granted";

}  // namespace

// A missing file or any text but "granted" counts as not granted.
NotificationPermission::NotificationPermission(std::filesystem::path file)
    : file_(std::move(file)), granted_(readFile(file_).value_or("") == kGranted) {}

void NotificationPermission::setGranted(bool granted) {
    granted_ = granted;
    if (!writeFileAtomic(file_, granted ? kGranted : "refused"))
        Log::warning("the notification permission could not be kept");
}

void NotificationPermission::request(const std::function<void(PermissionAnswer)>& done) {
    const PermissionAnswer answer = next_.value_or(PermissionAnswer::Granted);
    // The script is cleared and the state saved before `done` runs, so the callback sees the new
    // state and may script another answer.
    next_.reset();
    setGranted(answer == PermissionAnswer::Granted);
    if (done) done(answer);
}

}  // namespace kav
