#pragma once

namespace kav {

enum class ResourceType { CASH = 0, GEMS = 1, TICKETS = 2, SOCIAL_POINTS = 3, CRYPTO = 4 };

}  // namespace kav
