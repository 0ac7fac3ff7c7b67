#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace kav {

using SqlValue = std::variant<std::nullptr_t, std::int64_t, std::string>;
using SqlRow = std::vector<SqlValue>;

// One SQLite connection. Every statement takes its values as bound parameters (?1, ?2, ...), so text
// from outside never becomes part of the SQL. Not thread-safe: the owner serialises access.
class SqliteDatabase {
public:
    // Creates the file when missing and keeps it readable by its owner only.
    static std::expected<SqliteDatabase, std::string> open(const std::filesystem::path& file);

    // Runs one statement; rows come back with NULL, integer and text columns.
    std::expected<std::vector<SqlRow>, std::string> run(std::string_view sql,
                                                        const std::vector<SqlValue>& parameters = {});
    // Whether the file is not a sound database: the last statement found it damaged, or a quick check of the
    // whole file does.
    bool damaged();

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    explicit SqliteDatabase(sqlite3* db) : db_(db) {}

    std::unique_ptr<sqlite3, Closer> db_;
};

// Column readers that take NULL (or a column of another type) as empty.
std::string textColumn(const SqlRow& row, std::size_t index);
std::int64_t integerColumn(const SqlRow& row, std::size_t index);

}  // namespace kav
