/*
 * Prepares story text for display by turning paired markers into mark-up and filling in variables.
 * Bold runs first and italic works on its result, so the two can be nested. Text that forms no
 * pair passes through unchanged.
 */
#include "story/StoryTextForms.h"

#include "core/utility/TextFormat.h"
#include "platform/ui/RichText.h"

namespace kav {
namespace {

// One marker pass: "<marker>x<marker>" with x non-empty and free of line breaks becomes "<open>x<close>".
std::string replacePairs(std::string_view text, std::string_view marker, std::string_view open,
                         std::string_view close) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find(marker, at);
        if (start == std::string_view::npos) break;
        const std::size_t inner = start + marker.size();
        // Searching from inner + 1 leaves at least one character between the markers: "@@@@" stays
        // as it is, while "@@@@@" becomes a bold "@".
        const std::size_t end = text.find(marker, inner + 1);
        const std::size_t lineBreak = text.find('\n', inner);
        const bool closes = inner < text.size() && text[inner] != '\n' && end != std::string_view::npos &&
                            (lineBreak == std::string_view::npos || lineBreak > end);
        if (!closes) {
            // No pair starts here; the next character may open one.
            out.append(text.substr(at, start + 1 - at));
            // Moves on by one character and not by the whole marker, since a pair may start inside
            // it.
            at = start + 1;
            continue;
        }
        out.append(text.substr(at, start - at));
        out.append(open);
        out.append(text.substr(inner, end - inner));
        out.append(close);
        at = end + marker.size();
    }
    out.append(text.substr(std::min(at, text.size())));
    return out;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a value that contains its own "{name}"
    // cannot loop for ever.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::string replaceBoldItalicText(std::string_view sentence) {
    return replacePairs(replacePairs(sentence, "@@", "<b>", "</b>"), "~~", "<i>", "</i>");
}

std::string replaceStoryVariables(std::string_view text, const TextMap& variables) {
    std::string out(text);
    for (const auto& [name, value] : variables)
        replaceAll(out, "{" + name + "}", escapeRichText(Utility::firstLetterCapital(value)));
    return out;
}

}  // namespace kav
