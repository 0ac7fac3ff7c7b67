/*
 * Stores players, statistics, events and validated orders in one SQLite database and turns rows
 * back into the backend's types. open creates missing tables, or moves a damaged file aside,
 * before a PlayerStore exists; afterwards each method runs one statement on the shared connection.
 * Storage errors come back as text in the Stored result, separate from an empty result, which
 * means that nothing matched. An account is written and read in one fixed column order, shared by
 * kColumns, accountValues and accountFrom.
 */
#include "backend/PlayerStore.h"

#include <array>

namespace kav {
namespace {

// Run at every open. IF NOT EXISTS leaves a present table as it is, so a column added here does
// not reach a database made earlier. The UNIQUE identity columns still admit many players without
// that identity, since SQLite treats NULLs as distinct.
constexpr std::array<std::string_view, 4> kSchema = {
    "CREATE TABLE IF NOT EXISTS players (playFabId TEXT PRIMARY KEY, customId TEXT UNIQUE, googleId TEXT UNIQUE, "
    "gameCenterId TEXT UNIQUE, displayName TEXT NOT NULL DEFAULT '', pushToken TEXT NOT NULL DEFAULT '', "
    "created INTEGER NOT NULL, record TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS statistics (playFabId TEXT NOT NULL, name TEXT NOT NULL, value INTEGER NOT NULL, "
    "PRIMARY KEY (playFabId, name))",
    "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, playFabId TEXT NOT NULL, "
    "name TEXT NOT NULL, body TEXT NOT NULL, time INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS orders (orderId TEXT PRIMARY KEY, playFabId TEXT NOT NULL, productId TEXT NOT NULL, "
    "catalog TEXT NOT NULL, currency TEXT NOT NULL, priceCents INTEGER NOT NULL, validated INTEGER NOT NULL)",
};

// Every statement below is a constant; values always go in as parameters.
const std::string kColumns = "playFabId, customId, googleId, gameCenterId, displayName, pushToken, created, record";
// Built from kColumns, so it must stay below it: objects of one source file are initialised from
// top to bottom.
const std::string kSelect = "SELECT " + kColumns + " FROM players WHERE ";

// Picks the column by a fixed text for each identity, so that only the value is left to bind.
std::string selectByIdentity(Identity identity) {
    switch (identity) {
        case Identity::Google: return kSelect + "googleId = ?1";
        case Identity::GameCenter: return kSelect + "gameCenterId = ?1";
        case Identity::CustomId: break;
    }
    return kSelect + "customId = ?1";
}

// A missing identity is stored as NULL and not as empty text, because two empty texts would clash
// under UNIQUE.
SqlValue optionalText(const std::optional<std::string>& text) {
    if (text) return *text;
    return nullptr;
}

// NULL is tested first, which keeps an identity that was not set apart from one stored as text.
std::optional<std::string> optionalColumn(const SqlRow& row, std::size_t index) {
    if (std::holds_alternative<std::nullptr_t>(row[index])) return std::nullopt;
    return textColumn(row, index);
}

// The indexes follow kColumns, with the record last at 7. A record that does not parse to an
// object is an error, so the caller cannot mistake the player for a new one and write over the
// row.
Stored<Account> accountFrom(const SqlRow& row) {
    auto record = parseJson(textColumn(row, 7));
    if (!record || !record->is_object()) return std::unexpected("the stored record of a player is damaged");
    return Account{textColumn(row, 0), optionalColumn(row, 1), optionalColumn(row, 2), optionalColumn(row, 3),
                   textColumn(row, 4), textColumn(row, 5),     integerColumn(row, 6),  std::move(*record)};
}

// The columns in kColumns order.
std::vector<SqlValue> accountValues(const Account& account) {
    return {account.playFabId,
            optionalText(account.customId),
            optionalText(account.googleId),
            optionalText(account.gameCenterId),
            account.displayName,
            account.pushToken,
            account.createdMs,
            dumpJson(account.record)};
}

// For statements whose rows do not matter: keeps the error and drops the rest.
Stored<void> done(const Stored<std::vector<SqlRow>>& ran) {
    if (!ran) return std::unexpected(ran.error());
    return {};
}

// A damaged database moves aside, with its journal, under a name no earlier damaged copy holds, so nothing of it
// is ever overwritten; the next start begins a new one. Says what happened.
std::string keptAside(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    aside += ".damaged";
    // Tries ".damaged", then ".damaged-2", ".damaged-3" and so on until a name is free.
    for (int copy = 2; std::filesystem::exists(aside); ++copy) {
        aside = file;
        aside += ".damaged-" + std::to_string(copy);
    }
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error)
        return "the player database " + file.string() + " is damaged and could not be moved aside (" +
               error.message() + ")";
    // SQLite finds these files by the database's name plus the suffix, so they take the new name
    // as well. Left behind, they would be taken for those of the next database under the old name.
    // A failed move here does not change the message.
    for (const char* companion : {"-journal", "-wal", "-shm"}) {
        std::filesystem::path from = file, to = aside;
        from += companion;
        to += companion;
        std::error_code ignored;
        if (std::filesystem::exists(from)) std::filesystem::rename(from, to, ignored);
    }
    return "the player database " + file.string() + " is damaged; it was kept as " + aside.string() +
           ", and the next start begins a new one";
}

// Every player with a place; a record without social points (or with a damaged value) counts 0.
constexpr std::string_view kRanking =
    "WITH ranked AS (SELECT playFabId, displayName, "
    "COALESCE(CAST(json_extract(record, '$.socialPoints') AS INTEGER), 0) AS points, "
    "ROW_NUMBER() OVER (ORDER BY COALESCE(CAST(json_extract(record, '$.socialPoints') AS INTEGER), 0) DESC, "
    "created, playFabId) - 1 AS position FROM players) ";

// The columns must come in the order id, name, points, position, as both ranking queries select
// them.
Stored<std::vector<RankedRow>> rankedRows(std::expected<std::vector<SqlRow>, std::string> rows) {
    if (!rows) return std::unexpected(rows.error());
    std::vector<RankedRow> ranking;
    for (const SqlRow& row : *rows)
        ranking.push_back({textColumn(row, 0), textColumn(row, 1), integerColumn(row, 2), integerColumn(row, 3)});
    return ranking;
}

}  // namespace

