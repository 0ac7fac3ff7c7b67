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

constexpr int kFormatVersion = 1;

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Spelled out for compilers without deduction for aggregates.
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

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
    Json encoded = Json::object();
    for (const auto& [key, value] : entries) encoded[key] = encodeValue(value);
    return dumpJson(Json{{"version", kFormatVersion}, {"entries", std::move(encoded)}});
}

std::optional<Preferences::Value> decodeValue(const Json& entry) {
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    const std::string& type = entry.begin().key();
    const Json& value = entry.begin().value();
    if (type == "int") {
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
    if (version == nullptr || readIntStrict(*version) != kFormatVersion) return std::unexpected("unknown version");
    if (entries == nullptr || !entries->is_object()) return std::unexpected("no entries");
    Preferences::Entries decoded;
    for (auto it = entries->begin(); it != entries->end(); ++it) {
        auto value = decodeValue(it.value());
        if (!value) return std::unexpected("bad entry \"" + it.key() + "\"");
        decoded.emplace(it.key(), std::move(*value));
    }
    return decoded;
}

}  // namespace

Preferences::Preferences(fs::path file) : file_(std::move(file)) { load(); }

void Preferences::load() {
    if (!fileExists(file_)) return;
    auto bytes = readFile(file_);
    std::expected<Entries, std::string> entries = bytes ? decode(*bytes) : std::unexpected("unreadable");
    if (entries) {
        entries_ = std::move(*entries);
        return;
    }
    Log::warning("preferences " + file_.string() + " are damaged (" + entries.error() + "); starting empty");
    setDamagedFileAside();
}

void Preferences::setDamagedFileAside() const {
    fs::path aside = file_;
    aside += ".damaged";
    std::error_code error;
    fs::rename(file_, aside, error);
    if (error) Log::error("could not set damaged preferences aside as " + aside.string() + ": " + error.message());
}

template <class T>
const T* Preferences::find(std::string_view key) const {
    auto it = entries_.find(key);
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
        return;
    }
    dirty_ = true;
}

void Preferences::setInt(std::string_view key, int value) { set(key, value); }
void Preferences::setFloat(std::string_view key, float value) { set(key, value); }
void Preferences::setString(std::string_view key, std::string value) { set(key, std::move(value)); }

void Preferences::deleteKey(std::string_view key) {
    auto it = entries_.find(key);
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
    if (!folder.empty() && !makeFolders(folder)) {
        Log::error("could not create the folder for preferences " + file_.string());
        return false;
    }
    if (!writeFileAtomic(file_, encode(entries_))) return false;
    dirty_ = false;
    return true;
}

}  // namespace kav
