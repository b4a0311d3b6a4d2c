#pragma once

#include "server/base/Casino.h"
#include "server/base/Dice.h"
#include "server/base/Json.h"

namespace server {

using namespace std::chrono_literals;

/// A family of endpoints with its state. A service adds its routes in its constructor and has no thread or timer: what
/// happens with time is caught up with `now()` when a request asks. Its public members are what other services and,
/// through `Server::service`, tests may use.
///
///     Greeter::Greeter(Casino& casino) : Service(casino, "greeter") { route("greeter/hello", &Greeter::hello); }
///
///     Answer Greeter::hello(const Request& request) { return object({{"name", tokenHolder(request).name}}); }
class Service {
public:
    virtual ~Service() = default;
    Service(const Service&) = delete;

    Dice dice;

protected:
    /// The name tells this service's draws from those of the others.
    Service(Casino& casino, std::string_view name, Refusals refusals = Refusals::Plain);

    void route(std::string path, Routes::Handler handler);

    template <class S>
    void route(std::string path, Answer (S::*handler)(const Request&))
    {
        route(std::move(path), std::bind_front(handler, static_cast<S*>(this)));
    }

    // Each of these answers the player who sent the request, or refuses it.

    /// By the session token in "token".
    Player& tokenHolder(const Request& request);
    /// By an id and a session token that belong together, such as "u" and "s".
    Player& tokenHolder(const Request& request, std::string_view idName, std::string_view tokenName);
    /// By "playerId", with a "key" that signs it and the further values named, and the player's session token in
    /// "token": every game holds the key, so only the token tells one player from another.
    Player& signer(const Request& request, std::initializer_list<const char*> alsoSigned = {});

    /// Refuses the request unless its "key" signs this list of ",name=value" pairs.
    void checkSignature(const Request& request, const std::string& list) const;
    /// Refuses the request unless the value of `tokenName` is the player's session token.
    static void checkToken(const Request& request, const Player& player, std::string_view tokenName = "token");
    static std::string signedList(const Request& request, std::initializer_list<const char*> names);

    /// Serves a request that moves money or stock once for each key that the game gave it (`Resends`); `kind` names
    /// what it asks for.
    Answer once(const Player& player, std::string_view kind, const Request& request,
                const std::function<Answer()>& serve, const Resends::BringUpToDate& bringUpToDate = {})
    {
        return casino.resends.once(player, kind, request, serve, bringUpToDate);
    }

    /// A JSON document kept with a player across restarts of the server; null until it is first stored.
    Json::Value loadNote(const Player& player, const std::string& name);
    void storeNote(const Player& player, const std::string& name, const Json::Value& note);

    Time now() const { return casino.now(); }

    Casino& casino;

private:
    Player& seen(Player& player);

    Refusals refusals_;
};

/// Seconds since 1970, as times travel in answers.
int secondsOf(Time time);
/// Whole seconds, rounded up; 0 for a span that is over.
int secondsOf(Duration span);

} // namespace server
