#pragma once

#include <string>

#include "backend/CardTable.h"
#include "backend/ChapterDocuments.h"
#include "backend/PlayerStore.h"
#include "backend/ScriptRegistry.h"
#include "backend/SessionTickets.h"
#include "backend/SignInCodes.h"
#include "backend/StoreCatalogue.h"
#include "backend/StoryCatalogue.h"
#include "backend/TitleData.h"

namespace kav {

// Everything the client calls work on while the server runs. The server lets one call at a time use it.
struct BackendState {
    std::string titleId;
    PlayerStore store;
    TitleData titleData;
    StoryCatalogue catalogue;
    CardTable cards;
    ScriptRegistry scripts;
    SessionTickets sessions;
    // Issued through the server's in-process interface, which works before the server starts too.
    SignInCodes& googleCodes;
    SignInCodes& gameCenterCodes;
    ChapterDocuments documents;
    std::string contentBase = {};  // set once the server knows its port
    // The story new players start in; none sends them to the onboarding chapter first.
    std::string newPlayersStory = {};
    bool storyRewardsByChest = false;  // what new players' "getStoryRewardsByChest" says
    StoreCatalogue storePacks = {};    // the goods of the store's products
};

}  // namespace kav
