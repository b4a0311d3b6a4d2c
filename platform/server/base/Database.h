#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

/// The server's SQLite file. Statements are literals and values are always bound, so no input can become SQL. Any
/// failure throws `std::runtime_error`.
class Database {
public:
    /// A number or a text. An unsigned 64-bit number, such as a player's id, is stored in the same 64 bits as a
    /// signed one, as SQLite keeps integers, and `Row::id` reads it back.
    struct Value : std::variant<std::int64_t, std::string> {
        using variant::variant;
        Value(std::uint64_t id) : variant(static_cast<std::int64_t>(id)) {}
    };

    struct Row {
        std::vector<Value> columns;

        std::int64_t number(int column) const { return std::get<std::int64_t>(columns.at(column)); }
        std::uint64_t id(int column) const { return static_cast<std::uint64_t>(number(column)); }
        int integer(int column) const { return static_cast<int>(number(column)); }
        const std::string& text(int column) const { return std::get<std::string>(columns.at(column)); }
    };

    /// Holds the file for itself: a second server on the same data folder fails here.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement with a value for each "?", and answers its rows. NULL reads as the number 0.
    std::vector<Row> run(const char* sql, std::initializer_list<Value> values = {});
    /// The first column of the first row; 0 without a row.
    std::int64_t number(const char* sql, std::initializer_list<Value> values = {});
    /// Runs a statement, and answers whether it changed a row.
    bool changes(const char* sql, std::initializer_list<Value> values = {});

private:
    [[noreturn]] void fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

} // namespace server
