#pragma once

#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "library/testtool/TestStory.h"
#include "library/testtool/TestToolSettings.h"
#include "platform/net/HttpMessage.h"

namespace kav {

// POST <backend>/Server/ExecuteCloudScript with the developer key, running "GetAllStoriesForTest" as the test
// player on the latest revision.
HttpRequest testStoriesRequest(const TestToolSettings& settings);

// The stories of the reply's "data"."FunctionResult"."Data", by story id in the order read; or what is wrong with
// the reply.
std::expected<std::vector<std::pair<std::string, TestStory>>, std::string> readTestStories(std::string_view body);

}  // namespace kav
