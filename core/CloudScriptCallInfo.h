#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/data/Json.h"
#include "platform/services/BackendClient.h"

namespace kav {

using CloudScriptAction = std::function<void(const CloudScriptResult&)>;

// One cloud-script call as it was made, kept to make it again.
struct CloudScriptCallInfo {
    CloudScriptCallInfo() = default;
    CloudScriptCallInfo(std::string functionName, CloudScriptAction action, std::optional<Json> parameters)
        : functionName(std::move(functionName)), action(std::move(action)), parameters(std::move(parameters)) {}

    std::string functionName;
    CloudScriptAction action;
    std::optional<Json> parameters;
};

}  // namespace kav
