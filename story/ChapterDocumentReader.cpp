/*
 * Reads a chapter's JSON text into StoryDataStorageSerialized in one pass over a JsonCursor. For
 * each record type a table pairs key names with reading functions, and the type of the member
 * behind an entry selects the readValue overload that parses it. Records, lists and maps call each
 * other recursively along the nesting of the document. A failure travels up as false while each
 * level adds its part of the path, and errorText finally joins that path with the cursor's message
 * and position. Any failure discards the whole document.
 */
#include "story/ChapterDocumentReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <ranges>
#include <span>
#include <system_error>

#include "platform/data/Files.h"
#include "story/JsonCursor.h"

namespace kav {
namespace {

using Kind = JsonCursor::Kind;
using Step = JsonCursor::Step;

// Changes A to Z only and does not depend on the locale; bytes of multi-byte UTF-8 characters pass
// through as they are.
char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

std::string_view kindName(Kind kind) {
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Boolean: return "a boolean";
        case Kind::Number: return "a number";
        case Kind::String: return "a string";
        case Kind::Array: return "an array";
        case Kind::Object: return "an object";
    }
    return "a value";
}

// Accepts surrounding blanks and one leading plus: " +12 " gives 12. Empty text, "12a" and
// "2147483648" give no value.
std::optional<std::int32_t> int32FromDecimal(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    // std::from_chars takes no plus sign, so it is dropped here. In "+-5" it stays, which makes
    // the parse fail instead of giving -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// Expects a number token already cut out by the cursor, as it does not look at where parsing
// stopped. A value beyond the range of a double, such as 1e400, gives no value.
std::optional<double> finiteDouble(std::string_view text) {
    double value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || !std::isfinite(value)) return std::nullopt;
    return value;
}

class DocumentReader;

// How one field of a record is read; found by its name.
template <class Record>
struct Field {
    std::string_view name;
    bool (*read)(DocumentReader&, Record&);
};

// An exact match wins over one that differs in case, so "Title" still finds "title" when no entry
// is spelled "Title". A null result means the key is unknown, and readRecord then skips its value.
template <class Record>
const Field<Record>* findField(std::span<const Field<Record>> fields, std::string_view key) {
    for (const Field<Record>& candidate : fields)
        if (candidate.name == key) return &candidate;
    for (const Field<Record>& candidate : fields)
        if (equalsIgnoringCase(candidate.name, key)) return &candidate;
    return nullptr;
}

// The fields of each record, after the reader.
template <class Record>
std::span<const Field<Record>> fieldsOf();
// These specializations are declared ahead of the reader because readRecord uses them; C++
// requires the declaration before the first use that would instantiate the template.
template <>
std::span<const Field<StoryChoiceSerialized>> fieldsOf();
template <>
std::span<const Field<StoryLineSerialized>> fieldsOf();
template <>
std::span<const Field<StoryCharacterCondition>> fieldsOf();
template <>
std::span<const Field<StoryDataStorageSerialized>> fieldsOf();

// One reader serves one text: the cursor moves forward and the path segments are not cleared.
// Reading methods return true with the cursor past the value, or false once the failure has been
// recorded.
class DocumentReader {
public:
    explicit DocumentReader(std::string_view text) : text_(text), cursor_(text) {}

    std::expected<StoryDataStorageSerialized, std::string> readDocument() {
        StoryDataStorageSerialized document;
        const auto kind = cursor_.peek();
        // The steps are chained with &&, so finish runs only after the top-level object was read,
        // and the first failure is the one reported. A top-level array gives "expected an object,
        // got an array".
        const bool read =
            kind && (*kind == Kind::Object ? readRecord(document) : typeError(*kind, "an object")) && cursor_.finish();
        if (!read) return std::unexpected(errorText());
        return document;
    }

    // A field's value: null leaves it absent, except for integers.
    template <class T>
    bool readField(T& target) {
        // A plain integer has no way to be absent, so null goes on to readValue and ends as a type
        // error. An optional integer is a different T and becomes empty. For other types null also
        // wipes a value set by an earlier copy of the same key.
        if constexpr (!std::same_as<T, std::int32_t>) {
            const auto kind = cursor_.peek();
            if (!kind) return false;
            if (*kind == Kind::Null) {
                target = T{};
                return cursor_.readNull();
            }
        }
        return readValue(target);
    }

private:
    // Numbers are accepted where text is expected, so 3 is read as "3"; booleans, lists and
    // objects are type errors.
    bool readValue(std::string& text) {
        const auto kind = cursor_.peek();
        if (!kind) return false;
        if (*kind == Kind::String) return cursor_.readString(text);
        if (*kind != Kind::Number) return typeError(*kind, "a string");
        JsonCursor::Number number;
        if (!cursor_.readNumber(number)) return false;
        return decimalText(number, text);
    }

