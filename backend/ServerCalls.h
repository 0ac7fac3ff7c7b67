#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "backend/ApiReply.h"
#include "backend/BackendState.h"

namespace kav {

// Answers `POST /Server/<call>`, the title's server interface that developer tools use. The "X-SecretKey" header
// (`secretKey`) must be the developer key the backend was started with (`developerKey`); a backend without one
// keeps the interface closed. "ExecuteCloudScript" is the one call: the script runs as the player the body's
// "PlayFabId" names, who must exist.
ApiReply answerServerCall(BackendState& state, std::string_view call, const std::expected<Json, std::string>& body,
                          std::string_view secretKey, const std::optional<std::string>& developerKey,
                          std::int64_t nowMs, const std::optional<std::string>& forcedScriptError);

}  // namespace kav
