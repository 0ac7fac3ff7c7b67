#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace kav {

// How a request for a permission ended.
enum class PermissionAnswer { Granted, Refused, RefusedForGood };

// Stands in for the system's permission to show notifications. Like the system's, it outlives the app's own data:
// it is kept in a file of its own beside the preferences, which a reset of the game leaves alone. A fresh device
// has not granted it. A request is answered at once, granted unless a test scripts the player's answer.
class NotificationPermission {
public:
    explicit NotificationPermission(std::filesystem::path file);

    bool granted() const { return granted_; }
    void setGranted(bool granted);
    void answerNext(PermissionAnswer answer) { next_ = answer; }
    // Asks the player; the answer also becomes the permission's state.
    void request(const std::function<void(PermissionAnswer)>& done);

private:
    std::filesystem::path file_;
    bool granted_ = false;
    std::optional<PermissionAnswer> next_;
};

}  // namespace kav