// Damage is judged after the schema has run and comes before any other problem, because it calls
// for moving the file and not just for a message. The call still fails then; it is the next open
// that starts with a new file.
Stored<PlayerStore> PlayerStore::open(const std::filesystem::path& file) {
    auto database = SqliteDatabase::open(file);
    if (!database) return std::unexpected(database.error());
    std::string problem;
    for (std::string_view statement : kSchema)
        if (auto made = database->run(statement); !made) {
            problem = made.error();
            // The first failure ends the setup, and its text is kept until the damage check has
            // been made.
            break;
        }
    if (database->damaged()) {
        database = std::unexpected<std::string>("closed");  // closed before its files move
        return std::unexpected(keptAside(file));
    }
    if (!problem.empty()) return std::unexpected("cannot set up the store: " + problem);
    return PlayerStore(std::move(*database));
}

// Has three outcomes: an error when the query or the stored record fails, an empty optional when
// no row matches, and the account otherwise. The first row is enough, as the lookups go by the
// primary key or a UNIQUE column.
Stored<std::optional<Account>> PlayerStore::findOne(std::string_view sql, const std::string& value) {
    auto rows = db_.run(sql, {value});
    if (!rows) return std::unexpected(rows.error());
    if (rows->empty()) return std::optional<Account>();
    auto account = accountFrom(rows->front());
    if (!account) return std::unexpected(account.error());
    return std::optional<Account>(std::move(*account));
}

Stored<std::optional<Account>> PlayerStore::find(const std::string& playFabId) {
    return findOne(kSelect + "playFabId = ?1", playFabId);
}

Stored<std::optional<Account>> PlayerStore::findBy(Identity identity, const std::string& value) {
    return findOne(selectByIdentity(identity), value);
}

// An id or identity that another row holds breaks a constraint, so the insert fails and does not
// replace that player.
Stored<void> PlayerStore::insert(const Account& account) {
    return done(db_.run("INSERT INTO players (" + kColumns + ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                        accountValues(account)));
}

// Writes the whole account, not just what changed, so the caller should pass one read in full. The
// parameter numbers follow accountValues, which is why the id is ?1 although it stands last in the
// statement. An unknown id updates no row and is no error.
Stored<void> PlayerStore::save(const Account& account) {
    return done(
        db_.run("UPDATE players SET customId = ?2, googleId = ?3, gameCenterId = ?4, displayName = ?5, "
                "pushToken = ?6, created = ?7, record = ?8 WHERE playFabId = ?1",
                accountValues(account)));
}

