#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/player/CardInfo.h"
#include "core/player/LoyaltyRecords.h"
#include "core/player/MyAchievement.h"
#include "core/player/MyCardInfo.h"
#include "core/player/PlayerBean.h"
#include "core/player/RankedPlayer.h"
#include "platform/data/JsonBinder.h"

namespace kav {

// Fill one record from a JSON object whose members carry the record's field names. Members of the wrong type
// are logged and skipped; the other fields are still read. Nested records may come as JSON text.
void readRecord(const Json& object, ChapterData& record);
void readRecord(const Json& object, StoryState& record);
void readRecord(const Json& object, CryptoInfo& record);
void readRecord(const Json& object, RealEstateAsset& record);
void readRecord(const Json& object, RealEstateInfo& record);
void readRecord(const Json& object, Tricker& record);
void readRecord(const Json& object, SP500Info& record);
void readRecord(const Json& object, RealTimeStock& record);
void readRecord(const Json& object, InstantTradingInfo& record);
void readRecord(const Json& object, UpliftInfo& record);
void readRecord(const Json& object, StarterPackInfo& record);
void readRecord(const Json& object, FeaturedPackInfo& record);
void readRecord(const Json& object, CoverFeaturedStoryInfo& record);
void readRecord(const Json& object, CardInfo& record);
void readRecord(const Json& object, MyCardInfo& record);
void readRecord(const Json& object, MyAchievement& record);
void readRecord(const Json& object, LoyaltyRewardBean& record);
void readRecord(const Json& object, LoyaltyRewardData& record);
void readRecord(const Json& object, RankedPlayer& record);

// Member `name` as a JSON object or array, also when it comes as JSON text. Absent or null: nullopt. Another
// shape is reported through `binder` and gives nullopt.
std::optional<Json> objectMember(JsonBinder& binder, std::string_view name);
std::optional<Json> arrayMember(JsonBinder& binder, std::string_view name);

// A map of texts; values that are numbers or booleans are kept as their text, others skipped and logged.
TextMap readTextMap(const Json& object, std::string_view recordName);
// The map as a JSON object of texts, the form scripts take it in.
Json textMapJson(const TextMap& map);

template <class Record>
std::optional<Record> readRecordMember(JsonBinder& binder, std::string_view name) {
    auto nested = objectMember(binder, name);
    if (!nested) return std::nullopt;
    Record record;
    readRecord(*nested, record);
    return record;
}

// A map from a key to a record; entries that are no object are logged and left out.
template <class Record>
std::optional<OrderedMap<std::string, Record>> readRecordMapMember(JsonBinder& binder, std::string_view name) {
    auto nested = objectMember(binder, name);
    if (!nested) return std::nullopt;
    OrderedMap<std::string, Record> records;
    JsonBinder entries(*nested, std::string(name));
    for (const auto& [key, value] : nested->items()) {
        if (auto entry = objectMember(entries, key)) readRecord(*entry, records[key]);
    }
    return records;
}

template <class Record>
std::optional<std::vector<Record>> readRecordListMember(JsonBinder& binder, std::string_view name) {
    auto nested = arrayMember(binder, name);
    if (!nested) return std::nullopt;
    std::vector<Record> records;
    for (const Json& value : *nested) {
        if (!value.is_object()) {
            binder.report(name, "array of objects");
            continue;
        }
        readRecord(value, records.emplace_back());
    }
    return records;
}

std::optional<TextMap> readTextMapMember(JsonBinder& binder, std::string_view name);
// A map from a story id to a map of texts.
std::optional<std::map<std::string, TextMap>> readStoryTextMapsMember(JsonBinder& binder, std::string_view name);

}  // namespace kav