    // Integers may also be written as text: "12" and 12 both give 12. Text goes through scratch_,
    // which is free again as soon as the number is parsed.
    bool readValue(std::int32_t& value) {
        const auto kind = cursor_.peek();
        if (!kind) return false;
        if (*kind == Kind::String) {
            if (!cursor_.readString(scratch_)) return false;
            const auto number = int32FromDecimal(scratch_);
            if (!number) return cursor_.fail("expected a 32-bit integer, got the text \"" + scratch_ + "\"");
            value = *number;
            return true;
        }
        if (*kind != Kind::Number) return typeError(*kind, "a 32-bit integer");
        JsonCursor::Number number;
        if (!cursor_.readNumber(number)) return false;
        const auto whole = int32FromNumber(number);
        if (!whole) return cursor_.fail("expected a 32-bit integer, got " + std::string(number.text));
        value = *whole;
        return true;
    }

    template <class T>
    bool readValue(std::optional<T>& target) {
        // The optional is filled before its content is read, so after a failure it holds a
        // half-read value; that does no harm because readDocument then returns the error and not
        // the document.
        return readValue(target.emplace());
    }

    template <class Element>
    bool readValue(std::vector<Element>& list) {
        // Clearing first means that a repeated key replaces the earlier list instead of adding to
        // it.
        list.clear();
        const auto kind = cursor_.peek();
        if (!kind) return false;
        if (*kind != Kind::Array) return typeError(*kind, "an array");
        cursor_.beginArray();
        bool first = true;
        // The index counts the elements of the document and not those stored. With [null, 5] as
        // the character conditions the null is passed over, yet the error still names [1].
        for (std::size_t index = 0;; ++index) {
            const Step step = cursor_.nextElement(first);
            if (step == Step::End) return true;
            if (step == Step::Error || !readElement(list)) return failedAt("[" + std::to_string(index) + "]");
        }
    }

    // As a non-template overload this is preferred for lists of text. It calls readValue and not
    // readField, so a null inside such a list is a type error.
    bool readElement(std::vector<std::string>& list) { return readValue(list.emplace_back()); }

    template <class Record>
    bool readElement(std::vector<Record>& list) {
        const auto kind = cursor_.peek();
        if (!kind) return false;
        // A missing rule is passed over when the rules are applied, so it may as well not be read.
        if constexpr (std::same_as<Record, StoryCharacterCondition>) {
            if (*kind == Kind::Null) return cursor_.readNull();
        }
        if (*kind != Kind::Object) return typeError(*kind, "an object");
        return readRecord(list.emplace_back());
    }

    bool readValue(std::map<std::string, std::vector<StoryLineSerialized>>& nodes) {
        nodes.clear();
        // A repeated node name finds the same map entry, whose lines are cleared and read again,
        // so the last one wins. A null node is an error, as readValue for lists expects an array.
        return readMembers([&](std::string_view name) { return readValue(nodes[std::string(name)]); });
    }

    // Kept in the document's order; a repeated id takes the later kind in the earlier place.
    bool readValue(std::vector<std::pair<std::string, std::string>>& genders) {
        genders.clear();
        return readMembers([&](std::string_view id) {
            // For {"a":"x","b":"y","a":"z"} the result is a with z, then b with y. The iterator
            // returned by insert is used at once, because a later insertion may move the entries.
            auto entry = std::ranges::find(genders, id, &std::pair<std::string, std::string>::first);
            if (entry == genders.end()) entry = genders.insert(entry, {std::string(id), std::string()});
            return readValue(entry->second);
        });
    }

    // Each member of an object through `readMember(key)`, which reads the member's value.
    template <class ReadMember>
    bool readMembers(ReadMember readMember) {
        const auto kind = cursor_.peek();
        if (!kind) return false;
        if (*kind != Kind::Object) return typeError(*kind, "an object");
        cursor_.beginObject();
        bool first = true;
        std::string_view key;
        // The buffer belongs to this call, so objects nested in the value use their own and cannot
        // overwrite the key that failedAt needs after the value is read.
        std::string keyBuffer;
        for (Step step; (step = cursor_.nextMember(first, key, keyBuffer)) != Step::End;) {
            if (step == Step::Error) return false;
            if (!readMember(key)) return failedAt("[\"" + std::string(key) + "\"]");
        }
        return true;
    }

