/*
 * Works out mined ether, its price and the income from a record and the time passed in.
 * settleMining is the step the others lean on: it turns elapsed hours into ether and stores the
 * current price. secondsToCollect and miningDailyIncome only read what it stored, so settle first.
 * The price depends on the hour alone, so no price state is kept between players or calls.
 */
#include "backend/CryptoFacility.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "backend/StoryRecord.h"

namespace kav {
namespace {

struct FacilityLevel {
    double production;         // ether a period
    std::int64_t upgradeCost;  // cash to the next level
};

// Levels 1 to 15: each upgrade pays for itself in about a day of production at the middle price.
constexpr std::array<FacilityLevel, kMaxFacilityLevel> kLevels{{{0.050, 2000},
                                                                {0.080, 3500},
                                                                {0.120, 6000},
                                                                {0.180, 10000},
                                                                {0.260, 16000},
                                                                {0.360, 25000},
                                                                {0.500, 40000},
                                                                {0.700, 60000},
                                                                {0.950, 90000},
                                                                {1.300, 135000},
                                                                {1.750, 200000},
                                                                {2.350, 300000},
                                                                {3.100, 450000},
                                                                {4.100, 650000},
                                                                {5.400, 0}}};

// With the wave and the jitter added, the price stays between 1800 - 300 - 90 = 1410 and 1800 +
// 300 + 90 = 2190.
constexpr double kMiddlePrice = 1800;
constexpr double kWeeklySwing = 300;  // the price's slow wave over a week of hours
constexpr std::int64_t kHourlyJitter = 90;
constexpr double kHoursAWeek = 168;

// A well-mixed number from the hour, so the price's small moves look random and are the same on every call.
std::uint64_t mixed(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

// The clamp keeps a stray level from the record inside the table: 0 reads the row of level 1, and
// 99 that of level 15.
const FacilityLevel& levelRow(int level) { return kLevels[static_cast<std::size_t>(std::clamp(level, 1, kMaxFacilityLevel) - 1)]; }

// Replaces a missing or malformed "cryptoInfo" with a new facility. Its collection time is now, so
// it has no past hours to be paid for.
Json& facility(Json& record, std::int64_t nowMs) {
    Json& info = record["cryptoInfo"];
    if (!info.is_object()) info = {{"facilityLevel", 1}, {"cryptoAmount", 0.0}, {"lastTimeCollected", nowMs}};
    return info;
}

}  // namespace

double facilityProduction(int level) { return levelRow(level).production; }

std::int64_t facilityUpgradeCost(int level) { return level >= kMaxFacilityLevel ? 0 : levelRow(level).upgradeCost; }

std::int32_t etherPrice(std::int64_t nowMs) {
    const std::int64_t hour = nowMs / kCollectionPeriodMs;
    // The wave repeats every 168 hours. A quarter of the way through, at hour 42, the sine is 1
    // and the price before jitter is 2100.
    const double wave = kWeeklySwing * std::sin(2 * std::numbers::pi * static_cast<double>(hour) / kHoursAWeek);
    // The remainder by 181 lies in 0 to 180, and taking 90 away makes it -90 to 90, both ends
    // included.
    const auto jitter =
        static_cast<std::int64_t>(mixed(static_cast<std::uint64_t>(hour)) % (2 * kHourlyJitter + 1)) - kHourlyJitter;
    return static_cast<std::int32_t>(std::lround(kMiddlePrice + wave) + jitter);
}

int facilityLevel(const Json& record) {
    const Json* info = findMember(record, "cryptoInfo");
    return info ? static_cast<int>(integerMember(*info, "facilityLevel", 1)) : 1;
}

// Settle before changing the level, as the upgrade script does: all the elapsed periods are paid
// at the level the record holds now.
void settleMining(Json& record, std::int64_t nowMs) {
    Json& info = facility(record, nowMs);
    const std::int64_t last = integerMember(info, "lastTimeCollected", nowMs);
    // A last collection in the future counts as no time passed, so a clock that moves back never
    // takes ether away.
    const std::int64_t periods = std::max<std::int64_t>(0, nowMs - last) / kCollectionPeriodMs;
    const double amount = readNumber(info.value("cryptoAmount", Json(0.0))).value_or(0.0);
    info["cryptoAmount"] = amount + static_cast<double>(periods) * facilityProduction(facilityLevel(record));
    // Moves on by whole periods only, so the started hour is not lost. After 2.5 hours at level 2,
    // 2 x 0.080 = 0.160 ether is added and the remaining half hour counts toward the next
    // collection. The min pulls a future time back to now.
    info["lastTimeCollected"] = std::min(last, nowMs) + periods * kCollectionPeriodMs;
    info["etherumPrice"] = etherPrice(nowMs);
}

std::int64_t secondsToCollect(const Json& record, std::int64_t nowMs) {
    const Json* info = findMember(record, "cryptoInfo");
    const std::int64_t due = (info ? integerMember(*info, "lastTimeCollected", nowMs) : nowMs) + kCollectionPeriodMs;
    // Adding 999 rounds up, so 1500 ms left reads as 2 s. On a settled record the result is
    // already within 1 to 3600; the clamp holds that range for others too.
    return std::clamp<std::int64_t>((due - nowMs + 999) / 1000, 1, kCollectionPeriodMs / 1000);
}

// At level 1 and a price of 1800 this is 0.050 x 24 x 1800 = 2160 cash. A record without a
// facility has no price and so earns 0.
std::int64_t miningDailyIncome(const Json& record) {
    const Json* info = findMember(record, "cryptoInfo");
    const std::int64_t price = info ? integerMember(*info, "etherumPrice") : 0;
    return std::llround(facilityProduction(facilityLevel(record)) * 24 * static_cast<double>(price));
}

}  // namespace kav
