/*
 * Keeps typed settings in memory and stores them as one versioned JSON file. Construction loads
 * the file; one that cannot be decoded as a whole is read again entry by entry, and is then
 * renamed aside. Setters and deletions change only memory and mark it dirty, until a save replaces
 * the whole file. Each entry is stored as an object whose single member names the type, so an int
 * and a float of equal value stay distinct after a reload.
 */
#include "platform/data/Preferences.h"

#include <charconv>
#include <expected>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/data/Files.h"
#include "platform/data/Json.h"
#include "platform/log/Log.h"

namespace fs = std::filesystem;

namespace kav {
namespace {

// Written into the file and checked by both readers. Raising it makes existing files count as
// another version, which yields no entries and sets the file aside.
constexpr int kFormatVersion = 1;

// Joins several lambdas into one overload set, from which std::visit picks the one for the type
// the variant holds.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Spelled out for compilers without deduction for aggregates.
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

// Floats are stored as text because JSON has no form for infinity or NaN. The digits are the
// shortest for a float, so 0.1f gives "0.1" and not the longer digits of its double value.
std::string floatText(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string{};
}

std::optional<float> floatFromText(std::string_view text) {
    float value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// The int 5 becomes {"int":5}, the float 0.5 becomes {"float":"0.5"} and the text hi becomes
// {"text":"hi"}. decodeValue reads exactly these shapes, so the two must change together.
Json encodeValue(const Preferences::Value& value) {
    return std::visit(Overloaded{
                          [](int number) {
                              return Json{{"int", number}};
                          },
                          [](float number) {
                              return Json{{"float", floatText(number)}};
                          },
                          [](const std::string& text) {
                              return Json{{"text", text}};
                          },
                      },
                      value);
}

std::string encode(const Preferences::Entries& entries) {
    // Starts as an object and not as null, so that an empty set is written as {} and decode
    // accepts it.
    Json encoded = Json::object();
    for (const auto& [key, value] : entries) encoded[key] = encodeValue(value);
    // The version stands first, so a file cut short still shows it to Salvage.
    return dumpJson(Json{{"version", kFormatVersion}, {"entries", std::move(encoded)}});
}

std::optional<Preferences::Value> decodeValue(const Json& entry) {
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    const std::string& type = entry.begin().key();
    const Json& value = entry.begin().value();
    if (type == "int") {
        // Strict on purpose of the format: an int is written as a JSON integer, so 5.0 or "5"
        // under "int" is refused, as is a number beyond 32 bits.
        auto number = readIntStrict(value);
        if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(*number);
    }
    if (type == "float" && value.is_string()) return floatFromText(value.get_ref<const std::string&>());
    if (type == "text" && value.is_string()) return value.get<std::string>();
    return std::nullopt;
}

std::expected<Preferences::Entries, std::string> decode(std::string_view text) {
    auto document = parseJson(text);
    if (!document) return std::unexpected(document.error());
    const Json* version = findMember(*document, "version");
    const Json* entries = findMember(*document, "entries");
    // A missing version, or one that is no integer, is refused just like a different number.
    if (version == nullptr || readIntStrict(*version) != kFormatVersion) return std::unexpected("unknown version");
    if (entries == nullptr || !entries->is_object()) return std::unexpected("no entries");
    Preferences::Entries decoded;
    for (auto it = entries->begin(); it != entries->end(); ++it) {
        auto value = decodeValue(it.value());
        // One bad entry fails the whole decode; load then turns to salvage, which can keep the
        // others.
        if (!value) return std::unexpected("bad entry \"" + it.key() + "\"");
        decoded.emplace(it.key(), std::move(*value));
    }
    return decoded;
}

// Reads a damaged file as far as it goes and keeps every entry that was whole and well formed, so that a file cut
// short loses only its last entries. A file of another version gives nothing.
class Salvage final : public nlohmann::json_sax<Json> {
public:
    // Receives an entry only once its closing brace has been read, so a half-read entry never gets
    // in.
    Preferences::Entries entries;
    bool otherVersion = false;

    bool null() override { return value(Json(nullptr)); }
    bool boolean(bool v) override { return value(Json(v)); }
    bool number_integer(number_integer_t v) override { return value(Json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return value(Json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return value(Json(v)); }
    bool string(string_t& v) override { return value(Json(v)); }
    bool binary(binary_t&) override { return value(Json(nullptr)); }
    bool start_object(std::size_t) override {
        if (++depth_ == kEntryDepth) entry_ = Json::object();
        return true;
    }
    bool end_object() override {
        // The entry passes the same check as in decode. A key met twice keeps its last well-formed
        // value.
        if (depth_ == kEntryDepth && inEntries_ && entry_)
            if (auto decoded = decodeValue(*entry_)) entries.insert_or_assign(entryKey_, std::move(*decoded));
        // Dropped after use, so that values met outside an entry object have nowhere to go.
        if (depth_ == kEntryDepth) entry_.reset();
        if (depth_ == kEntriesDepth) inEntries_ = false;
        --depth_;
        return true;
    }
    bool start_array(std::size_t) override {
        if (++depth_ > kEntryDepth) entry_.reset();  // no entry holds an array
        return true;
    }
    bool end_array() override {
        --depth_;
        return true;
    }
    bool key(string_t& name) override {
        if (depth_ == 1) {
            member_ = name;
            // Set anew for each top-level member, so objects of the same depth under another name
            // are not taken for entries.
            inEntries_ = name == "entries";
        } else if (depth_ == kEntriesDepth) {
            entryKey_ = name;
        } else if (depth_ == kEntryDepth && entry_) {
            entryType_ = name;
        }
        return true;
    }
    // Returning false ends the parse at the damage; what was gathered before stays in entries.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // Depth 1 is the document, 2 the object of entries and 3 one entry. In
    // {"version":1,"entries":{"a":{"int":5}}} the key a is noted at depth 2, int and its value 5
    // at depth 3, and the brace that closes depth 3 stores a as the int 5.
    static constexpr int kEntriesDepth = 2;
    static constexpr int kEntryDepth = 3;

    bool value(Json v) {
        // Only a version at the top level counts. Without one otherVersion stays false and the
        // entries are kept, unlike in decode.
        if (depth_ == 1 && member_ == "version") otherVersion = readIntStrict(v) != kFormatVersion;
        // An array in the place of an entry also reaches depth 3, but entry_ is empty then and its
        // values are ignored.
        if (depth_ == kEntryDepth && entry_) (*entry_)[entryType_] = std::move(v);
        return true;
    }

    int depth_ = 0;
    bool inEntries_ = false;
    std::string member_, entryKey_, entryType_;
    std::optional<Json> entry_;
};

Preferences::Entries salvage(std::string_view text) {
    Salvage reader;
    // The result is not needed: for damaged text the parse is expected to fail, and the reader
    // holds what was found.
    Json::sax_parse(text.begin(), text.end(), &reader);
    return reader.otherVersion ? Preferences::Entries{} : std::move(reader.entries);
}

}  // namespace

Preferences::Preferences(fs::path file) : file_(std::move(file)) { load(); }

void Preferences::load() {
    // No file yet is the normal first start: the entries stay empty and nothing is logged.
    if (!fileExists(file_)) return;
    auto bytes = readFile(file_);
    std::expected<Entries, std::string> entries = bytes ? decode(*bytes) : std::unexpected("unreadable");
    if (entries) {
        entries_ = std::move(*entries);
        return;
    }
    // When the file could not even be read there is nothing to salvage, and the entries stay
    // empty.
    if (bytes) entries_ = salvage(*bytes);
    Log::warning("preferences " + file_.string() + " are damaged (" + entries.error() + "); " +
                 std::to_string(entries_.size()) + " whole entries recovered");
    // Comes after the bytes were read, and keeps the damaged text from being overwritten by the
    // next save.
    setDamagedFileAside();
    // The recovered entries stand in a sound file again.
    if (!entries_.empty()) dirty_ = true;
}

void Preferences::setDamagedFileAside() const {
    fs::path aside = file_;
    aside += ".damaged";
    std::error_code error;
    // Replaces a file set aside earlier. A failure is only logged, and loading goes on with the
    // recovered entries.
    fs::rename(file_, aside, error);
    if (error) Log::error("could not set damaged preferences aside as " + aside.string() + ": " + error.message());
}

template <class T>
const T* Preferences::find(std::string_view key) const {
    auto it = entries_.find(key);
    // get_if gives nullptr when the entry holds another type, so getInt on a key stored as text
    // returns the fallback, just as for a missing key.
    return it == entries_.end() ? nullptr : std::get_if<T>(&it->second);
}

bool Preferences::has(std::string_view key) const { return entries_.contains(key); }

int Preferences::getInt(std::string_view key, int fallback) const {
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    const float* value = find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::getString(std::string_view key, std::string fallback) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::move(fallback);
}

void Preferences::set(std::string_view key, Value value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(std::string(key), std::move(value));
    } else if (it->second != value) {
        it->second = std::move(value);
    } else {
        // Same type and same value, so there is nothing new to save. Setting the float 1 over the
        // int 1 does count as a change, because variants holding different types are unequal.
        return;
    }
    dirty_ = true;
}

void Preferences::setInt(std::string_view key, int value) { set(key, value); }
void Preferences::setFloat(std::string_view key, float value) { set(key, value); }
void Preferences::setString(std::string_view key, std::string value) { set(key, std::move(value)); }

void Preferences::deleteKey(std::string_view key) {
    auto it = entries_.find(key);
    // Deleting a missing key leaves dirty_ as it was, so it causes no needless save.
    if (it == entries_.end()) return;
    entries_.erase(it);
    dirty_ = true;
}

void Preferences::deleteAll() {
    if (entries_.empty()) return;
    entries_.clear();
    dirty_ = true;
}

bool Preferences::save() {
    const fs::path folder = file_.parent_path();
    // A bare file name has no parent folder to create, and an empty path would fail in
    // makeFolders.
    if (!folder.empty() && !makeFolders(folder)) {
        Log::error("could not create the folder for preferences " + file_.string());
        return false;
    }
    // writeFileAtomic has already logged its failure. dirty_ stays set, so the changes still count
    // as unsaved.
    if (!writeFileAtomic(file_, encode(entries_))) return false;
    dirty_ = false;
    return true;
}

}  // namespace kav
