/*
 * Runs a keyed request once and keeps its outcome, answer or refusal, as a row that later copies
 * are answered from. A copy finds the row and never reaches `serve`; its balances may be refreshed
 * and stamped anew. A first request is served, stamped and kept before its answer goes back.
 */
#include "server/base/Resends.h"

#include "server/base/Database.h"
#include "server/base/Json.h"
#include "server/base/Stamps.h"

namespace server {

Resends::Resends(Database& database, Stamps& stamps) : database_(database), stamps_(stamps)
{
    // The primary key allows one outcome for each player, kind and key; inserting a second would
    // fail.
    database_.run("CREATE TABLE IF NOT EXISTS answers (player, kind, key, status, type, body, location, "
                  "PRIMARY KEY (player, kind, key))");
}

namespace {

/// How a kept refusal is told from a kept answer.
constexpr char kRefused[] = "refusal";

} // namespace

Answer Resends::once(const Player& player, std::string_view kind, const Request& request,
                     const std::function<Answer()>& serve, const BringUpToDate& bringUpToDate)
{
    if (!request.has(kField))
        return serve();
    // A malformed key is refused here, before anything is served or kept, so that refusal carries
    // no key.
    const std::string& key = request.word(kField);
    const std::string kindName(kind);
    const auto first = database_.run("SELECT status, type, body, location FROM answers "
                                     "WHERE player = ? AND kind = ? AND key = ?",
                                     {player.id, kindName, key});
    if (!first.empty()) {
        const Database::Row& row = first.front();
        // In a kept refusal the type column holds this marker, the status its code and the body
        // its message.
        if (row.text(1) == kRefused) {
            Refusal refusal(row.text(2), row.integer(0));
            refusal.key = key;
            throw refusal;
        }
        Answer answer(row.integer(0), row.text(1), row.text(2));
        answer.location = row.text(3);
        // A body that is not a JSON object goes back exactly as it was kept.
        if (Json::Value body = parseJson(answer.body); bringUpToDate && body.isObject()) {
            bringUpToDate(body);
            stamps_.stamp(body);
            answer.body = toText(body);
        }
        return answer;
    }

    const auto keep = [&](std::int64_t status, const std::string& type, const std::string& body,
                          const std::string& location) {
        database_.run("INSERT INTO answers VALUES (?, ?, ?, ?, ?, ?, ?)",
                      {player.id, kindName, key, status, type, body, location});
        // The offset skips the 256 newest rows, so once there are 257 the oldest is deleted. With
        // fewer, the inner query finds no row, the comparison is null and nothing goes.
        database_.run("DELETE FROM answers WHERE player = ?1 AND kind = ?2 AND rowid <= (SELECT rowid FROM answers "
                      "WHERE player = ?1 AND kind = ?2 ORDER BY rowid DESC LIMIT 1 OFFSET ?3)",
                      {player.id, kindName, std::int64_t{kKeptPerKind}});
    };
    // Only a `Refusal` is kept as an outcome. Any other exception passes through unrecorded, so a
    // resend is served afresh.
    try {
        Answer answer = serve();
        // Stamped before it is kept, so a repeat that is not brought up to date carries the first
        // number.
        if (Json::Value body = parseJson(answer.body); body.isObject()) {
            stamps_.stamp(body);
            answer.body = toText(body);
        }
        keep(answer.httpStatus, answer.contentType, answer.body, answer.location);
        return answer;
    } catch (Refusal& refusal) {
        // A refusal is the request's outcome as much as an answer is: a copy served after it, however late, must not
        // buy what the game has been told was refused.
        keep(refusal.code, kRefused, refusal.what(), {});
        // The exception is caught by reference, so the bare `throw` passes it on with the key set.
        refusal.key = key;
        throw;
    }
}

} // namespace server
