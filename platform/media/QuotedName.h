#pragma once

#include <string>
#include <string_view>

namespace kav {

// A name as error messages about content files show it: "name".
inline std::string quotedName(std::string_view name) { return "\"" + std::string(name) + "\""; }

}  // namespace kav
