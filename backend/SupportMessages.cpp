/*
 * Validates a player's message to support and stores it as an event of that player. The text parts
 * are read first, then checked in order, and the first failing check decides the reason sent back.
 * A refusal is an ordinary answer with a status, while a failed store write becomes the script's
 * error, so a caller can tell bad input from a message that could not be kept.
 */
#include "backend/SupportMessages.h"

#include <string>

#include "platform/data/Json.h"

namespace kav {
namespace {

constexpr std::size_t kMessageLimit = 2000;
constexpr std::size_t kEmailLimit = 254;
constexpr std::size_t kSubjectLimit = 100;

// A missing member, a member that is not text and an argument that is not an object all read as
// empty text, so the checks below need no separate case for them.
std::string textMember(const Json& argument, const char* name) {
    const Json* value = argument.is_object() ? findMember(argument, name) : nullptr;
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

// One "@" with something on either side and a dot after it, no spaces.
bool looksLikeEmail(const std::string& address) {
    const auto at = address.find('@');
    return at != std::string::npos && at > 0 && address.find('@', at + 1) == std::string::npos &&
           address.find('.', at + 2) != std::string::npos && address.back() != '.' &&
           address.find_first_of(" \t\r\n") == std::string::npos;
}

Json refused(const char* reason) { return Json{{"status", "refused"}, {"reason", reason}}; }

}  // namespace

ScriptResult sendSupportMessage(ScriptCall& call) {
    const std::string message = textMember(call.argument, "msg");
    const std::string email = textMember(call.argument, "email");
    const std::string subject = textMember(call.argument, "subject");
    if (message.find_first_not_of(" \t\r\n") == std::string::npos) return refused("the message is empty");
    // size() counts bytes, so text with non-ASCII letters reaches the limit with fewer characters.
    if (message.size() > kMessageLimit) return refused("the message is too long");
    if (email.size() > kEmailLimit || !looksLikeEmail(email)) return refused("the e-mail address is not one");
    if (subject.size() > kSubjectLimit) return refused("the subject is too long");
    const Json body = {{"subject", subject}, {"email", email}, {"msg", message}};
    if (auto kept = call.store.addEvent(call.player.playFabId, "support_message", body, call.nowMs); !kept)
        return std::unexpected("the message could not be kept: " + kept.error());
    return Json{{"status", "succeeded"}};
}

}  // namespace kav