// Leaving out the given player lets them keep their own name or change just its letter case.
Stored<bool> PlayerStore::displayNameTaken(const std::string& name, const std::string& exceptPlayFabId) {
    auto rows = db_.run("SELECT 1 FROM players WHERE displayName = ?1 COLLATE NOCASE AND playFabId <> ?2 LIMIT 1",
                        {name, exceptPlayFabId});
    if (!rows) return std::unexpected(rows.error());
    return !rows->empty();
}

// The first value inserts a row and later ones replace it; values are not added up.
Stored<void> PlayerStore::setStatistic(const std::string& playFabId, const std::string& name, std::int64_t value) {
    return done(
        db_.run("INSERT INTO statistics (playFabId, name, value) VALUES (?1, ?2, ?3) "
                "ON CONFLICT (playFabId, name) DO UPDATE SET value = excluded.value",
                {playFabId, name, value}));
}

Stored<Json> PlayerStore::statistics(const std::string& playFabId) {
    auto rows = db_.run("SELECT name, value FROM statistics WHERE playFabId = ?1 ORDER BY name", {playFabId});
    if (!rows) return std::unexpected(rows.error());
    Json values = Json::object();
    for (const SqlRow& row : *rows) values[textColumn(row, 0)] = integerColumn(row, 1);
    return values;
}

// Positions start at 0, so a count of 10 gives positions 0 to 9, and a count of 0 gives none.
Stored<std::vector<RankedRow>> PlayerStore::topBySocialPoints(std::int64_t count) {
    return rankedRows(db_.run(std::string(kRanking) +
                                  "SELECT playFabId, displayName, points, position FROM ranked "
                                  "WHERE position < ?1 ORDER BY position",
                              {count}));
}

// With radius 2, position 5 gives rows 3 to 7, and position 0 gives rows 0 to 2, as there is
// nothing above it. An unknown player leaves the inner query empty, and the join with it.
Stored<std::vector<RankedRow>> PlayerStore::aroundBySocialPoints(const std::string& playFabId, std::int64_t radius) {
    return rankedRows(db_.run(std::string(kRanking) +
                                  "SELECT r.playFabId, r.displayName, r.points, r.position FROM ranked r, "
                                  "(SELECT position FROM ranked WHERE playFabId = ?1) me "
                                  "WHERE r.position BETWEEN me.position - ?2 AND me.position + ?2 ORDER BY r.position",
                              {playFabId, radius}));
}

Stored<void> PlayerStore::addEvent(const std::string& playFabId, const std::string& name, const Json& body,
                                   std::int64_t timeMs) {
    return done(db_.run("INSERT INTO events (playFabId, name, body, time) VALUES (?1, ?2, ?3, ?4)",
                        {playFabId, name, dumpJson(body), timeMs}));
}

Stored<Json> PlayerStore::events(const std::string& playFabId) {
    // The ids grow with each insert, so this is the order of adding, even where two events share a
    // time.
    auto rows = db_.run("SELECT name, body, time FROM events WHERE playFabId = ?1 ORDER BY id", {playFabId});
    if (!rows) return std::unexpected(rows.error());
    Json list = Json::array();
    // A body that does not parse becomes null, so one bad event does not hide the others.
    for (const SqlRow& row : *rows)
        list.push_back({{"EventName", textColumn(row, 0)},
                        {"Body", parseJson(textColumn(row, 1)).value_or(Json())},
                        {"Timestamp", integerColumn(row, 2)}});
    return list;
}

// The order id is the primary key, so adding a known order fails and leaves the first row
// unchanged.
Stored<void> PlayerStore::addOrder(const ValidatedOrder& order) {
    return done(db_.run("INSERT INTO orders (orderId, playFabId, productId, catalog, currency, priceCents, validated) "
                        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                        {order.orderId, order.playFabId, order.productId, order.catalog, order.currency,
                         order.priceCents, order.validatedMs}));
}

Stored<std::optional<ValidatedOrder>> PlayerStore::order(const std::string& orderId) {
    auto rows = db_.run("SELECT orderId, playFabId, productId, catalog, currency, priceCents, validated FROM orders "
                        "WHERE orderId = ?1",
                        {orderId});
    if (!rows) return std::unexpected(rows.error());
    if (rows->empty()) return std::optional<ValidatedOrder>();
    const SqlRow& row = rows->front();
    // The indexes follow the SELECT list above, which is also the order of the struct's members.
    return ValidatedOrder{textColumn(row, 0), textColumn(row, 1), textColumn(row, 2), textColumn(row, 3),
                          textColumn(row, 4), integerColumn(row, 5), integerColumn(row, 6)};
}

}  // namespace kav
