#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kav {

class Preferences;

// The custom login id in a small file of its own beside the preferences ("login-id", mode 0600, replaced
// atomically), so that a damaged preferences file never takes the player's account with it. The preferences
// key "PLAYER_ID" stays the first place the login looks; this file is read when the preferences lack it.
class LoginIdFile {
public:
    explicit LoginIdFile(const std::filesystem::path& dataDirectory) : file_(dataDirectory / "login-id") {}

    std::optional<std::string> read() const;
    bool write(std::string_view id) const;
    void erase() const;

    // Keeps "PLAYER_ID" and the file in step: the preferences' id is copied into the file, or the file's id back
    // into the preferences when they lost it. The id in use, or none when neither place has one.
    std::optional<std::string> reconcile(Preferences& preferences) const;

private:
    std::filesystem::path file_;
};

}  // namespace kav
