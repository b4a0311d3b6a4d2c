/*
 * Keeps a single counter row and raises it by one for each stamp.
 */
#include "server/base/Stamps.h"

#include "server/base/Database.h"

namespace server {

Stamps::Stamps(Database& database) : database_(database)
{
    database_.run("CREATE TABLE IF NOT EXISTS stamps (last INTEGER NOT NULL)");
    // The update in `stamp` needs a row to work on; starting from 0, the first answer gets 1.
    if (database_.number("SELECT COUNT(*) FROM stamps") == 0)
        database_.run("INSERT INTO stamps VALUES (0)");
}

void Stamps::stamp(Json::Value& answer)
{
    database_.run("UPDATE stamps SET last = last + 1");
    answer[kField] = Json::Int64{database_.number("SELECT last FROM stamps")};
}

void Stamps::stampIfUnstamped(Json::Value& answer)
{
    if (answer.isObject() && !answer.isMember(kField))
        stamp(answer);
}

} // namespace server
