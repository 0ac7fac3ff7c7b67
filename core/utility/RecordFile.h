#pragma once

#include <concepts>
#include <expected>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/data/Json.h"

namespace kav::Utility {

// A record that can be kept in a record file: it names its type and has a JSON form,
// `Json toJson(const T&)` and `bool fromJson(const Json&, T&)` (false when a field is missing or wrong).
template <class T>
concept FileRecord = requires(const T& record, const Json& json, T& out) {
    { T::recordType } -> std::convertible_to<std::string_view>;
    { toJson(record) } -> std::same_as<Json>;
    { fromJson(json, out) } -> std::same_as<bool>;
};

// The bytes of a record file that come with the game rather than from a folder.
struct DataAsset {
    std::string bytes;
};

// For fromJson: every named member must be a number in float range; nothing is written unless all are.
bool readFloatFields(const Json& object, std::initializer_list<std::pair<std::string_view, float*>> fields);

namespace detail {

// A record file holds one record a line, {"type":"<recordType>","value":<its JSON form>}, so it tells what it
// holds and appending adds a line. The file name is one checked path segment inside `folder`.
std::expected<void, std::string> writeRecordLine(const std::filesystem::path& folder, std::string_view fileName,
                                                 std::string_view type, const Json& value, bool append);
std::expected<std::string, std::string> readRecordBytes(const std::filesystem::path& folder, std::string_view fileName);
// The first record's value; nullopt when the file is empty or the record is null.
std::expected<std::optional<Json>, std::string> firstRecordValue(std::string_view bytes, std::string_view type);

}  // namespace detail

// Writes `object` to folder/fileName, replacing the file whole (append false) or adding to it (append true).
template <FileRecord T>
std::expected<void, std::string> WriteToBinaryFile(const std::filesystem::path& folder, std::string_view fileName,
                                                   const T& object, bool append) {
    return detail::writeRecordLine(folder, fileName, T::recordType, toJson(object), append);
}

// The first record of the asset; none for an empty one. A record of another type is an error.
template <FileRecord T>
std::expected<std::optional<T>, std::string> ReadFromBinaryFile(const DataAsset& asset) {
    auto value = detail::firstRecordValue(asset.bytes, T::recordType);
    if (!value) return std::unexpected(value.error());
    if (!*value) return std::optional<T>{};
    T record;
    if (!fromJson(**value, record)) return std::unexpected(std::string("the ") + T::recordType + " record is damaged");
    return std::optional<T>(std::move(record));
}

// The first record of the file folder/fileName, as above.
template <FileRecord T>
std::expected<std::optional<T>, std::string> ReadFromBinaryFile(const std::filesystem::path& folder,
                                                                std::string_view fileName) {
    auto bytes = detail::readRecordBytes(folder, fileName);
    if (!bytes) return std::unexpected(bytes.error());
    return ReadFromBinaryFile<T>(DataAsset{std::move(*bytes)});
}

}  // namespace kav::Utility
