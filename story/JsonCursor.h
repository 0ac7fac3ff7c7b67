#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kav {

// Walks a strict JSON text (RFC 8259, UTF-8) in place, so that a reader can fill its records straight from
// the text without building a document tree. Every call after the first error fails; the error keeps the
// byte offset where it was found.
class JsonCursor {
public:
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    enum class Step { Item, End, Error };

    struct Number {
        std::string_view text;  // as written
        bool integral = false;  // no fraction and no exponent
    };

    explicit JsonCursor(std::string_view text);

    // The kind of the next value, after whitespace. Fails at the end of the text or on a character that
    // starts no value.
    std::optional<Kind> peek();

    // Each reads the next value, which must be of its kind (see peek).
    bool readNull();
    bool readBool(bool& value);
    bool readNumber(Number& number);
    bool readString(std::string& text);  // replaces `text` with the decoded string
    bool skipValue();

    // After beginObject or beginArray, call nextMember or nextElement until End; `first` starts true.
    // An Item of an array is then read with the calls above; a member's key is in `key`, which points into
    // the text or into `keyBuffer` (for keys written with escapes).
    bool beginObject();
    bool beginArray();
    Step nextMember(bool& first, std::string_view& key, std::string& keyBuffer);
    Step nextElement(bool& first);

    // Only whitespace may follow the last value.
    bool finish();

    bool fail(std::string_view message);  // records the first error here; always false
    bool failed() const { return failed_; }
    const std::string& error() const { return error_; }
    std::size_t errorOffset() const { return errorOffset_; }

private:
    void skipWhitespace();
    bool expect(char c, std::string_view message);
    bool scanString(std::string* text);  // text null: only check it
    bool appendEscape(std::string* text);
    bool readHex4(unsigned& value);
    bool skipDigits();
    bool skipValueAt(int depth);

    std::string_view text_;
    std::size_t pos_ = 0;
    bool failed_ = false;
    std::string error_;
    std::size_t errorOffset_ = 0;
};

}  // namespace kav
