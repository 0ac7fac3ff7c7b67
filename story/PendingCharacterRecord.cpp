/*
 * Reads and writes the plus-separated text that stores a pending player character. parse cuts the
 * fixed prefix, takes a JSON object as one piece by matching its braces, and only then splits what
 * follows at plus signs; text joins the fields again in the same order. A plus sign inside any
 * later field would shift the pieces on reading, which is what unreadableField looks for.
 */
#include "story/PendingCharacterRecord.h"

#include <utility>
#include <vector>

namespace kav {
namespace {

// The trailing plus belongs to the prefix, so once it is removed the text begins directly with the
// choices.
constexpr std::string_view kHead = "PLAYERCHARACTER+";
constexpr std::string_view kNameMark = "CHARACTERNAME";

// Where the JSON object starting at `text[0]` ends, one past its closing brace; braces inside strings do not count.
std::optional<std::size_t> objectEnd(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the character after a backslash, so an escaped quote does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth == 0) {
            return i + 1;
        }
    }
    return std::nullopt;
}

// Empty pieces are kept so that positions hold: "a++b" gives "a", "" and "b", and an empty text
// gives one empty piece.
std::vector<std::string> splitPlus(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t next = text.find('+', at);
        parts.emplace_back(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos) break;
        at = next + 1;
    }
    return parts;
}

}  // namespace

std::optional<PendingCharacterRecord> PendingCharacterRecord::parse(std::string_view text) {
    if (!text.starts_with(kHead)) return std::nullopt;
    text.remove_prefix(kHead.size());
    PendingCharacterRecord record;
    // Right for choices that are no object, such as "none"; an object replaces it below with the
    // place after its closing brace.
    std::size_t choicesEnd = text.find('+');
    if (text.starts_with('{')) {
        const std::optional<std::size_t> end = objectEnd(text);
        if (!end) return std::nullopt;
        choicesEnd = *end;
    }
    record.choices = std::string(text.substr(0, choicesEnd));
    // Nothing follows the choices, so the other fields keep their defaults.
    if (choicesEnd == std::string_view::npos || choicesEnd >= text.size()) return record;
    if (text[choicesEnd] != '+') return std::nullopt;
    const std::vector<std::string> rest = splitPlus(text.substr(choicesEnd + 1));
    // An absent piece and an empty one both read as "none"; pieces past the fourth are ignored.
    const auto field = [&](std::size_t i) { return i < rest.size() && !rest[i].empty() ? rest[i] : "none"; };
    record.recordKey = field(0);
    record.hasName = field(1) == kNameMark;
    record.name = field(2);
    record.gender = field(3);
    return record;
}

std::string PendingCharacterRecord::text(bool omitNoneGender) const {
    std::string out =
        std::string(kHead) + choices + "+" + recordKey + "+" + std::string(hasName ? kNameMark : "none") + "+" + name;
    // Leaving the gender out loses nothing, since parse reads a missing one as "none".
    if (!(omitNoneGender && gender == "none")) out += "+" + gender;
    return out;
}

std::optional<std::string_view> PendingCharacterRecord::unreadableField() const {
    for (const auto& [field, value] : {std::pair<std::string_view, const std::string*>{"record key", &recordKey},
                                       {"name", &name},
                                       {"gender", &gender}})
        if (value->find('+') != std::string::npos) return field;
    return std::nullopt;
}

}  // namespace kav
