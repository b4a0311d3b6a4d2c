#pragma once

#include "server/base/Request.h"

#include <json/value.h>

#include <functional>
#include <optional>

namespace server {

/// A request as it came over the wire.
struct Incoming {
    std::string target; ///< path and query, still encoded
    std::string body;
    Request::Values files;
    std::function<bool()> clientHasLeft;

    std::string_view path() const { return std::string_view(target).substr(0, target.find('?')); }
};

/// What goes back. Handlers mostly return a JSON object, which gains "status": "ok" unless it has a status.
struct Answer {
    Answer(Json::Value object);
    Answer(int httpStatus, std::string contentType, std::string body);

    static Answer notFound() { return {404, "text/plain", "not found"}; }

    int httpStatus = 200;
    std::string contentType = "application/json";
    std::string body;
    std::string location; ///< where a redirect sends the client
};

/// How a service words a refusal. Every refusal gives its reason in "msg", also where the game does not look for one:
/// it reads the text only at sign-in, after a friend request or removal and for an invitation code, and sends a
/// refused spin's whole answer into its error report.
enum class Refusals {
    Plain, ///< "msg" is the text: the game server
    /// "msg" is an object with "code" and "text": rooms, bingo and circus. The games read the code only; the text, like
    /// the game server's, is for a person reading the answer.
    Coded,
};

/// The table from paths to handlers. A route takes every path that starts with its own steps; the longest one wins.
class Routes {
public:
    using Handler = std::function<Answer(const Request&)>;

    void add(std::string path, Refusals refusals, Handler handler);

    Answer serve(const Incoming& incoming) const;
    /// The refusal as the route of this request would word it.
    Answer refuse(const Incoming& incoming, const Refusal& refusal) const;

private:
    struct Route {
        Refusals refusals;
        Handler handler;
    };
    struct Match {
        const Route& route;
        std::string_view furtherSteps;
    };

    std::optional<Match> match(std::string_view path) const;

    std::map<std::string, Route, std::less<>> routes_;
};

} // namespace server
