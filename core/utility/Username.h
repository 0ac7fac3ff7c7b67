#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kav::Utility {

// Checks a display name after trimming surrounding white space: 3 to 15 characters of ASCII letters, digits and
// "_", starting with a letter or digit, not ending with "_", no "__", at least one letter. Returns the message of
// the first rule broken, nullopt for a valid name; either way the outcome is logged.
std::optional<std::string> checkUsername(std::string_view name);

// The name without the white space around it, as checkUsername checks it.
std::string_view trimmedName(std::string_view name);

}  // namespace kav::Utility
