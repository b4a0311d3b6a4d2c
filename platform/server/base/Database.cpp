/*
 * Runs single SQL statements on one SQLite connection and turns their results into plain rows.
 * `run` does the work: it prepares, binds, steps through the rows and finalizes, and the other two
 * queries are built on it. Errors of opening, preparing and stepping end in `fail`, which reads
 * its message from the connection and so must be called before another statement replaces it.
 */
#include "server/base/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {
namespace {

void bind(sqlite3_stmt* statement, int index, const Database::Value& value)
{
    // `SQLITE_STATIC` makes SQLite keep the pointer instead of a copy, so the value must outlive
    // the statement. It does in `run`, whose argument list lives until the call ends.
    if (const auto* text = std::get_if<std::string>(&value))
        sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    else
        sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value));
}

Database::Row currentRow(sqlite3_stmt* statement)
{
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            // The length comes from SQLite, so a text with a zero byte inside stays whole.
            row.columns.emplace_back(std::string(bytes, sqlite3_column_bytes(statement, column)));
        } else {
            row.columns.emplace_back(sqlite3_column_int64(statement, column));
        }
    }
    return row;
}

} // namespace

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close)
{
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails. Owning it first lets `fail`
    // read the error from it and closes it afterwards.
    connection_.reset(connection);
    if (result != SQLITE_OK)
        fail();
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Set before the other two, because it takes effect when the file is next used; from then on
    // the lock stays until the connection closes.
    run("PRAGMA locking_mode = EXCLUSIVE");
    run("PRAGMA synchronous = NORMAL");
    run("PRAGMA journal_mode = WAL");
}

std::vector<Database::Row> Database::run(const char* sql, std::initializer_list<Value> values)
{
    sqlite3_stmt* prepared = nullptr;
    // Only the first statement in `sql` is prepared; anything after its semicolon is ignored.
    if (sqlite3_prepare_v2(connection_.get(), sql, -1, &prepared, nullptr) != SQLITE_OK)
        fail();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    int index = 0;
    // SQLite numbers its parameters from 1.
    for (const Value& value : values)
        bind(prepared, ++index, value);

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW)
        rows.push_back(currentRow(prepared));
    if (result != SQLITE_DONE)
        fail();
    return rows;
}

std::int64_t Database::number(const char* sql, std::initializer_list<Value> values)
{
    const std::vector<Row> rows = run(sql, values);
    return rows.empty() ? 0 : rows.front().number(0);
}

bool Database::changes(const char* sql, std::initializer_list<Value> values)
{
    run(sql, values);
    // The count belongs to the latest INSERT, UPDATE or DELETE, so pass only those: after a SELECT
    // it would still tell of an earlier statement.
    return sqlite3_changes(connection_.get()) > 0;
}

void Database::fail() const
{
    if (sqlite3_errcode(connection_.get()) == SQLITE_BUSY)
        throw std::runtime_error("another server is using the same data folder");
    throw std::runtime_error(std::string("the players' database cannot be used: ") + sqlite3_errmsg(connection_.get()));
}

} // namespace server
