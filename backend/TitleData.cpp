/*
 * Loads a JSON object into a map from key to text and answers key queries from that map. Values
 * are converted once at loading, so a query only copies text.
 */
#include "backend/TitleData.h"

#include <algorithm>

#include "backend/EmbeddedData.h"
#include "platform/data/Files.h"

namespace kav {

std::expected<TitleData, std::string> TitleData::load(const std::optional<std::filesystem::path>& file) {
    std::string text(defaultTitleData());
    // A given file replaces the default as a whole; keys it lacks are not filled in from the
    // default, and an unreadable file is an error.
    if (file) {
        auto read = readFile(*file);
        if (!read) return std::unexpected("cannot read the title data file " + file->string());
        text = std::move(*read);
    }
    auto document = parseJson(text);
    if (!document) return std::unexpected("title data: " + document.error());
    if (!document->is_object()) return std::unexpected("title data: not a JSON object");
    TitleData data;
    // The number 5 and the string "5" both end up as the text 5.
    for (const auto& [key, value] : document->items())
        data.texts_[key] = value.is_string() ? value.get<std::string>() : dumpJson(value);
    return data;
}

Json TitleData::answer(const std::vector<std::string>& keys) const {
    Json values = Json::object();
    // Walking the stored map means unknown keys are left out and repeated ones answered once.
    for (const auto& [key, text] : texts_)
        if (keys.empty() || std::ranges::find(keys, key) != keys.end()) values[key] = text;
    return {{"Data", std::move(values)}};
}

}  // namespace kav
