#pragma once

#include "backend/ScriptRegistry.h"

namespace kav {

// "sendSupportMessage" with {"msg", "email", "subject"}: the message is kept for the game's support as the player's
// event "support_message" and answered {"status": "succeeded"}; a message without text, an address that is no
// e-mail address, or a part longer than its limit is {"status": "refused", "reason"} and kept nowhere.
ScriptResult sendSupportMessage(ScriptCall& call);

}  // namespace kav