    // The caller has to have peeked an object already. Keys may come in any order, and a member
    // whose key is missing keeps the value it was constructed with.
    template <class Record>
    bool readRecord(Record& record) {
        cursor_.beginObject();
        bool first = true;
        std::string_view key;
        std::string keyBuffer;
        for (Step step; (step = cursor_.nextMember(first, key, keyBuffer)) != Step::End;) {
            if (step == Step::Error) return false;
            const Field<Record>* target = findField(fieldsOf<Record>(), key);
            // Values of unknown keys are skipped, so extra data in a document does not stop the
            // load. A malformed value under such a key still fails and is reported with its path.
            if (!(target ? target->read(*this, record) : cursor_.skipValue())) return failedAt("." + std::string(key));
        }
        return true;
    }

    bool decimalText(const JsonCursor::Number& number, std::string& text) {
        // Whole numbers keep their digits as written, so one too long for any integer type loses
        // nothing; only "-0" is changed, to "0".
        if (number.integral) {
            text = number.text == "-0" ? std::string_view("0") : number.text;
            return true;
        }
        const auto value = finiteDouble(number.text);
        if (!value) return cursor_.fail("a number out of range: " + std::string(number.text));
        // The shortest form of a double takes at most 24 characters, so the buffer suffices and
        // the error code of to_chars is not needed. A token 1.50 becomes "1.5" and 2.0 becomes
        // "2".
        std::array<char, 32> buffer;
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), *value).ptr;
        text.assign(buffer.data(), end);
        return true;
    }

    // A number with a fraction or exponent is accepted when its value is whole: 3.0 gives 3, while
    // 3.5 gives no value.
    static std::optional<std::int32_t> int32FromNumber(const JsonCursor::Number& number) {
        if (number.integral) return int32FromDecimal(number.text);
        const auto value = finiteDouble(number.text);
        constexpr double kLowest = std::numeric_limits<std::int32_t>::lowest();
        constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
        // The range is tested before the cast, because converting a double outside the range of
        // the integer is undefined behaviour. Both limits are exact as doubles, so the comparison
        // does not round.
        if (!value || std::trunc(*value) != *value || *value < kLowest || *value > kHighest) return std::nullopt;
        return static_cast<std::int32_t>(*value);
    }

    // Hands back the result of fail, so a caller can record the error and leave in one return
    // statement.
    bool typeError(Kind found, std::string_view expected) {
        return cursor_.fail("expected " + std::string(expected) + ", got " + std::string(kindName(found)));
    }

    // Called while a failure unwinds, innermost first.
    bool failedAt(std::string segment) {
        where_.push_back(std::move(segment));
        return false;
    }

    std::string errorText() const {
        std::string path;
        // Segments were stored from the inside out, so they are joined in reverse: ".text", "[2]",
        // "[\"intro\"]", ".storyNodes" become storyNodes["intro"][2].text once the leading dot is
        // gone.
        for (const std::string& segment : where_ | std::views::reverse) path += segment;
        if (path.starts_with('.')) path.erase(0, 1);
        const std::string_view before = text_.substr(0, cursor_.errorOffset());
        const auto line = std::ranges::count(before, '\n') + 1;
        const auto lineStart = before.rfind('\n');
        const auto column = before.size() - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
        return "unreadable chapter document: " + (path.empty() ? std::string() : path + ": ") + cursor_.error() +
               " (line " + std::to_string(line) + ", column " + std::to_string(column) + ")";
    }

    // A view and not a copy, so the caller's text has to outlive the reader; errorText goes back
    // to it to work out the position.
    std::string_view text_;
    JsonCursor cursor_;
    std::string scratch_;
    // The path to the failure, innermost segment first; it stays empty while reading succeeds.
    std::vector<std::string> where_;
};

// Recovers the record type from the type of a member pointer, so a table entry needs to name only
// the member.
template <class T>
struct MemberOf;
template <class Record, class T>
struct MemberOf<T Record::*> {
    using Class = Record;
};

template <auto Member>
constexpr auto field(std::string_view name) {
    using Record = typename MemberOf<decltype(Member)>::Class;
    // The member is a template argument, so the lambda captures nothing and converts to the plain
    // function pointer that Field stores. That also lets the tables be built at compile time.
    return Field<Record>{name, [](DocumentReader& reader, Record& record) { return reader.readField(record.*Member); }};
}

