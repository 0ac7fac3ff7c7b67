#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace kav {

// Names from outside (story ids, names inside archives or replies) become path parts only through
// these. A safe segment is non-empty, holds no '/', '\\' or NUL, and is neither "." nor "..".
bool isSafePathSegment(std::string_view name);

// base/name, or nullopt when `name` is unsafe or the path, with symlinks followed, leaves base.
// Symlinks that dangle are refused too, since writing through one could land anywhere.
// The check is made now; whoever can change the folder afterwards can still redirect it.
std::optional<std::filesystem::path> safeChildPath(const std::filesystem::path& base, std::string_view name);

// base/segment/segment..., every segment checked as above.
std::optional<std::filesystem::path> safeJoin(const std::filesystem::path& base,
                                              std::initializer_list<std::string_view> segments);

}  // namespace kav
