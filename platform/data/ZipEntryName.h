#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kav {

// The names an archive of ours may hold: relative paths of safe segments joined by '/', a folder entry
// ending in one '/'. Returns why `name` is refused, or nullopt when it is fine. Checked by name alone, so it
// holds for any folder the archive is unpacked into as long as nothing inside that folder is a link.
std::optional<std::string> zipEntryNameProblem(std::string_view name);

}  // namespace kav
