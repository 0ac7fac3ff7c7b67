/*
 * Wraps one SQLite connection: opens the file, runs statements with bound values and copies the
 * results into plain rows. Each run prepares, binds, steps to the end and finalises its own
 * statement, so none is left open when the connection closes. Failures come back as SQLite's
 * message text. The column readers then pick single values out of a row.
 */
#include "backend/SqliteDatabase.h"

#include <sqlite3.h>

#include <system_error>

namespace kav {
namespace {

struct StatementFinaliser {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinaliser>;

int bindValue(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
    // SQLITE_TRANSIENT makes SQLite copy the text, so the binding does not depend on how long
    // `value` lives.
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    return sqlite3_bind_null(statement, index);
}

SqlValue columnValue(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, index)};
        case SQLITE_NULL: return nullptr;
        // Real and blob columns land here too and come back as text. The text is fetched before
        // the byte count, so that the count is that of the converted text.
        default: {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
            return std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, index)));
        }
    }
}

}  // namespace

void SqliteDatabase::Closer::operator()(sqlite3* db) const { sqlite3_close(db); }

std::expected<SqliteDatabase, std::string> SqliteDatabase::open(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before the result is checked, because SQLite usually hands back a handle even when
    // opening fails, and that one must be closed too.
    SqliteDatabase database(raw);
    if (opened != SQLITE_OK)
        return std::unexpected("cannot open " + file.string() + ": " + (raw ? sqlite3_errmsg(raw) : "out of memory"));
    // A statement that meets another connection's lock retries for up to 2 seconds before it fails
    // as busy.
    sqlite3_busy_timeout(raw, 2000);
    std::error_code ignored;
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 ignored);
    return database;
}

bool SqliteDatabase::damaged() {
    // Read first, since running the check below would replace the connection's last error.
    const int last = sqlite3_errcode(db_.get());
    if (last == SQLITE_NOTADB || last == SQLITE_CORRUPT) return true;
    auto check = run("PRAGMA quick_check");
    // A sound file answers with a single "ok"; a check that cannot run counts as damage as well.
    return !check || check->empty() || textColumn(check->front(), 0) != "ok";
}

std::expected<std::vector<SqlRow>, std::string> SqliteDatabase::run(std::string_view sql,
                                                                    const std::vector<SqlValue>& parameters) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_.get(), sql.data(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK)
        return std::unexpected(std::string(sqlite3_errmsg(db_.get())));
    // From here each return finalises the statement.
    Statement statement(raw);
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (bindValue(raw, static_cast<int>(i + 1), parameters[i]) != SQLITE_OK)
            return std::unexpected(std::string(sqlite3_errmsg(db_.get())));
    std::vector<SqlRow> rows;
    for (;;) {
        const int stepped = sqlite3_step(raw);
        if (stepped == SQLITE_DONE) return rows;
        // An error midway discards the rows read so far, so the caller gets all rows or none.
        if (stepped != SQLITE_ROW) return std::unexpected(std::string(sqlite3_errmsg(db_.get())));
        SqlRow row;
        for (int column = 0; column < sqlite3_column_count(raw); ++column) row.push_back(columnValue(raw, column));
        rows.push_back(std::move(row));
    }
}

std::string textColumn(const SqlRow& row, std::size_t index) {
    // An index past the end of the row also reads as empty.
    const auto* text = index < row.size() ? std::get_if<std::string>(&row[index]) : nullptr;
    return text ? *text : std::string();
}

std::int64_t integerColumn(const SqlRow& row, std::size_t index) {
    const auto* number = index < row.size() ? std::get_if<std::int64_t>(&row[index]) : nullptr;
    return number ? *number : 0;
}

}  // namespace kav
