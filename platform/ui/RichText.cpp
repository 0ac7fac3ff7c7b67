/*
 * Turns mark-up into styled runs in one left-to-right pass, and wraps plain text so that it passes
 * through that reader unchanged. The parser looks for the next complete tag, adds the text before
 * it in the style now open, and lets the tag change the open styles or add a sprite. The tag
 * helpers return false for what they cannot apply, and the main loop then shows that tag as text,
 * so bad mark-up is never an error. Runs hold copies of their text and do not depend on the input
 * afterwards.
 */
#include "platform/ui/RichText.h"

#include <charconv>
#include <cstdint>

namespace kav {

namespace {

constexpr std::string_view kNoParse = "noparse";
constexpr std::string_view kNoParseClose = "</noparse>";

// Strips spaces and tabs only. The result is a view into the same characters.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Reads exactly two characters without looking at the view's size, so the caller must pass at
// least two. The end check rejects a half-valid pair: "1g" stops after the 1.
std::optional<std::uint8_t> hexByte(std::string_view two) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(two.data(), two.data() + 2, value, 16);
    if (error != std::errc{} || end != two.data() + 2) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

// Gives no colour unless a '#' is followed by exactly 6 or 8 hex digits. "#F2C14E" yields 242,
// 193, 78 and keeps the preset alpha of 255; two more digits would replace that alpha.
std::optional<Color> parseColor(std::string_view value) {
    value = trimmed(value);
    if (value.empty() || value.front() != '#') return std::nullopt;
    value.remove_prefix(1);
    if (value.size() != 6 && value.size() != 8) return std::nullopt;
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 < value.size(); ++i) {
        const auto byte = hexByte(value.substr(i * 2, 2));
        if (!byte) return std::nullopt;
        channels[i] = *byte;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// The whole trimmed value must be a number: "12px" stops at the p and gives nothing, rather than
// 12.
template <typename Number>
std::optional<Number> parseNumber(std::string_view value) {
    value = trimmed(value);
    Number number{};
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (value.empty() || error != std::errc{} || end != value.data() + value.size()) return std::nullopt;
    return number;
}

// The value after "key=" when `body` is that attribute, spaces allowed around '='.
std::optional<std::string_view> attribute(std::string_view body, std::string_view key) {
    // The key may be just the start of a longer word, so '=' must come next: "colorful=1" leaves
    // "ful=1" and is refused.
    if (!body.starts_with(key)) return std::nullopt;
    body = trimmed(body.substr(key.size()));
    if (body.empty() || body.front() != '=') return std::nullopt;
    return trimmed(body.substr(1));
}

// Three characters is the least that holds a name between quotes. An empty name is refused because
// a run with an empty sprite name and no index would not count as a sprite.
std::optional<std::string_view> quoted(std::string_view value) {
    if (value.size() < 3 || value.front() != '"' || value.back() != '"') return std::nullopt;
    return value.substr(1, value.size() - 2);
}

// The open styles while reading; a closing tag ends the latest of its kind.
struct Styles {
    // Depths rather than flags, so closing an inner bold leaves the outer one in force.
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
    std::vector<Color> marks;
    std::vector<float> monospaces;

    // A run with no text or sprite yet, styled by the top of each stack. An empty stack leaves its
    // field unset.
    RichRun run() const {
        RichRun r;
        r.bold = bold > 0;
        r.italic = italic > 0;
        if (!colors.empty()) r.color = colors.back();
        if (!marks.empty()) r.mark = marks.back();
        if (!monospaces.empty()) r.monospace = monospaces.back();
        return r;
    }
};

// False means there was nothing to close, which makes the stray closing tag show as text.
template <typename T>
bool pop(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
}

bool open(int& depth) {
    ++depth;
    return true;
}

bool close(int& depth) {
    if (depth == 0) return false;
    --depth;
    return true;
}

class Parser {
public:
    std::vector<RichRun> parse(std::string_view markup) {
        std::size_t i = 0;
        while (i < markup.size()) {
            const std::size_t open = markup.find('<', i);
            if (open == std::string_view::npos) break;
            appendText(markup.substr(i, open - i));
            // In "a < b" followed by a bold tag, the '<' at 2 finds the tag's '>' at 8, but
            // another '<' stands at 6. So the first one is text and reading resumes at 3.
            const std::size_t end = markup.find('>', open + 1);
            // A '<' that starts no complete tag, or one more '<' before its '>', is a plain character.
            const std::size_t nextOpen = markup.find('<', open + 1);
            if (end == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < end)) {
                appendText(markup.substr(open, 1));
                i = open + 1;
                continue;
            }
            const std::string_view body = markup.substr(open + 1, end - open - 1);
            // Handled here and not in applyTag() because it also consumes what follows the tag and
            // so moves the read position.
            if (body == kNoParse) {
                i = literal(markup, end + 1);
                continue;
            }
            if (!applyTag(body)) appendText(markup.substr(open, end - open + 1));
            i = end + 1;
        }
        if (i < markup.size()) appendText(markup.substr(i));
        return std::move(runs_);
    }

private:
    // Text up to the closing tag (or the end) is shown as it is; gives where reading goes on.
    std::size_t literal(std::string_view markup, std::size_t from) {
        // The open styles still apply to literal text; only its tags lose their meaning.
        const std::size_t close = markup.find(kNoParseClose, from);
        if (close == std::string_view::npos) {
            appendText(markup.substr(from));
            return markup.size();
        }
        appendText(markup.substr(from, close - from));
        return close + kNoParseClose.size();
    }

    // Returns true when the tag was consumed. Names must match exactly, case and spaces included,
    // though the attribute helpers allow blanks around '='.
    bool applyTag(std::string_view body) {
        if (body == "b") return open(styles_.bold);
        if (body == "/b") return close(styles_.bold);
        if (body == "i") return open(styles_.italic);
        if (body == "/i") return close(styles_.italic);
        if (body == "/color") return pop(styles_.colors);
        if (body == "/mark") return pop(styles_.marks);
        if (body == "/mspace") return pop(styles_.monospaces);
        if (auto value = attribute(body, "color")) return push(styles_.colors, parseColor(*value));
        if (auto value = attribute(body, "mark")) return push(styles_.marks, parseColor(*value));
        if (auto value = attribute(body, "mspace")) {
            const auto width = parseNumber<float>(*value);
            // A width of zero or less counts as no value, so the tag stays as text and nothing is
            // pushed.
            return push(styles_.monospaces, width && *width > 0 ? width : std::nullopt);
        }
        if (body.starts_with("sprite ")) return sprite(trimmed(body.substr(6)));
        return false;
    }

    // The sprite takes the styles open around it. A name is tried first, and a malformed one is
    // refused without trying an index.
    bool sprite(std::string_view attributes) {
        RichRun run = styles_.run();
        if (auto value = attribute(attributes, "name")) {
            const auto name = quoted(*value);
            if (!name) return false;
            run.sprite = std::string(*name);
        } else if (auto index = attribute(attributes, "index")) {
            run.spriteIndex = parseNumber<int>(*index);
            if (!run.spriteIndex || *run.spriteIndex < 0) return false;
        } else {
            return false;
        }
        runs_.push_back(std::move(run));
        return true;
    }

    template <typename T>
    static bool push(std::vector<T>& stack, std::optional<T> value) {
        if (!value) return false;
        stack.push_back(*value);
        return true;
    }

    // Text in the same style as the run before it joins that run.
    void appendText(std::string_view text) {
        if (text.empty()) return;
        RichRun style = styles_.run();
        if (!runs_.empty() && !runs_.back().isSprite()) {
            // Borrowing the previous run's text makes the comparison depend on style alone. Pieces
            // split by a plain '<' or a refused tag thus end up in one run.
            style.text = runs_.back().text;
            if (style == runs_.back()) {
                runs_.back().text.append(text);
                return;
            }
        }
        style.text = std::string(text);
        runs_.push_back(std::move(style));
    }

    Styles styles_;
    std::vector<RichRun> runs_;
};

}  // namespace

// Each call has its own parser, so a tag left open lasts to the end of its string and does not
// reach the next one.
std::vector<RichRun> parseRichText(std::string_view markup) { return Parser{}.parse(markup); }

std::string escapeRichText(std::string_view text) {
    // A closing tag inside the text is cut in two literal pieces, so it cannot end the literal early.
    std::string out = "<noparse>";
    // The closing tag is cut into its first four and last six characters, each in its own literal;
    // the parser joins them again as one run. Each search starts at 0 because the part already
    // written has been removed from the view.
    for (std::size_t at = text.find(kNoParseClose); at != std::string_view::npos; at = text.find(kNoParseClose)) {
        out.append(text.substr(0, at)).append("</no</noparse><noparse>parse>");
        text.remove_prefix(at + kNoParseClose.size());
    }
    return out.append(text).append("</noparse>");
}

}  // namespace kav
