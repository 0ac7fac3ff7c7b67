/*
 * Parses JSON by moving one offset, pos_, forward over a borrowed text, whose storage must outlive
 * the cursor. A caller peeks at the next value's kind and then calls the matching reader;
 * containers take a begin call and a loop that reads or skips one value after each Item. Syntax is
 * checked only as far as the caller walks, so finish is needed to reject trailing text. The first
 * error sticks, which lets a caller test for failure late.
 */
#include "story/JsonCursor.h"

#include <array>

#include "platform/ui/Utf8.h"

namespace kav {
namespace {

// skipValueAt recurses once per nested container, so this bounds the stack that a deeply nested
// text can use.
constexpr int kMaxDepth = 256;

// Bytes that stand for themselves inside a string.
constexpr std::array<bool, 256> kPlainStringByte = [] {
    // Bytes from 0x80 up stay false, which sends them through the UTF-8 check in scanString.
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
    return plain;
}();

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the well-formed UTF-8 sequence that starts at `at`, or 0 (overlong forms, surrogates and
// values above U+10FFFF are not well formed).
std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
    // Past the end a byte reads as 0, which no tail range accepts, so a truncated sequence is
    // rejected without a separate length check.
    auto byte = [&](std::size_t i) { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u; };
    auto tail = [&](std::size_t i, unsigned low, unsigned high) { return byte(i) >= low && byte(i) <= high; };
    const unsigned lead = byte(0);
    // C0 and C1 could start only overlong forms, so leads begin at C2.
    if (lead >= 0xC2 && lead <= 0xDF) return tail(1, 0x80, 0xBF) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // After E0 a second byte below A0 would be overlong; after ED one above 9F would encode a
        // surrogate, as ED A0 80 does for U+D800.
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned high = lead == 0xED ? 0x9F : 0xBF;
        return tail(1, low, high) && tail(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // F0 needs 90 or more to reach U+10000, and F4 at most 8F to stay within U+10FFFF.
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
        return tail(1, low, high) && tail(2, 0x80, 0xBF) && tail(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

}  // namespace

JsonCursor::JsonCursor(std::string_view text) : text_(text) {}

bool JsonCursor::fail(std::string_view message) {
    // Later errors are mere consequences of the first, so they must not overwrite its message or
    // offset.
    if (!failed_) {
        failed_ = true;
        error_ = message;
        errorOffset_ = pos_;
    }
    return false;
}

void JsonCursor::skipWhitespace() {
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
        ++pos_;
    }
}

bool JsonCursor::expect(char c, std::string_view message) {
    if (failed_) return false;
    if (pos_ >= text_.size() || text_[pos_] != c) return fail(message);
    ++pos_;
    return true;
}

// Leaves pos_ on the value's first byte, where the readers need it, since they skip no whitespace
// themselves. Only that byte decides: "nul" is Kind::Null here and fails in readNull.
std::optional<JsonCursor::Kind> JsonCursor::peek() {
    if (failed_) return std::nullopt;
    skipWhitespace();
    if (pos_ >= text_.size()) {
        fail("unexpected end of the text");
        return std::nullopt;
    }
    switch (text_[pos_]) {
        case 'n': return Kind::Null;
        case 't':
        case 'f': return Kind::Boolean;
        case '"': return Kind::String;
        case '[': return Kind::Array;
        case '{': return Kind::Object;
        default:
            if (text_[pos_] == '-' || isDigit(text_[pos_])) return Kind::Number;
            fail("expected a value");
            return std::nullopt;
    }
}

bool JsonCursor::readNull() {
    if (failed_ || !text_.substr(pos_).starts_with("null")) return fail("expected null");
    pos_ += 4;
    return true;
}

bool JsonCursor::readBool(bool& value) {
    if (failed_) return false;
    const std::string_view rest = text_.substr(pos_);
    if (rest.starts_with("true")) {
        value = true;
        pos_ += 4;
    } else if (rest.starts_with("false")) {
        value = false;
        pos_ += 5;
    } else {
        return fail("expected true or false");
    }
    return true;
}

bool JsonCursor::skipDigits() {
    if (pos_ >= text_.size() || !isDigit(text_[pos_])) return fail("expected a digit");
    while (pos_ < text_.size() && isDigit(text_[pos_])) ++pos_;
    return true;
}

// Checks the grammar and returns the characters as written, so no range or precision is lost here;
// converting is left to the caller. Call it after peek has found a value, because the first
// character is read directly.
bool JsonCursor::readNumber(Number& number) {
    if (failed_) return false;
    const std::size_t start = pos_;
    if (text_[pos_] == '-') ++pos_;
    // A leading zero stands alone: "012" yields "0" and leaves pos_ on the 1, which the next
    // separator check or finish rejects.
    if (pos_ < text_.size() && text_[pos_] == '0') {
        ++pos_;
    } else if (!skipDigits()) {
        return false;
    }
    number.integral = true;
    if (pos_ < text_.size() && text_[pos_] == '.') {
        ++pos_;
        if (!skipDigits()) return false;
        number.integral = false;
    }
    // "1e2" and "1.0" both count as not integral, although their values are whole.
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
        ++pos_;
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
        if (!skipDigits()) return false;
        number.integral = false;
    }
    number.text = text_.substr(start, pos_ - start);
    return true;
}

bool JsonCursor::readString(std::string& text) {
    text.clear();
    return scanString(&text);
}

bool JsonCursor::readHex4(unsigned& value) {
    if (pos_ + 4 > text_.size()) return fail("unexpected end of the text in an escape");
    value = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = text_[pos_++];
        // Each digit shifts the earlier ones up: 00e9 goes 0, 0, 0xE, 0xE9.
        value <<= 4;
        if (isDigit(c))
            value |= static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            value |= static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            value |= static_cast<unsigned>(c - 'A' + 10);
        else
            return fail("expected four hexadecimal digits after \\u");
    }
    return true;
}

// At the character after the backslash.
bool JsonCursor::appendEscape(std::string* text) {
    if (pos_ >= text_.size()) return fail("unexpected end of the text in an escape");
    const char c = text_[pos_++];
    char plain = 0;
    switch (c) {
        case '"': plain = '"'; break;
        case '\\': plain = '\\'; break;
        case '/': plain = '/'; break;
        case 'b': plain = '\b'; break;
        case 'f': plain = '\f'; break;
        case 'n': plain = '\n'; break;
        case 'r': plain = '\r'; break;
        case 't': plain = '\t'; break;
        case 'u': break;
        // Stepping back makes the error offset point at the unknown character.
        default: --pos_; return fail("unknown escape");
    }
    // Only 'u' leaves plain at 0, as no short escape stands for NUL.
    if (plain != 0) {
        if (text) *text += plain;
        return true;
    }
    unsigned codePoint = 0;
    if (!readHex4(codePoint)) return false;
    if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) return fail("a low surrogate without a high one");
    if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
        unsigned low = 0;
        if (!text_.substr(pos_).starts_with("\\u")) return fail("a high surrogate without a low one");
        pos_ += 2;
        if (!readHex4(low)) return false;
        if (low < 0xDC00 || low > 0xDFFF) return fail("a high surrogate without a low one");
        // Each half carries 10 bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
    }
    if (text) appendUtf8(*text, codePoint);
    return true;
}

