#pragma once

#include "server/Server.h"
#include "server/base/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>

namespace server {

/// A real server in a temporary folder, on a clock that the test moves, and a client that talks to it over TLS.
class ServerTest : public testing::Test {
protected:
    struct Reply {
        long httpStatus = 0; ///< 0 when the transfer failed
        std::string body;
        std::int64_t announcedLength = -1;
    };

    /// A signed-in player.
    struct Session {
        std::string id;
        std::string token;
        Json::Value answer;

        PlayerId number() const { return std::stoull(id); }
    };

    ServerTest();
    ~ServerTest() override;

    /// A new server on the same folder, with `options` as they now are.
    void restart();
    void advance(Duration time) { millis_ += time.count(); }

    Reply fetch(const std::string& target, const std::string& body = "", bool headOnly = false);
    Reply upload(const std::string& target, const std::string& part, const std::string& content);
    Json::Value get(const std::string& target) { return parseJson(fetch(target).body); }
    Json::Value post(const std::string& target, const std::string& body) { return parseJson(fetch(target, body).body); }

    /// The key for a signed list such as ",playerId=1".
    std::string keyFor(const std::string& list) const;
    /// Sends "a=1&b=2" with a key that signs all of it, in that order, and the session token of the player whom its
    /// "playerId" names, as the game does, when that player has signed in here.
    Json::Value getSigned(const std::string& path, const std::string& query);
    /// Sends "<path>/token/<token><more>".
    Json::Value getAs(const Session& session, const std::string& path, const std::string& more = "");

    Session signIn(const std::string& device = "device-1");
    std::string spinReport(const Session& session, int game, Money stake, Money win, int collected = -1);
    Json::Value spin(const Session& session, int game, Money stake, Money win, int collected = -1);

    std::filesystem::path folder;
    Options options;
    std::unique_ptr<Server> server;

private:
    Reply transfer(const std::string& target, const std::function<void(void* curl)>& prepare);

    std::map<std::string, std::string> tokens_; ///< of the players signed in, by id

    /// Starts on the hour.
    std::atomic<std::int64_t> millis_ = 1'800'000'000'000;
};

/// An answer without the number that orders it among the others, for comparing what two answers tell.
inline Json::Value unstamped(Json::Value answer)
{
    if (answer.isObject())
        answer.removeMember("stamp");
    return answer;
}

MATCHER(IsOk, "")
{
    return arg["status"] == "ok";
}

MATCHER(IsRefused, "")
{
    return arg["status"] == "fail";
}

} // namespace server
