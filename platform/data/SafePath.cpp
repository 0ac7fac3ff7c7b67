#include "platform/data/SafePath.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <system_error>

#include "platform/log/Log.h"

namespace fs = std::filesystem;

namespace kav {
namespace {

using Segments = std::initializer_list<std::string_view>;

// Names come from outside; control bytes would garble the log.
std::string printable(std::string_view name) {
    std::string text;
    for (char c : name) {
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            text += c;
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
        text += escaped;
    }
    return text;
}

std::string printable(Segments segments) {
    std::string text;
    for (std::string_view segment : segments) {
        if (!text.empty()) text += '/';
        text += printable(segment);
    }
    return text;
}

std::optional<fs::path> resolved(const fs::path& path) {
    std::error_code error;
    fs::path result = fs::weakly_canonical(fs::absolute(path, error), error);
    if (error) return std::nullopt;
    // A trailing separator would otherwise count as one more, empty, component.
    if (!result.has_filename()) result = result.parent_path();
    return result;
}

bool isStrictlyInside(const fs::path& child, const fs::path& parent) {
    auto [parentStop, childStop] = std::ranges::mismatch(parent, child);
    return parentStop == parent.end() && childStop != child.end();
}

// weakly_canonical cannot follow a link whose target is missing, yet writing through it would
// create that target wherever it points.
bool passesDanglingLink(fs::path path, Segments segments) {
    for (std::string_view segment : segments) {
        path /= segment;
        std::error_code error;
        if (fs::is_symlink(fs::symlink_status(path, error)) && !fs::exists(fs::status(path, error))) return true;
    }
    return false;
}

bool staysInside(const fs::path& base, const fs::path& joined, Segments segments) {
    auto root = resolved(base);
    auto target = resolved(joined);
    return root && target && isStrictlyInside(*target, *root) && !passesDanglingLink(base, segments);
}

}  // namespace

bool isSafePathSegment(std::string_view name) {
    constexpr std::string_view forbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(forbidden) == std::string_view::npos;
}

std::optional<fs::path> safeChildPath(const fs::path& base, std::string_view name) { return safeJoin(base, {name}); }

std::optional<fs::path> safeJoin(const fs::path& base, Segments segments) {
    fs::path joined = base;
    for (std::string_view segment : segments) {
        if (!isSafePathSegment(segment)) {
            Log::debug("refused path name \"" + printable(segment) + "\"");
            return std::nullopt;
        }
        joined /= segment;
    }
    if (!staysInside(base, joined, segments)) {
        Log::debug("refused path \"" + printable(segments) + "\": it leads outside its folder");
        return std::nullopt;
    }
    return joined;
}

}  // namespace kav