// At the opening quote; ends after the closing one.
bool JsonCursor::scanString(std::string* text) {
    if (!expect('"', "expected a string")) return false;
    // Start of the bytes not yet copied. Plain and multi-byte characters gather in the run and are
    // appended together at an escape or the closing quote.
    std::size_t run = pos_;
    const auto flush = [&] {
        if (text) text->append(text_.data() + run, pos_ - run);
    };
    while (true) {
        while (pos_ < text_.size() && kPlainStringByte[static_cast<unsigned char>(text_[pos_])]) ++pos_;
        if (pos_ >= text_.size()) return fail("unterminated string");
        const auto c = static_cast<unsigned char>(text_[pos_]);
        if (c == '"') {
            flush();
            ++pos_;
            return true;
        }
        if (c == '\\') {
            flush();
            ++pos_;
            if (!appendEscape(text)) return false;
            // The escape's decoded form is already appended, so the next run starts behind it.
            run = pos_;
        } else if (c < 0x20) {
            return fail("a control character in a string");
        } else {
            const std::size_t length = utf8SequenceLength(text_, pos_);
            if (length == 0) return fail("invalid UTF-8 in a string");
            pos_ += length;
        }
    }
}

bool JsonCursor::beginObject() { return expect('{', "expected an object"); }

bool JsonCursor::beginArray() { return expect('[', "expected an array"); }

