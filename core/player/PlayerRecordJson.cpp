/*
 * Turns the backend's JSON into the player's records and text maps. Each readRecord overload ties
 * JSON keys to the members of one record through a JsonBinder, which also takes the reports of
 * unfit values. Nested objects, lists and maps are fetched as optionals and assigned only when
 * present, so a missing one leaves the record's member as it was. Text maps have no fixed keys and
 * are walked entry by entry; textMapJson goes the other way.
 */
#include "core/player/PlayerRecordJson.h"

namespace kav {
namespace {

// An empty result stands both for a member that could not be read and for one of the wrong kind;
// only the second is reported here. The kind is checked after reading because a Json can hold any
// value. With wantArray false, {"a": 1} is returned, while [1] is reported against "object".
std::optional<Json> nestedMember(JsonBinder& binder, std::string_view name, bool wantArray) {
    Json value;
    if (!binder.read(name, value)) return std::nullopt;
    if (wantArray ? value.is_array() : value.is_object()) return value;
    binder.report(name, wantArray ? "array" : "object");
    return std::nullopt;
}

}  // namespace

std::optional<Json> objectMember(JsonBinder& binder, std::string_view name) {
    return nestedMember(binder, name, false);
}

std::optional<Json> arrayMember(JsonBinder& binder, std::string_view name) { return nestedMember(binder, name, true); }

// A temporary binder is enough for a record of plain members; records with nested ones name theirs
// to use it again.
void readRecord(const Json& object, ChapterData& record) {
    JsonBinder(object, "ChapterData")
        .field("title", record.title)
        .field("description", record.description)
        .field("fileName", record.fileName)
        .field("downloadLink", record.downloadLink);
}

void readRecord(const Json& object, StoryState& record) {
    JsonBinder binder(object, "StoryState");
    binder.field("storyId", record.storyId)
        .field("chapterId", record.chapterId)
        .field("chapterCount", record.chapterCount)
        .field("storyTitle", record.storyTitle)
        .field("storyDescription", record.storyDescription)
        .field("chapterUnlocked", record.chapterUnlocked)
        .field("coverUrl", record.coverUrl)
        .field("coverName", record.coverName)
        .field("storyCompleted", record.storyCompleted)
        .field("lastTimeRead", record.lastTimeRead)
        .field("storyIdToContinue", record.storyIdToContinue)
        .field("allChaptersPayant", record.allChaptersPayant);
    if (auto chapter = readRecordMember<ChapterData>(binder, "chapterData")) record.chapterData = *chapter;
}

void readRecord(const Json& object, CryptoInfo& record) {
    JsonBinder(object, "CryptoInfo")
        .field("etherumPrice", record.etherumPrice)
        .field("facilityLevel", record.facilityLevel)
        .field("cryptoAmount", record.cryptoAmount)
        .field("lastTimeCollected", record.lastTimeCollected);
}

void readRecord(const Json& object, RealEstateAsset& record) {
    JsonBinder(object, "RealEstateAsset")
        .field("level", record.level)
        .field("type", record.type)
        .field("dailyRevenue", record.dailyRevenue);
}

void readRecord(const Json& object, RealEstateInfo& record) {
    JsonBinder binder(object, "RealEstateInfo");
    binder.field("totalDailyRevenue", record.totalDailyRevenue).field("goalAchievedInfo", record.goalAchievedInfo);
    // Replaces the whole map, so assets the record held before and the JSON does not list are gone
    // afterwards.
    if (auto assets = readRecordMapMember<RealEstateAsset>(binder, "assets")) record.assets = *assets;
}

void readRecord(const Json& object, Tricker& record) {
    JsonBinder(object, "Tricker")
        .field("status", record.status)
        .field("tradeAmount", record.tradeAmount)
        .field("bidAmount", record.bidAmount);
}

void readRecord(const Json& object, SP500Info& record) {
    JsonBinder binder(object, "SP500Info");
    if (auto stocks = readRecordMapMember<Tricker>(binder, "stocks")) record.stocks = *stocks;
}

void readRecord(const Json& object, RealTimeStock& record) {
    JsonBinder(object, "RealTimeStock").field("date", record.date).field("price", record.price);
}

void readRecord(const Json& object, InstantTradingInfo& record) {
    JsonBinder(object, "InstantTradingInfo")
        .field("dailyTradingSessionCount", record.dailyTradingSessionCount)
        .field("adChance", record.adChance);
}

void readRecord(const Json& object, UpliftInfo& record) {
    JsonBinder(object, "UpliftInfo")
        .field("dailyUpliftSessionCount", record.dailyUpliftSessionCount)
        .field("adChance", record.adChance);
}

void readRecord(const Json& object, StarterPackInfo& record) {
    JsonBinder binder(object, "StarterPackInfo");
    binder.field("expirationDate", record.expirationDate)
        .field("purchased", record.purchased)
        .field("expired", record.expired);
    if (auto ids = arrayMember(binder, "itemIds")) {
        // A list that is present replaces the old ids, even when it is empty; without this,
        // reading into a used record would append to them.
        record.itemIds.clear();
        for (const Json& id : *ids) {
            // An unfit entry costs only itself: ["a", 5, "b"] keeps "a" and "b" and makes one
            // report.
            if (id.is_string())
                record.itemIds.push_back(id.get<std::string>());
            else
                binder.report("itemIds", "array of strings");
        }
    }
}

void readRecord(const Json& object, FeaturedPackInfo& record) {
    JsonBinder(object, "FeaturedPackInfo")
        .field("expirationDate", record.expirationDate)
        .field("purchased", record.purchased)
        .field("itemId", record.itemId)
        .field("card", record.card)
        .field("cash", record.cash)
        .field("diamonds", record.diamonds)
        .field("extraDiamonds", record.extraDiamonds)
        .field("tickets", record.tickets);
}

void readRecord(const Json& object, CoverFeaturedStoryInfo& record) {
    JsonBinder(object, "CoverFeaturedStoryInfo")
        .field("coverName", record.coverName)
        .field("coverUrl", record.coverUrl)
        .field("storyId", record.storyId);
}

void readRecord(const Json& object, CardInfo& record) {
    JsonBinder(object, "CardInfo")
        .field("lvlToUnlock", record.lvlToUnlock)
        .field("itemName", record.itemName)
        .field("maxNumber", record.maxNumber)
        .field("price", record.price)
        .field("type", record.type)
        .field("socialPoint", record.socialPoint)
        .field("cardIndex", record.cardIndex)
        .field("subType", record.subType)
        .field("acquiredMethod", record.acquiredMethod);
}

// The keys begin with capitals here, unlike those of the other records, and the member names
// follow them.
void readRecord(const Json& object, RankedPlayer& record) {
    JsonBinder(object, "RankedPlayer")
        .field("PlayFabId", record.PlayFabId)
        .field("DisplayName", record.DisplayName)
        .field("StatValue", record.StatValue)
        .field("Position", record.Position);
}

void readRecord(const Json& object, MyCardInfo& record) { JsonBinder(object, "MyCardInfo").field("number", record.number); }

void readRecord(const Json& object, MyAchievement& record) {
    JsonBinder(object, "MyAchievement")
        .field("status", record.status)
        .field("valueToReach", record.valueToReach)
        .field("valueReached", record.valueReached)
        .field("achievementLevel", record.achievementLevel)
        .field("gemsReward", record.gemsReward)
        .field("ticketsReward", record.ticketsReward);
}

void readRecord(const Json& object, LoyaltyRewardBean& record) {
    JsonBinder(object, "LoyaltyRewardBean")
        .field("type", record.type)
        .field("amount", record.amount)
        .field("info", record.info);
}

void readRecord(const Json& object, LoyaltyRewardData& record) {
    JsonBinder binder(object, "LoyaltyRewardData");
    binder.field("type", record.type).field("amount", record.amount);
    // When there is no card, a fresh record keeps its empty object, so the member is an object
    // either way.
    if (auto card = objectMember(binder, "card")) record.card = *card;
}

// Expects an object. Strings, numbers and booleans are kept in text form, null is dropped without
// a report, and arrays and objects are dropped with one: {"a": 1, "b": null, "c": []} gives a map
// with only "a" and a report for "c".
TextMap readTextMap(const Json& object, std::string_view recordName) {
    TextMap texts;
    JsonBinder binder(object, std::string(recordName));
    for (const auto& [key, value] : object.items()) {
        if (value.is_string() || value.is_number() || value.is_boolean())
            texts[key] = jsonTextForm(value);
        else if (!value.is_null())
            binder.report(key, "string");
    }
    return texts;
}

// Starts from an object, so that an empty map becomes {} and not null. Values go out as JSON
// strings: a number that readTextMap took in comes back as text.
Json textMapJson(const TextMap& map) {
    Json object = Json::object();
    for (const auto& [key, value] : map) object[key] = value;
    return object;
}

// Tells a missing member from an empty one: {} gives an empty map, while an absent or unfit member
// gives none.
std::optional<TextMap> readTextMapMember(JsonBinder& binder, std::string_view name) {
    auto nested = objectMember(binder, name);
    if (!nested) return std::nullopt;
    return readTextMap(*nested, name);
}

std::optional<std::map<std::string, TextMap>> readStoryTextMapsMember(JsonBinder& binder, std::string_view name) {
    auto nested = objectMember(binder, name);
    if (!nested) return std::nullopt;
    std::map<std::string, TextMap> maps;
    // A second binder over the nested object lets objectMember look up each story id there, with
    // this member's name as the record name.
    JsonBinder stories(*nested, std::string(name));
    for (const auto& [storyId, value] : nested->items()) {
        // A story whose value is no object is left out and the others stay: {"s1": {"k": "v"},
        // "s2": 3} gives "s1" alone.
        if (auto texts = objectMember(stories, storyId)) maps[storyId] = readTextMap(*texts, storyId);
    }
    return maps;
}

}  // namespace kav
