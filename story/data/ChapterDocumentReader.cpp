#include "story/data/ChapterDocumentReader.h"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <future>
#include <iterator>
#include <limits>
#include <memory>
#include <mutex>
#include <ranges>
#include <span>
#include <system_error>
#include <thread>
#include <tuple>

#include "story/data/JsonFault.h"
#include "story/data/JsonNumber.h"
#include "story/data/NodeCuts.h"
#include "story/data/PaddedFile.h"

namespace kav {
namespace {

namespace od = simdjson::ondemand;
using Type = od::json_type;
using NodeMap = std::map<std::string, std::vector<StoryLineSerialized>>;

// Unknown values are walked to check them; deeper than this they are refused.
constexpr int kMaxDepth = 256;

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view typeName(Type type) {
    switch (type) {
        case Type::null: return "null";
        case Type::boolean: return "a boolean";
        case Type::number: return "a number";
        case Type::string: return "a string";
        case Type::array: return "an array";
        case Type::object: return "an object";
    }
    return "a value";
}

std::optional<std::int32_t> int32FromDecimal(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

std::optional<double> finiteDouble(std::string_view text) {
    double value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::int32_t> int32FromNumber(const JsonNumber& number) {
    if (number.integral) return int32FromDecimal(number.text);
    const auto value = finiteDouble(number.text);
    constexpr double kLowest = std::numeric_limits<std::int32_t>::lowest();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    if (!value || std::trunc(*value) != *value || *value < kLowest || *value > kHighest) return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

// What a value is read inside: it says what may follow the value.
enum class Container { Object, Array };

// Why the text at `at` cannot go on, seen from the token before it.
std::string_view structuralMessage(std::string_view text, std::size_t at, Container container) {
    std::size_t before = std::min(at, text.size());
    while (before > 0 && isSpace(text[before - 1])) --before;
    const char previous = before > 0 ? text[before - 1] : '\0';
    if (container == Container::Array)
        return previous == '[' || previous == ',' ? "expected a value" : "expected ',' or ']'";
    if (previous == '{' || previous == ',') return "expected a key";
    if (previous == ':') return "expected a value";
    if (previous != '"') return "expected ',' or '}'";
    // A string ends there: a key wants its colon. Its opening quote is the first one back that no backslash escapes.
    std::size_t quote = before - 1;
    while (quote > 0) {
        if (text[--quote] != '"') continue;
        std::size_t slashes = 0;
        while (quote > slashes && text[quote - slashes - 1] == '\\') ++slashes;
        if (slashes % 2 == 0) break;
    }
    while (quote > 0 && isSpace(text[quote - 1])) --quote;
    return quote > 0 && (text[quote - 1] == '{' || text[quote - 1] == ',') ? "expected ':'" : "expected ',' or '}'";
}

static_assert(std::endian::native == std::endian::little, "words are read with their first byte lowest");

// A field's name, also as whole words, so that a key in padded text is compared a word at a time.
class FieldName {
public:
    consteval FieldName(std::string_view name) : name_(name) {
        if (name.size() > kLongest) throw "a field name too long";
        std::array<char, kLongest> bytes{};
        std::array<char, kLongest> mask{};
        std::ranges::copy(name, bytes.begin());
        std::ranges::fill_n(mask.begin(), static_cast<std::ptrdiff_t>(name.size()), '\xFF');
        words_ = std::bit_cast<Words>(bytes);
        masks_ = std::bit_cast<Words>(mask);
    }

    std::string_view text() const { return name_; }

    // Whether the key whose first byte is at `key`, in padded text, is this name. The name has no escapes, so the
    // quote after it ends the key.
    bool startsKey(const char* key) const {
        for (std::size_t word = 0; word * sizeof(std::uint64_t) < name_.size(); ++word) {
            std::uint64_t read = 0;
            std::memcpy(&read, key + word * sizeof read, sizeof read);
            if ((read & masks_[word]) != words_[word]) return false;
        }
        return key[name_.size()] == '"';
    }

private:
    static constexpr std::size_t kLongest = 32;
    using Words = std::array<std::uint64_t, kLongest / sizeof(std::uint64_t)>;

    std::string_view name_;
    Words words_{};
    Words masks_{};
};

class DocumentReader;

// How one field of a record is read; found by its name.
template <class Record>
struct Field {
    FieldName name;
    bool (*read)(DocumentReader&, od::value&, Record&);
    void (*take)(Record& into, Record& from);  // moves the field's value over
};

// The field named exactly by the key at `key` in padded text. Documents mostly keep one order of keys, so the
// search starts after the field found last.
template <class Record>
const Field<Record>* fieldNamedAt(std::span<const Field<Record>> fields, const char* key, std::size_t& next) {
    for (std::size_t i = 0, at = next; i < fields.size(); ++i, ++at) {
        if (at == fields.size()) at = 0;
        if (fields[at].name.startsKey(key)) {
            next = at + 1;
            return &fields[at];
        }
    }
    return nullptr;
}

// The field named `key`, else one whose name differs only in letter case.
template <class Record>
const Field<Record>* findField(std::span<const Field<Record>> fields, std::string_view key) {
    const auto exact = std::ranges::find(fields, key, [](const Field<Record>& field) { return field.name.text(); });
    if (exact != fields.end()) return &*exact;
    const auto similar = std::ranges::find_if(
        fields, [&](const Field<Record>& field) { return equalsIgnoringCase(field.name.text(), key); });
    return similar != fields.end() ? &*similar : nullptr;
}

// The fields of each record, after the reader.
template <class Record>
std::span<const Field<Record>> fieldsOf();
template <>
std::span<const Field<StoryChoiceSerialized>> fieldsOf();
template <>
std::span<const Field<StoryLineSerialized>> fieldsOf();
template <>
std::span<const Field<StoryCharacterCondition>> fieldsOf();
template <>
std::span<const Field<StoryDataStorageSerialized>> fieldsOf();

// Fills the records from simdjson's On-Demand walk of the text. simdjson reports faults by kind; the reader
// says where they are and what was expected.
class DocumentReader {
public:
    // `covered`: a fault of the text as a whole that was covered over in `text` (see withTextFaultsCovered);
    // the reader reports it where the walk meets it.
    DocumentReader(const od::parser& parser, std::string_view text, std::optional<JsonFault> covered)
        : parser_(parser), text_(text), covered_(covered) {}

    std::expected<StoryDataStorageSerialized, std::string> readDocument(od::document& document) {
        document_ = &document;
        StoryDataStorageSerialized storage;
        if (readRoot(document, storage)) {
            const char* after = nullptr;
            if (!document.current_location().get(after)) fail("text after the document", offsetOf(after));
        }
        // Failing at the covered fault or past it, the reader has reached it: the fault is the error, where the
        // reader was.
        if (covered_ && (!failed_ || errorOffset_ >= covered_->offset)) {
            failed_ = true;
            error_ = covered_->message;
            errorOffset_ = covered_->offset;
        }
        if (failed_) return std::unexpected(errorText());
        return storage;
    }

    // A part of the nodes' map cut out of a document, as one object of its entries.
    std::expected<NodeMap, std::string> readNodes(od::document& document) {
        document_ = &document;
        NodeMap nodes;
        od::object object;
        if (document.get_object().get(object)) {
            structuralError(Container::Object);
        } else if (readNodeMembers(object, nodes)) {
            const char* after = nullptr;
            if (!document.current_location().get(after)) fail("text after the document", offsetOf(after));
        }
        if (failed_) return std::unexpected(errorText());
        return nodes;
    }

    // What the walk of a document met at its root: how many maps of nodes, where the last one ended (the offset of
    // what followed it), and which fields (a bit for each, in the order of fieldsOf) were read.
    int nodeMapsRead() const { return nodeMapsRead_; }
    std::size_t nodesEnd() const { return nodesEnd_; }
    std::uint32_t rootFieldsRead() const { return rootFieldsRead_; }

    // The error text of a fault found before the walk.
    std::string refusal(JsonFault fault) {
        fail(fault);
        return errorText();
    }

    // A field's value: null leaves it absent, except for integers.
    template <class T>
    bool readField(od::value& value, T& target) {
        Type type{};
        if (!typeOf(value, type)) return false;
        if constexpr (!std::same_as<T, std::int32_t>) {
            if (type == Type::null) {
                target = T{};
                return readNull(value);
            }
        }
        return readValue(value, type, target);
    }

private:
    template <class T>
    bool readTyped(od::value& value, T& target) {
        Type type{};
        return typeOf(value, type) && readValue(value, type, target);
    }

    bool readRoot(od::document& document, StoryDataStorageSerialized& storage) {
        Type type{};
        if (document.type().get(type)) return fail("expected a value", 0);
        if (type != Type::object) return fail(typeError(type, "an object"), 0);
        od::object object;
        if (document.get_object().get(object)) return structuralError(Container::Object);
        return readRecord(object, storage);
    }

    bool readValue(od::value& value, Type type, std::string& text) {
        std::array<char, 32> digits;
        std::string_view read;
        if (!readText(value, type, digits, read)) return false;
        text.assign(read);
        return true;
    }

    bool readValue(od::value& value, Type type, StoryText& text) {
        if (type == Type::string) return readStoryText(value, text);
        std::array<char, 32> digits;
        std::string_view read;
        if (!readText(value, type, digits, read)) return false;
        text = texts_->text(read);
        return true;
    }

    // Unescaped by simdjson straight into the chapter's texts. The string cannot be longer than its token, which
    // runs to the next comma, colon or bracket.
    bool readStoryText(od::value& value, StoryText& text) {
        const std::string_view token = value.raw_json_token();
        const std::size_t at = offsetOf(token.data());
        if (covered_ && coversFault(at, at + token.size())) return fail(covered_->message, covered_->offset);
        od::raw_json_string raw;
        if (value.get_raw_json_string().get(raw)) return structuralError(container_);
        auto* end = reinterpret_cast<std::uint8_t*>(texts_->room(token.size() + simdjson::SIMDJSON_PADDING));
        std::string_view unescaped;
        if (parser_.unescape(raw, end).get(unescaped)) return fail(escapeFault(text_, at));
        text = texts_->keep(unescaped.size());
        return true;
    }

    // A string, or a number as its decimal text, which `digits` may hold. The text is seen where it is, which may
    // be in simdjson's buffers: it is to be copied or kept before the next value is read.
    bool readText(od::value& value, Type type, std::array<char, 32>& digits, std::string_view& text) {
        if (type == Type::string) return readString(value, text);
        if (type != Type::number) return fail(typeError(type, "a string"), offsetOf(value));
        const auto number = readNumber(value);
        return number && decimalText(*number, digits, text, offsetOf(value));
    }

    bool readValue(od::value& value, Type type, std::int32_t& target) {
        if (type == Type::string) {
            std::string_view text;
            if (!readString(value, text)) return false;
            const auto number = int32FromDecimal(text);
            if (!number)
                return fail("expected a 32-bit integer, got the text \"" + std::string(text) + "\"", offsetOf(value));
            target = *number;
            return true;
        }
        if (type != Type::number) return fail(typeError(type, "a 32-bit integer"), offsetOf(value));
        const auto number = readNumber(value);
        if (!number) return false;
        const auto whole = int32FromNumber(*number);
        if (!whole) return fail("expected a 32-bit integer, got " + std::string(number->text), offsetOf(value));
        target = *whole;
        return true;
    }

    template <class T>
    bool readValue(od::value& value, Type type, std::optional<T>& target) {
        return readValue(value, type, target.emplace());
    }

    template <class Element>
    bool readValue(od::value& value, Type type, std::vector<Element>& list) {
        list.clear();
        if (type != Type::array) return fail(typeError(type, "an array"), offsetOf(value));
        od::array array;
        if (value.get_array().get(array)) return structuralError(Container::Array);
        if constexpr (std::same_as<Element, std::string>) {
            return readElements(array, true, [&](od::value& element) { return readElement(element, list); });
        } else {
            // Records are read into a list kept for the next one, then moved into a list of their number: counting
            // them first would walk them twice, and a growing list leaves room unused.
            std::vector<Element>& read = std::get<std::vector<Element>>(readRecords_);
            read.clear();
            if (!readElements(array, true, [&](od::value& element) { return readElement(element, read); }))
                return false;
            list.reserve(read.size());
            std::ranges::move(read, std::back_inserter(list));
            return true;
        }
    }

    bool readElement(od::value& element, std::vector<std::string>& list) {
        return readTyped(element, list.emplace_back());
    }

    template <class Record>
    bool readElement(od::value& element, std::vector<Record>& list) {
        Type type{};
        if (!typeOf(element, type)) return false;
        // A missing rule is passed over when the rules are applied, so it may as well not be read.
        if constexpr (std::same_as<Record, StoryCharacterCondition>) {
            if (type == Type::null) return readNull(element);
        }
        if (type != Type::object) return fail(typeError(type, "an object"), offsetOf(element));
        od::object object;
        if (element.get_object().get(object)) return structuralError(Container::Object);
        Record& record = list.emplace_back();
        if constexpr (requires { record.chapterText; }) record.chapterText = texts_;
        return readRecord(object, record);
    }

    bool readValue(od::value& value, Type type, NodeMap& nodes) {
        nodes.clear();
        ++nodeMapsRead_;
        if (type != Type::object) return fail(typeError(type, "an object"), offsetOf(value));
        od::object object;
        if (value.get_object().get(object)) return structuralError(Container::Object);
        if (!readNodeMembers(object, nodes)) return false;
        const char* after = nullptr;
        if (!document_->current_location().get(after)) nodesEnd_ = offsetOf(after);
        return true;
    }

    bool readNodeMembers(od::object& object, NodeMap& nodes) {
        return visitMembers(object, [&](std::string_view name, od::value& lines) {
            return readTyped(lines, nodes[std::string(name)]) || failedAt("[\"" + std::string(name) + "\"]");
        });
    }

    // Kept in the document's order; a repeated id takes the later kind in the earlier place.
    bool readValue(od::value& value, Type type, std::vector<std::pair<std::string, std::string>>& genders) {
        genders.clear();
        return readMembers(value, type, [&](std::string_view id, od::value& kind) {
            auto entry = std::ranges::find(genders, id, &std::pair<std::string, std::string>::first);
            if (entry == genders.end()) entry = genders.insert(entry, {std::string(id), std::string()});
            return readTyped(kind, entry->second);
        });
    }

    // Each member of an object value through `readMember(key, value)`.
    template <class ReadMember>
    bool readMembers(od::value& value, Type type, ReadMember readMember) {
        if (type != Type::object) return fail(typeError(type, "an object"), offsetOf(value));
        od::object object;
        if (value.get_object().get(object)) return structuralError(Container::Object);
        return visitMembers(object, [&](std::string_view key, od::value& member) {
            return readMember(key, member) || failedAt("[\"" + std::string(key) + "\"]");
        });
    }

    template <class Record>
    bool readRecord(od::object& object, Record& record) {
        std::size_t next = 0;
        return visitFields(object, [&](od::field& field) {
            // Most keys are a field's name as it is, matched where they lie; the others are read first.
            const Field<Record>* target = covered_ ? nullptr : fieldNamedAt(fieldsOf<Record>(), field.key().raw(), next);
            std::string_view key = target ? target->name.text() : std::string_view();
            if (!target) {
                if (!readKey(field, key)) return false;
                target = findField(fieldsOf<Record>(), key);
            }
            container_ = Container::Object;
            od::value& value = field.value();
            if constexpr (std::same_as<Record, StoryDataStorageSerialized>) {
                if (target) rootFieldsRead_ |= 1u << (target - fieldsOf<Record>().data());
            }
            return (target ? target->read(*this, value, record) : skipValue(value, 0)) ||
                   failedAt("." + std::string(key));
        });
    }

    // `visit(field)` for each member, which reads or skips it.
    template <class Visit>
    bool visitFields(od::object& object, Visit visit) {
        for (auto member : object) {
            // Used in place: moving simdjson's results out costs more than the rest of a member.
            if (member.error()) return structuralError(Container::Object);
            if (!visit(member.value_unsafe())) return false;
        }
        return true;
    }

    // `visit(key, value)` for each member, which reads or skips the value.
    template <class Visit>
    bool visitMembers(od::object& object, Visit visit) {
        return visitFields(object, [&](od::field& field) {
            std::string_view key;
            if (!readKey(field, key)) return false;
            container_ = Container::Object;
            return visit(key, field.value());
        });
    }

    // `visit(element)` for each element, which reads or skips it; with `indexed`, the failing element's index
    // joins the path.
    template <class Visit>
    bool readElements(od::array& array, bool indexed, Visit visit) {
        std::size_t index = 0;
        for (auto element : array) {
            container_ = Container::Array;
            const bool read = !element.error() ? visit(element.value_unsafe()) : structuralError(Container::Array);
            if (!read) return indexed ? failedAt("[" + std::to_string(index) + "]") : false;
            ++index;
        }
        return true;
    }

    bool readKey(od::field& field, std::string_view& key) {
        const char* raw = field.key().raw();
        const std::size_t quote = offsetOf(raw) - 1;
        if (covered_ && coversFault(quote, offsetOf(field.value()))) return fail(covered_->message, covered_->offset);
        // simdjson has checked the colon before the value: the key's closing quote is the last one before it.
        // A key without escapes is seen in place.
        const char* close = field.value().raw_json_token().data();
        while (*--close != ':') {}
        while (*--close != '"') {}
        key = std::string_view(raw, static_cast<std::size_t>(close - raw));
        return key.find('\\') == std::string_view::npos || !field.unescaped_key().get(key) ||
               fail(escapeFault(text_, quote));
    }

    // The string as simdjson unescaped it into its buffers.
    bool readString(od::value& value, std::string_view& text) {
        const std::string_view token = value.raw_json_token();
        const std::size_t at = offsetOf(token.data());
        if (covered_ && coversFault(at, at + token.size())) return fail(covered_->message, covered_->offset);
        return !value.get_string().get(text) || fail(escapeFault(text_, at));
    }

    std::optional<JsonNumber> readNumber(od::value& value) {
        const std::string_view token = value.raw_json_token();
        const std::size_t at = offsetOf(token.data());
        const auto number = scanJsonNumber(token);
        if (!number) {
            fail(number.error().message, at + number.error().offset);
            return std::nullopt;
        }
        // The token runs to the next comma or bracket: anything but spaces after the number is out of place.
        const std::size_t end = at + number->text.size();
        if (!std::ranges::all_of(token.substr(number->text.size()), isSpace)) {
            fail(structuralMessage(text_, end, container_), end);
            return std::nullopt;
        }
        return *number;
    }

    bool readNull(od::value& value) {
        bool isNull = false;
        return (!value.is_null().get(isNull) && isNull) || fail("expected null", offsetOf(value));
    }

    // Checks an unknown value as strictly as a known one, and passes over it.
    bool skipValue(od::value& value, int depth) {
        Type type{};
        if (!typeOf(value, type)) return false;
        if (depth >= kMaxDepth) return fail("values nested too deeply", offsetOf(value));
        switch (type) {
            case Type::null: return readNull(value);
            case Type::boolean: {
                bool ignored = false;
                return !value.get_bool().get(ignored) || fail("expected true or false", offsetOf(value));
            }
            case Type::number: return readNumber(value).has_value();
            case Type::string: {
                std::string_view ignored;
                return readString(value, ignored);
            }
            case Type::array: {
                od::array array;
                if (value.get_array().get(array)) return structuralError(Container::Array);
                return readElements(array, false, [&](od::value& element) { return skipValue(element, depth + 1); });
            }
            case Type::object: {
                od::object object;
                if (value.get_object().get(object)) return structuralError(Container::Object);
                return visitMembers(object,
                                    [&](std::string_view, od::value& member) { return skipValue(member, depth + 1); });
            }
        }
        return false;
    }

    // A number where a text is expected reads as its decimal text.
    bool decimalText(const JsonNumber& number, std::array<char, 32>& digits, std::string_view& text, std::size_t at) {
        if (number.integral) {
            text = number.text == "-0" ? std::string_view("0") : number.text;
            return true;
        }
        const auto value = finiteDouble(number.text);
        if (!value) return fail("a number out of range: " + std::string(number.text), at);
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), *value).ptr;
        text = std::string_view(digits.data(), end);
        return true;
    }

    bool typeOf(od::value& value, Type& type) { return !value.type().get(type) || structuralError(container_); }

    std::size_t offsetOf(const char* at) const { return static_cast<std::size_t>(at - text_.data()); }
    std::size_t offsetOf(od::value& value) { return offsetOf(value.raw_json_token().data()); }

    bool coversFault(std::size_t from, std::size_t to) const {
        return covered_->offset >= from && covered_->offset < to;
    }

    static std::string typeError(Type found, std::string_view expected) {
        return "expected " + std::string(expected) + ", got " + std::string(typeName(found));
    }

    // simdjson refused to go on: from where it stopped, what was expected there.
    bool structuralError(Container container) {
        const char* at = nullptr;
        if (document_->current_location().get(at)) return fail("unexpected end of the text", text_.size());
        const std::size_t offset = offsetOf(at);
        return fail(structuralMessage(text_, offset, container), offset);
    }

    bool fail(JsonFault fault) { return fail(fault.message, fault.offset); }
    bool fail(std::string_view message, std::size_t offset) {
        if (!failed_) {
            failed_ = true;
            error_ = message;
            errorOffset_ = offset;
        }
        return false;
    }

    // Called while a failure unwinds, innermost first.
    bool failedAt(std::string segment) {
        where_.push_back(std::move(segment));
        return false;
    }

    std::string errorText() const {
        std::string path;
        for (const std::string& segment : where_ | std::views::reverse) path += segment;
        if (path.starts_with('.')) path.erase(0, 1);
        const std::string_view before = text_.substr(0, errorOffset_);
        const auto line = std::ranges::count(before, '\n') + 1;
        const auto lineStart = before.rfind('\n');
        const auto column = before.size() - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
        return "unreadable chapter document: " + (path.empty() ? std::string() : path + ": ") + error_ + " (line " +
               std::to_string(line) + ", column " + std::to_string(column) + ")";
    }

    const od::parser& parser_;
    std::shared_ptr<ChapterText> texts_ = std::make_shared<ChapterText>();
    std::string_view text_;
    std::optional<JsonFault> covered_;
    int nodeMapsRead_ = 0;
    std::size_t nodesEnd_ = 0;
    std::uint32_t rootFieldsRead_ = 0;
    // Record lists do not nest in their own kind, so one list of each kind serves.
    std::tuple<std::vector<StoryLineSerialized>, std::vector<StoryChoiceSerialized>,
               std::vector<StoryCharacterCondition>>
        readRecords_;
    od::document* document_ = nullptr;
    Container container_ = Container::Object;
    bool failed_ = false;
    std::string error_;
    std::size_t errorOffset_ = 0;
    std::vector<std::string> where_;
};

template <class T>
struct MemberOf;
template <class Record, class T>
struct MemberOf<T Record::*> {
    using Class = Record;
};

template <auto Member>
consteval auto field(std::string_view name) {
    using Record = typename MemberOf<decltype(Member)>::Class;
    return Field<Record>{name,
                         [](DocumentReader& reader, od::value& value, Record& record) {
                             return reader.readField(value, record.*Member);
                         },
                         [](Record& into, Record& from) { into.*Member = std::move(from.*Member); }};
}

template <>
std::span<const Field<StoryChoiceSerialized>> fieldsOf() {
    using C = StoryChoiceSerialized;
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

// Kept for the thread's next document, so that its buffers are not made again.
od::parser& documentParser() {
    thread_local od::parser parser;
    return parser;
}

// One reading of the text; `covered` as for DocumentReader.
std::expected<StoryDataStorageSerialized, std::string> readOnce(simdjson::padded_string_view text,
                                                                std::optional<JsonFault> covered) {
    od::parser& parser = documentParser();
    od::document document;
    const simdjson::error_code error = parser.iterate(text).get(document);
    if (!error) return DocumentReader(parser, text, covered).readDocument(document);
    const bool empty = error == simdjson::EMPTY;
    const JsonFault refused{empty ? text.size() : 0,
                            empty ? "unexpected end of the text" : simdjson::error_message(error)};
    return std::unexpected(DocumentReader(parser, text, std::nullopt).refusal(covered.value_or(refused)));
}

// A large document is read in parts at once: its nodes' map is cut, each part but the first and the last read on a
// thread of its own, while this thread reads the rest of the document and passes over the parts.
constexpr std::size_t kReadInPartsFrom = std::size_t{8} << 20;
constexpr std::size_t kBytesPerPart = std::size_t{4} << 20;
constexpr std::size_t kMostParts = 8;

// A parser and a buffer for reading a part, kept warm for the next document's parts.
struct PartReader {
    od::parser parser;
    std::unique_ptr<char[]> buffer;
    std::size_t capacity = 0;

    // `before`, `body` and `after` as one padded text in the buffer.
    simdjson::padded_string_view text(std::string_view before, std::string_view body, std::string_view after) {
        const std::size_t size = before.size() + body.size() + after.size();
        if (capacity < size + simdjson::SIMDJSON_PADDING) {
            capacity = size + simdjson::SIMDJSON_PADDING;
            buffer = std::make_unique_for_overwrite<char[]>(capacity);
        }
        char* at = buffer.get();
        for (const std::string_view piece : {before, body, after}) at = std::ranges::copy(piece, at).out;
        std::memset(at, 0, simdjson::SIMDJSON_PADDING);
        return simdjson::padded_string_view(buffer.get(), size, capacity);
    }
};

class PartReaders {
public:
    std::unique_ptr<PartReader> take() {
        const std::lock_guard lock(mutex_);
        if (idle_.empty()) return std::make_unique<PartReader>();
        auto reader = std::move(idle_.back());
        idle_.pop_back();
        return reader;
    }
    void give(std::unique_ptr<PartReader> reader) {
        const std::lock_guard lock(mutex_);
        idle_.push_back(std::move(reader));
    }

private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<PartReader>> idle_;
};

PartReaders& partReaders() {
    static PartReaders readers;
    return readers;
}

// `read(reader, document, text)` on `before` + `body` + `after`, with a warm part reader.
template <class Read>
auto readPart(std::string_view before, std::string_view body, std::string_view after, Read read)
    -> decltype(read(std::declval<DocumentReader&>(), std::declval<od::document&>())) {
    std::unique_ptr<PartReader> part = partReaders().take();
    const simdjson::padded_string_view text = part->text(before, body, after);
    od::document document;
    decltype(read(std::declval<DocumentReader&>(), std::declval<od::document&>())) result = std::nullopt;
    if (!part->parser.iterate(text).get(document)) {
        DocumentReader reader(part->parser, text, std::nullopt);
        result = read(reader, document);
    }
    partReaders().give(std::move(part));
    return result;
}

// A part of the nodes' map as a document of its own: its entries in braces.
std::optional<NodeMap> readNodesPart(std::string_view entries) {
    return readPart("{", entries, "}", [](DocumentReader& reader, od::document& document) -> std::optional<NodeMap> {
        auto nodes = reader.readNodes(document);
        if (!nodes) return std::nullopt;
        return std::move(*nodes);
    });
}

// What a document's head or tail gives: its records, and the root fields it held.
struct RootPart {
    StoryDataStorageSerialized storage;
    std::uint32_t fields = 0;
};

// The document up to the first cut, its nodes' map and root closed there. The map must be the nodes' and end
// exactly there: the cut was then where it looked to be, and each part balanced between two cuts is as well.
std::optional<RootPart> readHead(std::string_view head) {
    return readPart("", head, "}}", [&](DocumentReader& reader, od::document& document) -> std::optional<RootPart> {
        auto storage = reader.readDocument(document);
        if (!storage || reader.nodeMapsRead() != 1 || reader.nodesEnd() != head.size() + 1) return std::nullopt;
        return RootPart{std::move(*storage), reader.rootFieldsRead()};
    });
}

// The document from the last cut, its nodes' map and root opened before it.
std::optional<RootPart> readTail(std::string_view tail) {
    return readPart("{\"storyNodes\":{", tail, "",
                    [](DocumentReader& reader, od::document& document) -> std::optional<RootPart> {
                        auto storage = reader.readDocument(document);
                        if (!storage || reader.nodeMapsRead() != 1) return std::nullopt;
                        return RootPart{std::move(*storage), reader.rootFieldsRead()};
                    });
}

// Adds the later part's nodes; false for a node named in both, whose reading in one piece settles which is kept.
bool joinNodes(NodeMap& nodes, NodeMap later) {
    nodes.merge(later);
    return later.empty();
}

// The document read in parts; none when it is too small, when its nodes cannot be cut, or when anything about
// the parts goes wrong (the reading in one piece then tells what).
std::optional<StoryDataStorageSerialized> readInParts(std::string_view text) {
    const std::size_t parts = std::min({kMostParts, std::size_t{std::thread::hardware_concurrency()},
                                        text.size() / kBytesPerPart});
    if (text.size() < kReadInPartsFrom || parts < 2) return std::nullopt;
    const std::size_t nodes = text.find("\"storyNodes\"");
    if (nodes == std::string_view::npos) return std::nullopt;
    const std::vector<NodeCut> cuts = findNodeCuts(text, nodes, parts + 1);
    if (cuts.size() < 3) return std::nullopt;
    // Each part between two cuts on a thread of its own, the first one here after the head and the tail.
    const auto between = [&](std::size_t cut) {
        return text.substr(cuts[cut].key, cuts[cut + 1].comma - cuts[cut].key);
    };
    std::vector<std::future<std::optional<NodeMap>>> reading;
    for (std::size_t cut = 1; cut + 1 < cuts.size(); ++cut)
        reading.push_back(std::async(std::launch::async, readNodesPart, between(cut)));
    std::optional<RootPart> head = readHead(text.substr(0, cuts.front().comma));
    std::optional<RootPart> tail = readTail(text.substr(cuts.back().key));
    std::optional<NodeMap> first = readNodesPart(between(0));
    bool whole = head && tail && first && joinNodes(head->storage.storyNodes, std::move(*first));
    for (auto& part : reading) {
        std::optional<NodeMap> read = part.get();
        whole = whole && read && joinNodes(head->storage.storyNodes, std::move(*read));
    }
    if (!whole || !joinNodes(head->storage.storyNodes, std::move(tail->storage.storyNodes))) return std::nullopt;
    // A root field both before the nodes and after them is the later one's: the reading in one piece settles that.
    const std::span<const Field<StoryDataStorageSerialized>> fields = fieldsOf<StoryDataStorageSerialized>();
    const std::uint32_t nodesField = 1u << (findField(fields, "storyNodes") - fields.data());
    if ((head->fields & tail->fields & ~nodesField) != 0) return std::nullopt;
    for (std::size_t field = 0; field < fields.size(); ++field)
        if ((tail->fields & ~nodesField) & (1u << field)) fields[field].take(head->storage, tail->storage);
    return std::move(head->storage);
}

std::expected<StoryDataStorageSerialized, std::string> readPadded(simdjson::padded_string_view text) {
    if (auto whole = readInParts(text)) return std::move(*whole);
    auto document = readOnce(text, std::nullopt);
    if (document) return document;
    // simdjson tells faults of the text as a whole only by kind, if at all: a damaged text is read again with them
    // covered, and the reading goes to the first, to tell where and why.
    const auto fault = firstTextFault(text);
    if (!fault) return document;
    const simdjson::padded_string covered(withTextFaultsCovered(text));
    return readOnce(covered, fault);
}

// `text`, of which `readable` bytes can be read, less a byte-order mark it starts with.
simdjson::padded_string_view withoutByteOrderMark(std::string_view text, std::size_t readable) {
    const std::size_t bom = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    return simdjson::padded_string_view(text.data() + bom, text.size() - bom, readable - bom);
}

// A padded copy of `text` for simdjson, in a buffer kept for the next document: the records keep copies of their
// texts, not the document.
simdjson::padded_string_view paddedCopy(std::string_view text) {
    thread_local std::unique_ptr<char[]> buffer;
    thread_local std::size_t capacity = 0;
    const std::size_t size = text.size() + simdjson::SIMDJSON_PADDING;
    if (capacity < size) {
        buffer = std::make_unique_for_overwrite<char[]>(size);
        capacity = size;
    }
    std::memcpy(buffer.get(), text.data(), text.size());
    std::memset(buffer.get() + text.size(), 0, simdjson::SIMDJSON_PADDING);
    return simdjson::padded_string_view(buffer.get(), text.size(), size);
}

}  // namespace

std::expected<StoryDataStorageSerialized, std::string> readChapterDocument(std::string_view utf8) {
    if (utf8.starts_with(kByteOrderMark)) utf8.remove_prefix(kByteOrderMark.size());
    return readPadded(paddedCopy(utf8));
}

std::expected<StoryDataStorageSerialized, std::string> readChapterDocumentFile(const std::filesystem::path& path) {
    // Mapped, the file is neither copied nor held in fresh memory.
    if (const auto file = PaddedFile::map(path, simdjson::SIMDJSON_PADDING))
        return readPadded(withoutByteOrderMark(file->text(), file->readable()));
    simdjson::padded_string text;
    if (simdjson::padded_string::load(path.string()).get(text)) return std::unexpected("cannot read " + path.string());
    return readPadded(withoutByteOrderMark(text, text.size() + simdjson::SIMDJSON_PADDING));
}

}  // namespace kav
