#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "backend/Account.h"
#include "backend/SqliteDatabase.h"
#include "platform/data/Json.h"

namespace kav {

template <class T>
using Stored = std::expected<T, std::string>;

// A store order whose receipt the backend validated, and for whom.
struct ValidatedOrder {
    std::string orderId;
    std::string playFabId;
    std::string productId;
    std::string catalog;
    std::string currency;
    std::int64_t priceCents = 0;
    std::int64_t validatedMs = 0;
};

// A player's place among all players by social points, 0 for the first.
struct RankedRow {
    std::string playFabId;
    std::string displayName;
    std::int64_t socialPoints = 0;
    std::int64_t position = 0;
};

// Players, their statistics and their events in one SQLite file.
class PlayerStore {
public:
    static Stored<PlayerStore> open(const std::filesystem::path& file);

    Stored<std::optional<Account>> find(const std::string& playFabId);
    Stored<std::optional<Account>> findBy(Identity identity, const std::string& value);
    Stored<void> insert(const Account& account);
    Stored<void> save(const Account& account);
    // Display names are unique per title, compared without letter case.
    Stored<bool> displayNameTaken(const std::string& name, const std::string& exceptPlayFabId);

    Stored<void> setStatistic(const std::string& playFabId, const std::string& name, std::int64_t value);
    Stored<Json> statistics(const std::string& playFabId);  // {name: value}
    Stored<void> addEvent(const std::string& playFabId, const std::string& name, const Json& body, std::int64_t timeMs);
    Stored<Json> events(const std::string& playFabId);  // [{"EventName", "Body", "Timestamp"}] oldest first

    // The ranking by the social points of the players' records; ties go to the earlier player.
    Stored<std::vector<RankedRow>> topBySocialPoints(std::int64_t count);
    // The player's row and up to `radius` rows on either side of it; empty when the player is unknown.
    Stored<std::vector<RankedRow>> aroundBySocialPoints(const std::string& playFabId, std::int64_t radius);

    // Store orders, one row each: the first validation keeps it.
    Stored<void> addOrder(const ValidatedOrder& order);
    Stored<std::optional<ValidatedOrder>> order(const std::string& orderId);

private:
    explicit PlayerStore(SqliteDatabase database) : db_(std::move(database)) {}
    Stored<std::optional<Account>> findOne(std::string_view sql, const std::string& value);

    SqliteDatabase db_;
};

}  // namespace kav
