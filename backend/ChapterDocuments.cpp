/*
 * Loads chapter documents on demand and keeps each parsed result as long as the object lives,
 * while the default price is read once in open. A chapter that is absent or cannot be parsed is
 * not remembered, so the next request for it tries the file again.
 */
#include "backend/ChapterDocuments.h"

#include "backend/ContentFiles.h"
#include "platform/data/Files.h"
#include "platform/log/Log.h"

namespace kav {
namespace {

int defaultGemsPriceOf(const TitleData& titleData) {
    const Json data = titleData.answer({"config"})["Data"];
    const auto config = data.contains("config") ? parseJson(data["config"].get<std::string>()) : Json();
    const Json* price = config ? findMember(*config, "defaultStoryGemsPrice") : nullptr;
    // -1 stands for no usable default, and effectivePrice then keeps the document's own price.
    return static_cast<int>(price ? readIntLenient(*price).value_or(-1) : -1);
}

}  // namespace

ChapterDocuments ChapterDocuments::open(std::optional<std::filesystem::path> contentDirectory,
                                        const TitleData& titleData) {
    return ChapterDocuments(std::move(contentDirectory), defaultGemsPriceOf(titleData));
}

const ChapterChoices* ChapterDocuments::chapter(const std::string& storyId, int chapter) {
    const std::string name = storyId + "_" + std::to_string(chapter);
    if (const auto known = read_.find(name); known != read_.end()) return &known->second;
    if (!contentDirectory_) return nullptr;
    const auto file = contentFile(*contentDirectory_, "documents/" + name + ".json");
    const auto text = file ? readFile(*file) : std::nullopt;
    if (!text) return nullptr;
    const auto document = parseJson(*text);
    auto choices = document ? ChapterChoices::parse(*document, chapter)
                            : std::expected<ChapterChoices, std::string>(std::unexpected(document.error()));
    if (!choices) {
        Log::warning("backend: chapter document " + name + ": " + choices.error());
        return nullptr;
    }
    // The pointer stays valid while more chapters are added, because inserting into a std::map
    // does not move its elements.
    return &read_.emplace(name, std::move(*choices)).first->second;
}

int ChapterDocuments::effectivePrice(const PricedChoice& choice) const {
    // With a default of 15, a price of 30 becomes 15 and a price of 0 stays free. With a default
    // of 0 or -1, the 30 stands.
    return choice.price > 0 && defaultGemsPrice_ >= 1 ? defaultGemsPrice_ : choice.price;
}

}  // namespace kav
