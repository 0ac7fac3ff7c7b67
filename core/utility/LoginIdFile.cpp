/*
 * Keeps a second copy of the login id and settles it against the preferences, whose id wins
 * whenever its key is present. reconcile runs the exchange through read and write.
 */
#include "core/utility/LoginIdFile.h"

#include <system_error>

#include "core/utility/PreferenceKeys.h"
#include "platform/data/Files.h"
#include "platform/data/Preferences.h"
#include "platform/log/Log.h"

namespace kav {

std::optional<std::string> LoginIdFile::read() const {
    if (!fileExists(file_)) return std::nullopt;
    auto bytes = readFile(file_);
    // A line break anywhere, even one at the end, makes the file count as unreadable; nothing is
    // trimmed.
    if (!bytes || bytes->empty() || bytes->find_first_of("\r\n") != std::string::npos) {
        Log::warning("the login id file " + file_.string() + " is unreadable");
        return std::nullopt;
    }
    return *bytes;
}

bool LoginIdFile::write(std::string_view id) const {
    // A missing or unreadable file gives nullopt, which equals no id, so it is written afresh.
    if (read() == id) return true;
    if (writeFileAtomic(file_, id)) return true;
    Log::error("could not keep the login id in " + file_.string());
    return false;
}

void LoginIdFile::erase() const {
    std::error_code error;
    std::filesystem::remove(file_, error);
}

std::optional<std::string> LoginIdFile::reconcile(Preferences& preferences) const {
    if (preferences.has(Utility::PLAYER_ID)) {
        std::string id = preferences.getString(Utility::PLAYER_ID);
        // A failed copy is logged by write and does not hold back the id.
        write(id);
        return id;
    }
    auto kept = read();
    if (!kept) return std::nullopt;
    Log::warning("the preferences lost the login id; it comes back from its own file");
    preferences.setString(Utility::PLAYER_ID, *kept);
    return kept;
}

}  // namespace kav
