/*
 * Stores typed records as lines of JSON and reads the first one back. Writing and reading both
 * pass the file name through recordPath before touching the disk, and failures come back as error
 * texts. On reading, readRecordBytes fetches the whole file and firstRecordValue checks the first
 * line's type before handing its value to the caller's fromJson.
 */
#include "core/utility/RecordFile.h"

#include <vector>

#include "platform/data/Files.h"
#include "platform/data/JsonBinder.h"
#include "platform/data/SafePath.h"

namespace kav::Utility {
namespace {

std::expected<std::filesystem::path, std::string> recordPath(const std::filesystem::path& folder,
                                                             std::string_view fileName) {
    auto path = safeChildPath(folder, fileName);
    if (!path) return std::unexpected("refused record file name \"" + std::string(fileName) + "\"");
    return *path;
}

}  // namespace

bool readFloatFields(const Json& object, std::initializer_list<std::pair<std::string_view, float*>> fields) {
    // Values are gathered here first and copied out in a second pass, so a failure on the third
    // field leaves the first two untouched.
    std::vector<float> values(fields.size());
    std::size_t i = 0;
    for (const auto& [name, field] : fields)
        if (bindMember(object, name, values[i++]) != BindResult::Applied) return false;
    i = 0;
    for (const auto& [name, field] : fields) *field = values[i++];
    return true;
}

namespace detail {

std::expected<void, std::string> writeRecordLine(const std::filesystem::path& folder, std::string_view fileName,
                                                 std::string_view type, const Json& value, bool append) {
    auto path = recordPath(folder, fileName);
    if (!path) return std::unexpected(path.error());
    std::string bytes;
    // Appending to a file that does not exist yet simply starts it.
    if (append && fileExists(*path)) {
        auto existing = readFile(*path);
        // Going on after a failed read would replace the earlier records with the new one alone.
        if (!existing) return std::unexpected("cannot read " + path->string());
        bytes = std::move(*existing);
        // Without this line break the new record would join the last line, and neither could be
        // parsed.
        if (!bytes.empty() && bytes.back() != '\n') bytes += '\n';
    }
    bytes += dumpJson(Json{{"type", type}, {"value", value}}) + "\n";
    // Appending also rewrites the whole file, so its cost grows with the records already kept.
    if (!writeFileAtomic(*path, bytes)) return std::unexpected("cannot write " + path->string());
    return {};
}

std::expected<std::string, std::string> readRecordBytes(const std::filesystem::path& folder,
                                                        std::string_view fileName) {
    auto path = recordPath(folder, fileName);
    if (!path) return std::unexpected(path.error());
    auto bytes = readFile(*path);
    if (!bytes) return std::unexpected("cannot read " + path->string());
    return std::move(*bytes);
}

std::expected<std::optional<Json>, std::string> firstRecordValue(std::string_view bytes, std::string_view type) {
    if (bytes.empty()) return std::optional<Json>{};
    // With no line break, find gives npos and substr takes all the bytes. Later records are not
    // parsed.
    auto line = parseJson(bytes.substr(0, bytes.find('\n')));
    if (!line) return std::unexpected("not a record file: " + line.error());
    // A line that is not an object gets end(), so the test below rejects it before calling
    // contains.
    const auto stored = line->is_object() ? line->find("type") : line->end();
    if (stored == line->end() || !stored->is_string() || !line->contains("value"))
        return std::unexpected(std::string("not a record file"));
    if (*stored != type)
        return std::unexpected("the file holds a " + stored->get<std::string>() + ", not a " + std::string(type));
    const Json& value = line->at("value");
    // The type has been checked by now, so a null record of another type is still an error.
    if (value.is_null()) return std::optional<Json>{};
    return std::optional<Json>(value);
}

}  // namespace detail

}  // namespace kav::Utility
