#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/Json.h"

namespace kav {

// What a login tells the caller; the client keeps the session ticket itself.
struct LoginResult {
    std::string playFabId;
    bool newlyCreated = false;
};

// Title data by key; each value is the text stored under it (often JSON text).
using TitleData = std::map<std::string, std::string>;

enum class RevisionSelection { Live, Latest, Specific };

struct CloudScriptRequest {
    std::string functionName;
    std::optional<Json> functionParameter;  // an object, sent as the script's argument
    RevisionSelection revisionSelection = RevisionSelection::Live;
    int specificRevision = 0;  // only with RevisionSelection::Specific
};

// A script that ran and threw.
struct ScriptError {
    std::string error;
    std::string message;
    std::string stackTrace;

    Json toJson() const;
};

struct ScriptLog {
    std::string level;
    std::string message;
};

struct CloudScriptResult {
    std::optional<Json> functionResult;  // absent when the script failed or returned nothing
    std::optional<ScriptError> error;
    std::vector<ScriptLog> logs;
    double executionTimeSeconds = 0.0;
};

struct AccountInfo {
    std::string playFabId;
    std::optional<std::string> customId;
    std::string displayName;
};

struct StatisticUpdate {
    std::string statisticName;
    std::int32_t value = 0;
};

// A Google Play purchase for the backend to check: the store's signed purchase data and what it was sold for.
struct GooglePlayValidation {
    std::string catalogVersion;
    std::string currencyCode;      // ISO 4217
    std::uint32_t purchasePrice = 0;  // in cents
    std::string receiptJson;       // the store's signed purchase data
    std::string signature;
};

}  // namespace kav
