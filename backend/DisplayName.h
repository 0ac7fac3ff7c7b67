#pragma once

#include <expected>
#include <string>

#include "backend/ApiReply.h"
#include "backend/PlayerStore.h"

namespace kav {

// A display name holds 3 to 25 characters and belongs to one player of the title at most:
// InvalidParams or NameNotAvailable otherwise.
std::expected<void, ApiError> checkDisplayName(PlayerStore& store, const std::string& name,
                                               const std::string& playFabId);

}  // namespace kav
