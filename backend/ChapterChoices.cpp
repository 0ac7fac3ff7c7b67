/*
 * Scans a chapter's story nodes once and keeps two things: the terms of choices with a price or a
 * gem gift, under the key the client records, and the counts of lines that can score. A free
 * choice adds no entry of its own to the map, but its value still takes part in the scoring of its
 * line.
 */
#include "backend/ChapterChoices.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "backend/StoryRecord.h"

namespace kav {
namespace {

std::optional<std::int64_t> numberAt(const Json& object, std::string_view name) {
    const Json* member = findMember(object, name);
    return member ? readIntLenient(*member) : std::nullopt;
}

int amountAt(const Json& object, std::string_view name) {
    // Missing or unreadable amounts become 0 and negative ones are raised to 0. The upper bound is
    // applied before the cast, so the value fits an int.
    return static_cast<int>(std::clamp<std::int64_t>(numberAt(object, name).value_or(0), 0, 1'000'000));
}

bool isCharacterLine(std::string type) {
    std::ranges::transform(type, type.begin(), [](unsigned char c) { return std::toupper(c); });
    return type == "FACE" || type == "OUTFIT" || type == "OUTFITTHOUGHT";
}

// The key the client records a choice under: the next node for a priced, gift or "save" choice, else the id.
std::string choiceKey(const Json& choice, const PricedChoice& priced) {
    const bool byNextNode = priced.price > 0 || priced.gemsGift > 0 || textMember(choice, "action") == "save";
    return textMember(choice, byNextNode ? "nextNodeId" : "id");
}

}  // namespace

std::expected<ChapterChoices, std::string> ChapterChoices::parse(const Json& document, int chapter) {
    const Json* nodes = findMember(document, "storyNodes");
    if (!nodes || !nodes->is_object()) return std::unexpected("a chapter document needs \"storyNodes\"");
    ChapterChoices choices;
    for (const auto& [name, lines] : nodes->items()) {
        if (!lines.is_array()) continue;
        for (const Json& line : lines) choices.addLine(line, chapter);
    }
    return choices;
}

void ChapterChoices::addLine(const Json& line, int chapter) {
    const Json* list = findMember(line, "choices");
    if (!list || !list->is_array() || list->empty()) return;
    std::vector<std::int64_t> values;
    for (const Json& choice : *list) {
        // This has to come before free choices are skipped below, because the line counters need
        // their values as well.
        if (const auto value = numberAt(choice, "value")) values.push_back(*value);
        const PricedChoice priced{amountAt(choice, "price"), amountAt(choice, "gemsGift")};
        if (priced.price == 0 && priced.gemsGift == 0) continue;
        // In chapter 3, a choice with price 20 and "nextNodeId" "n7" is stored as "ch_3_n7". A
        // choice without text for its key is left out.
        const std::string key = choiceKey(choice, priced);
        // Two paid choices leading to the same node share a key; the first one sets its terms.
        if (!key.empty()) priced_.try_emplace("ch_" + std::to_string(chapter) + "_" + key, priced);
    }
    if (values.empty()) return;
    const auto [lowest, highest] = std::ranges::minmax(values);
    // Values 0 and 1 make a skill line. Values 1 and 1 do not, since neither choice beats the
    // other, and -1 and 0 do not, since the best is below 1.
    if (highest >= 1 && lowest < highest) ++skillLines_;
    if (highest >= 0 && isCharacterLine(textMember(line, "type"))) ++characterLines_;
}

const PricedChoice* ChapterChoices::find(std::string_view recordKey) const {
    // The map's transparent comparison lets the view be looked up without building a string.
    const auto found = priced_.find(recordKey);
    return found == priced_.end() ? nullptr : &found->second;
}

int ChapterChoices::pricedAmong(const Json& recorded) const {
    int count = 0;
    if (!recorded.is_object()) return count;
    for (const auto& [key, value] : recorded.items()) {
        const PricedChoice* choice = find(key);
        // Choices that only give gems are in the map too, so finding the key is not enough and the
        // price is tested.
        if (choice && choice->price > 0) ++count;
    }
    return count;
}

}  // namespace kav
