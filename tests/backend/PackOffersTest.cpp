/*
 * Checks when the starter offer and the featured packs open, how long they run and what follows
 * them. The first tests call the offer functions on a bare record with a time passed in; the later
 * ones go through the scripts and move the fixture's clock. An offer's state lives in the "server"
 * part of the record, so repeated calls on one record see what the earlier ones opened. The
 * starter offer opens once, while featured packs replace one another in catalogue order.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "backend/BackendFixture.h"
#include "backend/PackOffers.h"

namespace kav::test {
namespace {

// Offer lengths are given in hours and remaining times in milliseconds; this factor joins the two.
constexpr std::int64_t kHourMs = 3600 * 1000;
// A fixed moment, passed in as the current time, keeps the results independent of the real clock.
constexpr std::int64_t kNow = 1'800'000'000'000;

// Two packs are the fewest that show a rotation: first, second, first again. They differ in
// extraDiamonds, 0 and 30, by which a test can tell them apart. The starter list is empty, so the
// starter offer's three items do not come from here.
StoreCatalogue twoFeaturedPacks() {
    auto store = StoreCatalogue::parse(R"({"diamondsCatalog": [], "ticketsCatalog": [], "starterPackCatalog": [],
      "featuredPackCatalog": [
        {"itemId": "com.velmora.kav.featured.1", "diamonds": 100, "extraDiamonds": 0, "cash": 10000, "tickets": 0,
         "card": 1},
        {"itemId": "com.velmora.kav.featured.2", "diamonds": 120, "extraDiamonds": 30, "cash": 0, "tickets": 10,
         "card": 0}]})");
    EXPECT_TRUE(store) << store.error();
    return *store;
}

// The starter offer belongs to level 3 and the featured packs to level 4. A level-up asks for an
// offer when it starts below that level and ends at or above it: from 2 to 5 crosses both, from 4
// to 5 neither.
TEST(PackOffers, ALevelUpAsksForTheOffersItsLevelOpens) {
    const struct {
        const char* what;
        int from;
        int to;
        bool starterOpen;  // the record already has the starter offer
        Json asked;
    } cases[] = {
        {"below both", 1, 2, false, Json::object()},
        {"reaches the starter offer", 2, 3, false, {{"unlockStarterPack", "1"}}},
        {"the starter offer already opened", 2, 3, true, Json::object()},
        {"reaches the featured packs", 3, 4, true, {{"unlockFeaturedPack", "1"}}},
        {"crosses both", 2, 5, false, {{"unlockStarterPack", "1"}, {"unlockFeaturedPack", "1"}}},
        {"already past both", 4, 5, false, Json::object()},
    };
    for (const auto& c : cases) {
        Json record = {{"level", c.to}, {"server", Json::object()}};
        // The presence of this entry marks the starter offer as opened, so reaching level 3 does
        // not ask for it again.
        if (c.starterOpen) record["server"]["starterPack"] = {{"expirationDate", kNow}};
        Json levelupData = Json::object();
        addOfferUnlocks(record, c.from, c.to, levelupData);
        EXPECT_EQ(levelupData, c.asked) << c.what;
    }
}

TEST(PackOffers, TheEarnedOffersOpenOneAtATimeAndComeAsNewOnce) {
    const StoreCatalogue store = twoFeaturedPacks();
    Json record = {{"level", 4}, {"server", Json::object()}};
    // Level 4 has earned both offers, yet one call opens only the starter offer; the featured pack
    // needs the next call, even at the same moment.
    OpenedOffers opened = openEarnedOffers(record, kNow, store);
    EXPECT_TRUE(opened.starter);
    EXPECT_FALSE(opened.featured) << "the featured pack waits while the starter offer is new";
    const Json starter = starterPackCatalog(record, kNow + kHourMs, false);
    EXPECT_EQ(starter["status"], "succeeded");
    // The time runs from the opening at kNow, so one hour later one hour is gone.
    EXPECT_EQ(starter["expirationRemainingTime"], (kStarterPackHours - 1) * kHourMs);
    EXPECT_EQ(starter["starterPackInfo"]["itemIds"].size(), 3u);

    opened = openEarnedOffers(record, kNow, store);
    EXPECT_FALSE(opened.starter);
    EXPECT_TRUE(opened.featured);
    EXPECT_EQ(featuredPackMember(record, kNow, true)["featuredPackInfo"]["itemId"], "com.velmora.kav.featured.1");
    opened = openEarnedOffers(record, kNow + kHourMs, store);
    EXPECT_FALSE(opened.starter || opened.featured) << "both run: nothing is new";

    // Once a pack is over the next one of the catalogue opens, and the rotation starts again after the last.
    const std::int64_t later = kNow + kFeaturedPackHours * kHourMs;
    // The time is exactly the end of the first pack, which already counts as over.
    EXPECT_TRUE(openEarnedOffers(record, later, store).featured);
    EXPECT_EQ(featuredPackMember(record, later, false)["featuredPackInfo"]["extraDiamonds"], 30);
    // The second pack was the last of the catalogue, so the third opening returns to the first.
    EXPECT_TRUE(openEarnedOffers(record, later + kFeaturedPackHours * kHourMs, store).featured);
    EXPECT_EQ(record["server"]["featuredPack"]["itemId"], "com.velmora.kav.featured.1");

    // Level 2 is below both offers: nothing opens, and the answers hold the status "locked" and no
    // other field.
    Json beginner = {{"level", 2}, {"server", Json::object()}};
    opened = openEarnedOffers(beginner, kNow, store);
    EXPECT_FALSE(opened.starter || opened.featured);
    EXPECT_EQ(starterPackCatalog(beginner, kNow, false), Json({{"status", "locked"}}));
    EXPECT_EQ(featuredPackMember(beginner, kNow, false), Json({{"status", "locked"}}));
}

// A suite name of its own, because GoogleTest does not allow TEST and TEST_F to share one, and
// PackOffers is already used with TEST.
struct BackendOffers : BackendFixture {};

TEST_F(BackendOffers, TheStarterOfferOpensOncePerPlayerAndCountsDownOnTheServerClock) {
    const std::string ticket = ticketFor("device-1");
    EXPECT_EQ(result(ticket, "getPlayer")["starterPackCatalog"]["status"], "locked");
    const Json unlocked = result(ticket, "unlockStarterpack");
    EXPECT_EQ(unlocked["status"], "succeeded");
    EXPECT_EQ(unlocked["expirationRemainingTime"], kStarterPackHours * kHourMs);
    EXPECT_EQ(unlocked["starterPackInfo"]["purchased"], false);
    // A second request neither opens the offer again nor restarts its time; the countdown below
    // still runs from the first.
    EXPECT_EQ(result(ticket, "unlockStarterpack")["status"], "alreadyUnlocked");

    advance(std::chrono::hours(15));
    const Json later = result(ticket, "getPlayer")["starterPackCatalog"];
    EXPECT_EQ(later["status"], "succeeded");
    EXPECT_EQ(later["new"], false) << "a script opened it: the game has shown it";
    EXPECT_EQ(later["expirationRemainingTime"], (kStarterPackHours - 15) * kHourMs);
    // Together with the 15 hours before, this goes 15 hours past the end. The remaining time stops
    // at 0 instead of turning negative, and the offer stays in the answer, marked as expired.
    advance(std::chrono::hours(kStarterPackHours));
    const Json over = result(ticket, "getPlayer")["starterPackCatalog"];
    EXPECT_EQ(over["expirationRemainingTime"], 0);
    EXPECT_EQ(over["starterPackInfo"]["expired"], true);
}

TEST_F(BackendOffers, FeaturedPacksFollowOneAnotherThroughTheStoreCatalogue) {
    const std::string ticket = ticketFor("device-1");
    const Json first = result(ticket, "unlockFeaturedPack");
    EXPECT_EQ(first["status"], "succeeded");
    EXPECT_EQ(first["new"], true);
    EXPECT_EQ(first["expirationRemainingTime"], kFeaturedPackHours * kHourMs);
    EXPECT_EQ(first["featuredPackInfo"]["itemId"], "com.velmora.kav.featured.1");
    advance(std::chrono::hours(1));
    // Asking again while a pack runs returns the same pack with "new" false and its time still
    // counting down.
    const Json again = result(ticket, "unlockFeaturedPack");
    EXPECT_EQ(again["new"], false);
    EXPECT_EQ(again["featuredPackInfo"]["itemId"], "com.velmora.kav.featured.1");
    EXPECT_EQ(again["expirationRemainingTime"], (kFeaturedPackHours - 1) * kHourMs);
    // One hour has already passed, so this ends an hour after the first pack is over, and the next
    // request opens the second.
    advance(std::chrono::hours(kFeaturedPackHours));
    const Json next = result(ticket, "unlockFeaturedPack");
    EXPECT_EQ(next["new"], true);
    EXPECT_EQ(next["featuredPackInfo"]["itemId"], "com.velmora.kav.featured.2");
}

}  // namespace
}  // namespace kav::test
