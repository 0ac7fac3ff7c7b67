/*
 * Finds where a JSON text is broken by scanning bytes rather than parsing: one pass tracks strings
 * and open brackets and reports each fault to a callback. The callback decides whether the pass
 * goes on: `firstTextFault` stops at once, while `withTextFaultsCovered` continues and patches a
 * copy. Malformed escapes are left out of that pass and located separately, by `escapeFault`, from
 * a string's opening quote.
 */
#include "story/data/JsonFault.h"

#include <algorithm>

namespace kav {
namespace {

// Length of the well-formed UTF-8 sequence that starts at `at`, or 0 (overlong forms, surrogates and
// values above U+10FFFF are not well formed).
std::size_t wellFormedUtf8Length(std::string_view text, std::size_t at) {
    // Past the end `byte` gives 0, which lies below every tail range, so a sequence cut short by
    // the end counts as malformed.
    auto byte = [&](std::size_t i) { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u; };
    auto tail = [&](std::size_t i, unsigned low, unsigned high) { return byte(i) >= low && byte(i) <= high; };
    const unsigned lead = byte(0);
    if (lead >= 0xC2 && lead <= 0xDF) return tail(1, 0x80, 0xBF) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // The second byte's range is narrowed for some leads: after E0 a byte below A0 would be an
        // overlong form, and after ED one above 9F a surrogate (ED A0 80 would be U+D800).
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned high = lead == 0xED ? 0x9F : 0xBF;
        return tail(1, low, high) && tail(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // F0 80 would start an overlong form; F4 90 would start at U+110000, above the last code
        // point.
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
        return tail(1, low, high) && tail(2, 0x80, 0xBF) && tail(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// Calls `onFault(fault)` for each fault of the text as a whole, in order, while it returns true. `closers`
// ends as the brackets a text cut short leaves open, innermost last.
template <class OnFault>
void visitTextFaults(std::string_view text, std::string& closers, OnFault onFault) {
    bool inString = false;
    bool opened = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c >= 0x80) {
            const std::size_t length = wellFormedUtf8Length(text, at);
            if (length == 0 && !onFault(JsonFault{at, inString ? "invalid UTF-8 in a string" : "invalid UTF-8"}))
                return;
            // Stops on the last byte, since the loop steps once more; a malformed byte is passed
            // alone, so the next one is judged afresh.
            if (length > 0) at += length - 1;
        } else if (inString) {
            // An escaped quote or backslash is skipped as a pair, so that it neither ends the
            // string nor escapes what follows.
            if (c == '"')
                inString = false;
            else if (c == '\\' && at + 1 < text.size() && (text[at + 1] == '"' || text[at + 1] == '\\'))
                ++at;
            else if (c < 0x20 && !onFault(JsonFault{at, "a control character in a string"}))
                return;
        } else if (opened && closers.empty() && c != ' ' && c != '\t' && c != '\n' && c != '\r') {
            onFault(JsonFault{at, "text after the document"});
            return;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            closers += c == '{' ? '}' : ']';
            opened = true;
        } else if (!closers.empty() && c == static_cast<unsigned char>(closers.back())) {
            // A closing bracket that does not match the innermost open one is ignored here,
            // leaving `closers` as it was.
            closers.pop_back();
        }
    }
    if (inString && !onFault(JsonFault{text.size(), "unterminated string"})) return;
    if (!closers.empty()) onFault(JsonFault{text.size(), "unexpected end of the text"});
}

bool readHex4(std::string_view text, std::size_t at, unsigned& value) {
    if (at + 4 > text.size()) return false;
    value = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        const char c = text[i];
        unsigned digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            return false;
        value = value << 4 | digit;
    }
    return true;
}

}  // namespace

std::optional<JsonFault> firstTextFault(std::string_view text) {
    std::optional<JsonFault> first;
    std::string closers;
    visitTextFaults(text, closers, [&](JsonFault fault) {
        first = fault;
        return false;
    });
    return first;
}

std::string withTextFaultsCovered(std::string_view text) {
    std::string covered(text);
    std::string closers;
    // The pass reads the original text, so patches to the copy do not affect what is found later.
    visitTextFaults(text, closers, [&](JsonFault fault) {
        if (fault.message == "text after the document")
            std::fill(covered.begin() + static_cast<std::ptrdiff_t>(fault.offset), covered.end(), ' ');
        else if (fault.offset < text.size())
            covered[fault.offset] = '?';
        else if (fault.message == "unterminated string")
            covered += '"';
        return true;
    });
    // Innermost bracket first: for `{"a":[1` the closers are `}]`, appended as `]}`.
    covered.append(closers.rbegin(), closers.rend());
    return covered;
}

JsonFault escapeFault(std::string_view text, std::size_t quote) {
    constexpr std::string_view kPlainEscapes = "\"\\/bfnrt";
    std::size_t at = quote + 1;
    while (at < text.size() && text[at] != '"') {
        if (text[at++] != '\\') continue;
        if (at >= text.size()) break;
        if (kPlainEscapes.find(text[at]) != std::string_view::npos) {
            ++at;
            continue;
        }
        if (text[at] != 'u') return {at, "unknown escape"};
        unsigned codePoint = 0;
        if (!readHex4(text, at + 1, codePoint)) return {at + 1, "expected four hexadecimal digits after \\u"};
        // Past the `u` and its four digits.
        at += 5;
        if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) return {at, "a low surrogate without a high one"};
        if (codePoint < 0xD800 || codePoint > 0xDBFF) continue;
        unsigned low = 0;
        if (!text.substr(at).starts_with("\\u") || !readHex4(text, at + 2, low) || low < 0xDC00 || low > 0xDFFF)
            return {at, "a high surrogate without a low one"};
        at += 6;
    }
    return {quote, "a malformed string"};
}

}  // namespace kav
