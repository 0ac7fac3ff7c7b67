#pragma once

#include <expected>
#include <string>

#include "platform/data/Json.h"
#include "platform/services/BackendError.h"
#include "platform/services/BackendRecords.h"

namespace kav {

// Readers of the "data" object of each kind of reply. Members are found as findMember finds them; a member a
// call cannot do without makes a MalformedReply error, everything else is optional.

struct SessionStart {
    LoginResult login;
    std::string sessionTicket;
};

std::expected<SessionStart, BackendError> readSessionStart(const Json& data);
std::expected<TitleData, BackendError> readTitleData(const Json& data);
std::expected<CloudScriptResult, BackendError> readCloudScriptResult(const Json& data);
std::expected<std::string, BackendError> readDisplayName(const Json& data);
std::expected<AccountInfo, BackendError> readAccountInfo(const Json& data);

}  // namespace kav
