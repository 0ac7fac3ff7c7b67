#include "platform/data/ZipEntryName.h"

#include "platform/data/SafePath.h"

namespace kav {

std::optional<std::string> zipEntryNameProblem(std::string_view name) {
    if (name.empty()) return "an entry has an empty name";
    const std::string quoted = "entry \"" + std::string(name) + "\"";
    if (name.front() == '/') return quoted + " is an absolute path";
    if (name.find('\\') != std::string_view::npos) return quoted + " holds a backslash";
    if (name.back() == '/') name.remove_suffix(1);
    for (std::size_t start = 0;;) {
        const std::size_t end = name.find('/', start);
        const std::string_view segment = name.substr(start, end - start);
        if (segment == "..") return quoted + " leads out of its folder";
        if (!isSafePathSegment(segment)) return quoted + " has an empty, \".\" or unusable part";
        if (end == std::string_view::npos) return std::nullopt;
        start = end + 1;
    }
}

}  // namespace kav
