#pragma once

#include <filesystem>

#include "platform/net/HttpMessage.h"

namespace kav::detail {

// "<target>.part", beside the target, so the final rename never crosses file systems.
std::filesystem::path partFileFor(const std::filesystem::path& target);

// Main thread, when a download's result arrives. A whole part file becomes the target when the result is still
// `wanted`, and is removed when it is not (the call was cancelled meanwhile). A failed result has no part file left.
HttpResult landPartFile(const std::filesystem::path& target, HttpResult result, bool wanted);

}  // namespace kav::detail
