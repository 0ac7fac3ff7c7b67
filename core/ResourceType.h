#pragma once

namespace kav {

enum class ResourceType { CASH = 0, GEMS = 1, TICKETS = 2, SOCIAL_POINTS = 3, CRYPTO = 4 };

// The type's name as written ("CASH", "GEMS", ...): the tag of its top-bar counter.
constexpr const char* resourceTypeName(ResourceType type) {
    switch (type) {
        case ResourceType::CASH: return "CASH";
        case ResourceType::GEMS: return "GEMS";
        case ResourceType::TICKETS: return "TICKETS";
        case ResourceType::SOCIAL_POINTS: return "SOCIAL_POINTS";
        case ResourceType::CRYPTO: return "CRYPTO";
    }
    return "";
}

}  // namespace kav
