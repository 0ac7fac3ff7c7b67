#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kav {

// The player character made in a chapter and not yet confirmed by the backend, kept in the preferences as
// "PLAYERCHARACTER+<choices JSON>+<record key>+<CHARACTERNAME or none>+<name or none>+<gender or none>". The JSON is
// read as one field whatever it holds, so a "+" inside it survives; missing fields read as "none".
struct PendingCharacterRecord {
    std::string choices = "none";  // the customisation choices as a JSON object, or "none"
    std::string recordKey = "none";
    bool hasName = false;
    std::string name = "none";
    std::string gender = "none";

    // nullopt for a text that is no such record.
    static std::optional<PendingCharacterRecord> parse(std::string_view text);
    // The stored form, six fields; the name step leaves a gender of "none" out.
    std::string text(bool omitNoneGender = false) const;
    // The first field after the JSON that holds a "+" and so could not be read back where it was written:
    // "record key", "name" or "gender"; nullopt when the record can be stored.
    std::optional<std::string_view> unreadableField() const;
};

}  // namespace kav