JsonCursor::Step JsonCursor::nextMember(bool& first, std::string_view& key, std::string& keyBuffer) {
    if (failed_) return Step::Error;
    skipWhitespace();
    if (pos_ < text_.size() && text_[pos_] == '}') {
        ++pos_;
        return Step::End;
    }
    // After a comma a key must follow, so {"a":1,} fails with "expected a key".
    if (!first) {
        if (!expect(',', "expected ',' or '}'")) return Step::Error;
        skipWhitespace();
    }
    first = false;
    if (pos_ >= text_.size() || text_[pos_] != '"') {
        fail("expected a key");
        return Step::Error;
    }
    // Most keys have no escapes and can be seen in place.
    const std::size_t start = pos_ + 1;
    std::size_t end = start;
    while (end < text_.size() && kPlainStringByte[static_cast<unsigned char>(text_[end])]) ++end;
    if (end < text_.size() && text_[end] == '"') {
        key = text_.substr(start, end - start);
        pos_ = end + 1;
    } else {
        // pos_ is still on the opening quote, so the key is scanned again from its start. Keys
        // with non-ASCII characters also come this way; such a key is valid only until keyBuffer
        // changes.
        if (!readString(keyBuffer)) return Step::Error;
        key = keyBuffer;
    }
    skipWhitespace();
    return expect(':', "expected ':'") ? Step::Item : Step::Error;
}

JsonCursor::Step JsonCursor::nextElement(bool& first) {
    if (failed_) return Step::Error;
    skipWhitespace();
    if (pos_ < text_.size() && text_[pos_] == ']' && first) {
        ++pos_;
        return Step::End;
    }
    if (!first) {
        if (pos_ < text_.size() && text_[pos_] == ']') {
            ++pos_;
            return Step::End;
        }
        if (!expect(',', "expected ',' or ']'")) return Step::Error;
    }
    // A closing bracket right after a comma is not caught here: "[1,]" returns Item, and the peek
    // for the value then fails.
    first = false;
    return Step::Item;
}

bool JsonCursor::skipValue() { return skipValueAt(0); }

bool JsonCursor::skipValueAt(int depth) {
    const auto kind = peek();
    if (!kind) return false;
    // The outermost value has depth 0, so a value inside 256 containers fails, even a plain
    // number.
    if (depth >= kMaxDepth) return fail("values nested too deeply");
    bool first = true;
    switch (*kind) {
        case Kind::Null: return readNull();
        case Kind::Boolean: {
            bool ignored = false;
            return readBool(ignored);
        }
        case Kind::Number: {
            Number ignored;
            return readNumber(ignored);
        }
        // Without a target the string's escapes and UTF-8 are still checked, so skipping is as
        // strict as reading.
        case Kind::String: return scanString(nullptr);
        case Kind::Array: {
            if (!beginArray()) return false;
            for (Step step; (step = nextElement(first)) != Step::End;) {
                if (step == Step::Error || !skipValueAt(depth + 1)) return false;
            }
            return true;
        }
        case Kind::Object: {
            if (!beginObject()) return false;
            std::string_view key;
            std::string keyBuffer;
            for (Step step; (step = nextMember(first, key, keyBuffer)) != Step::End;) {
                if (step == Step::Error || !skipValueAt(depth + 1)) return false;
            }
            return true;
        }
    }
    return false;
}

// Call it once the outermost value has been read or skipped.
bool JsonCursor::finish() {
    if (failed_) return false;
    skipWhitespace();
    return pos_ == text_.size() || fail("text after the document");
}

}  // namespace kav
