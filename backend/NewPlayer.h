#pragma once

#include <cstdint>
#include <string>

#include "backend/Account.h"
#include "backend/StoryCatalogue.h"

namespace kav {

// A player the login just created: starting balances, every catalogue story at chapter 1, the
// onboarding chapter first, and the starter offers running from now.
// `storyRewardsByChest` is what its "getStoryRewardsByChest" says.
Account newAccount(std::string playFabId, const StoryCatalogue& catalogue, std::int64_t nowMs,
                   const std::string& firstStory, bool storyRewardsByChest);

}  // namespace kav
