#pragma once

#include <json/value.h>

#include <cstdint>

namespace server {

class Database;

/// Numbers the answers in the order they are served, so that a game which hears two answers in another order can tell
/// which of them holds the newer totals of its player. The last number given out is kept in the players' database, in
/// the same transaction as what the answer tells, so the numbers go on growing across restarts of the server.
///
/// The number travels as "stamp", a member that the game reads for nothing but the order of totals, and that a reader
/// who does not know it passes over, as every reader of these answers does with a member it does not ask for.
class Stamps {
public:
    static constexpr const char* kField = "stamp";

    explicit Stamps(Database& database);

    /// Gives the answer the next number, in place of any that it had.
    void stamp(Json::Value& answer);
    /// Gives a JSON object the next number unless it has one already: a kept answer served again carries its own.
    void stampIfUnstamped(Json::Value& answer);

private:
    Database& database_;
};

} // namespace server
