#include "server/base/Resends.h"

#include "server/base/Database.h"
#include "server/base/Json.h"
#include "server/base/Stamps.h"

namespace server {

Resends::Resends(Database& database, Stamps& stamps) : database_(database), stamps_(stamps)
{
    database_.run("CREATE TABLE IF NOT EXISTS answers (player, kind, key, status, type, body, location, "
                  "PRIMARY KEY (player, kind, key))");
}

Answer Resends::once(const Player& player, std::string_view kind, const Request& request,
                     const std::function<Answer()>& serve, const BringUpToDate& bringUpToDate)
{
    if (!request.has(kField))
        return serve();
    const std::string& key = request.word(kField);
    const std::string kindName(kind);
    const auto first = database_.run("SELECT status, type, body, location FROM answers "
                                     "WHERE player = ? AND kind = ? AND key = ?",
                                     {player.id, kindName, key});
    if (!first.empty()) {
        const Database::Row& row = first.front();
        Answer answer(row.integer(0), row.text(1), row.text(2));
        answer.location = row.text(3);
        if (Json::Value body = parseJson(answer.body); bringUpToDate && body.isObject()) {
            bringUpToDate(body);
            stamps_.stamp(body);
            answer.body = toText(body);
        }
        return answer;
    }

    Answer answer = serve();
    if (Json::Value body = parseJson(answer.body); body.isObject()) {
        stamps_.stamp(body);
        answer.body = toText(body);
    }
    database_.run(
        "INSERT INTO answers VALUES (?, ?, ?, ?, ?, ?, ?)",
        {player.id, kindName, key, std::int64_t{answer.httpStatus}, answer.contentType, answer.body, answer.location});
    database_.run("DELETE FROM answers WHERE player = ?1 AND kind = ?2 AND rowid <= (SELECT rowid FROM answers "
                  "WHERE player = ?1 AND kind = ?2 ORDER BY rowid DESC LIMIT 1 OFFSET ?3)",
                  {player.id, kindName, std::int64_t{kKeptPerKind}});
    return answer;
}

} // namespace server
