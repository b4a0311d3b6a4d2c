#pragma once

#include "server/Player.h"
#include "server/base/Routes.h"

#include <deque>
#include <functional>
#include <map>

namespace server {

/// The answers given to the requests that move money or stock, by player and by the key that the game made when the
/// player acted. The game sends that key with the request and with every resend of it, so a repeat, however late it
/// comes and whatever has happened in between, is answered as the first was and changes nothing.
class Resends {
public:
    /// The name of the request value that carries the key. A request without one is served each time it comes.
    static constexpr const char* kField = "req";

    /// Serves `serve` once for each key; a repeat gets the first answer. A refusal is not kept, so a repeat of a
    /// refused request is judged afresh.
    Answer once(const Player& player, const Request& request, const std::function<Answer()>& serve);

private:
    /// Far more than a game has on its way at once, and kept for far longer than any request can linger.
    static constexpr std::size_t kKeptPerPlayer = 256;

    struct Kept {
        std::string key;
        Answer answer;
    };

    std::map<PlayerId, std::deque<Kept>> kept_;
};

} // namespace server