template <>
std::span<const Field<StoryChoiceSerialized>> fieldsOf() {
    using C = StoryChoiceSerialized;
    // The table has to be static because the returned span only points at it; a local array would
    // be gone when the function returns. The tables below follow the same rule.
    static constexpr std::array fields = {
        field<&C::id>("id"),
        field<&C::idIndex>("idIndex"),
        field<&C::title>("title"),
        field<&C::description>("description"),
        field<&C::button>("button"),
        field<&C::input>("input"),
        field<&C::text>("text"),
        field<&C::nextNodeId>("nextNodeId"),
        field<&C::value>("value"),
        field<&C::jumpIndex>("jumpIndex"),
        field<&C::price>("price"),
        field<&C::condition>("condition"),
        field<&C::conditionFailNodeId>("conditionFailNodeId"),
        field<&C::conditionFailJumpIndex>("conditionFailJumpIndex"),
        field<&C::conditionFailValue>("conditionFailValue"),
        field<&C::secondCondition>("secondCondition"),
        field<&C::secondConditionFailNodeId>("secondConditionFailNodeId"),
        field<&C::secondConditionFailValue>("secondConditionFailValue"),
        field<&C::secondConditionFailJumpIndex>("secondConditionFailJumpIndex"),
        field<&C::action>("action"),
        field<&C::gemsGift>("gemsGift"),
        field<&C::playername>("playername"),
    };
    return fields;
}

template <>
std::span<const Field<StoryLineSerialized>> fieldsOf() {
    using L = StoryLineSerialized;
    // A member added to the record also needs an entry here; without one its key counts as unknown
    // and its value is skipped without an error.
    static constexpr std::array fields = {
        field<&L::text>("text"),
        field<&L::characterName>("characterName"),
        field<&L::characterId>("characterId"),
        field<&L::skin>("skin"),
        field<&L::expression>("expression"),
        field<&L::type>("type"),
        field<&L::subType>("subType"),
        field<&L::musicId>("musicId"),
        field<&L::bgId>("bgId"),
        field<&L::choices>("choices"),
        field<&L::nextNodeId>("nextNodeId"),
        field<&L::jumpIndex>("jumpIndex"),
        field<&L::condition>("condition"),
        field<&L::conditionFailNodeId>("conditionFailNodeId"),
        field<&L::conditionFailValue>("conditionFailValue"),
        field<&L::conditionFailJumpIndex>("conditionFailJumpIndex"),
        field<&L::secondCondition>("secondCondition"),
        field<&L::secondConditionFailNodeId>("secondConditionFailNodeId"),
        field<&L::secondConditionFailValue>("secondConditionFailValue"),
        field<&L::secondConditionFailJumpIndex>("secondConditionFailJumpIndex"),
        field<&L::staticCharacter>("staticCharacter"),
    };
    return fields;
}

template <>
std::span<const Field<StoryCharacterCondition>> fieldsOf() {
    using R = StoryCharacterCondition;
    static constexpr std::array fields = {
        field<&R::condition>("condition"),
        field<&R::skin>("skin"),
        field<&R::succeededConditionSkin>("succeededConditionSkin"),
        field<&R::succeededConditionCharacterId>("succeededConditionCharacterId"),
        field<&R::failedConditionSkin>("failedConditionSkin"),
        field<&R::failedConditionCharacterId>("failedConditionCharacterId"),
        field<&R::characterId>("characterId"),
    };
    return fields;
}

template <>
std::span<const Field<StoryDataStorageSerialized>> fieldsOf() {
    using D = StoryDataStorageSerialized;
    // The entries name keys only; how a value is read follows from the member's type. Changing
    // that type therefore changes what the document may contain, and a type without a fitting
    // readValue overload does not compile.
    static constexpr std::array fields = {
        field<&D::characterList>("characterList"),
        field<&D::bgSprites>("bgSprites"),
        field<&D::bgMusic>("bgMusic"),
        field<&D::characterTexturesNumber>("characterTexturesNumber"),
        field<&D::storyNodes>("storyNodes"),
        field<&D::genders>("genders"),
        field<&D::storyCharacterConditions>("storyCharacterConditions"),
        field<&D::longestPath>("longestPath"),
    };
    return fields;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::expected<StoryDataStorageSerialized, std::string> readChapterDocument(std::string_view utf8) {
    // The mark is not part of the JSON, so it is removed before the cursor sees the text. Error
    // columns on the first line therefore count from the byte after it.
    if (utf8.starts_with(kByteOrderMark)) utf8.remove_prefix(kByteOrderMark.size());
    return DocumentReader(utf8).readDocument();
}

std::expected<StoryDataStorageSerialized, std::string> readChapterDocumentFile(const std::filesystem::path& path) {
    // The text stays in this local until the call below has finished, which covers the views that
    // the reader keeps. An unreadable file is reported by its path, whereas errors in the content
    // carry a position but no file name.
    const auto text = readFile(path);
    if (!text) return std::unexpected("cannot read " + path.string());
    return readChapterDocument(*text);
}

}  // namespace kav
